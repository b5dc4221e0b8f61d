// The shared button layer: properties, the press, repeat, group and morph
// rules, and the drawing of a state picture with its glyph and caption.
#include "skin/controls/skin_button_layer.h"

#include <algorithm>

#include "skin/controls/skin_font.h"
#include "skin/draw/effect_bmp.h"
#include "skin/draw/glyphs.h"
#include "ui/accessibility.h"
#include "ui/graphics/canvas.h"

namespace skin {

namespace {
constexpr unsigned kCaptionFlags = gfx::kTextCenter;
}  // namespace

template <class Base>
SkinButtonLayer<Base>::SkinButtonLayer(ui::Component* owner) : Base(owner) {}

template <class Base>
SkinButtonLayer<Base>::~SkinButtonLayer() {
  *alive_ = false;
  // Both timers call back into this object through a captured this, so they are cancelled before
  // it goes away.
  stopMorph();
  stopRepeat();
  if (action_ != nullptr) this->removeFreeNotification(action_);
}

template <class Base>
void SkinButtonLayer<Base>::setGlyph(const gfx::Bitmap& glyph) {
  glyph_ = glyph;
  this->invalidate();
}

template <class Base>
void SkinButtonLayer<Base>::setNumGlyphs(int n) {
  // Clamping to 1..255 keeps glyphSize from dividing by zero: a count of 0 becomes 1 and 300
  // becomes 255.
  n = std::clamp(n, 1, 255);
  if (n == numGlyphs_) return;
  numGlyphs_ = n;
  this->invalidate();
}

template <class Base>
void SkinButtonLayer<Base>::setLayout(TbsButtonLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  this->invalidate();
}

template <class Base>
void SkinButtonLayer<Base>::setMargin(int margin) {
  // -1 is the lowest margin accepted; a smaller value leaves the margin as it was.
  if (margin < -1 || margin == margin_) return;
  margin_ = margin;
  this->invalidate();
}

template <class Base>
void SkinButtonLayer<Base>::setSpacing(int spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  this->invalidate();
}

template <class Base>
void SkinButtonLayer<Base>::setDown(bool down) {
  if (down != down_) {
    down_ = down;
    // Going down inside a group that must keep one button down pushes up the group's other down
    // buttons.
    if (down_ && groupIndex_ != 0 && !allowAllUp_) releaseGroup();
    // The state change is announced only when the value really changed; the fade level below is
    // reset on every call.
    QAccessible::State changed;
    changed.checked = changed.pressed = true;
    ui::AnnounceStateChanged(*this, changed);
  }
  // A button set down shows the hot end of the fade at once; one set up
  // fades out from there when the pointer has gone.
  morphStep_ = kMorphSteps;
  // Down shows the full hot look at once; up hands over to StartMorph, which either fades back or
  // just repaints when the skin has no fade.
  if (down) {
    stopMorph();
    this->invalidate();
  } else {
    StartMorph();
  }
}

template <class Base>
void SkinButtonLayer<Base>::setGroupIndex(int index) {
  groupIndex_ = index;
  // Joining a group while already down releases the group's other down buttons in the same way as
  // setDown.
  if (down_ && groupIndex_ != 0 && !allowAllUp_) releaseGroup();
}

template <class Base>
void SkinButtonLayer<Base>::releaseGroup() {
  ui::WinControl* parent = this->parent();
  if (parent == nullptr) return;
  // setDown on a sibling changes no list, but a copy keeps the walk safe
  // should a click handler be added to that path one day.
  const std::vector<ui::Control*> siblings = parent->controls();
  for (ui::Control* c : siblings) {
    // Only siblings of this same instantiation count: a button built on the other base class in
    // the same parent fails the cast and keeps its state.
    auto* b = dynamic_cast<SkinButtonLayer<Base>*>(c);
    if (b == nullptr || b == this || b->groupIndex_ != groupIndex_ || !b->down_) continue;
    b->setDown(false);
  }
}

template <class Base>
void SkinButtonLayer<Base>::setAction(ui::Action* action) {
  if (action == action_) return;
  if (action_ != nullptr) this->removeFreeNotification(action_);
  action_ = action;
  // The free notification makes notification() clear action_ once the action is removed, so the
  // pointer never dangles.
  if (action_ != nullptr) this->freeNotification(action_);
}

template <class Base>
void SkinButtonLayer<Base>::notification(ui::Component* component,
                                         ui::Component::Operation operation) {
  Base::notification(component, operation);
  if (operation == ui::Component::Operation::Removing && component == action_) action_ = nullptr;
}

template <class Base>
void SkinButtonLayer<Base>::setScheduler(ui::Scheduler* scheduler) {
  // Running timers belong to the old scheduler: they are cancelled there and only the ones that
  // were running are started again once scheduler_ is replaced.
  const bool morphing = morphTimer_ != 0;
  const bool repeating = repeatTimer_ != 0;
  stopMorph();
  stopRepeat();
  scheduler_ = scheduler;
  if (morphing) morphTimer_ = clock().start(kMorphInterval, [this] { morphTick(); });
  if (repeating) startRepeat();
}

template <class Base>
ButtonFacts SkinButtonLayer<Base>::facts() const {
  ButtonFacts f;
  f.enabled = this->enabled();
  f.down = down_;
  f.mouseOver = mouseOver_;
  f.focused = focusedForLook();
  f.mousePressed = mousePressed_;
  f.groupIndex = groupIndex_;
  f.morphLevel = MorphLevel();
  // The fade counts as on only when a button section exists and enables it.
  f.morphing = hasButtonSection_ && values_.morphing;
  return f;
}

template <class Base>
void SkinButtonLayer<Base>::ButtonClick() {
  // A set OnClick wins; the action runs only when there is no OnClick.
  if (OnClick) {
    OnClick(*this);
  } else if (action_ != nullptr) {
    action_->execute();
  }
}

template <class Base>
bool SkinButtonLayer<Base>::clickSurvived() {
  // The shared flag outlives the button, so after the handler returns, false tells the caller the
  // button is gone and its members must not be touched.
  const std::shared_ptr<bool> alive = alive_;
  ButtonClick();
  return *alive;
}

template <class Base>
void SkinButtonLayer<Base>::click() {
  // Disabled buttons ignore click().
  if (this->enabled()) ButtonClick();
}

template <class Base>
void SkinButtonLayer<Base>::ReadSkinSection() {
  Base::ReadSkinSection();
  const auto* s =
      this->sectionIndex_ == -1 ? nullptr : this->template SectionAs<TbsDataSkinButtonControl>();
  if (s != nullptr) {
    hasButtonSection_ = true;
    values_.fontColor = s->fontColor;
    values_.activeFontColor = s->activeFontColor;
    values_.downFontColor = s->downFontColor;
    values_.disabledFontColor = s->disabledFontColor;
    // A missing active rect falls back to the skinrect and a missing down rect to the active one,
    // so with neither given every state shows the skinrect; the disabled rect has no fallback.
    values_.activeSkinRect =
        gfx::IsNullRect(s->activeSkinRect) ? this->SkinRect() : s->activeSkinRect;
    values_.downSkinRect =
        gfx::IsNullRect(s->downSkinRect) ? values_.activeSkinRect : s->downSkinRect;
    values_.disabledSkinRect = s->disabledSkinRect;
    values_.morphing = s->morphing;
    values_.morphKind = s->morphKind;
  } else {
    // A section of another kind has no state pictures: every state shows
    // its skinrect, in the default font, and nothing fades.
    hasButtonSection_ = false;
    values_ = ButtonSectionValues{};
  }
}

template <class Base>
void SkinButtonLayer<Base>::ChangeSkinData() {
  stopMorph();
  // The fade restarts from cold; after the new skin is read, a hovered or focused button starts at
  // the hot end rather than fading in.
  morphStep_ = 0;
  Base::ChangeSkinData();
  const ButtonFacts f = facts();
  if (morphApplies() && (f.mouseOver || f.focused)) morphStep_ = kMorphSteps;
}

template <class Base>
bool SkinButtonLayer<Base>::morphApplies() const {
  return this->sectionIndex_ != -1 && hasButtonSection_ && values_.morphing;
}

template <class Base>
void SkinButtonLayer<Base>::StartMorph() {
  // The section is read again on each start, because the skin may have changed whether fading
  // applies.
  this->ReadSkinSection();
  if (morphApplies()) {
    // An already running fade is left alone instead of being restarted.
    if (morphTimer_ == 0) morphTimer_ = clock().start(kMorphInterval, [this] { morphTick(); });
  } else {
    this->invalidate();
  }
}

template <class Base>
void SkinButtonLayer<Base>::stopMorph() {
  if (morphTimer_ != 0) clock().cancel(morphTimer_);
  morphTimer_ = 0;
}

template <class Base>
void SkinButtonLayer<Base>::morphTick() {
  // The call that fired is spent, so its id is cleared before deciding whether to schedule
  // another.
  morphTimer_ = 0;
  const bool hot = mouseOver_ || focusedForLook();
  this->ReadSkinSection();
  if (!morphApplies()) {
    // The skin stopped fading meanwhile: jump straight to the end matching the pointer or focus.
    morphStep_ = hot ? kMorphSteps : 0;
    return;
  }
  bool again = true;
  // One step per tick towards the target end. For example, hot at kMorphSteps-1 steps to
  // kMorphSteps and schedules again; the next tick finds the end reached, pins it and schedules
  // nothing more.
  if (hot && morphStep_ < kMorphSteps) {
    ++morphStep_;
  } else if (!hot && morphStep_ > 0) {
    --morphStep_;
  } else {
    morphStep_ = hot ? kMorphSteps : 0;
    again = false;
  }
  if (again) morphTimer_ = clock().start(kMorphInterval, [this] { morphTick(); });
  this->invalidate();
}

template <class Base>
void SkinButtonLayer<Base>::startRepeat() {
  stopRepeat();
  repeatTimer_ = clock().start(repeatInterval_, [this] { repeatTick(); });
}

template <class Base>
void SkinButtonLayer<Base>::stopRepeat() {
  if (repeatTimer_ != 0) clock().cancel(repeatTimer_);
  repeatTimer_ = 0;
}

template <class Base>
void SkinButtonLayer<Base>::repeatTick() {
  // The next tick is scheduled before the click, so a handler that calls stopRepeat cancels it;
  // scheduling it afterwards would restart the repeat.
  repeatTimer_ = clock().start(repeatInterval_, [this] { repeatTick(); });
  ButtonClick();
}

// --- Pointer ----------------------------------------------------------------

template <class Base>
void SkinButtonLayer<Base>::wndProc(ui::Message& m) {
  switch (m.id) {
    case ui::WM_LBUTTONUP: {
      // The release is the button's own click rule; the framework's
      // press-and-release click must not come on top of it.
      const gfx::Point p = ui::UnpackPoint(m.lparam);
      mouseUp(ui::MouseButton::Left, 0, p.x, p.y);
      return;
    }
    case ui::CM_ENABLEDCHANGED:
      Base::wndProc(m);
      // Any change of the enabled state drops the hover and the fade, whichever way it goes.
      stopMorph();
      morphStep_ = 0;
      mouseOver_ = false;
      if (!this->enabled()) {
        // A button disabled while held is let go: nothing stays pressed.
        stopRepeat();
        if (mousePressed_) {
          mousePressed_ = false;
          // A group button is a toggle and stays down; a plain button is released.
          if (groupIndex_ == 0) down_ = false;
        }
      }
      this->invalidate();
      return;
    case ui::CM_TEXTCHANGED:
      Base::wndProc(m);
      this->invalidate();
      return;
    default:
      Base::wndProc(m);
  }
}

template <class Base>
void SkinButtonLayer<Base>::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  // pressLeft returns false when its click destroyed the button; the base handler must then not
  // run on it.
  if (button == ui::MouseButton::Left && this->enabled() && !pressLeft()) return;
  Base::mouseDown(button, shift, x, y);
}

