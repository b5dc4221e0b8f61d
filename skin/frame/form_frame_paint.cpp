// Painting the frame: the non-client area, the client background and the
// logo.
#include "skin/frame/form_frame.h"

#include <algorithm>
#include <typeinfo>

#include "skin/frame/caption_layout.h"
#include "skin/frame/default_frame_metrics.h"
#include "skin/frame/form_frame_internal.h"
#include "skin/frame/frame_hit_test.h"
#include "skin/frame/frame_limits.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/window_states.h"
#include "skin/popup/menu_messages.h"
#include "skin/popup/popup_window.h"
#include "ui/application.h"
#include "ui/monitor.h"
#include "ui/window_opacity.h"

namespace skin {

// --- painting --------------------------------------------------------------

void TbsFormFrame::paintFrame(gfx::Bitmap& target) {
  if (borderless()) return;
  // The caption text and active flag are stored in paint_, which the skinned path hands to
  // PaintSkinnedFrame as its whole paint context; the default path reads only the active flag, to
  // pick the font.
  paint_.captionText = form_->caption();
  paint_.active = IsFormActive();
  const int w = target.width();
  const int h = target.height();
  if (hasSkin_) {
    // A skinned frame smaller than the minimum size is left unpainted, and the target keeps
    // whatever it held.
    if (w < MinFrameWidth() || h < MinFrameHeight()) return;
    // Geometry is recomputed only when the target size differs from the last composed size, so
    // repeated paints at one size reuse placed_.
    if (placed_.composedWidth != w || placed_.composedHeight != h) updateGeometry(w, h);
    const SkinnedFrameSource source{&skinData_->Picture(), &skinData_->InactivePicture(), &info()};
    PaintSkinnedFrame(target, source, placed_, objects_, paint_);
    return;
  }
  // The default path has no minimum-size check but keeps the same size-keyed refresh of the
  // geometry.
  if (placed_.composedWidth != w || placed_.composedHeight != h) updateGeometry(w, h);
  DefaultFrameInput in;
  in.width = w;
  in.height = h;
  in.captionHeight = DefaultCaptionHeight(form_->toolWindow());
  in.captionArea = defaultCaptionArea_;
  in.caption = form_->caption();
  in.font = paint_.active ? defCaptionFont_ : defInActiveCaptionFont_;
  PaintDefaultFrame(target, in, objects_);
}

void TbsFormFrame::paintClientBackground(gfx::Canvas& canvas) {
  const gfx::Rect client = canvas.bitmap().rect();
  const gfx::Color face = gfx::SystemColor(gfx::SysColor::ButtonFace);
  if (!hasSkin_) {
    canvas.fillRect(client, face);
    DrawLogo(canvas);
    return;
  }
  const gfx::Bitmap* tile = nullptr;
  gfx::Rect piece;
  // A negative index takes the client part of the main picture; any other index takes a whole
  // extra picture, if one exists at that index.
  if (info().bgPictureIndex < 0) {
    tile = &skinData_->Picture();
    piece = info().clientRect;
  } else if (const gfx::Bitmap* bg = skinData_->ActivePicture(info().bgPictureIndex)) {
    tile = bg;
    piece = bg->rect();
  }
  // The piece is clipped to its tile's bounds; with no tile it is intersected with an empty rect,
  // so it is null.
  piece = gfx::IntersectRect(piece, tile != nullptr ? tile->rect() : gfx::Rect{});
  // No usable tile (an empty client rect, or an index naming no picture).
  if (tile == nullptr || gfx::IsNullRect(piece)) {
    canvas.fillRect(client, face);
    return;
  }
  // The piece is tiled from the top-left corner. For example, a 100x50 client with a 40x30 piece
  // gets copies at x 0, 40 and 80 and y 0 and 30, six in all, and the last column and row run past
  // the client's edge.
  for (int x = 0; x < client.width(); x += piece.width()) {
    for (int y = 0; y < client.height(); y += piece.height()) {
      canvas.copyRect({x, y, x + piece.width(), y + piece.height()}, *tile, piece);
    }
  }
  // The logo goes over the tiles, as it does over the plain fill; the fallback fill above returns
  // before drawing any logo.
  DrawLogo(canvas);
}

void TbsFormFrame::DrawLogo(gfx::Canvas& canvas) {
  if (LogoBitMap.empty()) return;
  const gfx::Rect client = canvas.bitmap().rect();
  // The logo is centred and clamped at 0. With a client 300 wide and a logo 100 wide, x is 150 -
  // 50 = 100; with a logo 400 wide, 150 - 200 = -50 becomes 0, so an oversized logo starts at the
  // left edge.
  const int x = std::max(0, gfx::Div(client.width(), 2) - gfx::Div(LogoBitMap.width(), 2));
  const int y = std::max(0, gfx::Div(client.height(), 2) - gfx::Div(LogoBitMap.height(), 2));
  // The logo's bottom-left pixel is the colour treated as transparent.
  if (LogoBitMapTransparent) {
    canvas.drawTransparent(x, y, LogoBitMap, LogoBitMap.rect(),
                           LogoBitMap.pixel(0, LogoBitMap.height() - 1));
  } else {
    canvas.draw(x, y, LogoBitMap);
  }
}

}  // namespace skin
