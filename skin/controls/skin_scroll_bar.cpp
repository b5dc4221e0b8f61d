// The skinned scroll bar: geometry, stepping, paging, repeats, thumb
// dragging and drawing with and without a section.
#include "skin/controls/skin_scroll_bar.h"

#include <algorithm>

#include "skin/data/control_data.h"
#include "skin/draw/glyphs.h"
#include "skin/draw/strip_image.h"
#include "skin/draw/tiling.h"
#include "ui/accessibility.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/color.h"

namespace skin {

namespace {
// Milliseconds from pressing a button or the track to the first repeat.
constexpr int kFirstRepeat = 500;
// Milliseconds between later repeats.
constexpr int kNextRepeat = 50;
// Default-look fills for a hovered and a pressed button or thumb.
const gfx::Color kHotFill = gfx::Color::rgb(182, 189, 210);
const gfx::Color kPressedFill = gfx::Color::rgb(133, 147, 181);

gfx::Rect OrRect(const gfx::Rect& r, const gfx::Rect& fallback) {
  return gfx::IsNullRect(r) ? fallback : r;
}

// A filled triangle pointing up, down, left or right, rows 7, 5, 3, 1
// pixels wide from the centre outwards.
void DrawArrow(gfx::Bitmap& b, const gfx::Rect& r, bool vertical, bool up, gfx::Color c) {
  // cx and cy are the centre of r; the arrow head is placed relative to it.
  const int cx = r.left + r.width() / 2;
  const int cy = r.top + r.height() / 2;
  // The wide row lies one pixel past the centre on the far side, the point
  // towards the button's direction.
  gfx::Canvas canvas(b);
  // For a vertical bar the arrow points up or down, for a horizontal one left or right; up stands
  // for the towards-minimum button.
  if (vertical)
    PaintArrowHead(canvas, {cx, up ? cy - 2 : cy + 1}, 4, up ? kPointUp : kPointDown, c);
  else
    PaintArrowHead(canvas, {up ? cx - 2 : cx + 1, cy}, 4, up ? kPointLeft : kPointRight, c);
}
}  // namespace

TbsSkinScrollBar::TbsSkinScrollBar(ui::Component* owner)
    : TbsSkinCustomControl(owner), scheduler_(&ui::QtScheduler()) {
  SetSkinDataName(ownSkinDataName_);
  // The default size is a horizontal bar 200 by 19 pixels; it takes no focus until setCanFocused
  // is called.
  setBounds(0, 0, 200, 19);
  setTabStop(false);
}

// The repeat callback captures this, so a pending one must be cancelled before the bar goes.
TbsSkinScrollBar::~TbsSkinScrollBar() { stopRepeat(); }

void TbsSkinScrollBar::setKind(TbsScrollBarKind kind) {
  if (kind_ == kind) return;
  kind_ = kind;
  // A press or drag in progress refers to the old geometry, so it ends first.
  CancelTracking();
  // The bar keeps its extent along the old direction as its new breadth.
  setBounds(left(), top(), height(), width());
  invalidate();
}

void TbsSkinScrollBar::setPosition(int v) { SetRange(min_, max_, pageSize_, v); }

void TbsSkinScrollBar::SetRange(int min, int max, int pageSize, int position) {
  // Calling with the values already in place is a no-op: no repaint, no announcement, no OnChange.
  const bool rangeChanged = min != min_ || max != max_ || pageSize != pageSize_;
  min_ = min;
  max_ = max;
  // A negative page size counts as 0.
  pageSize_ = std::max(0, pageSize);
  const int clamped = ClampScrollPosition(position, min_, max_, pageSize_);
  const bool positionChanged = clamped != position_;
  position_ = clamped;
  if (rangeChanged || positionChanged) invalidate();
  // Assistive technology and OnChange hear only about position changes, including ones produced by
  // clamping into a changed range.
  if (positionChanged) ui::AnnounceValueChanged(*this);
  if (positionChanged && OnChange) OnChange(*this);
}

void TbsSkinScrollBar::setCanFocused(bool on) {
  canFocused_ = on;
  setTabStop(on);
  setAcceptsFocus(on);
}

void TbsSkinScrollBar::setBoth(bool on) {
  if (both_ == on) return;
  both_ = on;
  // Switching chooses between the two stored section names, and ChangeSkinData reloads the section
  // for the new one.
  TbsSkinCustomControl::SetSkinDataName(both_ ? bothSkinDataName_ : ownSkinDataName_);
  ChangeSkinData();
}

void TbsSkinScrollBar::setBothMarkerWidth(int w) {
  bothMarkerWidth_ = std::max(0, w);
  invalidate();
}

void TbsSkinScrollBar::setBothSkinDataName(const std::string& name) {
  bothSkinDataName_ = name;
  // Both names are stored; only the one for the current mode reaches the base class.
  if (both_) TbsSkinCustomControl::SetSkinDataName(name);
}

void TbsSkinScrollBar::SetSkinDataName(const std::string& name) {
  ownSkinDataName_ = name;
  if (!both_) TbsSkinCustomControl::SetSkinDataName(name);
}

void TbsSkinScrollBar::setScheduler(ui::Scheduler* scheduler) {
  // The pending repeat's id belongs to the old scheduler, so it is cancelled there before
  // switching; a null scheduler restores the Qt one.
  stopRepeat();
  scheduler_ = scheduler != nullptr ? scheduler : &ui::QtScheduler();
}

const TbsDataSkinScrollBarControl* TbsSkinScrollBar::scrollSection() const {
  return SectionAs<TbsDataSkinScrollBarControl>();
}

void TbsSkinScrollBar::ReadSkinSection() {
  TbsSkinCustomControl::ReadSkinSection();
  // A section of another kind has no bar parts: the default look.
  if (sectionIndex_ != -1 && scrollSection() == nullptr) {
    sectionIndex_ = -1;
    sectionPicture().clear();
  }
}

void TbsSkinScrollBar::BeforeChangeSkinData() {
  // Cancelling before the section changes keeps a press from outliving the parts it was measured
  // on.
  CancelTracking();
  TbsSkinCustomControl::BeforeChangeSkinData();
}

void TbsSkinScrollBar::ChangeSkinData() {
  CancelTracking();
  TbsSkinCustomControl::ChangeSkinData();
}

int TbsSkinScrollBar::barLength() const {
  const int length = vertical() ? height() : width();
  // A horizontal bar in both mode leaves bothMarkerWidth_ free at its right end for the corner:
  // 200 wide with a 17-pixel marker gives 183.
  return both_ && !vertical() ? std::max(0, length - bothMarkerWidth_) : length;
}

ScrollBarParts TbsSkinScrollBar::parts() const {
  const TbsDataSkinScrollBarControl* s = sectionIndex_ != -1 ? scrollSection() : nullptr;
  const int breadth = vertical() ? width() : height();
  if (s == nullptr) return DefaultScrollBarParts(vertical(), barLength(), breadth);
  const int w = vertical() ? width() : barLength();
  const int h = vertical() ? barLength() : height();
  ScrollBarParts p;
  // Section rects are mapped from the picture onto the bar's drawn size, which excludes the corner
  // in both mode.
  p.up = sectionPicture().mapSkinRect(s->upButtonRect, w, h);
  p.down = sectionPicture().mapSkinRect(s->downButtonRect, w, h);
  p.track = sectionPicture().mapSkinRect(s->trackArea, w, h);
  return p;
}

int TbsSkinScrollBar::minThumbLength() const {
  const TbsDataSkinScrollBarControl* s = sectionIndex_ != -1 ? scrollSection() : nullptr;
  // Without a thumb picture the thumb is at least 16 pixels long; with one, its length along the
  // bar.
  if (s == nullptr || gfx::IsNullRect(s->thumbRect)) return 16;
  return vertical() ? s->thumbRect.height() : s->thumbRect.width();
}

gfx::Rect TbsSkinScrollBar::thumbRect() const {
  const ScrollBarParts p = parts();
  const int track = vertical() ? p.track.height() : p.track.width();
  const int length = ScrollThumbLength(track, min_, max_, pageSize_, minThumbLength());
  // An empty rect means no thumb: no track, a non-positive length, or a thumb that cannot reach
  // its minimum length.
  if (length <= 0 || length < std::min(minThumbLength(), track) || track <= 0) return {};
  const int offset = ScrollThumbOffset(track, length, position_, min_, max_, pageSize_);
  // A breadth of 0 leaves the thumb's breadth to PlaceScrollThumb when no thumb picture exists.
  int breadth = 0;
  if (const auto* s = sectionIndex_ != -1 ? scrollSection() : nullptr;
      s != nullptr && !gfx::IsNullRect(s->thumbRect))
    breadth = vertical() ? s->thumbRect.width() : s->thumbRect.height();
  return PlaceScrollThumb(vertical(), p.track, offset, length, breadth);
}

TbsSkinScrollBar::Part TbsSkinScrollBar::partAt(gfx::Point pt) const {
  const ScrollBarParts p = parts();
  const gfx::Rect thumb = thumbRect();
  // The thumb is tested first and only on an enabled bar; the down button is tested before the up
  // one where they overlap.
  if (enabled() && !gfx::IsNullRect(thumb) && gfx::PtInRect(thumb, pt)) return Part::Thumb;
  if (gfx::PtInRect(p.down, pt)) return Part::DownButton;
  if (gfx::PtInRect(p.up, pt)) return Part::UpButton;
  if (gfx::PtInRect(p.track, pt)) {
    // A track without a thumb has nothing to page towards, so clicks there do nothing.
    if (gfx::IsNullRect(thumb)) return Part::None;
    const bool before = vertical() ? pt.y < thumb.top : pt.x < thumb.left;
    return before ? Part::TrackBefore : Part::TrackAfter;
  }
  return Part::None;
}

void TbsSkinScrollBar::stepFor(Part part) {
  switch (part) {
    case Part::UpButton:
      // A button handler replaces the default small step rather than following it.
      if (OnUpButtonClick) {
        OnUpButtonClick(*this);
      } else {
        setPosition(position_ - smallChange_);
      }
      break;
    case Part::DownButton:
      if (OnDownButtonClick) {
        OnDownButtonClick(*this);
      } else {
        setPosition(position_ + smallChange_);
      }
      break;
    case Part::TrackBefore:
      // Paging moves the position first and then fires the handler, which sees the new position.
      setPosition(position_ - largeChange_);
      if (OnPageUp) OnPageUp(*this);
      break;
    case Part::TrackAfter:
      setPosition(position_ + largeChange_);
      if (OnPageDown) OnPageDown(*this);
      break;
    default:
      break;
  }
}

void TbsSkinScrollBar::startRepeat(int ms) {
  stopRepeat();
  repeatCall_ = scheduler_->start(ms, [this] {
    // The id is cleared before the tick so that repeatTick can schedule the next call and
    // stopRepeat never cancels a spent id.
    repeatCall_ = 0;
    repeatTick();
  });
}

void TbsSkinScrollBar::stopRepeat() {
  if (repeatCall_ != 0) scheduler_->cancel(repeatCall_);
  repeatCall_ = 0;
}

bool TbsSkinScrollBar::trackPassed() const {
  const gfx::Rect thumb = thumbRect();
  // Without a thumb there is nothing to page towards, so paging stops.
  if (gfx::IsNullRect(thumb)) return true;
  const int p = vertical() ? pointer_.y : pointer_.x;
  const int start = vertical() ? thumb.top : thumb.left;
  const int end = vertical() ? thumb.bottom : thumb.right;
  // Paging stops once the thumb reaches the pointer: backwards when the pointer is at or past the
  // thumb's start, forwards when it lies before its end.
  return pressed_ == Part::TrackBefore ? p >= start : p < end;
}

void TbsSkinScrollBar::repeatTick() {
  if (pressed_ == Part::UpButton || pressed_ == Part::DownButton) {
    // No new tick is scheduled here; mouseMove restarts the repeat when the pointer comes back
    // over the button.
    if (partAt(pointer_) != pressed_) return;  // left the button: wait for it to come back
  } else if (pressed_ == Part::TrackBefore || pressed_ == Part::TrackAfter) {
    // Paging that has reached the pointer stops for good; no later move restarts it.
    if (trackPassed()) return;
  } else {
    return;
  }
  // The next tick is asked for before the step, so a handler that stops
  // the bar (or destroys its list) cancels it.
  startRepeat(kNextRepeat);
  stepFor(pressed_);
}

void TbsSkinScrollBar::CancelTracking() {
  stopRepeat();
  // OnLastChange is owed only for a drag that actually moved the thumb.
  const bool wasDragging = dragging_ && dragMoved_;
  const bool any = pressed_ != Part::None || dragging_;
  // State is reset before releasing capture, so the capture-changed message this may cause finds
  // nothing pressed and does not re-enter.
  pressed_ = Part::None;
  dragging_ = false;
  dragMoved_ = false;
  if (hasCapture()) releaseCapture();
  if (any) invalidate();
  if (wasDragging && OnLastChange) OnLastChange(*this);
}

void TbsSkinScrollBar::wndProc(ui::Message& m) {
  if (m.id == ui::WM_CAPTURECHANGED || m.id == ui::WM_CANCELMODE) {
    TbsSkinCustomControl::wndProc(m);
    // Capture taken away by someone else ends the press; a bar still holding capture is left
    // alone.
    if (pressed_ != Part::None && !hasCapture()) CancelTracking();
    return;
  }
  TbsSkinCustomControl::wndProc(m);
}

void TbsSkinScrollBar::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseDown(button, shift, x, y);
  if (button != ui::MouseButton::Left || !enabled()) return;
  if (canFocused_ && canFocus() && !focused()) setFocus();
  // pressPoint_ stays fixed for the drag while pointer_ follows the mouse.
  pointer_ = pressPoint_ = {x, y};
  const Part part = partAt(pointer_);
  if (part == Part::None) return;
  pressed_ = part;
  setCapture();
  invalidate();
  if (part == Part::Thumb) {
    dragging_ = true;
    dragMoved_ = false;
    const gfx::Rect thumb = thumbRect();
    const ScrollBarParts p = parts();
    // The thumb's offset from the track start at the press is the base that drag deltas are added
    // to.
    pressThumbOffset_ = vertical() ? thumb.top - p.track.top : thumb.left - p.track.left;
    return;
  }
  // The first step happens at once; repeats follow only if the button is still held after
  // kFirstRepeat.
  startRepeat(kFirstRepeat);
  stepFor(part);
}

