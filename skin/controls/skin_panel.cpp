// The skinned panel and group box.
#include "skin/controls/skin_panel.h"

#include <algorithm>

#include "skin/controls/skin_font.h"
#include "skin/draw/glyphs.h"
#include "skin/draw/tiling.h"
#include "ui/accessibility.h"
#include "ui/graphics/color.h"

namespace skin {

namespace {

gfx::Color Sys(gfx::SysColor c) { return gfx::SystemColor(c); }

// Despite its name, this moves every edge inward by d, so a positive d shrinks the rectangle; for
// example {0, 0, 100, 22} with d = 1 gives {1, 1, 99, 21}.
gfx::Rect Inflate(const gfx::Rect& r, int d) {
  return {r.left + d, r.top + d, r.right - d, r.bottom - d};
}

}  // namespace

// The default section name is "panel" and the default bounds are 150 x 150.
TbsSkinPanel::TbsSkinPanel(ui::Component* owner) : TbsSkinCustomControl(owner) {
  SetSkinDataName("panel");
  setBounds(0, 0, 150, 150);
}

// Only the default look draws the border style, so the panel repaints and realigns only without a
// section; with a section the value is just stored.
void TbsSkinPanel::setBorderStyle(TbsSkinBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  if (sectionIndex_ == -1) {
    invalidate();
    realign();
  }
}

void TbsSkinPanel::setCaptionMode(bool on) {
  if (on == captionMode_) return;
  captionMode_ = on;
  invalidate();
  realign();
}

// Negative heights are stored as 0. The panel realigns because PanelDefaultClientArea takes this
// height when there is no section and captionMode_ is on.
void TbsSkinPanel::setDefaultCaptionHeight(int h) {
  if (h == defaultCaptionHeight_) return;
  defaultCaptionHeight_ = std::max(0, h);
  if (sectionIndex_ == -1 && captionMode_) {
    invalidate();
    realign();
  }
}

void TbsSkinPanel::setDefaultAlignment(TextAlignment a) {
  defaultAlignment_ = a;
  if (sectionIndex_ == -1 && captionMode_) invalidate();
}

void TbsSkinPanel::setCheckedMode(bool on) {
  checkedMode_ = on;
  invalidate();
}

// There is no early return for an unchanged value, so every call repaints, re-enables the children
// and fires OnChecked. OnChecked fires even outside checked mode. The loop runs over a copy of the
// child list.
void TbsSkinPanel::setChecked(bool on) {
  checked_ = on;
  if (checkedMode_) invalidate();
  QAccessible::State changed;
  changed.checked = true;
  if (checkedMode_) ui::AnnounceStateChanged(*this, changed);
  if (autoEnabledControls_ && checkedMode_) {
    const std::vector<ui::Control*> children = controls();
    for (ui::Control* c : children) c->setEnabled(on);
  }
  if (OnChecked) OnChecked(*this);
}

// This only repaints the default caption bar; a panel that is already rolled up is not unrolled
// here.
void TbsSkinPanel::setRollUpMode(bool on) {
  rollUpMode_ = on;
  if (sectionIndex_ == -1 && captionMode_) invalidate();
}

// The call is ignored unless roll-up mode is on and the state really changes. Only then does it
// resize, announce the expansion change and fire OnChangeRollUpState.
void TbsSkinPanel::setRollUpState(bool on) {
  if (on == rollUpState_) return;
  if (!rollUpMode_) return;
  rollUpState_ = on;
  applyRollUp(on);
  ui::AnnounceStateChanged(*this, ui::ExpansionChange());
  if (OnChangeRollUpState) OnChangeRollUpState(*this);
}

void TbsSkinPanel::setGlyph(const gfx::Bitmap& glyph) {
  glyph_ = glyph;
  invalidate();
}

// Clamping to 1..4 keeps the glyph cell width glyph_.width() / numGlyphs_ from dividing by zero.
void TbsSkinPanel::setNumGlyphs(int n) {
  numGlyphs_ = std::clamp(n, 1, 4);
  invalidate();
}

void TbsSkinPanel::setSpacing(int s) {
  spacing_ = s;
  invalidate();
}

// bgPicture_ is cleared on every read, so a picture from an earlier skin never survives. A section
// that is not a panel section leaves the caption and font keys as they were but drops the
// background index.
void TbsSkinPanel::ReadSkinSection() {
  TbsSkinCustomControl::ReadSkinSection();
  bgPicture_ = nullptr;
  if (sectionIndex_ == -1) {
    bgPictureIndex_ = -1;
    return;
  }
  if (const auto* p = SectionAs<TbsDataSkinPanelControl>()) {
    captionRect_ = p->captionRect;
    alignment_ = p->alignment;
    bgPictureIndex_ = p->bgPictureIndex;
    checkImageRect_ = p->checkImageRect;
    uncheckImageRect_ = p->uncheckImageRect;
    fontKeys_ = *p;
    hasFontKeys_ = true;
  } else {
    bgPictureIndex_ = -1;
  }
  if (bgPictureIndex_ != -1) {
    bgPicture_ = SkinData()->ActivePicture(bgPictureIndex_);
    // A background index past the pictures names nothing.
    if (bgPicture_ != nullptr && bgPicture_->empty()) bgPicture_ = nullptr;
    // Turning the index back to -1 makes adjustClientRect and paint treat a missing picture
    // exactly like no background.
    if (bgPicture_ == nullptr) bgPictureIndex_ = -1;
  }
}

// This is true only with no border, no caption and a section that stretches both ways. In that
// case the section's client area is repeated over the whole control.
bool TbsSkinPanel::tilesClientTexture() const {
  return borderStyle_ == TbsSkinBorderStyle::bvNone && !captionMode_ &&
         stretchKind() == StretchKind::Both;
}

// With a background picture or a tiled texture the rect is left as given. Otherwise the client
// area is the skin's client rect as last placed.
void TbsSkinPanel::adjustClientRect(gfx::Rect& rect) const {
  if (sectionIndex_ == -1) {
    rect = PanelDefaultClientArea(width(), height(), borderStyle_, captionMode_,
                                  defaultCaptionHeight_);
    return;
  }
  if (bgPictureIndex_ != -1 || tilesClientTexture()) return;
  rect = PlacedClientRect();
}

// Fixed and non-stretching sections use captionrect in control coordinates as it is; stretching
// ones map it the same way the skin picture was stretched.
gfx::Rect TbsSkinPanel::PlacedCaptionRect() const {
  if (stretchKind() == StretchKind::Fixed || stretchKind() == StretchKind::None)
    return captionRect_;
  return MapSkinRect(captionRect_);
}

// The section is read again on every paint so the picture pointer matches the current skin. The
// background-picture path skips the base paint, so no caption is drawn over it.
void TbsSkinPanel::paint(gfx::Canvas& canvas) {
  if (width() <= 0 || height() <= 0) return;
  ReadSkinSection();
  if (sectionIndex_ != -1 && bgPicture_ != nullptr) {
    // The background picture repeated at its own size from (0, 0).
    TileArea(canvas.bitmap(), canvas.bitmap().rect(), *bgPicture_, bgPicture_->rect());
    return;
  }
  TbsSkinCustomControl::paint(canvas);
}

// This reports whether the skinned paint fills every pixel of a w x h picture. In the texture case
// the offset client piece must lie fully inside the section picture. For example, clientRect {4,
// 4, 20, 20} with SkinRect left 10 gives {14, 4, 30, 20}; a picture 25 wide clips it to {14, 4,
// 25, 20}, so the result is false.
bool TbsSkinPanel::paintCoversPicture(int w, int h) {
  // The skinned paints compose at the control's size.
  if (w <= 0 || h <= 0 || w != width() || h != height()) return false;
  ReadSkinSection();
  if (sectionIndex_ == -1) return false;
  if (bgPicture_ != nullptr) return true;  // repeated over all of it
  const gfx::Bitmap* pic = Picture();
  if (pic == nullptr) return false;
  const gfx::Rect& cr = SkinPoints().clientRect;
  if (tilesClientTexture() && !gfx::IsNullRect(cr)) {
    const gfx::Rect piece = gfx::OffsetRect(cr, SkinRect().left, SkinRect().top);
    return gfx::IntersectRect(piece, pic->rect()) == piece;
  }
  return sectionPicture().covers(SkinRect(), w, h);
}

// tilesClientTexture already excludes a caption, so the tiled path returns without drawing one.
// The other path draws the caption only when both the text and captionrect are non-empty.
void TbsSkinPanel::DrawSkinImage(gfx::Bitmap& bitmap) {
  const gfx::Rect& cr = SkinPoints().clientRect;
  if (tilesClientTexture() && !gfx::IsNullRect(cr) && Picture() != nullptr) {
    const gfx::Rect piece = gfx::OffsetRect(cr, SkinRect().left, SkinRect().top);
    TileArea(bitmap, bitmap.rect(), *Picture(), piece);
    return;
  }
  TbsSkinCustomControl::DrawSkinImage(bitmap);
  if (caption().empty() || gfx::IsNullRect(captionRect_)) return;
  gfx::Canvas canvas(bitmap);
  drawSkinCaption(canvas, PlacedCaptionRect());
}

void TbsSkinPanel::drawSkinCaption(gfx::Canvas& canvas, gfx::Rect r) {
  const gfx::Color color = fontKeys_.fontColor;
  // 12 px are kept free on the right; the arrow is drawn in the first 10 px of that gap.
  if (rollUpMode_) r.right -= 12;
  if (checkedMode_ && Picture() != nullptr) {
    const gfx::Rect& img = checked_ ? checkImageRect_ : uncheckImageRect_;
    if (!gfx::IsNullRect(img)) {
      const int cy = r.top + r.height() / 2;
      // The transparent colour is the check image's bottom-left pixel, with black as the fallback.
      const gfx::Color key = Picture()->pixelOr(img.left, img.bottom - 1, gfx::kBlack);
      canvas.drawTransparent(r.left, cy - img.height() / 2, *Picture(), img, key);
      r.left += img.width() + 2;
    }
  }
  canvas.setFont(SelectSkinFont(UseSkinFont(), hasFontKeys_ ? &fontKeys_ : nullptr, color,
                                DefaultFont(), SkinData()));
  canvas.setBrushStyle(gfx::BrushStyle::Clear);
  const std::string& text = caption();
  // Empty text is measured as one space so ts.height still centres the glyph and text.
  const gfx::Size ts = canvas.textExtent(text.empty() ? std::string(" ") : text);
  // The glyph strip is split into numGlyphs_ equal cells. For example, a strip 64 wide with 4
  // glyphs gives cellW 16, so w is the text width + 16 + spacing_.
  const int cellW = glyph_.empty() ? 0 : glyph_.width() / numGlyphs_;
  const int w = (text.empty() ? 0 : ts.width) + (cellW > 0 ? cellW + spacing_ : 0);
  int x = PanelCaptionX(alignment_, r, w);
  const int cy = r.top + r.height() / 2;
  if (cellW > 0) {
    // Cell 2 is the disabled look when the strip has one; otherwise cell 1 is used.
    const int cell = (!enabled() && numGlyphs_ >= 2) ? 2 : 1;
    DrawGlyphCell(canvas, x, cy - glyph_.height() / 2, cell, numGlyphs_, glyph_);
    x += cellW + spacing_;
  }
  if (!text.empty() && !gfx::IsNullRect(r)) canvas.textRect(r, x, cy - ts.height / 2, text);
  if (rollUpMode_) {
    PaintPanelArrow(canvas, {r.right, r.top, r.right + 10, r.bottom}, color,
                    rollUpState_ ? PanelArrow::Down : PanelArrow::Up);
  }
}

void TbsSkinPanel::DrawDefaultImage(gfx::Bitmap& bitmap) {
  gfx::Canvas canvas(bitmap);
  const int w = width();
  const int h = height();
  const gfx::Color face = Sys(gfx::SysColor::ButtonFace);
  const gfx::Color shadow = Sys(gfx::SysColor::ButtonShadow);
  const gfx::Color light = Sys(gfx::SysColor::ButtonHighlight);
  const gfx::Color textColor = Sys(gfx::SysColor::ButtonText);
  canvas.fillRect({0, 0, w, h}, face);
  // Raised and lowered differ only in which colour goes on the top-left and which on the
  // bottom-right.
  switch (borderStyle_) {
    case TbsSkinBorderStyle::bvFrame:
      canvas.frameRect({0, 0, w, h}, shadow);
      break;
    case TbsSkinBorderStyle::bvRaised:
      PaintBevelLines(canvas, {0, 0, w, h}, light, shadow);
      break;
    case TbsSkinBorderStyle::bvLowered:
      PaintBevelLines(canvas, {0, 0, w, h}, shadow, light);
      break;
    case TbsSkinBorderStyle::bvNone:
      break;
  }
  if (!captionMode_) return;
  gfx::Rect bar;
  // A framed panel's bar starts at its outer edge; any other border leaves a 1 px inset. inner is
  // that bar shrunk by 2 on each side.
  if (borderStyle_ == TbsSkinBorderStyle::bvFrame) {
    bar = {0, 0, w, defaultCaptionHeight_};
    PaintBevelLines(canvas, bar, shadow, shadow);
    PaintBevelLines(canvas, Inflate(bar, 1), light, face);
  } else {
    bar = {1, 1, w - 1, defaultCaptionHeight_};
    PaintBevelLines(canvas, bar, shadow, light);
    PaintBevelLines(canvas, Inflate(bar, 1), light, shadow);
  }
  const gfx::Rect inner = Inflate(bar, 2);
  gfx::Rect area = inner;
  const int cy = inner.top + inner.height() / 2;
  // The 14 x 14 box spans x 5..19, and area.left += 20 keeps the text clear of it.
  if (checkedMode_) {
    area.left += 20;
    canvas.frameRect({5, cy - 7, 19, cy + 7}, shadow);
    if (checked_) {
      canvas.setPenColor(textColor);
      const int a = 9;
      const int b = cy - 4;
      // Three polylines, each one pixel higher than the last, give a check mark 3 px thick.
      for (int i = 0; i < 3; ++i)
        canvas.polyline({{a, b + 5 - i}, {a + 2, b + 7 - i}, {a + 7, b + 2 - i}});
    }
  }
  if (rollUpMode_) area.right -= 10;
  canvas.setFont(SelectSkinFont(false, nullptr, DefaultFont().color, DefaultFont(), SkinData()));
  canvas.setBrushStyle(gfx::BrushStyle::Clear);
  const std::string& text = caption();
  const gfx::Size ts = canvas.textExtent(text.empty() ? std::string(" ") : text);
  const int cellW = glyph_.empty() ? 0 : glyph_.width() / numGlyphs_;
  const int tw = (text.empty() ? 0 : ts.width) + (cellW > 0 ? cellW + spacing_ : 0);
  int x = area.left + 2;
  if (defaultAlignment_ == TextAlignment::RightJustify) {
    x = area.right - tw;
  } else if (defaultAlignment_ == TextAlignment::Center) {
    x += area.width() / 2 - tw / 2;
  }
  if (cellW > 0) {
    const int cell = (!enabled() && numGlyphs_ >= 2) ? 2 : 1;
    DrawGlyphCell(canvas, x, cy - glyph_.height() / 2, cell, numGlyphs_, glyph_);
    x += cellW + spacing_;
  }
  if (!text.empty() && !gfx::IsNullRect(area)) canvas.textRect(area, x, cy - ts.height / 2, text);
  if (rollUpMode_) {
    PaintPanelArrow(canvas, {area.right, area.top, area.right + 10, area.bottom}, textColor,
                    rollUpState_ ? PanelArrow::Down : PanelArrow::Up);
  }
}

void TbsSkinPanel::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  // A left release inside the caption rect toggles the check first and then the roll-up, or both
  // when both modes are on. The default rect matches the bar drawn without a border inset. The
  // base mouseUp always runs afterwards.
  if (button == ui::MouseButton::Left && (rollUpMode_ || checkedMode_) && captionMode_) {
    ReadSkinSection();
    const gfx::Rect r = sectionIndex_ != -1 ? PlacedCaptionRect()
                                            : gfx::Rect{1, 1, width() - 1, defaultCaptionHeight_};
    if (gfx::PtInRect(r, {x, y})) {
      if (checkedMode_) setChecked(!checked_);
      if (rollUpMode_) setRollUpState(!rollUpState_);
    }
  }
  TbsSkinCustomControl::mouseUp(button, shift, x, y);
}

