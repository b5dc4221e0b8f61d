// The focus mark's frame and its dots.
#include "skin/controls/focus_mark.h"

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

void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face) {
  const gfx::Rect r = FocusMarkRect(face);
  if (gfx::IsNullRect(r)) return;
  const auto dot = [&canvas](int x, int y) {
    canvas.setPixel(x, y, FocusMarkColorOver(canvas.pixel(x, y)));
  };
  for (int x = r.left; x < r.right; x += 2) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

}  // namespace skin