void TbsSkinScrollBar::mouseMove(unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseMove(shift, x, y);
  pointer_ = {x, y};
  if (dragging_) {
    const ScrollBarParts p = parts();
    const gfx::Rect thumb = thumbRect();
    const int track = vertical() ? p.track.height() : p.track.width();
    const int length = vertical() ? thumb.height() : thumb.width();
    // The delta is measured from the press point, not the last move, so rounding does not build
    // up: press offset 40 moved by 10 asks for offset 50.
    const int delta = vertical() ? y - pressPoint_.y : x - pressPoint_.x;
    dragMoved_ = true;
    setPosition(
        ScrollPositionForOffset(pressThumbOffset_ + delta, track, length, min_, max_, pageSize_));
    return;
  }
  if (pressed_ == Part::UpButton || pressed_ == Part::DownButton) {
    const bool inside = partAt(pointer_) == pressed_;
    // Leaving the pressed button pauses the repeat and shows it unpressed; coming back resumes at
    // the fast rate.
    if (!inside && repeatCall_ != 0) {
      stopRepeat();
      invalidate();
    } else if (inside && repeatCall_ == 0) {
      startRepeat(kNextRepeat);
      invalidate();
    }
    return;
  }
  if (pressed_ == Part::None) {
    const Part part = partAt(pointer_);
    // The track is never shown hot; only the buttons and the thumb are.
    const Part hot = part == Part::TrackBefore || part == Part::TrackAfter ? Part::None : part;
    if (hot != hot_) {
      hot_ = hot;
      invalidate();
    }
  }
}

