// A 32-bit pixel buffer (one QImage in RGB32) with pixel and row access and the
// block copies the composition code is built from.
//
// Rows hold pixel words 0xFFRRGGBB (Color::toPixel / Color::fromPixel).
//
// Density: a bitmap may hold ratio() device pixels per picture pixel, so that
// a window on a high-density screen is painted at the screen's resolution.
// Every coordinate of the interface (sizes, rects, pixel access, copies) is
// in picture pixels; picture pixel x covers device pixels [D(x), D(x + 1))
// with D(x) = round(x * ratio), so neighbouring parts meet without gaps or
// overlaps at any ratio. Only row() and image() are in device pixels. The
// underlying image carries the ratio, so a QPainter on it draws text and
// shapes at device resolution in picture-pixel coordinates.
//
// Copies between bitmaps of different densities scale by the nine-part rule
// of skin pictures: nearest-neighbour when the destination's ratio is a whole
// number (pixel art stays sharp), smooth at fractional ratios; each copied
// piece is scaled on its own, so nothing from outside the piece bleeds in.
// A bitmap read from a BMP file remembers the depth and colour table it was
// stored with, so that it can be written back in the same form.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"

namespace gfx {

class Bitmap {
 public:
  Bitmap() = default;
  // Filled black, at the density of the paint in progress (DensityScope).
  Bitmap(int width, int height);
  Bitmap(int width, int height, double ratio);  // filled black
  explicit Bitmap(QImage image);                // converted to RGB32, one pixel per pixel
  // A bitmap whose pixels start fully transparent, for a control drawn over
  // its parent: whatever is drawn on it is opaque, and the soft edges of
  // text keep their coverage instead of blending with a stand-in colour.
  // Resizing makes it an ordinary (opaque) bitmap again.
  static Bitmap Transparent(int width, int height, double ratio);
  static Bitmap Transparent(int width, int height);  // at the paint's density
  // A bitmap at the paint's density whose pixels hold whatever the memory
  // held, for a picture its maker writes all of (clearing it first would
  // cost as much as writing it).
  static Bitmap Uncleared(int width, int height);
  // A bitmap of width x height picture pixels on pixels it does not own (an
  // RGB32 image of the device size that refers to someone else's storage).
  static Bitmap OnPixels(QImage devicePixels, int width, int height, double ratio);

  int width() const { return ratio_ == 1.0 ? image_.width() : width_; }
  int height() const { return ratio_ == 1.0 ? image_.height() : height_; }
  Rect rect() const { return {0, 0, width(), height()}; }
  bool empty() const { return image_.isNull() || width() == 0 || height() == 0; }

  // Device pixels per picture pixel, and the device size.
  double ratio() const { return ratio_; }
  int deviceWidth() const { return image_.width(); }
  int deviceHeight() const { return image_.height(); }
  // The first device pixel of picture coordinate v, and a rect's device rect.
  int toDevice(int v) const;
  Rect toDevice(const Rect& r) const;

  // Changes the size, at the density of the paint in progress; the content
  // is cleared to black.
  void resize(int width, int height);
  void resize(int width, int height, double ratio);
  // Frees the pixels; the bitmap becomes empty.
  void clear();

  // The colour at a picture pixel (its first device pixel), and setting a
  // picture pixel (all its device pixels).
  Color pixel(int x, int y) const {
    return ratio_ == 1.0 ? Color::fromPixel(row(y)[x]) : Color::fromPixel(row(toDevice(y))[toDevice(x)]);
  }
  void setPixel(int x, int y, Color c) {
    if (ratio_ == 1.0)
      row(y)[x] = c.toPixel();
    else
      fillRect({x, y, x + 1, y + 1}, c);
  }
  // Pixel or the given colour when (x, y) lies outside.
  Color pixelOr(int x, int y, Color outside) const;

  // Rows of device pixels.
  std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
  }

  void fill(Color c);
  void fillRect(const Rect& r, Color c);  // clipped to the bitmap

  // Copies src's srcRect into dstRect of this bitmap: a plain pixel copy when
  // both have the same size, else a nearest-neighbour scale. Both rects are
  // clipped to their bitmaps; nothing outside is read or written.
  void copyRect(const Rect& dstRect, const Bitmap& src, const Rect& srcRect);
  // Copies all of src with its left-top corner at (x, y).
  void draw(int x, int y, const Bitmap& src);
  // Copies src's srcRect to (x, y), leaving out the pixels of the key colour.
  void drawTransparent(int x, int y, const Bitmap& src, const Rect& srcRect, Color key);

  // The depth the picture was stored with (1, 4, 8, 16, 24 or 32; 24 for a
  // bitmap made in memory) and its colour table (empty above 8 bits).
  int storedBits() const { return storedBits_; }
  const std::vector<Color>& storedPalette() const { return storedPalette_; }
  void setStoredFormat(int bits, std::vector<Color> palette);

  bool operator==(const Bitmap& o) const;

  // The device pixels, carrying the ratio for a QPainter.
  QImage& image() { return image_; }
  const QImage& image() const { return image_; }

 private:
  void setRatio(double ratio, int width, int height);

  QImage image_;
  double ratio_ = 1.0;
  int width_ = 0;  // picture size when ratio_ != 1
  int height_ = 0;
  int storedBits_ = 24;
  std::vector<Color> storedPalette_;
};

// The density of the paint in progress: while a scope lives, bitmaps made or
// resized without a ratio get this one, so the pictures a control composes
// for a window on a high-density screen (its parts, its texts) are made at
// that screen's resolution. Scopes nest; the outermost default is 1.
class DensityScope {
 public:
  explicit DensityScope(double ratio);
  ~DensityScope();
  DensityScope(const DensityScope&) = delete;
  DensityScope& operator=(const DensityScope&) = delete;

 private:
  double saved_;
};
double CurrentDensity();

// A device pixel ratio made usable: finite, at least 1 and at most 8 (a
// screen that reports nonsense is painted at one pixel per pixel).
double SaneRatio(double ratio);

}  // namespace gfx
