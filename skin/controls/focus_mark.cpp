// The focus mark's frame and its dots.
#include "skin/controls/focus_mark.h"

#include <algorithm>
#include <cstdint>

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

// What is seen at a pixel of a canvas laid over a picture: the canvas's
// premultiplied pixel plus the picture for the part it leaves uncovered.
gfx::Color SeenAt(const gfx::Bitmap& top, int x, int y, const gfx::Bitmap& beneath, int bx,
                  int by) {
  const std::uint32_t p = top.row(y)[x];
  const int alpha = top.image().hasAlphaChannel() ? static_cast<int>(p >> 24) : 255;
  const gfx::Color over = gfx::Color::fromPixel(p);
  if (alpha == 255) return over;
  const gfx::Color under = beneath.pixelOr(bx, by, gfx::kBlack);
  const auto mix = [alpha](int o, int u) { return std::min(255, o + u * (255 - alpha) / 255); };
  return gfx::Color::rgb(mix(over.red(), under.red()), mix(over.green(), under.green()),
                         mix(over.blue(), under.blue()));
}

}  // namespace

void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face) {
  ForEachDot(face, [&canvas](int x, int y) {
    canvas.setPixel(x, y, FocusMarkColorOver(canvas.pixel(x, y)));
  });
}

void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face, const gfx::Bitmap& beneath,
                   gfx::Point origin) {
  const gfx::Bitmap& top = canvas.bitmap();
  ForEachDot(face, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= top.width() || y >= top.height()) return;
    canvas.setPixel(x, y,
                    FocusMarkColorOver(SeenAt(top, x, y, beneath, origin.x + x, origin.y + y)));
  });
}

}  // namespace skin