template <class Base>
bool SkinButtonLayer<Base>::pressLeft() {
  // A group button clicks on the press as it goes down; a plain button only goes down here and
  // clicks on the release.
  mousePressed_ = true;
  if (!down_) {
    mouseOver_ = true;
    setDown(true);
    if (repeatMode_ && groupIndex_ == 0) startRepeat();
    wasDown_ = false;
    if (groupIndex_ != 0 && !clickSurvived()) return false;
  } else if (groupIndex_ != 0) {
    // Pressing a group button that is already down is remembered, so the release may pop it up
    // when the group allows all buttons up.
    wasDown_ = true;
  }
  this->invalidate();
  return true;
}

template <class Base>
void SkinButtonLayer<Base>::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  if (button == ui::MouseButton::Left && mousePressed_) {
    const bool inside = gfx::PtInRect(this->clientRect(), gfx::Point{x, y});
    // A held button gets no enter or leave notices, so the hover is first brought up to date from
    // where the release happened.
    if (inside && !mouseOver_) pointerEntered();
    if (!inside && mouseOver_) pointerLeft();
    // False means the click destroyed the button.
    if (!releaseLeft(inside)) return;
  }
  Base::mouseUp(button, shift, x, y);
}

template <class Base>
bool SkinButtonLayer<Base>::releaseLeft(bool inside) {
  mousePressed_ = false;
  if (groupIndex_ == 0) {
    stopRepeat();
    const bool wasPressed = down_;
    setDown(false);
    // A plain button clicks only when released inside while still down.
    if (inside && wasPressed) return clickSurvived();
  } else if (down_ && allowAllUp_ && wasDown_ && inside) {
    setDown(false);
    return clickSurvived();
  } else {
    this->invalidate();
  }
  return true;
}