void TbsSkinScrollBar::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseUp(button, shift, x, y);
  if (button != ui::MouseButton::Left) return;
  // Releasing the left button ends any press, repeat or drag, firing OnLastChange after a moved
  // drag.
  CancelTracking();
}

void TbsSkinScrollBar::mouseLeave() {
  TbsSkinCustomControl::mouseLeave();
  if (hot_ != Part::None) {
    hot_ = Part::None;
    invalidate();
  }
}

// --- drawing -----------------------------------------------------------------

void TbsSkinScrollBar::drawButtonDefault(gfx::Bitmap& b, const gfx::Rect& r, Part part,
                                         bool up) const {
  if (gfx::IsNullRect(r)) return;
  // A pressed button looks pressed only while the pointer is over it.
  const bool pressed = pressed_ == part && partAt(pointer_) == part;
  const bool hot = hot_ == part || pressed;
  gfx::Canvas c(b);
  if (hot && enabled()) {
    c.fillRect(r, pressed ? kPressedFill : kHotFill);
    c.frameRect(r, gfx::kNavy);
  } else {
    c.fillRect(r, gfx::SystemColor(gfx::SysColor::ButtonFace));
    c.frameRect(r, gfx::SystemColor(gfx::SysColor::ButtonShadow));
  }
  // The thumb is drawn as a plain button without an arrow.
  if (part == Part::Thumb) return;
  DrawArrow(b, r, vertical(), up,
            enabled() ? gfx::kBlack : gfx::SystemColor(gfx::SysColor::ButtonShadow));
}

