// Where two pictures of one frame differ: the frame tests find a caption's
// text as the device pixels that change when it is drawn.
#pragma once

#include <QRect>

#include "ui/graphics/bitmap.h"

namespace frametest {

// The device pixels where two pictures of the same size differ, as a box
// (empty when they are alike).
inline QRect DifferenceBox(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  QRect box;
  for (int y = 0; y < a.deviceHeight(); ++y)
    for (int x = 0; x < a.deviceWidth(); ++x)
      if (a.row(y)[x] != b.row(y)[x]) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace frametest