template <class Base>
void SkinButtonLayer<Base>::mouseMove(unsigned shift, int x, int y) {
  // While held the pointer belongs to the button wherever it goes, so the
  // edge crossings are told by the position.
  if (mousePressed_) {
    const bool inside = gfx::PtInRect(this->clientRect(), gfx::Point{x, y});
    if (inside && !mouseOver_) pointerEntered();
    if (!inside && mouseOver_) pointerLeft();
  }
  Base::mouseMove(shift, x, y);
}

template <class Base>
void SkinButtonLayer<Base>::mouseEnter() {
  // A held button learns of the edge crossings from the moves.
  if (!mousePressed_) pointerEntered();
  Base::mouseEnter();
}

template <class Base>
void SkinButtonLayer<Base>::mouseLeave() {
  if (!mousePressed_) pointerLeft();
  Base::mouseLeave();
}

template <class Base>
void SkinButtonLayer<Base>::pointerEntered() {
  mouseOver_ = true;
  const bool focused = focusedForLook();
  // Something is animated only for a group button that is up, or a plain button that is unfocused
  // or down; a focused plain button that is up already shows the hot look.
  if ((groupIndex_ != 0 && !down_) || (groupIndex_ == 0 && (!focused || down_))) {
    if (down_) {
      if (morphApplies()) morphStep_ = kMorphSteps;
      this->invalidate();
    } else {
      StartMorph();
    }
  }
  // Re-entering a held repeat button resumes the repeat that pointerLeft stopped.
  if (down_ && repeatMode_ && groupIndex_ == 0 && mousePressed_) startRepeat();
}