void TbsSkinScrollBar::DrawDefaultImage(gfx::Bitmap& bitmap) {
  bitmap.fill(gfx::SystemColor(gfx::SysColor::ButtonFace));
  const ScrollBarParts p = parts();
  bitmap.fillRect(p.track, gfx::SystemColor(gfx::SysColor::ScrollBar));
  drawButtonDefault(bitmap, p.up, Part::UpButton, true);
  drawButtonDefault(bitmap, p.down, Part::DownButton, false);
  // A disabled bar shows no thumb.
  if (enabled()) drawButtonDefault(bitmap, thumbRect(), Part::Thumb, false);
}

void TbsSkinScrollBar::drawPart(gfx::Bitmap& b, const gfx::Rect& to, const gfx::Rect& normal,
                                const gfx::Rect& active, const gfx::Rect& down, Part part) const {
  if (gfx::IsNullRect(to) || Picture() == nullptr) return;
  // The thumb keeps its pressed look wherever the pointer goes during a drag; a button only while
  // the pointer is over it.
  const bool pressed = pressed_ == part && (part == Part::Thumb || partAt(pointer_) == part);
  const bool hot = hot_ == part;
  gfx::Rect src = normal;
  if (pressed) {
    // The pressed picture falls back to the active one, then to the normal one.
    src = OrRect(down, OrRect(active, normal));
  } else if (hot) {
    src = OrRect(active, normal);
  }
  // With normal passed empty, a state without its own picture draws nothing, leaving the composed
  // picture's button visible.
  if (gfx::IsNullRect(src)) return;
  StretchPiece(b, to, *Picture(), src);
}

