// The push button: focus, keyboard, dialog keys and accelerators, the
// default-button highlight, and its skinned and default looks.
#include "skin/controls/skin_button.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "skin/controls/focus_mark.h"
#include "skin/frame/default_frame_metrics.h"
#include "ui/form.h"
#include "ui/graphics/canvas.h"
#include "ui/keys.h"

namespace skin {

// Sees the window's messages first: Enter and Escape as dialog keys, and
// Alt with a letter as the keyboard's menu command.
class TbsSkinButton::FormHook : public ui::MessageHook {
 public:
  explicit FormHook(TbsSkinButton& button) : button_(button) {}

 protected:
  void hookMessage(ui::Message& m) override {
    if (button_.formMessage(m)) return;
    callPrevious(m);
  }

 private:
  TbsSkinButton& button_;
};

namespace {

void CollectButtons(const ui::WinControl& parent, std::vector<TbsSkinButton*>& out) {
  for (ui::Control* c : parent.controls()) {
    if (auto* b = dynamic_cast<TbsSkinButton*>(c)) out.push_back(b);
    if (auto* w = dynamic_cast<ui::WinControl*>(c)) CollectButtons(*w, out);
  }
}

}  // namespace

TbsSkinButton::TbsSkinButton(ui::Component* owner) : SkinButtonLayer(owner) {
  SetSkinDataName("button");
  setBounds(0, 0, 75, 25);
  setTabStop(true);
  setAcceptsFocus(true);
}

TbsSkinButton::~TbsSkinButton() = default;

void TbsSkinButton::setCanFocused(bool on) {
  canFocused_ = on;
  setTabStop(on);
  setAcceptsFocus(on);
}

void TbsSkinButton::setGroupIndex(int index) {
  SkinButtonLayer::setGroupIndex(index);
  if (index != 0) setCanFocused(false);
}

void TbsSkinButton::setDefault(bool on) {
  default_ = on;
  attachToForm();
  // The window re-announces its focused control, so that every button
  // knows again which of them Enter clicks.
  ui::Form* form = parentForm();
  ui::WinControl* active = form != nullptr ? form->activeControl() : nullptr;
  announceFocus(dynamic_cast<TbsSkinButton*>(active));
}

void TbsSkinButton::setParent(ui::WinControl* parent) {
  SkinButtonLayer::setParent(parent);
  defaultActive_ = default_;
  attachToForm();
}

void TbsSkinButton::attachToForm() {
  ui::Form* form = parentForm();
  if (hook_ && hook_->hookedControl() == form) return;
  hook_.reset();
  if (form == nullptr) return;
  hook_ = std::make_unique<FormHook>(*this);
  form->installHook(hook_.get());
}

char TbsSkinButton::AcceleratorOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const auto ch = static_cast<unsigned char>(caption[i + 1]);
    if (ch >= 0x80) return 0;
    return static_cast<char>(std::toupper(ch));
  }
  return 0;
}

bool TbsSkinButton::formMessage(ui::Message& m) {
  if (!enabled() || !showing()) return false;
  if (m.id == ui::CM_DIALOGKEY) {
    const int key = static_cast<int>(m.wparam);
    if (key == ui::VK_RETURN && defaultActive_) {
      m.result = 1;
      ButtonClick();
      return true;
    }
    const bool shiftHeld = (static_cast<unsigned>(m.lparam) & ui::ssShift) != 0;
    if (key == ui::VK_ESCAPE && !shiftHeld && cancel_ && canFocused_ && canFocus()) {
      m.result = 1;
      ButtonClick();
      return true;
    }
    return false;
  }
  // The access letter: with Alt (the keyboard's menu command) anywhere, or
  // alone where the focused control takes no characters.
  const bool menuKey =
      m.id == ui::WM_SYSCOMMAND && (m.wparam & 0xFFF0) == ui::SC_KEYMENU && m.lparam != 0;
  if (menuKey || m.id == ui::CM_DIALOGCHAR) {
    const ui::MessageParam letter = menuKey ? m.lparam : m.wparam;
    const char accel = AcceleratorOf(caption());
    if (accel == 0 || accel != static_cast<char>(letter) || !canFocused_ || !canFocus())
      return false;
    setFocus();
    m.result = 1;
    ButtonClick();
    return true;
  }
  return false;
}

