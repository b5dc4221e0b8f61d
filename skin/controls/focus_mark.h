// The focus mark of a control that takes the keyboard: a dotted frame three
// pixels inside the control's face. Each dot takes the colour that stands
// out from the pixel under it (black on a light face, white on a dark one),
// so the mark reads on the light and the dark skins and on the default look
// alike, whatever picture the face was drawn from. A control that draws no
// face of its own (a transparent one: its parent shows through) gives the
// picture beneath it, and each dot is judged by what is really seen there.
//
// On a bitmap of more than one device pixel per pixel the dots are single
// device pixels one device pixel apart, as desktop toolkits draw the mark at
// high density, on the outermost device pixels of the frame.
#pragma once

#include <vector>

#include "ui/graphics/bitmap.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/geometry.h"

namespace skin {

// How far inside the face the mark runs.
constexpr int kFocusMarkInset = 3;

// The frame the mark runs along for a face (empty when the face is too small
// to hold one).
gfx::Rect FocusMarkRect(const gfx::Rect& face);

// The dot colour that stands out from a pixel of the face.
gfx::Color FocusMarkColorOver(gfx::Color face);

// The device pixels of a dotted outline of r on bitmap b at one dot per two
// device pixels: the top and bottom device rows from the left-top corner on,
// and the side columns between them. Only pixels inside the bitmap.
std::vector<gfx::Point> DottedOutlineDevicePixels(const gfx::Bitmap& b, const gfx::Rect& r);

// Draws the mark into a face already painted on the canvas: every second
// pixel of the frame's outline, starting at its top-left corner.
void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face);
// The same over a canvas whose pixels may be uncovered or partly covered
// (a transparent control's): each dot is judged by the canvas pixel laid
// over `beneath`, the picture the control is shown on, in which the
// canvas's top-left corner sits at `origin`.
void DrawFocusMark(gfx::Canvas& canvas, const gfx::Rect& face, const gfx::Bitmap& beneath,
                   gfx::Point origin);

}  // namespace skin
