// The skinned up-down control: two arrow buttons, stepping and repeating.
#include "skin/controls/skin_up_down.h"

#include <algorithm>

#include "skin/data/control_data.h"
#include "skin/draw/effect_bmp.h"
#include "skin/draw/glyphs.h"
#include "skin/draw/tiling.h"
#include "skin/frame/default_frame_metrics.h"
#include "ui/graphics/canvas.h"
#include "ui/message.h"

namespace skin {

namespace {

// The piece of the picture, or an empty bitmap when it does not lie in it.
gfx::Bitmap Piece(const gfx::Bitmap& picture, const gfx::Rect& r) {
  // A null rect, or one reaching past any side of the picture, gives an empty bitmap; for example,
  // right 101 in a picture 100 wide.
  if (gfx::IsNullRect(r) || r.left < 0 || r.top < 0 || r.right > picture.width() ||
      r.bottom > picture.height())
    return {};
  gfx::Bitmap b(r.width(), r.height());
  b.copyRect(b.rect(), picture, r);
  return b;
}


// The default look's arrow: a small filled triangle centred in r.
void DrawArrow(gfx::Canvas& c, const gfx::Rect& r, int direction, gfx::Color color) {
  // direction: 0 left, 1 right, 2 up, 3 down
  const int cx = r.left + r.width() / 2;
  const int cy = r.top + r.height() / 2;
  // The arrow's size is a quarter of the shorter side, kept within 1..3. For example, a 16x10
  // button gives s = 2, the point moved 2 pixels from the centre toward the arrow's direction and
  // a size of 3.
  const int s = std::max(1, std::min(3, std::min(r.width(), r.height()) / 4));
  switch (direction) {
    case 0:
      PaintArrowHead(c, {cx - s, cy}, s + 1, kPointLeft, color);
      break;
    case 1:
      PaintArrowHead(c, {cx + s, cy}, s + 1, kPointRight, color);
      break;
    case 2:
      PaintArrowHead(c, {cx, cy - s}, s + 1, kPointUp, color);
      break;
    default:
      PaintArrowHead(c, {cx, cy + s}, s + 1, kPointDown, color);
      break;
  }
}

}  // namespace

TbsSkinUpDown::TbsSkinUpDown(ui::Component* owner)
    : TbsSkinCustomControl(owner), scheduler_(&ui::QtScheduler()) {
  SetSkinDataName("updown");
  setBounds(0, 0, 16, 20);
}

TbsSkinUpDown::~TbsSkinUpDown() {
  // A pending repeat holds this pointer, so it is cancelled before the control goes away.
  cancelRepeat();
  if (hasCapture()) releaseCapture();
}

void TbsSkinUpDown::setScheduler(ui::Scheduler* scheduler) {
  cancelRepeat();
  // A pending repeat is cancelled on the scheduler that started it. A null scheduler falls back to
  // the event loop's.
  scheduler_ = scheduler != nullptr ? scheduler : &ui::QtScheduler();
}

void TbsSkinUpDown::cancelRepeat() {
  if (repeatCall_ != 0) scheduler_->cancel(repeatCall_);
  repeatCall_ = 0;
}

void TbsSkinUpDown::repeat() {
  // This call is the one that fired, so its id is no longer pending.
  repeatCall_ = 0;
  if (pressed_ == -1) return;
  // The pointer was taken away (another window, a menu): the press is over.
  if (!hasCapture()) {
    endPress();
    return;
  }
  // Held over its button the press keeps stepping; moved off, it waits.
  if (hot_ == pressed_) step(pressed_);
  // Checked again after step, since OnChange runs in between. A press held off its button keeps
  // rescheduling without stepping.
  if (pressed_ != -1) repeatCall_ = scheduler_->start(kRepeatInterval, [this] { repeat(); });
}

void TbsSkinUpDown::setMin(int v) {
  min_ = v;
  setPosition(position_);
  invalidate();
}

void TbsSkinUpDown::setMax(int v) {
  max_ = v;
  setPosition(position_);
  invalidate();
}

void TbsSkinUpDown::setPosition(int v) {
  // When Max is below Min, hi becomes Min, so clamp gets a valid range and the position is pinned
  // to Min (for example, Min 10 and Max 5 give 10). No OnChange fires here.
  const int hi = std::max(min_, max_);
  v = std::clamp(v, min_, hi);
  if (v == position_) return;
  position_ = v;
  invalidate();
}

void TbsSkinUpDown::setOrientation(UpDownOrientation o) {
  orientation_ = o;
  invalidate();
}

gfx::Rect TbsSkinUpDown::buttonRect(int button) const {
  const int w = std::max(0, width());
  const int h = std::max(0, height());
  if (orientation_ == UpDownOrientation::udHorizontal) {
    // Rects are left, top, right, bottom. An odd pixel goes to the second half: a width of 17
    // gives 0..8 and 8..17. Side by side, button 0 is the left one; stacked, button 1 is the top
    // one.
    const int half = w / 2;
    return button == 0 ? gfx::Rect{0, 0, half, h} : gfx::Rect{half, 0, w, h};
  }
  const int half = h / 2;
  return button == 1 ? gfx::Rect{0, 0, w, half} : gfx::Rect{0, half, w, h};
}

void TbsSkinUpDown::CalcSkinSize(int& width, int& height) {
  // The section's pictures are laid out at any size; only the placed values
  // follow the section.
  int w = width;
  int h = height;
  // Copies are passed, so the caller's width and height are left as they were.
  TbsSkinCustomControl::CalcSkinSize(w, h);
}

int TbsSkinUpDown::buttonAt(int x, int y) const {
  for (int b = 0; b < 2; ++b)
    if (gfx::PtInRect(buttonRect(b), {x, y})) return b;
  // Off both buttons the result is -1.
  return -1;
}

void TbsSkinUpDown::DrawDefaultImage(gfx::Bitmap& bitmap) {
  gfx::Canvas c(bitmap);
  const bool horizontal = orientation_ == UpDownOrientation::udHorizontal;
  for (int b = 0; b < 2; ++b) {
    const gfx::Rect r = buttonRect(b);
    const bool down = pressed_ == b && hot_ == b;
    // While a button is pressed, the other one is not highlighted even under the pointer.
    const bool hot = hot_ == b && (pressed_ == -1 || down);
    const gfx::Color fill = !enabled() ? gfx::SystemColor(gfx::SysColor::ButtonFace)
                            : down     ? kPressedFillColor
                            : hot      ? kHotFillColor
                                       : gfx::SystemColor(gfx::SysColor::ButtonFace);
    c.fillRect(r, fill);
    c.frameRect(r, down || hot ? kHotFrameColor : gfx::SystemColor(gfx::SysColor::ButtonShadow));
    const gfx::Color arrow = enabled() ? gfx::SystemColor(gfx::SysColor::ButtonText)
                                       : gfx::SystemColor(gfx::SysColor::GrayText);
    // Side by side, b maps to left (0) or right (1); stacked, button 1 points up (2) and button 0
    // down (3).
    DrawArrow(c, r, horizontal ? b : (b == 1 ? 2 : 3), arrow);
  }
}

void TbsSkinUpDown::DrawSkinImage(gfx::Bitmap& bitmap) {
  const auto* data = SectionAs<TbsDataSkinUpDownControl>();
  const gfx::Bitmap* picture = Picture();
  if (data == nullptr || picture == nullptr) {
    DrawDefaultImage(bitmap);
    return;
  }
  const gfx::Rect& sr = data->skinRect;
  const bool horizontal = orientation_ == UpDownOrientation::udHorizontal;
  const auto inPicture = [&sr](const gfx::Rect& r) {
    // Maps the normal button rect from skinRect-relative coordinates into picture coordinates.
    return gfx::Rect{sr.left + r.left, sr.top + r.top, sr.left + r.right, sr.top + r.bottom};
  };
  for (int b = 0; b < 2; ++b) {
    const gfx::Rect r = buttonRect(b);
    if (gfx::IsNullRect(r)) continue;
    // Side by side, both buttons show the up-button pictures turned.
    const bool up = horizontal || b == 1;
    const bool down = pressed_ == b && hot_ == b;
    const bool hot = hot_ == b && (pressed_ == -1 || down);
    gfx::Rect area = inPicture(up ? data->upButtonRect : data->downButtonRect);
    const gfx::Rect active = up ? data->activeUpButtonRect : data->activeDownButtonRect;
    const gfx::Rect pressed = up ? data->downUpButtonRect : data->downDownButtonRect;
    // The pressed picture wins, then the active one; a null rect for either keeps the normal
    // picture, and a disabled control always shows the normal one.
    if (enabled() && down && !gfx::IsNullRect(pressed)) {
      area = pressed;
    } else if (enabled() && hot && !gfx::IsNullRect(active)) {
      area = active;
    }
    gfx::Bitmap piece = Piece(*picture, area);
    if (piece.empty()) {
      bitmap.fillRect(r, gfx::SystemColor(gfx::SysColor::ButtonFace));
      continue;
    }
    // The up-button picture is turned one way for the left button (b == 0) and the other way for
    // the right.
    if (horizontal) piece = TurnedBitmap(piece, b == 0);
    bitmap.copyRect(r, piece, piece.rect());
  }
}

void TbsSkinUpDown::step(int button) {
  const int before = position_;
  // Button 1 adds the increment and button 0 subtracts it. OnChange fires only when the clamped
  // position actually moved, so a step at a limit reports nothing.
  setPosition(button == 1 ? position_ + increment_ : position_ - increment_);
  if (position_ != before && OnChange) OnChange(*this, position_);
}

void TbsSkinUpDown::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseDown(button, shift, x, y);
  if (button != ui::MouseButton::Left || !enabled()) return;
  const int b = buttonAt(x, y);
  if (b < 0) return;
  pressed_ = b;
  hot_ = b;
  // Capture keeps moves and the release arriving here even off the control.
  setCapture();
  invalidate();
  cancelRepeat();
  repeatCall_ = scheduler_->start(kRepeatDelay, [this] { repeat(); });
  // The immediate step gives a click exactly one step; the repeats start after kRepeatDelay.
  step(b);
}

void TbsSkinUpDown::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseUp(button, shift, x, y);
  if (button == ui::MouseButton::Left) endPress();
  hot_ = buttonAt(x, y);
  invalidate();
}

void TbsSkinUpDown::mouseMove(unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseMove(shift, x, y);
  const int b = buttonAt(x, y);
  if (b != hot_) {
    hot_ = b;
    invalidate();
  }
}

void TbsSkinUpDown::mouseLeave() {
  TbsSkinCustomControl::mouseLeave();
  // During a press, hot_ is left to mouseMove, which still reports under capture.
  if (hot_ != -1 && pressed_ == -1) {
    hot_ = -1;
    invalidate();
  }
}

void TbsSkinUpDown::endPress() {
  // Used on release and when the capture is lost; it clears the timer, the capture and the pressed
  // state together.
  cancelRepeat();
  if (hasCapture()) releaseCapture();
  if (pressed_ != -1) {
    pressed_ = -1;
    invalidate();
  }
}

}  // namespace skin