void TbsSkinButton::announceFocus(const TbsSkinButton* newFocus) {
  ui::Form* form = parentForm();
  if (form == nullptr) {
    focusMoved(newFocus);
    return;
  }
  std::vector<TbsSkinButton*> buttons;
  CollectButtons(*form, buttons);
  for (TbsSkinButton* b : buttons) b->focusMoved(newFocus);
}

void TbsSkinButton::focusMoved(const TbsSkinButton* newFocus) {
  defaultActive_ = newFocus != nullptr ? newFocus == this : default_;
  if (!canFocused_ || !default_) return;
  if (newFocus != nullptr) {
    if (MouseOver() && !mouseInside()) {
      setMouseOver(false);
      StartMorph();
    }
  } else if (!MouseOver()) {
    if (morphApplies()) setMorphLevelEnd(true);
    setMouseOver(true);
    StartMorph();
  }
}

bool TbsSkinButton::keepsHighlightOnLeave() const {
  return canFocused_ && default_ && defaultActive_ && !focused();
}

bool TbsSkinButton::focusedForLook() const { return canFocused_ && focused(); }

ButtonFacts TbsSkinButton::facts() const { return SkinButtonLayer::facts(); }

void TbsSkinButton::ButtonClick() {
  // Copied whatever its value, also none: a button that gives no result
  // clears one an earlier step left on the window.
  if (canFocused_) {
    if (ui::Form* form = parentForm()) form->setModalResult(modalResult());
  }
  SkinButtonLayer::ButtonClick();
}

void TbsSkinButton::wndProc(ui::Message& m) {
  switch (m.id) {
    case ui::WM_SETFOCUS:
      SkinButtonLayer::wndProc(m);
      attachToForm();
      if (canFocused_) StartMorph();
      announceFocus(this);
      return;
    case ui::WM_KILLFOCUS:
      SkinButtonLayer::wndProc(m);
      stopRepeat();
      if (GroupIndex() == 0 && Down()) setDown(false);
      if (canFocused_) StartMorph();
      // Where the focus goes is told by the control that gets it; until a
      // button says so it is a control that is not a button.
      announceFocus(nullptr);
      return;
    default:
      SkinButtonLayer::wndProc(m);
  }
}

void TbsSkinButton::paint(gfx::Canvas& canvas) {
  // A button placed in a container before the container was placed on a
  // window finds its window by the time it is first shown.
  attachToForm();
  SkinButtonLayer::paint(canvas);
}

void TbsSkinButton::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  if (button == ui::MouseButton::Left && canFocused_ && !focused()) {
    if (!canFocus()) return;  // a button that cannot take the focus takes no press
    takingFocus_ = true;
    setFocus();
    takingFocus_ = false;
  }
  SkinButtonLayer::mouseDown(button, shift, x, y);
}

void TbsSkinButton::keyDown(int& key, unsigned shift) {
  if (canFocused_ && enabled()) {
    if (key == ui::VK_SPACE) {
      if (GroupIndex() != 0) {
        key = 0;
        if (!MousePressed() && !pressLeft()) return;
      } else {
        key = 0;
        if (!Down()) setDown(true);
        if (RepeatMode() && !clickSurvived()) return;
      }
    } else if (key == ui::VK_RETURN) {
      // The focused button takes Enter itself: it is not a dialog key then.
      key = 0;
      clickSurvived();
      return;
    } else if (key == ui::VK_LEFT || key == ui::VK_UP || key == ui::VK_RIGHT ||
               key == ui::VK_DOWN) {
      // The arrows move between the buttons of a row, as in a dialog.
      if (focusNeighbour(key == ui::VK_RIGHT || key == ui::VK_DOWN)) {
        key = 0;
        return;
      }
    }
  }
  SkinButtonLayer::keyDown(key, shift);
}

