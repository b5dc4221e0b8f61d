// How the frame objects draw themselves: the looks of skinned buttons
// (normal, hot, pressed, disabled, inactive, restore and the morph between
// them), the default buttons' glyphs, the caption with its text, animation
// frames and user objects.
#include <algorithm>

#include "skin/draw/glyphs.h"
#include "skin/frame/caption_text.h"
#include "skin/frame/default_frame_metrics.h"
#include "skin/frame/frame_effects.h"
#include "skin/frame/frame_objects.h"

namespace skin {

namespace {

// Copies an area of a picture into dst, stretched when the sizes differ.
void DrawArea(gfx::Canvas& canvas, const gfx::Bitmap* picture, const gfx::Rect& area,
              const gfx::Rect& dst) {
  // Nothing is drawn for a missing picture, an empty source area or an empty destination.
  if (picture == nullptr || gfx::IsNullRect(area) || gfx::IsNullRect(dst)) return;
  canvas.copyRect(dst, *picture, area);
}

// The area of a picture fitted to size, as its own bitmap.
gfx::Bitmap AreaImage(const gfx::Bitmap* picture, const gfx::Rect& area, gfx::Size size) {
  // Negative sizes become 0 and give an empty bitmap; a missing picture or an empty area leaves
  // the image blank at the requested size.
  gfx::Bitmap image(std::max(size.width, 0), std::max(size.height, 0));
  if (picture != nullptr && !gfx::IsNullRect(area) && !image.empty()) {
    image.copyRect(image.rect(), *picture, area);
  }
  return image;
}

// The blend of two looks at factor k, drawn into dst.
void DrawMorph(gfx::Canvas& canvas, const gfx::Bitmap* fromPicture, const gfx::Rect& fromArea,
               const gfx::Bitmap* toPicture, const gfx::Rect& toArea, const gfx::Rect& dst,
               MorphKind kind, double k) {
  if (gfx::IsNullRect(dst)) return;
  // Both looks are rendered at the destination size, so they pass MorphImage's equal-size check.
  // If the morph does not run, the from look is drawn unchanged.
  gfx::Bitmap from = AreaImage(fromPicture, fromArea, dst.size());
  const gfx::Bitmap to = AreaImage(toPicture, toArea, dst.size());
  MorphImage(from, to, static_cast<int>(kind), k);
  canvas.draw(dst.left, dst.top, from);
}

bool MorphInProgress(const TbsActiveSkinObject& o) {
  // A blend is still running while it heads toward lit with a factor below 1, or toward unlit with
  // a factor above 0. For example, Lit at 0.4 is running, and Lit at 1.0 is finished.
  return o.morphing && ((o.Lit && o.MorphFactor < 1.0) || (!o.Lit && o.MorphFactor > 0.0));
}

// The default look of a caption button: face, hot or pressed fill, glyph.
void PaintDefaultButton(gfx::Canvas& canvas, const TbsSkinStdButtonObject& b,
                        const FramePaintContext& ctx) {
  const gfx::Rect& r = b.ObjectRect;
  if (gfx::IsNullRect(r)) return;
  // The system-menu button shows the window icon instead of its glyph.
  if (b.command == StdCommand::SysMenu && b.showsIcon && ctx.icon != nullptr) {
    ctx.icon->draw(canvas, r.left, r.top);
    return;
  }
  // The button is built off-screen at its own size and copied onto the canvas at the end.
  gfx::Bitmap image(r.width(), r.height());
  gfx::Canvas c(image);
  // Pressed needs both the button held down and the mouse inside; a held button with the mouse
  // outside shows the plain face.
  const bool pressed = b.Down && b.MouseInside;
  if (pressed || b.MouseInside) {
    // Hot and pressed looks have a one-pixel border in the hot frame colour around their fill.
    c.fillRect(image.rect(), kHotFrameColor);
    c.fillRect({1, 1, r.width() - 1, r.height() - 1}, pressed ? kPressedFillColor : kHotFillColor);
  } else {
    c.fillRect(image.rect(), gfx::SystemColor(gfx::SysColor::ButtonFace));
  }
  const gfx::Color color =
      gfx::SystemColor(b.Enabled ? gfx::SysColor::ButtonText : gfx::SysColor::ButtonShadow);
  // The glyph's origin is the centre minus (5, 4): a button 18x14 puts it at (4, 3), and (5, 4)
  // when pressed.
  int x = gfx::Div(r.width(), 2) - 5;
  int y = gfx::Div(r.height(), 2) - 4;
  if (pressed) {
    ++x;
    ++y;
  }
  switch (b.command) {
    case StdCommand::Close:
      PaintCross(c, x, y, color);
      break;
    case StdCommand::Maximize:
      // With the command state on, the maximize and minimize buttons both show the two-box glyph.
      if (b.commandStateOn()) {
        PaintTwoBoxes(c, x, y, color);
      } else {
        PaintWindowBox(c, x, y, color);
      }
      break;
    case StdCommand::Minimize:
      if (b.commandStateOn()) {
        PaintTwoBoxes(c, x, y, color);
      } else {
        PaintMinimizeBars(c, x, y, color);
      }
      break;
    case StdCommand::SysMenu:
      PaintSysMenuBar(c, x, y, color);
      break;
    case StdCommand::RollUp:
      if (b.commandStateOn()) {
        PaintTriangleDown(c, x, y, color);
      } else {
        PaintTriangleUp(c, x, y, color);
      }
      break;
    case StdCommand::MinimizeToTray:
      PaintTraySquare(c, x, y, color);
      break;
    case StdCommand::Default:
      break;
  }
  canvas.draw(r.left, r.top, image);
}

// The caption object's look fitted to its width: the middle of the source
// area tiled from x 0, then its two ends over it; stretched whole when the
// skin gives it no ends.
gfx::Bitmap CaptionImage(const gfx::Bitmap* picture, const gfx::Rect& area, gfx::Size size,
                         const FramePaintContext& ctx, const gfx::Rect& skinRect) {
  gfx::Bitmap image(std::max(size.width, 0), std::max(size.height, 0));
  if (picture == nullptr || gfx::IsNullRect(area) || image.empty()) return image;
  // The left end is the distance from the skin rect's left edge to the left-top point, clamped to
  // the area. The right end is clamped so it never overlaps the left end. For example, a skinRect
  // from 10 to 110 with points at x 30 and 90 gives ends of 20 and 20, and a middle 60 wide.
  const int leftEnd = std::clamp(ctx.skinLeftTop.x - skinRect.left, 0, area.width());
  const int rightEnd = std::clamp(skinRect.right - ctx.skinRightTop.x, 0, area.width() - leftEnd);
  if (leftEnd == 0 && rightEnd == 0) {
    image.copyRect(image.rect(), *picture, area);
    return image;
  }
  const gfx::Rect middle{area.left + leftEnd, area.top, area.right - rightEnd, area.bottom};
  if (middle.width() > 0) {
    // Each tile copies at most the remaining width, so nothing is stretched. With the middle 60
    // wide and a target 200 wide, tiles start at 0, 60, 120 and 180, and the last one is 20 wide;
    // the ends are then copied over 0 to 20 and 180 to 200.
    for (int x = 0; x < size.width; x += middle.width()) {
      const int w = std::min(middle.width(), size.width - x);
      image.copyRect({x, 0, x + w, size.height}, *picture,
                     {middle.left, middle.top, middle.left + w, middle.bottom});
    }
  }
  if (leftEnd > 0) {
    image.copyRect({0, 0, leftEnd, size.height}, *picture,
                   {area.left, area.top, area.left + leftEnd, area.bottom});
  }
  if (rightEnd > 0) {
    image.copyRect({size.width - rightEnd, 0, size.width, size.height}, *picture,
                   {area.right - rightEnd, area.top, area.right, area.bottom});
  }
  return image;
}

}  // namespace

// The base object draws nothing.
void TbsActiveSkinObject::Paint(gfx::Canvas&, bool) {}

void TbsSkinButtonObject::Paint(gfx::Canvas& canvas, bool single) {
  const FramePaintContext& ctx = parent().paintContext();
  // Looks are tried in a fixed order: disabled, pressed, inactive (only when enabled), morph, then
  // lit or normal. The first one the skin provides wins.
  if (!Enabled && !gfx::IsNullRect(disableSkinRect)) {
    DrawArea(canvas, activePicture, disableSkinRect, ObjectRect);
    return;
  }
  if (Down && MouseInside && !gfx::IsNullRect(downRect)) {
    DrawArea(canvas, activePicture, downRect, ObjectRect);
    return;
  }
  if (Enabled && !ctx.active && !gfx::IsNullRect(inactiveSkinRect)) {
    DrawArea(canvas, activePicture, inactiveSkinRect, ObjectRect);
    return;
  }
  // The normal look comes from the button's own picture when its skin rect lies there, and
  // otherwise from the frame picture.
  const gfx::Bitmap* normalPicture = skinRectInAPicture ? activePicture : ctx.framePicture;
  if (MorphInProgress(*this)) {
    DrawMorph(canvas, normalPicture, skinRect, activePicture, activeSkinRect, ObjectRect, morphKind,
              MorphFactor);
    return;
  }
  if (!Lit || gfx::IsNullRect(activeSkinRect)) {
    // The frame picture already shows a normal button drawn into it.
    if (!single && !skinRectInAPicture) return;
    // Painting a button on its own (single) needs the normal look redrawn over whatever was there.
    DrawArea(canvas, normalPicture, skinRect, ObjectRect);
    return;
  }
  DrawArea(canvas, activePicture, activeSkinRect, ObjectRect);
}

void TbsSkinStdButtonObject::Paint(gfx::Canvas& canvas, bool single) {
  const FramePaintContext& ctx = parent().paintContext();
  if (!skinSupported) {
    PaintDefaultButton(canvas, *this, ctx);
    return;
  }
  // The skinned special cases apply only to an enabled button in an active window, or in one whose
  // skin has no inactive look; all other cases use the plain skinned button's order.
  if (Enabled && (ctx.active || gfx::IsNullRect(inactiveSkinRect))) {
    if (command == StdCommand::SysMenu && showsIcon && skinRectInAPicture) {
      if (ctx.icon != nullptr) ctx.icon->draw(canvas, ObjectRect.left, ObjectRect.top);
      // Drawing the icon drops any blend in progress to its start.
      MorphFactor = 0.0;
      return;
    }
    // The restore looks show while the command state is on, tried as inactive, pressed, morph,
    // lit, then normal. Because of the check above, the inactive restore look is reached only when
    // the skin has no inactive look for the button itself.
    if (!gfx::IsNullRect(restoreRect) && commandStateOn()) {
      if (!ctx.active && !gfx::IsNullRect(restoreInactiveRect)) {
        DrawArea(canvas, activePicture, restoreInactiveRect, ObjectRect);
      } else if (Down && MouseInside && !gfx::IsNullRect(restoreDownRect)) {
        DrawArea(canvas, activePicture, restoreDownRect, ObjectRect);
      } else if (MorphInProgress(*this)) {
        DrawMorph(canvas, activePicture, restoreRect, activePicture, restoreActiveRect, ObjectRect,
                  morphKind, MorphFactor);
      } else if (Lit && !gfx::IsNullRect(restoreActiveRect)) {
        DrawArea(canvas, activePicture, restoreActiveRect, ObjectRect);
      } else {
        DrawArea(canvas, activePicture, restoreRect, ObjectRect);
      }
      return;
    }
  }
  TbsSkinButtonObject::Paint(canvas, single);
}

gfx::Rect TbsSkinCaptionObject::textRect() const {
  gfx::Rect r = data->textRect;
  // The text area widens with the caption: a text rect ending at 80, a skin rect 100 wide and an
  // object 160 wide give a right edge of 140.
  if (!gfx::IsNullRect(data->textRect)) r.right += ObjectRect.width() - skinRect.width();
  if (!gfx::IsNullRect(data->frameRect)) {
    // With a frame rect, the left and top edges move in by the frame's text insets, and the right
    // edge moves by frameTextRect.right minus the frame width. For example, with a frame 20 wide
    // and text from 3 to 17, the edges move by +3 and -3.
    r.left += data->frameTextRect.left;
    r.top += data->frameTextRect.top;
    r.right += data->frameTextRect.right - data->frameRect.width();
  }
  return r;
}

void TbsSkinCaptionObject::Paint(gfx::Canvas& canvas, bool) {
  const FramePaintContext& ctx = parent().paintContext();
  if (gfx::IsNullRect(ObjectRect)) return;
  // Lit is this object's own hover state; whether the window is active comes from ctx.active.
  const bool active = Lit;
  const gfx::Rect text = textRect();
  const gfx::Size size = ObjectRect.size();
  const auto normalImage = [&] {
    // Both looks take their ends from skinRect; the active look reads its pixels from
    // activeSkinRect in the active picture.
    gfx::Bitmap image = CaptionImage(ctx.framePicture, skinRect, size, ctx, skinRect);
    gfx::Canvas c(image);
    DrawCaptionText(c, ctx.captionText, text, {0, 0}, *data, false, activePicture);
    return image;
  };
  const auto activeImage = [&] {
    gfx::Bitmap image = CaptionImage(activePicture, activeSkinRect, size, ctx, skinRect);
    gfx::Canvas c(image);
    DrawCaptionText(c, ctx.captionText, text, {0, 0}, *data, true, activePicture);
    return image;
  };
  const auto inactiveLook = [&](gfx::Bitmap& image) {
    // The inactive effect is applied to these built images only for an inactive window with
    // automatic inactive rendering on.
    if (!ctx.active && ctx.autoRenderInactive) {
      ApplyInactiveEffectTo(image, image.rect(), ctx.inactiveEffect);
    }
  };

  if (MorphInProgress(*this)) {
    // A running blend goes from the normal look toward the active look, and the inactive effect is
    // applied after the blend.
    gfx::Bitmap image = normalImage();
    MorphImage(image, activeImage(), static_cast<int>(morphKind), MorphFactor);
    inactiveLook(image);
    canvas.draw(ObjectRect.left, ObjectRect.top, image);
    return;
  }
  // This covers captions with no active look, and unlit captions that are not morphing. The text
  // goes over the frame already painted, and the clip is saved and restored around it.
  if (gfx::IsNullRect(activeSkinRect) || (!active && !morphing)) {
    // Straight onto the frame: a font taller or wider than the caption (a
    // skin's, or the one the platform falls back to) must not spill over
    // the borders and buttons around it.
    const gfx::Region clip = canvas.clipRegion();
    canvas.intersectClipRect(ObjectRect);
    DrawCaptionText(canvas, ctx.captionText, text, ObjectRect.topLeft(), *data, active,
                    activePicture);
    canvas.setClipRegion(clip);
    return;
  }
  // The caption arrives here when it is lit, or when it is unlit with its blend finished at 0,
  // which takes the normal look.
  gfx::Bitmap image = active ? activeImage() : normalImage();
  if (!active) inactiveLook(image);
  canvas.draw(ObjectRect.left, ObjectRect.top, image);
}

void TbsSkinAnimateObject::Paint(gfx::Canvas& canvas, bool) {
  const int w = skinRect.width();
  const int h = skinRect.height();
  // Animation frames sit side by side in the active skin rect, each as wide as skinRect, and frame
  // counts from 1: frame 3 covers left + 2w to left + 3w.
  const gfx::Rect cell{activeSkinRect.left + w * (frame - 1), activeSkinRect.top,
                       activeSkinRect.left + w * frame, activeSkinRect.top + h};
  DrawArea(canvas, activePicture, cell, ObjectRect);
}

void TbsUserObject::Paint(gfx::Canvas& canvas, bool) {
  const FramePaintContext& ctx = parent().paintContext();
  // A user object draws only through the paint event, given its ID name and rect; with no handler
  // it stays blank.
  if (ctx.onPaintEvent) ctx.onPaintEvent(IDName, canvas, ObjectRect);
}

}  // namespace skin
