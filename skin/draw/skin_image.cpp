// Placing a skin image's geometry at a new size.
#include "skin/draw/skin_image.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skin {

namespace {

// The sum of a stored coordinate and a size change, held at the ends of
// int: such a value lies far outside the skin range, which the drawing
// routines then refuse.
int moved(int v, int d) {
  const std::int64_t sum = static_cast<std::int64_t>(v) + d;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

SkinImageGeometry PlaceGeometry(const SkinImageGeometry& g, int dW, int dH) {
  SkinImageGeometry p = g;
  p.rightTop.x = moved(p.rightTop.x, dW);
  p.leftBottom.y = moved(p.leftBottom.y, dH);
  p.rightBottom.x = moved(p.rightBottom.x, dW);
  p.rightBottom.y = moved(p.rightBottom.y, dH);
  p.clientRect.right = moved(p.clientRect.right, dW);
  p.clientRect.bottom = moved(p.clientRect.bottom, dH);
  return p;
}

bool WithinDrawingRange(const SkinImageGeometry& a, const SkinImageGeometry& b, const gfx::Rect& r,
                        int w, int h) {
  auto ok = InSkinRange;
  auto okRect = [&](const gfx::Rect& q) {
    return ok(q.left) && ok(q.top) && ok(q.right) && ok(q.bottom);
  };
  auto okGeometry = [&](const SkinImageGeometry& g) {
    for (const gfx::Point& p : {g.leftTop, g.rightTop, g.leftBottom, g.rightBottom})
      if (!ok(p.x) || !ok(p.y)) return false;
    return okRect(g.clientRect);
  };
  return okGeometry(a) && okGeometry(b) && okRect(r) && ok(w) && ok(h);
}

}  // namespace skin
