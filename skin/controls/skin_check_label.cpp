// The text check box.
#include "skin/controls/skin_check_label.h"

#include "skin/controls/focus_mark.h"
#include "skin/controls/skin_std_label.h"
#include "ui/keys.h"
#include "ui/message.h"

namespace skin {

namespace {

// The box and a trailing space are part of the caption string itself, so the label lays out box
// and text as one line.
const char* Box(bool on) { return on ? "■ " : "□ "; }

}  // namespace

TbsSkinCheckLabel::TbsSkinCheckLabel(ui::Component* owner) : TbsSkinControl(owner) {
  setBounds(0, 0, 120, 18);
  setTransparent(true);
  setTabStop(true);
  label_ = new TbsSkinStdLabel(this);
  label_->setParent(this);
  label_->setAutoSize(false);
  label_->setLayout(TextLayout::Center);
  label_->setAlign(ui::Align::alClient);
  // Accelerator display is off, so an ampersand in the text is shown as it is.
  label_->setShowAccelChar(false);
  // A click on the text is a click on the box.
  label_->onClick = [this](ui::Control&) { click(); };
  label_->setCaption(drawnCaption());
}

std::string TbsSkinCheckLabel::drawnCaption() const { return std::string(Box(checked_)) + text_; }

void TbsSkinCheckLabel::setChecked(bool on) {
  // An unchanged value returns early, so OnChange fires only on a real toggle.
  if (on == checked_) return;
  checked_ = on;
  label_->setCaption(drawnCaption());
  invalidate();
  if (OnChange) OnChange(*this);
}

void TbsSkinCheckLabel::setText(const std::string& text) {
  text_ = text;
  label_->setCaption(drawnCaption());
}

void TbsSkinCheckLabel::SetSkinData(TbsSkinData* data) {
  TbsSkinControl::SetSkinData(data);
  label_->SetSkinData(data);
}

void TbsSkinCheckLabel::click() {
  if (!enabled()) return;
  // The focus is taken first, and the toggle happens before the base click, so click handlers
  // already see the new state.
  if (canFocus()) setFocus();
  setChecked(!checked_);
  TbsSkinControl::click();
}

void TbsSkinCheckLabel::keyDown(int& key, unsigned shift) {
  if (key == ui::VK_SPACE && enabled()) {
    // Zeroing the key stops the base class and later handlers from also acting on Space.
    key = 0;
    setChecked(!checked_);
    return;
  }
  TbsSkinControl::keyDown(key, shift);
}

void TbsSkinCheckLabel::paint(gfx::Canvas& canvas) {
  TbsSkinControl::paint(canvas);
  if (!focused()) return;
  // The box draws no face: the dots are chosen against the parent's face
  // that shows through it.
  gfx::Point origin;
  const gfx::Bitmap beneath = ui::PictureBeneath(*this, origin);
  DrawFocusMark(canvas, gfx::Rect{-2, -2, width() + 2, height() + 2}, beneath, origin);
}

void TbsSkinCheckLabel::wndProc(ui::Message& m) {
  TbsSkinControl::wndProc(m);
  // The focus mark is drawn only while focused, so a focus change must repaint to show or erase
  // it.
  if (m.id == ui::WM_SETFOCUS || m.id == ui::WM_KILLFOCUS) invalidate();
}

}  // namespace skin