template <class Base>
void SkinButtonLayer<Base>::pointerLeft() {
  // A subclass may keep the hover flag set after the pointer leaves.
  if (!keepsHighlightOnLeave()) mouseOver_ = false;
  const bool focused = focusedForLook();
  if ((groupIndex_ != 0 && !down_) || (groupIndex_ == 0 && (!focused || down_))) StartMorph();
  if (down_ && groupIndex_ == 0) stopRepeat();
}

// --- Drawing ----------------------------------------------------------------

template <class Base>
gfx::Color SkinButtonLayer<Base>::stateFontColor(bool active, bool down) const {
  // Disabled wins over every other state; down needs active as well.
  if (!this->enabled()) return values_.disabledFontColor;
  if (active && down) return values_.downFontColor;
  if (active) return values_.activeFontColor;
  return values_.fontColor;
}

template <class Base>
gfx::Font SkinButtonLayer<Base>::stateFont(gfx::Color color) const {
  const FontKeys* keys = nullptr;
  // Font keys come only from a button section; without one, SelectSkinFont is asked for the skin
  // font with no keys and gets false.
  if (hasButtonSection_) keys = this->template SectionAs<TbsDataSkinButtonControl>();
  gfx::Font f = SelectSkinFont(this->UseSkinFont() && keys != nullptr, keys, color,
                               this->DefaultFont(), this->SkinData());
  // A state colour always comes from a button section, also with the
  // default font.
  if (keys != nullptr) f.color = color;
  return f;
}

