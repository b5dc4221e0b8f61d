// High-density screens. The density comes from the desktop: Xft.dpi (the
// X resource the desktop sets; 96 dots per inch is one device pixel per
// pixel), QT_SCREEN_SCALE_FACTORS per screen or QT_SCALE_FACTOR for all.
// Windows are painted in picture pixels on bitmaps of the screen's density
// (see gfx::Bitmap): skin pictures are scaled to device pixels, texts and
// drawn shapes are drawn at device resolution. Call before the QApplication
// is made.
#pragma once

namespace ui {

void PrepareHighDpi();

}  // namespace ui
