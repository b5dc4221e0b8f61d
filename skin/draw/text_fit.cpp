// Text fitting with an ellipsis and text placed in a rect.
#include "skin/draw/text_fit.h"

#include <vector>

namespace skin {

namespace {

constexpr const char* kEllipsis = "...";

// Byte offsets where the UTF-8 characters end: after the first, the second,
// ... and the last character.
std::vector<std::size_t> CharacterEnds(const std::string& text) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  }
  return ends;
}

}  // namespace

void FitTextWithEllipsis(const gfx::Canvas& canvas, std::string& text, int maxWidth) {
  if (canvas.textWidth(text) <= maxWidth) return;
  // The longest beginning of 0 .. n - 1 characters that fits with "..."
  // after it, found by halving: the same as removing characters one at a
  // time, but a caption of thousands of characters costs a few measurements.
  const std::vector<std::size_t> ends = CharacterEnds(text);
  int lo = 0;                                  // characters known to fit (0 always "fits")
  int hi = static_cast<int>(ends.size()) - 1;  // the whole text does not fit
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (canvas.textWidth(text.substr(0, ends[static_cast<std::size_t>(mid - 1)]) + kEllipsis) <=
        maxWidth) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  text.resize(lo == 0 ? 0 : ends[static_cast<std::size_t>(lo - 1)]);
  text += kEllipsis;
}

void TextInRect(gfx::Canvas& canvas, const std::string& text, const gfx::Rect& rect,
                int extraLeft) {
  const int x = rect.left + 2 + extraLeft;
  const int y = rect.top + gfx::Div(rect.height(), 2) - gfx::Div(canvas.textHeight(text), 2);
  canvas.textRect(rect, x, y, text);
}

}  // namespace skin