void TbsSkinScrollBar::DrawCorner(gfx::Bitmap& target, const gfx::Rect& corner) const {
  const gfx::Rect r = gfx::IntersectRect(corner, target.rect());
  if (gfx::IsNullRect(r)) return;
  target.fillRect(r, gfx::SystemColor(gfx::SysColor::ButtonFace));
  const TbsDataSkinScrollBarControl* s = scrollSection();
  const gfx::Bitmap* pic = s != nullptr ? Picture() : nullptr;
  // The piece is cut from the start of the section's track, placed in the picture by the skin
  // rect's origin; without a picture or track the corner stays plain.
  if (pic == nullptr || gfx::IsNullRect(s->trackArea)) return;
  const gfx::Rect track = gfx::OffsetRect(s->trackArea, s->skinRect.left, s->skinRect.top);
  // The piece is as wide as the track's shorter side and as tall as the track: a 150 by 17 track
  // gives a 17 by 17 piece.
  const int side = std::min(track.width(), track.height());
  const gfx::Rect piece{track.left, track.top, track.left + side, track.top + track.height()};
  // A piece reaching outside the picture is not drawn, leaving the plain fill.
  if (piece.right > pic->width() || piece.bottom > pic->height() || piece.left < 0 || piece.top < 0)
    return;
  StretchPiece(target, r, *pic, piece);
}

