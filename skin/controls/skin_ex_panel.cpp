// The skinned ex-panel: caption bar, caption buttons, rolling and closing.
#include "skin/controls/skin_ex_panel.h"

#include <algorithm>

#include "skin/controls/focus_mark.h"
#include "skin/controls/skin_font.h"
#include "skin/draw/glyphs.h"
#include "skin/draw/strip_image.h"
#include "ui/accessibility.h"
#include "ui/graphics/color.h"
#include "ui/keys.h"

namespace skin {

namespace {

gfx::Color Sys(gfx::SysColor c) { return gfx::SystemColor(c); }

// Moves every edge inward by d, so a positive d shrinks the rect: d = 1 on {0, 0, 150, 21} gives
// {1, 1, 149, 20}. The bevel painting uses this to draw its inner light line one pixel inside the
// outer shadow line.
gfx::Rect Inflate(const gfx::Rect& r, int d) {
  return {r.left + d, r.top + d, r.right - d, r.bottom - d};
}

// Fill of a default (unskinned) caption button under the pointer; the darker kDownFill is used
// while the button is pressed with the pointer still over it.
constexpr gfx::Color kHotFill = gfx::Color::rgb(182, 189, 210);
constexpr gfx::Color kDownFill = gfx::Color::rgb(133, 147, 181);

// A roll or restore picture set with its fall-backs: an empty active rect
// takes the normal one, an empty down rect the (resulting) active one.
void StateRects(gfx::Rect out[3], const gfx::Rect& normal, const gfx::Rect& active,
                const gfx::Rect& down) {
  // Example: a normal rect with empty active and down rects gives the normal rect in all three
  // slots. An active rect with an empty down rect gives the active rect for down too.
  out[0] = normal;
  out[1] = gfx::IsNullRect(active) ? normal : active;
  out[2] = gfx::IsNullRect(down) ? out[1] : down;
}

}  // namespace

// The tab stop follows showRollButton_ from the start, as setShowRollButton keeps it later.
TbsSkinExPanel::TbsSkinExPanel(ui::Component* owner) : TbsSkinCustomControl(owner) {
  SetSkinDataName("expanel");
  setBounds(0, 0, 150, 100);
  // The roll button is worked from the keyboard too: Tab reaches the
  // panel, Space or Enter rolls it.
  setTabStop(showRollButton_);
}

void TbsSkinExPanel::setRollKind(TbsExPanelRollKind kind) {
  // Setting the same kind does nothing, so nothing is rolled, unrolled or repainted.
  if (kind == rollKind_) return;
  if (rollState_) {
    // A rolled panel unrolls in its old direction and rolls in the new one,
    // so the size saved for one direction is never applied to the other.
    unroll();
    rollKind_ = kind;
    roll();
  } else {
    rollKind_ = kind;
  }
  // The arrow, the caption layout and the button pictures depend on the kind, so the panel is
  // repainted even when it is not rolled.
  invalidate();
}

void TbsSkinExPanel::setRollState(bool rolled) {
  // Only a real change rolls or unrolls, announces the expansion change and fires
  // OnChangeRollState. The roll button and the Space and Enter keys both toggle through here.
  if (rolled == rollState_) return;
  if (rolled) {
    roll();
  } else {
    unroll();
  }
  invalidate();
  ui::AnnounceStateChanged(*this, ui::ExpansionChange());
  if (OnChangeRollState) OnChangeRollState(*this);
}

void TbsSkinExPanel::setShowRollButton(bool on) {
  // Tab reaches the panel only while its roll button is shown, since that button is all the
  // keyboard can work.
  showRollButton_ = on;
  setTabStop(on);
  invalidate();
}

void TbsSkinExPanel::setShowCloseButton(bool on) {
  showCloseButton_ = on;
  invalidate();
}

void TbsSkinExPanel::setDefaultCaptionHeight(int h) {
  if (h == defaultCaptionHeight_) return;
  // A negative height is stored as 0. Only a panel without a section is resized and realigned
  // here, because a skinned panel takes its caption sizes from the section.
  defaultCaptionHeight_ = std::max(0, h);
  if (sectionIndex_ == -1) {
    if (rollState_) {
      // resizing_ marks this size change as the panel's own, so setBounds takes the size as given
      // instead of forcing it.
      resizing_ = true;
      if (rollKind_ == TbsExPanelRollKind::rkRollHorizontal) {
        setWidth(RolledSize());
      } else {
        setHeight(RolledSize());
      }
      resizing_ = false;
    }
    invalidate();
    realign();
  }
}

void TbsSkinExPanel::setGlyph(const gfx::Bitmap& glyph) {
  glyph_ = glyph;
  invalidate();
}

void TbsSkinExPanel::setNumGlyphs(int n) {
  // The glyph bitmap is cut into this many equal cells. Values outside 1 to 4 are clamped, so 0
  // becomes 1 and 7 becomes 4.
  numGlyphs_ = std::clamp(n, 1, 4);
  invalidate();
}

void TbsSkinExPanel::setSpacing(int s) {
  spacing_ = s;
  invalidate();
}

void TbsSkinExPanel::ReadSkinSection() {
  TbsSkinCustomControl::ReadSkinSection();
  // section_ stays null when there is no section, and the button tables then keep their old rects.
  // skinned() checks both the index and the pointer before they are read.
  section_ = sectionIndex_ == -1 ? nullptr : SectionAs<TbsDataSkinExPanelControl>();
  if (section_ == nullptr) return;
  const auto& s = *section_;
  // Index 0 holds the horizontal pictures and index 1 the vertical ones. Each row is normal,
  // active, down with the fall-backs of StateRects already applied, so drawButtons indexes it by
  // state directly.
  StateRects(rollButton_[0], s.hRollButtonRect, s.hRollButtonActiveRect, s.hRollButtonDownRect);
  StateRects(rollButton_[1], s.vRollButtonRect, s.vRollButtonActiveRect, s.vRollButtonDownRect);
  StateRects(restoreButton_[0], s.hRestoreButtonRect, s.hRestoreButtonActiveRect,
             s.hRestoreButtonDownRect);
  StateRects(restoreButton_[1], s.vRestoreButtonRect, s.vRestoreButtonActiveRect,
             s.vRestoreButtonDownRect);
}

int TbsSkinExPanel::RolledSize() const {
  // Without a section this is the default caption height (21 unless set). With a section it is the
  // rolled picture's width for a sideways roll, or its height for a vertical roll.
  int size = defaultCaptionHeight_;
  if (skinned()) {
    size = rollKind_ == TbsExPanelRollKind::rkRollHorizontal ? section_->rollHSkinRect.width()
                                                             : section_->rollVSkinRect.height();
    // A skin without a rolled picture would roll the panel to nothing, with
    // no caption left to unroll it by: the default caption height serves.
    if (size <= 0) size = defaultCaptionHeight_;
  }
  return size;
}

void TbsSkinExPanel::roll() {
  // The section is read first so that RolledSize below sees the current skin.
  ReadSkinSection();
  resizing_ = true;
  rollState_ = true;
  disableAlign();
  // Only children visible now are hidden and remembered, so a child the application had hidden
  // stays hidden after unroll. disableAlign here is paired with enableAlign at the end of unroll.
  hiddenByRoll_.clear();
  const std::vector<ui::Control*> children = controls();
  for (ui::Control* c : children) {
    if (!c->visible()) continue;
    hiddenByRoll_.push_back(c);
    c->hide();
  }
  if (rollKind_ == TbsExPanelRollKind::rkRollHorizontal) {
    // The size is saved only when none is saved yet, so rolling an already rolled panel never
    // replaces the saved full size with the rolled one.
    if (realWidth_ == 0) {
      realWidth_ = width();
      setWidth(RolledSize());
    }
  } else if (realHeight_ == 0) {
    realHeight_ = height();
    setHeight(RolledSize());
  }
  resizing_ = false;
}

void TbsSkinExPanel::unroll() {
  resizing_ = true;
  rollState_ = false;
  // Whichever size was saved is given back.
  if (realWidth_ != 0) {
    const int w = realWidth_;
    // The saved size is zeroed before it is applied, so RealWidth and RealHeight read 0 while
    // nothing is saved and the next roll saves afresh. rollState_ is already false, so setBounds
    // does not force the rolled size.
    realWidth_ = 0;
    setWidth(w);
  }
  if (realHeight_ != 0) {
    const int h = realHeight_;
    realHeight_ = 0;
    setHeight(h);
  }
  const std::vector<ui::Control*> children = controls();
  for (ui::Control* c : hiddenByRoll_) {
    // Children removed from the panel while it was rolled are no longer in controls() and are not
    // shown again.
    if (std::find(children.begin(), children.end(), c) != children.end()) c->show();
  }
  hiddenByRoll_.clear();
  resizing_ = false;
  enableAlign();
}

void TbsSkinExPanel::setBounds(int left, int top, int width, int height) {
  // While rolled, any outside resize keeps the rolled dimension and frees only the other one.
  // Example: a vertical roll without a section, setBounds(0, 0, 200, 300), gives a 200 × 21 panel.
  if (rollState_ && !resizing_) {
    if (rollKind_ == TbsExPanelRollKind::rkRollHorizontal) {
      width = RolledSize();
    } else {
      height = RolledSize();
    }
  }
  if (rollState_ && sectionIndex_ != -1) {
    // The rolled picture is composed at any size: the section's own size
    // rules do not apply to it.
    const bool sized = width != this->width() || height != this->height();
    SkinControlLayer<ui::WinControl>::setBounds(left, top, width, height);
    if (sized) invalidate();
    return;
  }
  TbsSkinCustomControl::setBounds(left, top, width, height);
  // The default image is drawn from the width and height, so an unskinned panel repaints after
  // every bounds change.
  if (sectionIndex_ == -1) invalidate();
}

void TbsSkinExPanel::ChangeSkinData() {
  TbsSkinCustomControl::ChangeSkinData();
  // An unrolled panel only realigns its children. A rolled one re-reads the section and takes the
  // new skin's rolled size along its roll direction.
  if (!rollState_) {
    realign();
    return;
  }
  ReadSkinSection();
  resizing_ = true;
  if (rollKind_ == TbsExPanelRollKind::rkRollHorizontal) {
    setWidth(RolledSize());
  } else {
    setHeight(RolledSize());
  }
  resizing_ = false;
  invalidate();
}

void TbsSkinExPanel::adjustClientRect(gfx::Rect& rect) const {
  if (sectionIndex_ == -1) {
    // The unskinned client area lies under the caption bar, inside a one-pixel frame. Example: a
    // 150 × 100 panel with caption height 21 gives {1, 21, 149, 99}.
    rect = {1, defaultCaptionHeight_, width() - 1, height() - 1};
  } else {
    rect = PlacedClientRect();
  }
  // When the panel is smaller than its caption, the rect is collapsed to empty instead of
  // inverted. Example: rolled to height 21, bottom 20 is raised to top 21.
  if (rect.right < rect.left) rect.right = rect.left;
  if (rect.bottom < rect.top) rect.bottom = rect.top;
}

ExPanelCaptionLayout TbsSkinExPanel::captionLayout() const {
  // There are four layouts: a default strip or bar without a section, and a skinned strip or bar.
  // The skinned caption areas grow by however much the panel is larger than the picture they come
  // from.
  if (!skinned()) {
    if (strip())
      return DefaultExPanelStrip(width(), height(), defaultCaptionHeight_, showCloseButton_,
                                 showRollButton_);
    return DefaultExPanelBar(width(), defaultCaptionHeight_, showCloseButton_, showRollButton_);
  }
  const auto& s = *section_;
  const gfx::Size close = s.closeButtonRect.size();
  if (strip()) {
    gfx::Rect area = s.rollHCaptionRect;
    // Example: a strip 300 high against a 200-high rolled picture moves the caption area's bottom
    // down by 100.
    area.bottom += height() - s.rollHSkinRect.height();
    return SkinnedExPanelStrip(area, close, s.hRollButtonRect.size(), showCloseButton_,
                               showRollButton_);
  }
  gfx::Rect area;
  if (rollState_) {
    area = s.rollVCaptionRect;
    area.right += width() - s.rollVSkinRect.width();
  } else {
    area = s.captionRect;
    area.right += width() - SkinRect().width();
  }
  return SkinnedExPanelBar(area, close, s.vRollButtonRect.size(), showCloseButton_,
                           showRollButton_);
}

void TbsSkinExPanel::layoutButtons() {
  const ExPanelCaptionLayout l = captionLayout();
  // A hidden button gets an empty rect, which drawButtons, drawDefaultButton and the hit test all
  // skip.
  buttons_[kCloseButton].rect = showCloseButton_ ? l.close : gfx::Rect{};
  buttons_[kRollButton].rect = showRollButton_ ? l.roll : gfx::Rect{};
}

gfx::Font TbsSkinExPanel::captionFont() const {
  if (!skinned())
    return SelectSkinFont(false, nullptr, DefaultFont().color, DefaultFont(), SkinData());
  return SelectSkinFont(UseSkinFont(), section_, section_->fontColor, DefaultFont(), SkinData());
}

void TbsSkinExPanel::drawCaptionText(gfx::Canvas& canvas, gfx::Rect area, bool vertical) {
  canvas.setFont(captionFont());
  canvas.setBrushStyle(gfx::BrushStyle::Clear);
  const std::string& text = caption();
  const int cellW = glyph_.empty() ? 0 : glyph_.width() / numGlyphs_;
  // The second glyph cell is the disabled look when there are at least two cells; otherwise the
  // first cell is drawn. Example: a 64-wide glyph with 4 cells gives cells 16 wide.
  const int cell = (!enabled() && numGlyphs_ >= 2) ? 2 : 1;
  if (gfx::IsNullRect(area)) return;
  // A bar puts the glyph at the left and the text after it, both centred vertically. A strip puts
  // the glyph at the bottom, centred across, and the text rotated above it, clipped to the area.
  if (!vertical) {
    const int cy = area.top + area.height() / 2;
    if (cellW > 0) {
      DrawGlyphCell(canvas, area.left, cy - glyph_.height() / 2, cell, numGlyphs_, glyph_);
      area.left += glyph_.width() + spacing_;
    }
    if (text.empty()) return;
    const int th = canvas.textHeight(text);
    canvas.textRect(area, area.left + 2, cy - th / 2, text);
    return;
  }
  const int cx = area.left + area.width() / 2;
  int y = area.bottom;
  if (cellW > 0) {
    y -= glyph_.height();
    DrawGlyphCell(canvas, cx - cellW / 2, y, cell, numGlyphs_, glyph_);
    y -= spacing_;
  }
  if (text.empty()) return;
  const int th = canvas.textHeight(text);
  canvas.intersectClipRect(area);
  canvas.textOutRotated90(cx - th / 2, y, text);
  canvas.resetClip();
}

void TbsSkinExPanel::drawDefaultButton(gfx::Canvas& canvas, int index) {
  const CaptionButton& b = buttons_[static_cast<std::size_t>(index)];
  if (gfx::IsNullRect(b.rect)) return;
  // The button looks pressed only while it is down and the pointer is still over it. The icon is
  // then nudged 2 pixels right and down.
  const bool pressed = b.down && b.mouseIn;
  canvas.fillRect(b.rect, Sys(gfx::SysColor::ButtonFace));
  if (pressed || b.mouseIn) {
    canvas.fillRect(b.rect, pressed ? kDownFill : kHotFill);
    canvas.frameRect(b.rect, gfx::kNavy);
  }
  const int shift = pressed ? 2 : 0;
  const int cx = b.rect.left + b.rect.width() / 2 + shift;
  const int cy = b.rect.top + b.rect.height() / 2 + shift;
  if (index == kCloseButton) {
    canvas.setPenWidth(1);
    PaintCross(canvas, cx - 5, cy - 5, gfx::kBlack);
    return;
  }
  PanelArrow arrow = PanelArrow::Up;
  // A vertical panel shows Up while open and Down while rolled. A sideways panel shows Left while
  // open and Right while rolled.
  if (rollKind_ == TbsExPanelRollKind::rkRollVertical) {
    arrow = rollState_ ? PanelArrow::Down : PanelArrow::Up;
  } else {
    arrow = rollState_ ? PanelArrow::Right : PanelArrow::Left;
  }
  const gfx::Rect centred{cx - 5, cy - 5, cx + 5, cy + 5};
  PaintPanelArrow(canvas, centred, gfx::kBlack, arrow);
}

void TbsSkinExPanel::drawButtons(gfx::Canvas& canvas) {
  for (int i = 0; i < 2; ++i) {
    const CaptionButton& b = buttons_[static_cast<std::size_t>(i)];
    if (gfx::IsNullRect(b.rect)) continue;
    if (!skinned() || Picture() == nullptr) {
      drawDefaultButton(canvas, i);
      continue;
    }
    // State 0 is normal, 1 is under the pointer and 2 is pressed with the pointer over it. It
    // indexes the close rects and the roll and restore tables alike.
    const int state = (b.down && b.mouseIn) ? 2 : b.mouseIn ? 1 : 0;
    gfx::Rect src;
    if (i == kCloseButton) {
      const auto& s = *section_;
      src = state == 2   ? s.closeButtonDownRect
            : state == 1 ? s.closeButtonActiveRect
                         : s.closeButtonRect;
    } else {
      const int k = rollKind_ == TbsExPanelRollKind::rkRollHorizontal ? 0 : 1;
      // A rolled panel shows the restore picture and an open one the roll picture, each for the
      // panel's roll kind.
      src = rollState_ ? restoreButton_[k][state] : rollButton_[k][state];
    }
    if (gfx::IsNullRect(src)) continue;
    // The piece is copied at its own size from the button's top-left corner; a piece with an empty
    // rect is not drawn at all.
    canvas.copyRect(gfx::Rect::fromSize(b.rect.left, b.rect.top, src.width(), src.height()),
                    *Picture(), src);
  }
  // The focus mark runs along the roll button's outline.
  const gfx::Rect roll = buttons_[kRollButton].rect;
  if (focused() && !gfx::IsNullRect(roll))
    DrawFocusMark(canvas, {roll.left - kFocusMarkInset, roll.top - kFocusMarkInset,
                           roll.right + kFocusMarkInset, roll.bottom + kFocusMarkInset});
}

void TbsSkinExPanel::wndProc(ui::Message& m) {
  // The focus mark is drawn only while focused, so a focus change repaints the panel.
  if (m.id == ui::WM_SETFOCUS || m.id == ui::WM_KILLFOCUS) invalidate();
  TbsSkinCustomControl::wndProc(m);
}

void TbsSkinExPanel::keyDown(int& key, unsigned shift) {
  TbsSkinCustomControl::keyDown(key, shift);
  // Only an unmodified Space or Enter toggles the roll, and only while the roll button is shown.
  // The key is zeroed so that nothing handles it after the panel.
  if ((key == ui::VK_SPACE || key == ui::VK_RETURN) && showRollButton_ && shift == 0) {
    setRollState(!rollState_);
    key = 0;
  }
}

void TbsSkinExPanel::DrawDefaultImage(gfx::Bitmap& bitmap) {
  gfx::Canvas canvas(bitmap);
  const int w = width();
  const int h = height();
  const gfx::Color face = Sys(gfx::SysColor::ButtonFace);
  const gfx::Color shadow = Sys(gfx::SysColor::ButtonShadow);
  const gfx::Color light = Sys(gfx::SysColor::ButtonHighlight);
  canvas.fillRect({0, 0, w, h}, face);
  if (strip()) {
    PaintBevelLines(canvas, {0, 0, w, h}, shadow, shadow);
    PaintBevelLines(canvas, Inflate({0, 0, w, h}, 1), light, face);
  } else {
    canvas.frameRect({0, 0, w, h}, shadow);
    const gfx::Rect bar{0, 0, w, defaultCaptionHeight_};
    PaintBevelLines(canvas, bar, shadow, shadow);
    PaintBevelLines(canvas, Inflate(bar, 1), light, face);
  }
  // The buttons are placed for this paint's size and state before they are drawn, so their rects
  // match the picture for the hit tests that follow.
  layoutButtons();
  drawCaptionText(canvas, captionLayout().text, strip());
  drawButtons(canvas);
}

void TbsSkinExPanel::DrawSkinImage(gfx::Bitmap& bitmap) {
  if (section_ == nullptr || Picture() == nullptr) {
    DrawDefaultImage(bitmap);
    return;
  }
  const auto& s = *section_;
  if (!rollState_) {
    TbsSkinCustomControl::DrawSkinImage(bitmap);
  } else {
    gfx::Bitmap part;
    // The rolled picture is stretched along the panel's length between its offsets: a strip by
    // height, a bar by width. If it composes to nothing, the default look is drawn.
    if (strip()) {
      ComposeVertStrip(s.rollTopOffset, s.rollBottomOffset, part, *Picture(), s.rollHSkinRect,
                       height());
    } else {
      ComposeHorzStrip(s.rollLeftOffset, s.rollRightOffset, part, *Picture(), s.rollVSkinRect,
                       width());
    }
    if (part.empty()) {
      DrawDefaultImage(bitmap);
      return;
    }
    bitmap.draw(0, 0, part);
  }
  gfx::Canvas canvas(bitmap);
  layoutButtons();
  drawCaptionText(canvas, captionLayout().text, strip());
  drawButtons(canvas);
}

void TbsSkinExPanel::testActive(int x, int y) {
  // Places the buttons first, since the size or state may have changed since the last paint.
  layoutButtons();
  int j = -1;
  if (showCloseButton_ || showRollButton_) {
    for (int i = 0; i < 2; ++i) {
      const bool shown = i == kCloseButton ? showCloseButton_ : showRollButton_;
      if (shown && gfx::PtInRect(buttons_[static_cast<std::size_t>(i)].rect, {x, y})) {
        j = i;
        break;
      }
    }
  }
  // While a button is captured, only that button can become active. Example: pressing on close and
  // moving onto roll lights nothing.
  if (captureButton_ != -1 && j != captureButton_) j = -1;
  // Only a change of active button clears the old highlight and sets the new one, each redrawn by
  // its own rect.
  if (j == activeButton_) return;
  oldActiveButton_ = activeButton_;
  activeButton_ = j;
  if (oldActiveButton_ != -1) {
    buttons_[static_cast<std::size_t>(oldActiveButton_)].mouseIn = false;
    redrawButton(oldActiveButton_);
  }
  if (activeButton_ != -1) {
    buttons_[static_cast<std::size_t>(activeButton_)].mouseIn = true;
    redrawButton(activeButton_);
  }
}

void TbsSkinExPanel::redrawButton(int index) {
  invalidateRect(buttons_[static_cast<std::size_t>(index)].rect);
}

void TbsSkinExPanel::mouseEnter() {
  TbsSkinCustomControl::mouseEnter();
  // (-1, -1) is offered as the point, so no button becomes active on entry before the first move.
  testActive(-1, -1);
}

void TbsSkinExPanel::mouseLeave() {
  TbsSkinCustomControl::mouseLeave();
  for (int i = 0; i < 2; ++i) {
    if (buttons_[static_cast<std::size_t>(i)].mouseIn) {
      buttons_[static_cast<std::size_t>(i)].mouseIn = false;
      redrawButton(i);
    }
  }
  // The hover is cleared but captureButton_ is kept, so a press in progress still ends in mouseUp.
  // It acts only if the pointer came back over the button.
  activeButton_ = -1;
}

void TbsSkinExPanel::mouseMove(unsigned shift, int x, int y) {
  testActive(x, y);
  TbsSkinCustomControl::mouseMove(shift, x, y);
}

void TbsSkinExPanel::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  // The section is read again so that the button tables and rects are current for the hit test. A
  // press captures a button whichever mouse button is used, and only when none is already
  // captured.
  ReadSkinSection();
  testActive(x, y);
  if (activeButton_ != -1 && captureButton_ == -1) {
    captureButton_ = activeButton_;
    CaptionButton& b = buttons_[static_cast<std::size_t>(captureButton_)];
    b.mouseIn = true;
    b.down = true;
    redrawButton(captureButton_);
    // Mouse capture makes the release arrive here even when it happens outside the panel.
    setCapture();
  }
  TbsSkinCustomControl::mouseDown(button, shift, x, y);
}

void TbsSkinExPanel::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseUp(button, shift, x, y);
  if (captureButton_ == -1) return;
  const int i = captureButton_;
  captureButton_ = -1;
  if (hasCapture()) releaseCapture();
  CaptionButton& b = buttons_[static_cast<std::size_t>(i)];
  b.down = false;
  // The button acts only when it is released over itself; released elsewhere, it just returns to
  // normal.
  const bool over = activeButton_ == i;
  if (!over) b.mouseIn = false;
  redrawButton(i);
  if (!over) return;
  if (i == kCloseButton) {
    b.mouseIn = false;
    activeButton_ = -1;
    hide();
    // The handler may destroy the panel: nothing of it is touched after.
    if (OnClose) OnClose(*this);
    return;
  }
  // The roll changes the panel's size and the button's place, so the button under the pointer is
  // tested again.
  setRollState(!rollState_);
  testActive(x, y);
  invalidate();
}

}  // namespace skin
