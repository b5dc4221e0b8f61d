// Painting the skinned and the default frame.
#include "skin/frame/frame_paint.h"

#include <algorithm>

#include "skin/draw/glyphs.h"
#include "skin/draw/text_fit.h"
#include "skin/frame/caption_text.h"
#include "skin/frame/default_frame_metrics.h"
#include "skin/frame/frame_effects.h"
#include "ui/graphics/canvas.h"

namespace skin {

namespace {

SkinImageGeometry Stored(const SkinFormInfo& f) {
  // The corners and client rect as the skin stores them, against the Placed ones for the current
  // size.
  return {f.leftTopPoint, f.rightTopPoint, f.leftBottomPoint, f.rightBottomPoint, f.clientRect};
}

SkinImageGeometry Placed(const PlacedFrameGeometry& g) {
  return {g.leftTop, g.rightTop, g.leftBottom, g.rightBottom, g.clientArea};
}

const gfx::Bitmap& SourcePicture(const SkinnedFrameSource& source, bool active) {
  // The inactive picture is used only for an inactive window and only when it exists and is not
  // empty; every other case uses the main picture.
  if (!active && source.inactivePicture != nullptr && !source.inactivePicture->empty()) {
    return *source.inactivePicture;
  }
  return *source.picture;
}

StretchFlags StretchOf(const SkinFormInfo& f) {
  return {f.leftStretch, f.topStretch, f.rightStretch, f.bottomStretch};
}

}  // namespace

void ComposeFrameStrips(const SkinnedFrameSource& source, const PlacedFrameGeometry& placed,
                        bool active, BorderStrips& strips) {
  const gfx::Bitmap& picture = SourcePicture(source, active);
  // The same composition as PaintSkinnedFrame, but into separate strips instead of the target.
  ComposeBorderStrips(Stored(*source.info), Placed(placed), strips, picture, picture.rect(),
                      placed.composedWidth, placed.composedHeight, StretchOf(*source.info));
}

void PaintSkinnedFrame(gfx::Bitmap& target, const SkinnedFrameSource& source,
                       const PlacedFrameGeometry& placed, FrameObjectList& objects,
                       const FramePaintContext& ctx) {
  if (source.picture == nullptr || source.picture->empty() || source.info == nullptr) return;
  // The strips are composed in the window's frame buffer at their places.
  const gfx::Bitmap& picture = SourcePicture(source, ctx.active);
  // The returned places of the four strips are used below to limit the inactive effect.
  const BorderStripPlaces at =
      ComposeBorderStripsInto(Stored(*source.info), Placed(placed), target, picture, picture.rect(),
                              placed.composedWidth, placed.composedHeight, StretchOf(*source.info));

  const bool anyVisible =
      std::any_of(objects.begin(), objects.end(), [](const auto& o) { return o->Visible; });
  if (anyVisible) {
    gfx::Canvas canvas(target);
    // The client area is kept out of the clip so objects cannot draw over it; this applies only
    // when the client has positive height.
    if (placed.clientArea.top < placed.clientArea.bottom) canvas.excludeClipRect(placed.clientArea);
    for (auto& o : objects) {
      // single is false because the composed frame may already show some buttons' normal looks.
      if (o->Visible) o->Paint(canvas, false);
    }
  }

  if (!ctx.active && ctx.autoRenderInactive) {
    // The effect runs after the objects, so objects painted on the strips are dimmed along with
    // them.
    for (const gfx::Rect& r : {at.top, at.left, at.right, at.bottom}) {
      ApplyInactiveEffectTo(target, r, ctx.inactiveEffect);
    }
  }
}

gfx::Font DefaultCaptionFont(bool active) {
  gfx::Font f;
  f.name = "Arial";
  f.height = 14;
  f.bold = true;
  f.color = gfx::SystemColor(active ? gfx::SysColor::ButtonText : gfx::SysColor::ButtonShadow);
  return f;
}

void PaintDefaultFrame(gfx::Bitmap& target, const DefaultFrameInput& in, FrameObjectList& objects) {
  const int b = DefaultFrameLook::kBorder;
  const int capH = in.captionHeight;
  const gfx::Color face = gfx::SystemColor(gfx::SysColor::ButtonFace);

  // The caption band is built off-screen, spanning the width between the borders and the caption
  // height; a negative size gives an empty band and skips it.
  gfx::Bitmap caption(std::max(in.width - 2 * b, 0), std::max(capH, 0));
  if (!caption.empty()) {
    gfx::Canvas c(caption);
    c.fillRect(caption.rect(), face);
    const int bw = caption.width();
    // l and r are the caption area's insets within the band. For example, a window 200 wide with a
    // border of 4 gives bw = 192, and a caption area from 24 to 170 gives l = 20 and r = 22.
    const int l = in.captionArea.left - b;
    const int r = bw - in.captionArea.right;
    // Stripes alternate highlight and shadow from row 2 to row capH - 4, starting with highlight,
    // and are drawn only when capH is at least 6. A caption 18 high gets 13 rows, 2 to 14.
    if (capH - 6 >= 0) {
      bool highlight = true;
      for (int y = 2; y <= capH - 4; ++y) {
        c.setPenColor(gfx::SystemColor(highlight ? gfx::SysColor::ButtonHighlight
                                                 : gfx::SysColor::ButtonShadow));
        c.line({l + 2, y}, {bw - r - 6, y});
        highlight = !highlight;
      }
    }
    c.setFont(in.font);
    c.setTextBackgroundOpaque(false);
    std::string text = in.caption;
    // The caption is shortened with an ellipsis to fit the width between the insets.
    FitTextWithEllipsis(c, text, bw - l - r);
    const gfx::Size ts = c.textExtent(text);
    // The text box, text width plus 5, is centred between the insets and cleared to the face
    // colour so the stripes stop around it. With l = 20, r = 22 and bw = 192, the space is 150; a
    // text 59 wide gives x0 = 75 + 20 - 32 = 63.
    const int x0 = gfx::Div(bw - l - r, 2) + l - gfx::Div(ts.width + 5, 2);
    c.fillRect({x0, 0, x0 + ts.width + 5, caption.height()}, face);
    c.textOut(x0 + 3, gfx::Div(capH, 2) - gfx::Div(ts.height, 2), text);
  }

  // The buttons, laid out in window coordinates, go onto the caption band.
  if (!caption.empty()) {
    gfx::Canvas c(caption);
    for (auto& o : objects) {
      if (!o->Visible) continue;
      const gfx::Rect place = o->ObjectRect;
      // Objects are moved into band coordinates only while they paint, and their window position
      // is restored after each one.
      o->ObjectRect = gfx::OffsetRect(place, -b, -b);
      o->Paint(c, false);
      o->ObjectRect = place;
    }
  }

  gfx::Canvas canvas(target);
  // The area below the caption is kept out of the clip, so the band and bevels paint only the
  // caption and borders.
  canvas.excludeClipRect({b, capH + b, in.width - b, in.height - b});
  if (!caption.empty()) canvas.draw(b, b, caption);
  const gfx::Rect all{0, 0, in.width, in.height};
  // Two bevel rings go around the edge, and a third ring of face colour sits at inset 2.
  PaintBevelLines(canvas, all, gfx::SystemColor(gfx::SysColor::Light3D),
                  gfx::SystemColor(gfx::SysColor::DarkShadow3D));
  PaintBevelLines(canvas, {1, 1, in.width - 1, in.height - 1},
                  gfx::SystemColor(gfx::SysColor::ButtonHighlight),
                  gfx::SystemColor(gfx::SysColor::ButtonShadow));
  canvas.frameRect({2, 2, in.width - 2, in.height - 2}, face);
}

}  // namespace skin
