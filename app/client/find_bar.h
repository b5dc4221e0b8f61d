// The find bar of a browser pane: a skinned bar at the pane's bottom with
// the text to find, the previous and next buttons and the count of matches
// ("2/5", "无匹配"). Enter and F3 find the next match, Shift+F3 the previous
// one; Escape closes the bar and takes the marks away. One bar per pane,
// made on the first Ctrl+F.
#pragma once

#include <string>

#include "skin/controls/skin_panel.h"

namespace platform {
class WebBrowser;
}
namespace skin {
class TbsSkinButton;
class TbsSkinData;
class TbsSkinEdit;
class TbsSkinStdLabel;
}  // namespace skin

namespace app {

class FindBar : public skin::TbsSkinPanel {
 public:
  // Opens (or shows again) the bar of page's pane and puts the focus in
  // its text; nothing when the page is not hosted in a skinned window.
  static FindBar* openFor(platform::WebBrowser& page, skin::TbsSkinData* data);
  // The bar of page's pane, if one was made.
  static FindBar* of(const platform::WebBrowser& page);

  FindBar(ui::Component* owner, platform::WebBrowser& page, skin::TbsSkinData* data);
  ~FindBar() override;

  void findNext(bool backward);
  void closeBar();
  // The count as shown ("2/5", "无匹配", "" before a search).
  std::string countText() const;
  skin::TbsSkinEdit* edit() const { return edit_; }

 private:
  void showCount(int matches, int active);

  platform::WebBrowser* page_;
  skin::TbsSkinEdit* edit_ = nullptr;
  skin::TbsSkinButton* previous_ = nullptr;
  skin::TbsSkinButton* next_ = nullptr;
  skin::TbsSkinStdLabel* count_ = nullptr;
  QObject* keys_ = nullptr;
};

}  // namespace app
