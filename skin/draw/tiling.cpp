// Tiling and stretching of pieces, on row copies.
//
// The fast paths fill a span by doubling: the first tile is copied from the
// source, then the already filled part of the same row is copied behind
// itself, so a row of any length costs a handful of block copies. They give
// exactly the pixels of the tile-by-tile rule and are taken whenever the
// piece lies inside its picture and the span inside the destination; other
// cases go tile by tile through the clipped rectangle copy.
#include "skin/draw/tiling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skin {

namespace {

using gfx::Bitmap;
using gfx::Rect;

// Row addresses from one look-up of the pixel storage: asking the bitmap for
// every row checks on each call whether its storage is shared.
struct Rows {
  explicit Rows(Bitmap& b)
      : base(reinterpret_cast<std::uint32_t*>(b.image().bits())),
        stride(static_cast<std::size_t>(b.image().bytesPerLine()) / 4) {}
  std::uint32_t* operator[](int y) const { return base + stride * static_cast<std::size_t>(y); }
  std::uint32_t* base;
  std::size_t stride;
};

struct ConstRows {
  explicit ConstRows(const Bitmap& b)
      : base(reinterpret_cast<const std::uint32_t*>(b.image().constBits())),
        stride(static_cast<std::size_t>(b.image().bytesPerLine()) / 4) {}
  const std::uint32_t* operator[](int y) const {
    return base + stride * static_cast<std::size_t>(y);
  }
  const std::uint32_t* base;
  std::size_t stride;
};

bool inside(const Rect& r, const Bitmap& b) {
  return r.left >= 0 && r.top >= 0 && r.right <= b.width() && r.bottom <= b.height();
}

// Repeats row[0, d) over row[d, len): the first period is already there.
void repeatRowPrefix(std::uint32_t* row, int len, int d) {
  int filled = std::min(d, len);
  while (filled < len) {
    const int n = std::min(filled, len - filled);
    std::memcpy(row + filled, row, static_cast<std::size_t>(n) * 4);
    filled += n;
  }
}

// Fills row[0, len) with the pattern pattern[0, d) repeated.
void fillRowPeriodic(std::uint32_t* row, int len, const std::uint32_t* pattern, int d) {
  std::memcpy(row, pattern, static_cast<std::size_t>(std::min(d, len)) * 4);
  repeatRowPrefix(row, len, d);
}

// Copies a few pixels with fixed-size moves, which the compiler inlines.
void copyFew(std::uint32_t* to, const std::uint32_t* from, int n) {
  for (; n >= 4; n -= 4, to += 4, from += 4) std::memcpy(to, from, 16);
  for (; n > 0; --n) *to++ = *from++;
}

// The first tile of a span starting at s that reaches into x >= 0.
int firstTile(int s, int d) { return s < 0 ? gfx::Div(-s, d) : 0; }

// A bitmap of a higher density composed on its device pixels. At a whole
// ratio k every place is k times its picture coordinates, so the piece is
// scaled once (nearest neighbour, each pixel a k x k block) and the same
// block copies run on device pixels; that gives exactly the picture scaled
// by k, at the cost of the device pixels alone. Fractional ratios and
// pieces reaching outside their picture take the general path, which
// scales every tile through the rectangle copy.
struct DevicePlan {
  DevicePlan(Bitmap& dst, const Bitmap& src, const Rect& piece) {
    const double r = dst.ratio();
    if ((r == 1.0 && src.ratio() == 1.0) || r != std::floor(r) || src.ratio() != 1.0 ||
        !inside(piece, src) || gfx::IsNullRect(piece) || dst.empty())
      return;
    k = static_cast<int>(r);
    QImage& image = dst.image();
    view = Bitmap(QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                         QImage::Format_RGB32));
    // Every pixel of it is written by the copy: it needs no clearing first.
    scaled = Bitmap(QImage(piece.width() * k, piece.height() * k, QImage::Format_RGB32));
    scaled.copyRect(scaled.rect(), src, piece);
  }
  bool active() const { return k > 0; }
  int operator()(int v) const { return v * k; }
  Rect operator()(const Rect& r) const { return {r.left * k, r.top * k, r.right * k, r.bottom * k}; }

  int k = 0;
  Bitmap view;    // dst's device pixels, one pixel per pixel
  Bitmap scaled;  // the piece at dst's density
};

}  // namespace

