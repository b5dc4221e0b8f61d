// A check box drawn as text: "□ " or "■ " before its caption, in the
// "stdlabel" section's font, over its parent's face. It takes the keyboard
// (Space toggles it, the focus mark shows where the focus is), toggles on a
// click and reads as a check box to assistive technology.
#pragma once

#include <functional>
#include <string>

#include "skin/controls/skin_control.h"

namespace skin {

class TbsSkinStdLabel;

class TbsSkinCheckLabel : public TbsSkinControl {
 public:
  explicit TbsSkinCheckLabel(ui::Component* owner);

  bool Checked() const { return checked_; }
  void setChecked(bool on);
  // The caption without the box.
  const std::string& Text() const { return text_; }
  void setText(const std::string& text);
  // The caption as drawn, box included.
  std::string drawnCaption() const;

  void SetSkinData(TbsSkinData* data) override;
  // Nothing of its own under the text: the parent's face shows through.
  void DrawDefaultImage(gfx::Bitmap&) override {}
  // A click toggles the box.
  void click() override;
  QAccessibleInterface* createAccessible(QWidget* w) override;
  std::string accessibleName() const override { return text_; }

  std::function<void(ui::Control&)> OnChange;

 protected:
  void keyDown(int& key, unsigned shift) override;
  void paint(gfx::Canvas& canvas) override;
  void wndProc(ui::Message& m) override;

 private:
  TbsSkinStdLabel* label_ = nullptr;
  std::string text_;
  bool checked_ = false;
};

}  // namespace skin