void TbsSkinScrollBar::DrawSkinImage(gfx::Bitmap& bitmap) {
  const TbsDataSkinScrollBarControl* s = scrollSection();
  if (s == nullptr || Picture() == nullptr) {
    DrawDefaultImage(bitmap);
    return;
  }
  const int w = vertical() ? width() : barLength();
  const int h = vertical() ? barLength() : height();
  // The corner lies right of the bar's drawn width w, in the space barLength left free.
  if (both_ && !vertical()) DrawCorner(bitmap, {w, 0, width(), height()});
  sectionPicture().draw(bitmap, SkinRect(), w, h);
  const ScrollBarParts p = parts();
  // The normal buttons are part of the composed picture; the active and
  // pressed ones are separate pictures of the button's size.
  if (pressed_ == Part::UpButton || hot_ == Part::UpButton)
    drawPart(bitmap, p.up, {}, s->activeUpButtonRect, s->downUpButtonRect, Part::UpButton);
  if (pressed_ == Part::DownButton || hot_ == Part::DownButton)
    drawPart(bitmap, p.down, {}, s->activeDownButtonRect, s->downDownButtonRect, Part::DownButton);
  if (!enabled()) return;
  const gfx::Rect thumb = thumbRect();
  if (gfx::IsNullRect(thumb) || gfx::IsNullRect(s->thumbRect)) return;
  const bool pressed = pressed_ == Part::Thumb;
  const bool hot = hot_ == Part::Thumb;
  gfx::Rect src = s->thumbRect;
  if (pressed) {
    src = OrRect(s->downThumbRect, OrRect(s->activeThumbRect, s->thumbRect));
  } else if (hot) {
    src = OrRect(s->activeThumbRect, s->thumbRect);
  }
  // The thumb keeps its two ends and repeats its middle along the track.
  gfx::Bitmap piece;
  if (vertical()) {
    // thumbOffset1 and thumbOffset2 give the fixed ends of the thumb picture; the middle fills the
    // thumb's length.
    ComposeVertStrip(s->thumbOffset1, s->thumbOffset2, piece, *Picture(), src, thumb.height());
  } else {
    ComposeHorzStrip(s->thumbOffset1, s->thumbOffset2, piece, *Picture(), src, thumb.width());
  }
  if (piece.empty()) return;
  if (s->thumbTransparent) {
    // With a transparent thumb, pixels of the key colour let the track show through.
    bitmap.drawTransparent(thumb.left, thumb.top, piece, piece.rect(), s->thumbTransparentColor);
  } else {
    bitmap.draw(thumb.left, thumb.top, piece);
  }
  gfx::Rect glyph = s->glyphRect;
  if (pressed) {
    glyph = OrRect(s->downGlyphRect, OrRect(s->activeGlyphRect, s->glyphRect));
  } else if (hot) {
    glyph = OrRect(s->activeGlyphRect, s->glyphRect);
  }
  // The glyph is drawn only when it fits inside the thumb, centred on it.
  if (!gfx::IsNullRect(glyph) && glyph.width() <= thumb.width() &&
      glyph.height() <= thumb.height()) {
    const gfx::Rect at =
        gfx::CenterRect(gfx::Rect::fromSize(0, 0, glyph.width(), glyph.height()), thumb);
    if (s->thumbTransparent) {
      bitmap.drawTransparent(at.left, at.top, *Picture(), glyph, s->thumbTransparentColor);
    } else {
      bitmap.copyRect(at, *Picture(), glyph);
    }
  }
}

}  // namespace skin