void CopyPiece(Bitmap& dst, const Rect& to, const Bitmap& src, const Rect& piece) {
  if (dst.ratio() != 1.0 || src.ratio() != 1.0) {
    dst.copyRect(to, src, piece);
    return;
  }
  const int w = to.width(), h = to.height();
  if (w <= 0 || h <= 0 || w != piece.width() || h != piece.height() || !inside(to, dst) ||
      !inside(piece, src) || &dst == &src) {
    dst.copyRect(to, src, piece);
    return;
  }
  const Rows rowsTo(dst);
  const ConstRows rowsFrom(src);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = rowsTo[to.top + y] + to.left;
    const std::uint32_t* s = rowsFrom[piece.top + y] + piece.left;
    if (w <= 16)
      copyFew(d, s, w);
    else
      std::memcpy(d, s, static_cast<std::size_t>(w) * 4);
  }
}

Bitmap BitmapView(Bitmap& b, const Rect& r) {
  QImage& image = b.image();
  const Rect d = b.toDevice(r);
  const qsizetype stride = image.bytesPerLine();
  uchar* first = image.bits() + stride * d.top + static_cast<qsizetype>(d.left) * 4;
  // The image refers to b's pixels and owns none.
  return Bitmap::OnPixels(QImage(first, d.width(), d.height(), stride, QImage::Format_RGB32),
                          r.width(), r.height(), b.ratio());
}

bool TilesCover(const Bitmap& src, const Rect& piece, int thickness, bool alongX) {
  return inside(piece, src) && !gfx::IsNullRect(piece) &&
         thickness == (alongX ? piece.height() : piece.width());
}

bool PrepareDestination(Bitmap& dst, int w, int h, bool clear) {
  if (w <= 0 || h <= 0) {
    dst.clear();
    return false;
  }
  if (dst.width() != w || dst.height() != h || dst.ratio() != gfx::CurrentDensity())
    dst.resize(w, h);
  else if (clear)
    dst.fill(gfx::kBlack);
  return dst.width() == w && dst.height() == h;
}

void TileHorizontally(Bitmap& dst, int s, int e, int top, int bottom, const Bitmap& src,
                      const Rect& piece) {
  const int d = piece.width();
  if (d <= 0 || e <= s || bottom <= top || dst.empty() || src.empty()) return;
  const Rect span{s, top, e, bottom};
  // At a whole ratio, a span as thick as its piece: the first tile is scaled
  // straight into its place and every device row repeats it behind itself,
  // the pixels of the piece scaled and tiled on device pixels without a
  // scaled copy of all of the piece.
  if (const double r = dst.ratio(); r > 1.0 && r == std::floor(r) && src.ratio() == 1.0 &&
                                    bottom - top == piece.height() && inside(piece, src) &&
                                    inside(span, dst)) {
    const int k = static_cast<int>(r);
    const int first = std::min(d, e - s);
    dst.copyRect({s, top, s + first, bottom}, src,
                 {piece.left, piece.top, piece.left + first, piece.bottom});
    if (first < e - s) {
      const Rows to(dst);
      for (int y = k * top; y < k * bottom; ++y) repeatRowPrefix(to[y] + k * s, k * (e - s), k * d);
    }
    return;
  }
  if (DevicePlan k(dst, src, piece); k.active()) {
    TileHorizontally(k.view, k(s), k(e), k(top), k(bottom), k.scaled, k.scaled.rect());
    return;
  }
  if (bottom - top == piece.height() && inside(piece, src) && inside(span, dst) &&
      dst.ratio() == 1.0 && src.ratio() == 1.0) {
    const Rows to(dst);
    const ConstRows from(src);
    for (int y = 0; y < piece.height(); ++y)
      fillRowPeriodic(to[top + y] + s, e - s, from[piece.top + y] + piece.left, d);
    return;
  }
  // Tiles wholly before 0 or beyond the destination change nothing.
  e = std::min(e, dst.width());
  const int n = gfx::Div(e - s, d);
  for (int i = firstTile(s, d); i <= n; ++i) {
    const int c = std::max(0, s + (i + 1) * d - e);
    dst.copyRect({s + i * d, top, s + (i + 1) * d - c, bottom}, src,
                 {piece.left, piece.top, piece.right - c, piece.bottom});
  }
}

