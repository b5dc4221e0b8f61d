// Placement of glyph and caption, glyph cells, the state picture of a
// button and the small drawings of the default look.
#include "skin/controls/button_layout.h"

#include "skin/draw/glyphs.h"
#include "skin/frame/default_frame_metrics.h"

namespace skin {

// With a margin of zero or more, the glyph sits that many pixels in from the edge the layout names
// and the caption follows it after `spacing`. A negative margin centres glyph and caption together
// as one block. For example, with r = {0,0,100,20}, a 16x16 glyph, 40x12 text, blGlyphLeft, margin
// 4 and spacing 4, the glyph lands at (4, 2) and the caption at (24, 4).
GlyphCaptionPlace PlaceGlyphAndCaption(const gfx::Rect& r, gfx::Size glyphSize, gfx::Size textSize,
                                       TbsButtonLayout layout, int margin, int spacing,
                                       bool pressed) {
  const int gw = glyphSize.width;
  const int gh = glyphSize.height;
  const int tw = textSize.width;
  const int th = textSize.height;
  const int cx = r.left + r.width() / 2;
  const int cy = r.top + r.height() / 2;
  GlyphCaptionPlace p;
  if (margin >= 0) {
    switch (layout) {
      case TbsButtonLayout::blGlyphLeft:
        p.glyph = {r.left + margin, cy - gh / 2};
        p.caption = {r.left + margin + gw + spacing, cy - th / 2};
        break;
      case TbsButtonLayout::blGlyphRight:
        p.glyph = {r.right - gw - margin, cy - gh / 2};
        p.caption = {p.glyph.x - spacing - tw, cy - th / 2};
        break;
      case TbsButtonLayout::blGlyphTop:
        p.glyph = {cx - gw / 2, r.top + margin};
        p.caption = {cx - tw / 2, p.glyph.y + gh + spacing};
        break;
      case TbsButtonLayout::blGlyphBottom:
        p.glyph = {cx - gw / 2, r.bottom - gh - margin};
        p.caption = {cx - tw / 2, p.glyph.y - spacing - th};
        break;
    }
  } else {
    // Half the block's extent. hw is used only by the left and right layouts, hh only by top and
    // bottom. For example, gw 16, tw 40, spacing 4 and cx 50 give hw 30, so the glyph starts at 20
    // and the caption spans 40..80.
    const int hw = (gw + tw + spacing) / 2;
    const int hh = (th + gh + spacing) / 2;
    switch (layout) {
      case TbsButtonLayout::blGlyphLeft:
        p.glyph = {cx - hw, cy - gh / 2};
        p.caption = {cx + hw - tw, cy - th / 2};
        break;
      case TbsButtonLayout::blGlyphRight:
        p.caption = {cx - hw, cy - th / 2};
        p.glyph = {cx + hw - gw, cy - gh / 2};
        break;
      case TbsButtonLayout::blGlyphTop:
        p.glyph = {cx - gw / 2, cy - hh};
        p.caption = {cx - tw / 2, cy + hh - th};
        break;
      case TbsButtonLayout::blGlyphBottom:
        p.glyph = {cx - gw / 2, cy + hh - gh};
        p.caption = {cx - tw / 2, cy - hh};
        break;
    }
  }
  // A pressed button shifts glyph and caption together one pixel right and down.
  if (pressed) {
    p.glyph = {p.glyph.x + 1, p.glyph.y + 1};
    p.caption = {p.caption.x + 1, p.caption.y + 1};
  }
  return p;
}

// Returns a one-based cell of the glyph strip, falling back to cell 1 when the strip is too short.
// The checks run in order, so an active button with four or more glyphs gets cell 4 even when
// disabled. For example, three glyphs, active and not down, give cell 1.
int GlyphCellFor(int numGlyphs, bool active, bool down, bool disabled) {
  if (down && active && numGlyphs > 2) return 3;
  if (active && numGlyphs > 3) return 4;
  if (disabled && numGlyphs >= 2) return 2;
  return 1;
}

// The order decides ties. The morph picture is used only strictly between levels 0 and 1. Without
// a disabled rect, a disabled button falls through to the later states. A grouped or hovered
// button shows Down, and so does a focused one not held by the mouse.
ButtonPicture SkinButtonPicture(const ButtonFacts& f, bool hasDisabledRect) {
  if (f.morphing && f.morphLevel > 0 && f.morphLevel < 1 && f.enabled) return ButtonPicture::Morph;
  if (!f.enabled && hasDisabledRect) return ButtonPicture::Disabled;
  if (f.down && (f.groupIndex != 0 || f.mouseOver || (f.focused && !f.mousePressed)))
    return ButtonPicture::Down;
  if (f.focused || f.mouseOver) return ButtonPicture::Active;
  if (f.morphing && f.morphLevel >= 1) return ButtonPicture::Active;
  return ButtonPicture::Normal;
}

// Unlike the skin button, a transparent one never morphs and draws nothing (None) when idle, yet
// still shows Down and Active. Disabled is reached only when no earlier case applies.
ButtonPicture SpeedButtonPicture(const ButtonFacts& f) {
  if (f.morphing && !f.transparent && f.morphLevel > 0 && f.morphLevel < 1)
    return ButtonPicture::Morph;
  if (f.down && (f.groupIndex != 0 || f.mouseOver)) return ButtonPicture::Down;
  if (f.mouseOver || (f.morphing && f.morphLevel >= 1)) return ButtonPicture::Active;
  if (f.transparent) return ButtonPicture::None;
  if (f.enabled) return ButtonPicture::Normal;
  return ButtonPicture::Disabled;
}

// Uses the same Down rule as SkinButtonPicture, without morph or disabled cases.
DefaultButtonLook DefaultButtonLookFor(const ButtonFacts& f) {
  if (f.down && (f.groupIndex != 0 || f.mouseOver || (f.focused && !f.mousePressed)))
    return DefaultButtonLook::Pressed;
  if (f.mouseOver || f.focused) return DefaultButtonLook::Hot;
  return DefaultButtonLook::Normal;
}

// Pressed and Hot share the frame colour and differ only in fill; Normal follows the system button
// colours.
void DrawDefaultButtonFace(gfx::Canvas& canvas, const gfx::Rect& r, DefaultButtonLook look) {
  switch (look) {
    case DefaultButtonLook::Pressed:
      canvas.fillRect(r, kPressedFillColor);
      canvas.frameRect(r, kHotFrameColor);
      break;
    case DefaultButtonLook::Hot:
      canvas.fillRect(r, kHotFillColor);
      canvas.frameRect(r, kHotFrameColor);
      break;
    case DefaultButtonLook::Normal:
      canvas.fillRect(r, gfx::SystemColor(gfx::SysColor::ButtonFace));
      canvas.frameRect(r, gfx::SystemColor(gfx::SysColor::ButtonShadow));
      break;
  }
}

// The arrow head is centred horizontally and set 2 pixels below the vertical centre.
void DrawDropDownArrow(gfx::Canvas& canvas, const gfx::Rect& r, gfx::Color color) {
  const int cx = r.left + r.width() / 2;
  const int cy = r.top + r.height() / 2;
  PaintArrowHead(canvas, {cx, cy + 2}, 3, kPointDown, color);
}

}  // namespace skin
