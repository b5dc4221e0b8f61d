// One paint of a control through its window procedure, for pixel tests of
// controls. ui::PaintedPicture starts as the program does, in black or, for a
// transparent control, clear; the bitmap here starts in a colour the test
// chooses whatever the control, so a test sees which pixels the paint left as
// they were.
#pragma once

#include "ui/control.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/color.h"
#include "ui/message.h"

namespace testsupport {

// The control's background and paint, into a bitmap of its size that starts
// in `start`.
inline gfx::Bitmap PaintOf(ui::Control& c, gfx::Color start = gfx::kBlack) {
  gfx::Bitmap b(c.width(), c.height());
  b.fill(start);
  gfx::Canvas canvas(b);
  ui::Message erase{ui::WM_ERASEBKGND, ui::ToParam(&canvas), 0, 0};
  c.windowProc(erase);
  ui::Message paint{ui::WM_PAINT, ui::ToParam(&canvas), 0, 0};
  c.windowProc(paint);
  return b;
}

}  // namespace testsupport
