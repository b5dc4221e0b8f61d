// The notice a browser pane shows when its page's renderer died: a skinned
// panel over the whole pane with "页面已停止响应，按 F5 重新加载", drawn
// from the client's skin and following its switches. It takes the focus,
// so that F5 loads the page again at once; one notice per pane, made on
// its first crash.
#pragma once

#include "skin/controls/skin_panel.h"

namespace platform {
class WebBrowser;
}
namespace skin {
class TbsSkinData;
class TbsSkinStdLabel;
}  // namespace skin

namespace app {

class CrashNotice : public skin::TbsSkinPanel {
 public:
  // Shows (or hides) the notice of page's pane; false when the page is not
  // hosted in a skinned window (nothing was shown).
  static bool showFor(platform::WebBrowser& page, skin::TbsSkinData* data, bool shown);
  // The notice of page's pane, if one was made.
  static CrashNotice* of(const platform::WebBrowser& page);

  CrashNotice(ui::Component* owner, platform::WebBrowser& page, skin::TbsSkinData* data);
  ~CrashNotice() override;

  skin::TbsSkinStdLabel* label() const { return label_; }

 protected:
  void keyDown(int& key, unsigned shift) override;
  void mouseDown(ui::MouseButton button, unsigned shift, int x, int y) override;

 private:
  platform::WebBrowser* page_;
  skin::TbsSkinStdLabel* label_ = nullptr;
};

}  // namespace app