void TileVertically(Bitmap& dst, int s, int e, int left, int right, const Bitmap& src,
                    const Rect& piece) {
  const int d = piece.height();
  if (d <= 0 || e <= s || right <= left || dst.empty() || src.empty()) return;
  const Rect span{left, s, right, e};
  if (DevicePlan k(dst, src, piece); k.active()) {
    TileVertically(k.view, k(s), k(e), k(left), k(right), k.scaled, k.scaled.rect());
    return;
  }
  if (right - left == piece.width() && inside(piece, src) && inside(span, dst) &&
      dst.ratio() == 1.0 && src.ratio() == 1.0) {
    const int w = right - left;
    const Rows toRows(dst);
    const ConstRows fromRows(src);
    // Each row of a side border in a wide window lies on lines of its own,
    // further apart than the processor follows by itself: the lines a few
    // rows ahead are asked for while this one is written.
    constexpr int kAhead = 8;
    for (int y = s, k = 0; y < e; ++y, k = k + 1 == d ? 0 : k + 1) {
      const std::uint32_t* from = fromRows[piece.top + k] + piece.left;
      std::uint32_t* to = toRows[y] + left;
      if (y + kAhead < e) __builtin_prefetch(toRows[y + kAhead] + left, 1);
      // Side borders are a few pixels wide: a call per row would cost more
      // than the copy.
      if (w <= 16)
        copyFew(to, from, w);
      else
        std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
    }
    return;
  }
  e = std::min(e, dst.height());
  const int n = gfx::Div(e - s, d);
  for (int i = firstTile(s, d); i <= n; ++i) {
    const int c = std::max(0, s + (i + 1) * d - e);
    dst.copyRect({left, s + i * d, right, s + (i + 1) * d - c}, src,
                 {piece.left, piece.top, piece.right, piece.bottom - c});
  }
}

void TileArea(Bitmap& dst, const Rect& area, const Bitmap& src, const Rect& piece) {
  const int tw = piece.width(), th = piece.height();
  if (tw <= 0 || th <= 0 || gfx::IsNullRect(area) || dst.empty() || src.empty()) return;
  if (DevicePlan k(dst, src, piece); k.active()) {
    TileArea(k.view, k(area), k.scaled, k.scaled.rect());
    return;
  }
  if (inside(piece, src) && inside(area, dst) && dst.ratio() == 1.0 && src.ratio() == 1.0) {
    // The first band of rows is tiled along x, every later row repeats the
    // row one tile height above it.
    const int len = area.width();
    const Rows to(dst);
    const ConstRows from(src);
    for (int y = area.top; y < area.bottom; ++y) {
      std::uint32_t* d = to[y] + area.left;
      if (y - area.top < th)
        fillRowPeriodic(d, len, from[piece.top + (y - area.top)] + piece.left, tw);
      else
        std::memcpy(d, to[y - th] + area.left, static_cast<std::size_t>(len) * 4);
    }
    return;
  }
  // Columns outer, rows inner, each cut at the area's far edges.
  const int right = std::min(area.right, dst.width()), bottom = std::min(area.bottom, dst.height());
  const int nx = gfx::Div(right - area.left, tw), ny = gfx::Div(bottom - area.top, th);
  for (int i = firstTile(area.left, tw); i <= nx; ++i) {
    const int cx = std::max(0, area.left + (i + 1) * tw - right);
    for (int j = firstTile(area.top, th); j <= ny; ++j) {
      const int cy = std::max(0, area.top + (j + 1) * th - bottom);
      dst.copyRect({area.left + i * tw, area.top + j * th, area.left + (i + 1) * tw - cx,
                    area.top + (j + 1) * th - cy},
                   src, {piece.left, piece.top, piece.right - cx, piece.bottom - cy});
    }
  }
}

void StretchPiece(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& piece) {
  if (gfx::IsNullRect(dstRect) || gfx::IsNullRect(piece) || dst.empty() || src.empty()) return;
  if (const double r = dst.ratio(); r != 1.0 && r == std::floor(r)) {
    // Stretched in picture pixels, then each pixel made a block: the picture
    // the window shows at one pixel per pixel, scaled.
    const Rect visible = gfx::IntersectRect(dstRect, dst.rect());
    if (gfx::IsNullRect(visible)) return;
    // Only the visible part is made: a skin chooses the stretch's size.
    Bitmap once(visible.width(), visible.height(), 1.0);
    StretchPiece(once, gfx::OffsetRect(dstRect, -visible.left, -visible.top), src, piece);
    dst.copyRect(visible, once, once.rect());
    return;
  }
  if (!inside(piece, src)) {
    // Parts of the piece outside the picture are black. The scaled copy
    // leaves every place whose sample falls outside the picture as it
    // was, so black first, then the picture's part: the same pixels as
    // scaling a black-padded copy of the piece, without making that copy
    // (its size is the skin's to choose, and may be enormous).
    dst.fillRect(dstRect, gfx::kBlack);
    if (gfx::IsNullRect(gfx::IntersectRect(piece, src.rect()))) return;
  }
  dst.copyRect(dstRect, src, piece);
}

}  // namespace skin
