// Whether a picture on a dense screen was drawn at device resolution. A
// picture drawn one pixel per picture pixel and scaled by a whole ratio is
// made of ratio x ratio blocks of one colour; text and shapes drawn at device
// resolution have blocks of two colours along their edges.
#pragma once

#include <cstdint>

#include <QImage>
#include <QRect>

namespace testsupport {

// How many ratio x ratio blocks of device pixels, laid from the area's
// top-left corner and wholly inside it, hold more than one colour.
inline int MixedBlocks(const QImage& image, const QRect& area, int ratio) {
  const QImage img = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
  const auto at = [&img](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(img.constScanLine(y))[x];
  };
  int mixed = 0;
  for (int by = area.top(); by + ratio <= area.bottom() + 1; by += ratio)
    for (int bx = area.left(); bx + ratio <= area.right() + 1; bx += ratio) {
      const std::uint32_t first = at(bx, by);
      bool differs = false;
      for (int dy = 0; dy < ratio && !differs; ++dy)
        for (int dx = 0; dx < ratio && !differs; ++dx) differs = at(bx + dx, by + dy) != first;
      if (differs) ++mixed;
    }
  return mixed;
}

}  // namespace testsupport
