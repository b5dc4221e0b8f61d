// Bitmap: block copies on rows of pixel words.
#include "ui/graphics/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/graphics/qt_convert.h"

namespace gfx {

namespace {

// Density that the size-only constructors, resize and the Transparent and Uncleared factories use;
// each thread has its own, starting at 1.0, and DensityScope changes it for a scope.
thread_local double g_density = 1.0;

// True for whole ratios such as 1.0 or 2.0; copyRect scales smoothly when either bitmap's ratio is
// not whole.
bool WholeRatio(double r) { return r == std::floor(r); }

// Clips a same-size copy of a w x h block at (sx, sy) of src to (dx, dy) of
// dst against both images by the same amounts; false when nothing is left.
bool ClipPair(const QImage& dst, const QImage& src, int& sx, int& sy, int& dx, int& dy, int& w,
              int& h) {
  // Skips whatever lies before zero in either image, cutting both starts and the length alike:
  // s=-2, d=1, len=5 gives cut 2, so s=0, d=3, len=3.
  auto clipStart = [](int& s, int& d, int& len) {
    const int cut = std::max({0, -s, -d});
    s += cut;
    d += cut;
    len -= cut;
  };
  clipStart(sx, dx, w);
  clipStart(sy, dy, h);
  // Then trims the end to the room left in both the source and the destination.
  w = std::min({w, src.width() - sx, dst.width() - dx});
  h = std::min({h, src.height() - sy, dst.height() - dy});
  return w > 0 && h > 0;
}

std::uint32_t* Row(QImage& image, int y) { return reinterpret_cast<std::uint32_t*>(image.scanLine(y)); }
const std::uint32_t* Row(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Copies device block s of src into device block d of dst, scaling when the
// sizes differ. Nearest-neighbour: the destination pixel at offset i takes
// source offset i * srcLen / dstLen, as the platform's default stretching
// does; a destination row that takes the same source row as the one above
// it is copied from there. Smooth: the block alone is scaled bilinearly.
void CopyPixels(QImage& dst, const Rect& d, const QImage& src, const Rect& s, bool smooth) {
  if (d.width() == s.width() && d.height() == s.height()) {
    int sx = s.left, sy = s.top, dx = d.left, dy = d.top, w = s.width(), h = s.height();
    if (!ClipPair(dst, src, sx, sy, dx, dy, w, h)) return;
    // When a block moves down within one image, rows are copied bottom-up so no source row is
    // overwritten before it is read; memmove handles overlap inside a row.
    const bool overlap = &src == &dst && dy > sy;
    for (int i = 0; i < h; ++i) {
      const int k = overlap ? h - 1 - i : i;
      std::memmove(Row(dst, dy + k) + dx, Row(src, sy + k) + sx, static_cast<std::size_t>(w) * 4);
    }
    return;
  }
  const Rect clip = IntersectRect(d, {0, 0, dst.width(), dst.height()});
  if (IsNullRect(clip)) return;
  // Scaling within one image reads and writes at different rates, so the source is first copied
  // and the copy is scaled from.
  if (&src == &dst) {
    const QImage copy = src.copy();
    CopyPixels(dst, d, copy, s, smooth);
    return;
  }
  const Rect inside = IntersectRect(s, {0, 0, src.width(), src.height()});
  // Smooth scaling needs the whole source block inside the image; otherwise the nearest-neighbour
  // path below runs, and it skips source pixels that lie outside.
  if (smooth && inside == s) {
    QImage piece = src.copy(toQRect(s))
                       .scaled(d.width(), d.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(dst.format());
    // The scaled piece has d's size, so the clipped block's offset within d is also its offset
    // within the piece.
    int sx = clip.left - d.left, sy = clip.top - d.top, dx = clip.left, dy = clip.top;
    int w = clip.width(), h = clip.height();
    if (!ClipPair(dst, piece, sx, sy, dx, dy, w, h)) return;
    for (int i = 0; i < h; ++i)
      std::memcpy(Row(dst, dy + i) + dx, Row(piece, sy + i) + sx, static_cast<std::size_t>(w) * 4);
    return;
  }
  const int dw = d.width(), dh = d.height();
  const int sw = s.width(), shh = s.height();
  const int srcW = src.width(), srcH = src.height();
  const int n = clip.width();
  std::vector<int> xs(static_cast<std::size_t>(n));
  bool wholeRow = true;
  for (int x = clip.left; x < clip.right; ++x) {
    // Integer mapping, widened to long long so the product cannot overflow: with sw=3 and dw=6,
    // offsets 0..5 take source columns 0,0,1,1,2,2.
    const int sx = s.left + static_cast<int>(static_cast<long long>(x - d.left) * sw / dw);
    xs[static_cast<std::size_t>(x - clip.left)] = sx;
    // True only when every mapped column lies inside the source, which allows the unchecked inner
    // loop and the reuse of rows.
    wholeRow = wholeRow && sx >= 0 && sx < srcW;
  }
  const int* map = xs.data();
  int lastSy = -1;
  const std::uint32_t* last = nullptr;
  for (int y = clip.top; y < clip.bottom; ++y) {
    const int sy = s.top + static_cast<int>(static_cast<long long>(y - d.top) * shh / dh);
    // Destination rows that map outside the source are left as they were.
    if (sy < 0 || sy >= srcH) continue;
    std::uint32_t* to = Row(dst, y) + clip.left;
    // Row reuse is limited to whole rows because a partial row keeps old destination pixels, which
    // differ from one row to the next.
    if (sy == lastSy && wholeRow) {
      std::memcpy(to, last, static_cast<std::size_t>(n) * 4);
      continue;
    }
    const std::uint32_t* from = Row(src, sy);
    if (wholeRow) {
      for (int i = 0; i < n; ++i) to[i] = from[map[i]];
    } else {
      for (int i = 0; i < n; ++i)
        if (map[i] >= 0 && map[i] < srcW) to[i] = from[map[i]];
    }
    lastSy = sy;
    last = to;
  }
}

}  // namespace

// Stores the previous density and sets a sanitised one; the destructor puts the saved value back,
// so nested scopes unwind in order.
DensityScope::DensityScope(double ratio) : saved_(g_density) { g_density = SaneRatio(ratio); }
DensityScope::~DensityScope() { g_density = saved_; }
double CurrentDensity() { return g_density; }

// NaN, infinities and ratios below 1 become 1, and anything above 8 is capped: 0.5 gives 1, 12
// gives 8.
double SaneRatio(double ratio) {
  if (!std::isfinite(ratio) || ratio < 1.0) return 1.0;
  return std::min(ratio, 8.0);
}

Bitmap::Bitmap(int width, int height) { resize(width, height); }
Bitmap::Bitmap(int width, int height, double ratio) { resize(width, height, ratio); }

// The image is converted to 32-bit RGB and treated as one pixel per unit; a null image leaves
// image_ as it is.
Bitmap::Bitmap(QImage image) {
  if (!image.isNull()) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(1.0);
  }
}

Bitmap Bitmap::Transparent(int width, int height) {
  return Transparent(width, height, CurrentDensity());
}

// Premultiplied ARGB filled with zero, so every pixel is fully transparent; a non-positive size
// returns a default bitmap.
Bitmap Bitmap::Transparent(int width, int height, double ratio) {
  Bitmap b;
  if (width > 0 && height > 0) {
    b.setRatio(ratio, width, height);
    b.image_ = QImage(b.toDevice(width), b.toDevice(height), QImage::Format_ARGB32_Premultiplied);
    b.image_.fill(0u);
    b.image_.setDevicePixelRatio(b.ratio_);
  }
  return b;
}

// The pixels are never filled, so their contents are undefined until painted.
Bitmap Bitmap::Uncleared(int width, int height) {
  Bitmap b;
  if (width > 0 && height > 0) {
    b.setRatio(CurrentDensity(), width, height);
    b.image_ = QImage(b.toDevice(width), b.toDevice(height), QImage::Format_RGB32);
    b.image_.setDevicePixelRatio(b.ratio_);
  }
  return b;
}

// Takes devicePixels as they are; nothing checks that their size equals toDevice(width) x
// toDevice(height).
Bitmap Bitmap::OnPixels(QImage devicePixels, int width, int height, double ratio) {
  Bitmap b;
  b.setRatio(ratio, width, height);
  b.image_ = std::move(devicePixels);
  b.image_.setDevicePixelRatio(b.ratio_);
  return b;
}

void Bitmap::setRatio(double ratio, int width, int height) {
  ratio_ = SaneRatio(ratio);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

// Rounds to the nearest whole pixel: at ratio 1.5, 5 becomes lround(7.5) = 8.
int Bitmap::toDevice(int v) const {
  return ratio_ == 1.0 ? v : static_cast<int>(std::lround(v * ratio_));
}

// Each edge is rounded on its own, so the width can differ from toDevice(width): at 1.5, edges 1
// and 2 become 2 and 3 (width 1), while toDevice(1) is 2.
Rect Bitmap::toDevice(const Rect& r) const {
  if (ratio_ == 1.0) return r;
  return {toDevice(r.left), toDevice(r.top), toDevice(r.right), toDevice(r.bottom)};
}

void Bitmap::resize(int width, int height) { resize(width, height, CurrentDensity()); }

// The QImage is reallocated only when its device size or format differs; the pixels are always
// reset to black.
void Bitmap::resize(int width, int height, double ratio) {
  if (width <= 0 || height <= 0) {
    clear();
    return;
  }
  setRatio(ratio, width, height);
  const int dw = toDevice(width), dh = toDevice(height);
  if (image_.width() != dw || image_.height() != dh || image_.isNull() ||
      image_.format() != QImage::Format_RGB32)
    image_ = QImage(dw, dh, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio_);
  image_.fill(kBlack.toPixel());
}

void Bitmap::clear() {
  image_ = QImage();
  ratio_ = 1.0;
  width_ = height_ = 0;
}

Color Bitmap::pixelOr(int x, int y, Color outside) const {
  // The bounds test uses logical coordinates.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return outside;
  return pixel(x, y);
}

void Bitmap::fill(Color c) {
  if (!empty()) image_.fill(c.toPixel());
}

void Bitmap::fillRect(const Rect& r, Color c) {
  // Clipping happens in logical coordinates and the result is then converted to device pixels.
  const Rect clip = toDevice(IntersectRect(r, rect()));
  if (IsNullRect(clip)) return;
  const std::uint32_t p = c.toPixel();
  for (int y = clip.top; y < clip.bottom; ++y)
    std::fill(row(y) + clip.left, row(y) + clip.right, p);
}

void Bitmap::copyRect(const Rect& dstRect, const Bitmap& src, const Rect& srcRect) {
  if (empty() || src.empty() || IsNullRect(dstRect) || IsNullRect(srcRect)) return;
  // At ratio 1 on both sides, logical and device coordinates are the same, so no conversion is
  // needed.
  if (ratio_ == 1.0 && src.ratio_ == 1.0) {
    CopyPixels(image_, dstRect, src.image_, srcRect, false);
    return;
  }
  const Rect d = toDevice(dstRect);
  Rect s = src.toDevice(srcRect);
  // Rounding each edge can give the source and destination blocks different device sizes (see
  // toDevice); forcing s to d's size keeps this a plain copy rather than a stretch by one pixel.
  if (ratio_ == src.ratio_ && dstRect.width() == srcRect.width() &&
      dstRect.height() == srcRect.height()) {
    // Same density, same size: the same device pixels, whatever the rounding.
    s = Rect::fromSize(s.left, s.top, d.width(), d.height());
  }
  CopyPixels(image_, d, src.image_, s, !WholeRatio(ratio_) || !WholeRatio(src.ratio_));
}

void Bitmap::draw(int x, int y, const Bitmap& src) {
  copyRect(Rect::fromSize(x, y, src.width(), src.height()), src, src.rect());
}

// Both the key test and the written pixel force the alpha byte to opaque, so the source's alpha
// plays no part in matching the key.
void Bitmap::drawTransparent(int x, int y, const Bitmap& src, const Rect& srcRect, Color key) {
  if (empty() || src.empty()) return;
  const Rect s = IntersectRect(srcRect, src.rect());
  if (IsNullRect(s)) return;
  const std::uint32_t k = key.toPixel();
  const int dx = x + (s.left - srcRect.left), dy = y + (s.top - srcRect.top);
  // In device pixels: the destination block of the piece, each of its pixels
  // taking the nearest source pixel (a key colour is never blended).
  const Rect d = toDevice(Rect::fromSize(dx, dy, s.width(), s.height()));
  const Rect sd = src.toDevice(s);
  if (IsNullRect(d)) return;
  const Rect clip = IntersectRect(d, {0, 0, deviceWidth(), deviceHeight()});
  // Equal device sizes: sr is offset so that sr[tx] is the source pixel for destination column tx.
  if (d.width() == sd.width() && d.height() == sd.height()) {
    for (int ty = clip.top; ty < clip.bottom; ++ty) {
      const std::uint32_t* sr = src.row(sd.top + ty - d.top) + sd.left - d.left;
      std::uint32_t* dr = row(ty);
      for (int tx = clip.left; tx < clip.right; ++tx)
        if ((sr[tx] | 0xFF000000u) != k) dr[tx] = sr[tx] | 0xFF000000u;
    }
    return;
  }
  // Otherwise each destination pixel takes the nearest source pixel, using the same integer
  // mapping as CopyPixels.
  for (int ty = clip.top; ty < clip.bottom; ++ty) {
    const int sy = sd.top + static_cast<int>(static_cast<long long>(ty - d.top) * sd.height() / d.height());
    const std::uint32_t* sr = src.row(sy);
    std::uint32_t* dr = row(ty);
    for (int tx = clip.left; tx < clip.right; ++tx) {
      const int sx = sd.left + static_cast<int>(static_cast<long long>(tx - d.left) * sd.width() / d.width());
      if ((sr[sx] | 0xFF000000u) != k) dr[tx] = sr[sx] | 0xFF000000u;
    }
  }
}

// Only records the bit depth and palette; the pixels themselves are not changed.
void Bitmap::setStoredFormat(int bits, std::vector<Color> palette) {
  storedBits_ = bits;
  storedPalette_ = std::move(palette);
}

bool Bitmap::operator==(const Bitmap& o) const {
  // Equal logical size and ratio are required; the device pixels are then compared with the alpha
  // byte ignored.
  if (width() != o.width() || height() != o.height() || ratio_ != o.ratio_) return false;
  for (int y = 0; y < deviceHeight(); ++y)
    for (int x = 0; x < deviceWidth(); ++x)
      if ((row(y)[x] | 0xFF000000u) != (o.row(y)[x] | 0xFF000000u)) return false;
  return true;
}

}  // namespace gfx