template <class Base>
gfx::Size SkinButtonLayer<Base>::glyphSize() const {
  if (glyph_.empty()) return {};
  // The glyph bitmap holds numGlyphs_ cells side by side: 64 pixels wide with 4 glyphs gives
  // 16-pixel cells; integer division drops any remainder.
  return {glyph_.width() / numGlyphs_, glyph_.height()};
}

template <class Base>
void SkinButtonLayer<Base>::drawGlyph(gfx::Canvas& canvas, int x, int y, int cell) {
  DrawGlyphCell(canvas, x, y, cell, numGlyphs_, glyph_);
}

template <class Base>
void SkinButtonLayer<Base>::drawGlyphAndCaption(gfx::Canvas& canvas, const gfx::Rect& r, int cell,
                                                bool pressed, bool showCaption) {
  const std::string& caption = this->caption();
  gfx::Size text;
  if (showCaption && !caption.empty()) {
    // Measuring lays the text out as drawing does; the size is kept until
    // the caption or the font changes, so a repaint lays it out once.
    if (measured_.text != caption || !(measured_.font == canvas.font())) {
      gfx::Rect m{0, 0, 0, 0};
      // Measurement uses the same flags as drawing plus kTextCalcRect, so the cached size matches
      // the laid-out text.
      canvas.drawText(caption, m, kCaptionFlags | gfx::kTextCalcRect);
      measured_ = {caption, canvas.font(), {m.width(), m.height()}};
    }
    text = measured_.size;
  }
  const gfx::Size gs = glyphSize();
  const GlyphCaptionPlace place =
      PlaceGlyphAndCaption(r, gs, text, layout_, margin_, spacing_, pressed);
  if (gs.width > 0 && gs.height > 0) drawGlyph(canvas, place.glyph.x, place.glyph.y, cell);
  if (text.width > 0) {
    canvas.setBrushStyle(gfx::BrushStyle::Clear);
    // The caption rect is the measured size placed at the computed point, with 2 extra pixels at
    // its right edge.
    gfx::Rect tr{place.caption.x, place.caption.y, place.caption.x + text.width + 2,
                 place.caption.y + text.height};
    canvas.drawText(caption, tr, kCaptionFlags);
  }
}

template <class Base>
void SkinButtonLayer<Base>::DrawStateImage(gfx::Bitmap& bitmap, const gfx::Rect& src, bool active,
                                           bool down) {
  // The state's picture goes first, and glyph and caption are drawn over it in the state's font
  // colour; the caption is shifted as pressed only when active and down.
  this->drawSkinArea(bitmap, src);
  gfx::Canvas canvas(bitmap);
  canvas.setFont(stateFont(stateFontColor(active, down)));
  const int cell = GlyphCellFor(numGlyphs_, active, down, !this->enabled());
  drawGlyphAndCaption(canvas, this->PlacedClientRect(), cell, active && down, captionShown());
}

template <class Base>
void SkinButtonLayer<Base>::drawMorph(gfx::Bitmap& bitmap) {
  // Both ends of the fade are rendered in full (normal from the skinrect, active from the active
  // rect), blended in place at the current level, and the result is copied out.
  gfx::Bitmap normal(bitmap.width(), bitmap.height());
  gfx::Bitmap active(bitmap.width(), bitmap.height());
  DrawStateImage(normal, this->SkinRect(), false, false);
  DrawStateImage(active, values_.activeSkinRect, true, false);
  TbsEffectBmp from(normal);
  const TbsEffectBmp to(active);
  ApplyMorph(from, to, static_cast<int>(values_.morphKind), MorphLevel());
  from.DrawTo(bitmap, 0, 0);
}

// The member templates are defined only in this file, so these two bases are the only ones that
// link.
template class SkinButtonLayer<TbsSkinCustomControl>;
template class SkinButtonLayer<TbsGraphicSkinCustomControl>;

}  // namespace skin