// Without a section the height is the caption height + 1. With one it is the height outside the
// placed client rect; for example, height 200 with a client height of 170 gives 30.
int TbsSkinPanel::rolledHeight() const {
  if (sectionIndex_ == -1) return defaultCaptionHeight_ + 1;
  return std::max(0, height() - PlacedClientRect().height());
}

void TbsSkinPanel::applyRollUp(bool up) {
  // realHeight_ == -1 means the panel is not rolled, which keeps a second roll-up from overwriting
  // the saved height. Align is turned off before the shrink so the children are not realigned into
  // the caption strip.
  if (up && realHeight_ == -1) {
    ReadSkinSection();
    realHeight_ = height();
    disableAlign();
    hiddenByRollUp_.clear();
    const std::vector<ui::Control*> children = controls();
    // Only children that are visible now are recorded and hidden.
    for (ui::Control* c : children) {
      if (!c->visible()) continue;
      hiddenByRollUp_.push_back(c);
      c->hide();
    }
    setHeight(rolledHeight());
    invalidate();
  } else if (!up && realHeight_ != -1) {
    // realHeight_ is cleared before setHeight, and the height is restored before the children are
    // shown; align is enabled only after that.
    const int h = realHeight_;
    realHeight_ = -1;
    setHeight(h);
    const std::vector<ui::Control*> children = controls();
    for (ui::Control* c : hiddenByRollUp_) {
      // Only children that are still ours: one may have been destroyed or
      // moved elsewhere while the panel was rolled up.
      if (std::find(children.begin(), children.end(), c) != children.end()) c->show();
    }
    hiddenByRollUp_.clear();
    enableAlign();
    invalidate();
  }
}

void TbsSkinPanel::ChangeSkinData() {
  TbsSkinCustomControl::ChangeSkinData();
  // An unrolled panel realigns because the new skin may move its client area. A rolled one takes
  // the new skin's rolled height while keeping its saved real height across the setHeight call.
  if (realHeight_ == -1) {
    realign();
    return;
  }
  const int saved = realHeight_;
  setHeight(rolledHeight());
  realHeight_ = saved;
  invalidate();
}

void TbsSkinPanel::setBounds(int left, int top, int width, int height) {
  TbsSkinCustomControl::setBounds(left, top, width, height);
  // The default look depends on the size, so it repaints here; the skinned case is left to the
  // base setBounds.
  if (sectionIndex_ == -1) invalidate();
}

// The group box uses the "groupbox" section and starts with its caption shown.
TbsSkinGroupBox::TbsSkinGroupBox(ui::Component* owner) : TbsSkinPanel(owner) {
  SetSkinDataName("groupbox");
  setCaptionMode(true);
}

}  // namespace skin
