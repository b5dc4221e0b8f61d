// The focus mark's frame and its dots.
#include "skin/controls/focus_mark.h"

#include <algorithm>
#include <cstdint>

#include "ui/graphics/region.h"

namespace skin {

gfx::Rect FocusMarkRect(const gfx::Rect& face) {
  const gfx::Rect r{face.left + kFocusMarkInset, face.top + kFocusMarkInset,
                    face.right - kFocusMarkInset, face.bottom - kFocusMarkInset};
  if (r.width() < 2 || r.height() < 2) return {};
  return r;
}

gfx::Color FocusMarkColorOver(gfx::Color face) {
  // Perceived brightness (ITU-R BT.601 weights): below the middle the face
  // is dark and the dot is white.
  const int brightness = (299 * face.red() + 587 * face.green() + 114 * face.blue()) / 1000;
  return brightness < 128 ? gfx::kWhite : gfx::kBlack;
}

namespace {

// Calls dot(x, y) for every dot of the mark of a face.
template <typename Dot>
void ForEachDot(const gfx::Rect& face, Dot dot) {
  const gfx::Rect r = FocusMarkRect(face);
  if (gfx::IsNullRect(r)) return;
  for (int x = r.left; x < r.right; x += 2) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

// The picture pixel that covers device pixel v of a bitmap.
int PicturePixelOf(const gfx::Bitmap& b, int v) {
  int x = static_cast<int>(v / b.ratio());
  while (x > 0 && b.toDevice(x) > v) --x;
  while (b.toDevice(x + 1) <= v) ++x;
  return x;
}

// What is seen at a device pixel of a canvas laid over a picture: the
// canvas's premultiplied pixel plus the picture for the part it leaves
// uncovered; (bx, by) is the picture pixel beneath.
gfx::Color SeenAt(const gfx::Bitmap& top, int dx, int dy, const gfx::Bitmap& beneath, int bx,
                  int by) {
  const std::uint32_t p = top.row(dy)[dx];
  const int alpha = top.image().hasAlphaChannel() ? static_cast<int>(p >> 24) : 255;
  const gfx::Color over = gfx::Color::fromPixel(p);
  if (alpha == 255) return over;
  const gfx::Color under = beneath.pixelOr(bx, by, gfx::kBlack);
  const auto mix = [alpha](int o, int u) { return std::min(255, o + u * (255 - alpha) / 255); };
  return gfx::Color::rgb(mix(over.red(), under.red()), mix(over.green(), under.green()),
                         mix(over.blue(), under.blue()));
}

// Calls dot(device pixel, picture pixel) for the dots of the mark at device
// resolution that lie inside the canvas's clip.
template <typename Dot>
void ForEachDeviceDot(gfx::Canvas& canvas, const gfx::Rect& face, Dot dot) {
  const gfx::Rect r = FocusMarkRect(face);
  if (gfx::IsNullRect(r)) return;
  const gfx::Bitmap& b = canvas.bitmap();
  const gfx::Region clip = canvas.clipRegion();
  for (const gfx::Point d : DottedOutlineDevicePixels(b, r)) {
    const gfx::Point at{PicturePixelOf(b, d.x), PicturePixelOf(b, d.y)};
    if (clip.contains(at)) dot(d, at);
  }
}

}  // namespace

std::vector<gfx::Point> DottedOutlineDevicePixels(const gfx::Bitmap& b, const gfx::Rect& r) {
  std::vector<gfx::Point> dots;
  if (b.empty() || gfx::IsNullRect(r)) return dots;
  const int left = b.toDevice(r.left), top = b.toDevice(r.top);
  const int right = b.toDevice(r.right) - 1, bottom = b.toDevice(r.bottom) - 1;
  const auto add = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < b.deviceWidth() && y < b.deviceHeight()) dots.push_back({x, y});
  };
  // Dots off the bitmap are skipped in whole pairs, keeping the phase.
  const auto firstInside = [](int from) { return from < 0 ? from + (1 - from) / 2 * 2 : from; };
  for (int x = firstInside(left); x <= std::min(right, b.deviceWidth() - 1); x += 2) {
    add(x, top);
    if (bottom != top) add(x, bottom);
  }
  for (int y = firstInside(top + 2); y < std::min(bottom, b.deviceHeight()); y += 2) {
    add(left, y);
    if (right != left) add(right, y);
  }
  return dots;
}

void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face) {
  gfx::Bitmap& b = canvas.bitmap();
  if (b.ratio() > 1.0) {
    ForEachDeviceDot(canvas, face, [&b](gfx::Point d, gfx::Point) {
      std::uint32_t& p = b.row(d.y)[d.x];
      p = FocusMarkColorOver(gfx::Color::fromPixel(p)).toPixel();
    });
    return;
  }
  ForEachDot(face, [&canvas](int x, int y) {
    canvas.setPixel(x, y, FocusMarkColorOver(canvas.pixel(x, y)));
  });
}

void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face, const gfx::Bitmap& beneath,
                   gfx::Point origin) {
  gfx::Bitmap& top = canvas.bitmap();
  if (top.ratio() > 1.0) {
    ForEachDeviceDot(canvas, face, [&](gfx::Point d, gfx::Point at) {
      top.row(d.y)[d.x] =
          FocusMarkColorOver(SeenAt(top, d.x, d.y, beneath, origin.x + at.x, origin.y + at.y))
              .toPixel();
    });
    return;
  }
  ForEachDot(face, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= top.width() || y >= top.height()) return;
    canvas.setPixel(x, y,
                    FocusMarkColorOver(SeenAt(top, x, y, beneath, origin.x + x, origin.y + y)));
  });
}

}  // namespace skin