bool TbsSkinButton::focusNeighbour(bool forward) {
  // The buttons beside this one in its container that can take the focus,
  // in tab order; the step wraps around.
  ui::WinControl* container = parent();
  if (container == nullptr) return false;
  std::vector<TbsSkinButton*> row;
  for (ui::Control* c : container->controls()) {
    auto* b = dynamic_cast<TbsSkinButton*>(c);
    if (b != nullptr && (b == this || (b->canFocused_ && b->tabStop() && b->canFocus())))
      row.push_back(b);
  }
  const auto at = std::find(row.begin(), row.end(), this);
  if (row.size() < 2 || at == row.end()) return false;
  const auto n = static_cast<std::ptrdiff_t>(row.size());
  const std::ptrdiff_t next = ((at - row.begin()) + (forward ? 1 : -1) + n) % n;
  row[static_cast<std::size_t>(next)]->setFocus();
  return true;
}

void TbsSkinButton::keyUp(int& key, unsigned shift) {
  if (canFocused_ && enabled() && key == ui::VK_SPACE) {
    key = 0;
    if (GroupIndex() != 0) {
      // A toggle is worked by Space as by a press and release over it.
      if (MousePressed() && !releaseLeft(true)) return;
    } else if (Down()) {
      setDown(false);
      if (!clickSurvived()) return;
    }
  }
  SkinButtonLayer::keyUp(key, shift);
}

void TbsSkinButton::DrawSkinImage(gfx::Bitmap& bitmap) {
  drawSkinFace(bitmap);
  // The skin's active picture is also its hot one: the dotted mark tells the
  // keyboard's button from the one under the pointer.
  if (focusedForLook()) {
    gfx::Canvas canvas(bitmap);
    DrawFocusMark(canvas, bitmap.rect());
  }
}

void TbsSkinButton::drawSkinFace(gfx::Bitmap& bitmap) {
  const ButtonSectionValues* v = buttonValues();
  if (v == nullptr) {
    DrawStateImage(bitmap, SkinRect(), false, false);
    return;
  }
  switch (SkinButtonPicture(facts(), !gfx::IsNullRect(v->disabledSkinRect))) {
    case ButtonPicture::Morph:
      drawMorph(bitmap);
      break;
    case ButtonPicture::Disabled:
      DrawStateImage(bitmap, v->disabledSkinRect, false, false);
      break;
    case ButtonPicture::Down:
      DrawStateImage(bitmap, v->downSkinRect, true, true);
      break;
    case ButtonPicture::Active:
      DrawStateImage(bitmap, v->activeSkinRect, true, false);
      break;
    case ButtonPicture::Normal:
    case ButtonPicture::None:
      DrawStateImage(bitmap, SkinRect(), false, false);
      break;
  }
}

void TbsSkinButton::drawDefaultFace(gfx::Canvas& canvas, const gfx::Rect& faceRect,
                                    const gfx::Rect& textRect, int cell, bool pressed) {
  const ButtonFacts f = facts();
  DrawDefaultButtonFace(canvas, faceRect, DefaultButtonLookFor(f));
  gfx::Font font = stateFont(gfx::Color());
  if (!enabled()) font.color = gfx::SystemColor(gfx::SysColor::ButtonShadow);
  canvas.setFont(font);
  drawGlyphAndCaption(canvas, textRect, cell, pressed, true);
  if (focusedForLook()) DrawFocusMark(canvas, faceRect);
}

void TbsSkinButton::DrawDefaultImage(gfx::Bitmap& bitmap) {
  gfx::Canvas canvas(bitmap);
  const ButtonFacts f = facts();
  const bool pressed = DefaultButtonLookFor(f) == DefaultButtonLook::Pressed;
  const int cell = GlyphCellFor(NumGlyphs(), MouseOver(), Down(), !enabled());
  drawDefaultFace(canvas, clientRect(), clientRect(), cell, pressed);
}

}  // namespace skin
