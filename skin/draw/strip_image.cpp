// Three-part strips, for controls resized in one direction only.
#include "skin/draw/strip_image.h"

#include <algorithm>

#include "skin/draw/skin_image.h"
#include "skin/draw/tiling.h"

namespace skin {

using gfx::Bitmap;
using gfx::Rect;

namespace {

// Whether the strip's rect, lengths and size are within the skin range.
bool inRange(const Rect& r, int a, int b, int size) {
  for (int v : {r.left, r.top, r.right, r.bottom, a, b, size})
    if (!InSkinRange(v)) return false;
  return true;
}

}  // namespace

// Builds a strip w wide from r: the first left and last right columns keep their size at the ends,
// and the columns between are tiled over the rest. For r 30 wide, left and right 5, w 100: columns
// 0..5 go to 0..5, 25..30 to 95..100, and the 20-wide middle fills 5..95 as four tiles and a half.
void ComposeHorzStrip(int left, int right, Bitmap& dst, const Bitmap& src, const Rect& r, int w) {
  // Out-of-range input leaves an empty strip, not the old pixels.
  if (!inRange(r, left, right, w)) {
    dst.clear();
    return;
  }
  // A negative length counts as no end piece.
  left = std::max(0, left);
  right = std::max(0, right);
  const int h = r.height();
  const Rect middle{r.left + left, r.top, r.right - right, r.bottom};
  // The strip is not cleared first when its three parts write all of it.
  const auto whole = [&](const Rect& piece) {
    return !gfx::IsNullRect(piece) && gfx::IntersectRect(piece, src.rect()) == piece;
  };
  // Only when every nonzero end piece and a nonempty middle lie wholly inside src does each strip
  // pixel get written, so the clearing fill can be skipped.
  const bool covered = !src.empty() && (left == 0 || whole({r.left, r.top, r.left + left, r.bottom})) &&
                       (right == 0 || whole({r.right - right, r.top, r.right, r.bottom})) &&
                       (w - right <= left || TilesCover(src, middle, h, true));
  if (!PrepareDestination(dst, w, h, !covered) || src.empty()) return;
  if (left != 0) dst.copyRect({0, 0, left, h}, src, {r.left, r.top, r.left + left, r.bottom});
  // When left + right exceed w, this second copy overwrites the overlap.
  if (right != 0)
    dst.copyRect({w - right, 0, w, h}, src, {r.right - right, r.top, r.right, r.bottom});
  // An empty middle span (w - right <= left) draws nothing.
  TileHorizontally(dst, left, w - right, 0, h, src, middle);
}

// Only the part of r between the two lengths is used, tiled from x 0 over all of w, with no end
// pieces.
void ComposeHorzStripMiddle(int left, int right, Bitmap& dst, const Bitmap& src, const Rect& r,
                            int w) {
  if (!inRange(r, left, right, w)) {
    dst.clear();
    return;
  }
  if (!PrepareDestination(dst, w, r.height()) || src.empty()) return;
  left = std::max(0, left);
  right = std::max(0, right);
  TileHorizontally(dst, 0, w, 0, r.height(), src,
                   {r.left + left, r.top, r.right - right, r.bottom});
}

// Vertical form of ComposeHorzStrip: r's top and bottom rows keep their height at the ends and the
// rows between repeat over h.
void ComposeVertStrip(int top, int bottom, Bitmap& dst, const Bitmap& src, const Rect& r, int h) {
  if (!inRange(r, top, bottom, h)) {
    dst.clear();
    return;
  }
  if (!PrepareDestination(dst, r.width(), h) || src.empty()) return;
  top = std::max(0, top);
  bottom = std::max(0, bottom);
  const int w = r.width();
  if (top != 0) dst.copyRect({0, 0, w, top}, src, {r.left, r.top, r.right, r.top + top});
  if (bottom != 0)
    dst.copyRect({0, h - bottom, w, h}, src, {r.left, r.bottom - bottom, r.right, r.bottom});
  TileVertically(dst, top, h - bottom, 0, w, src,
                 {r.left, r.top + top, r.right, r.bottom - bottom});
}

}  // namespace skin
