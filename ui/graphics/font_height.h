// What a font's height means. In pixels, as the platform counts font heights:
// a positive value is the height of the character cell (ascent plus descent,
// internal leading included), a negative one the height of the characters
// (the em size), 0 the default font's cell of 12 pixels. ToQFont gives Qt the
// em size this yields.
#pragma once

#include "ui/graphics/font.h"

namespace gfx {

// The em pixel size for font, 1 to 1000: for a cell height, the largest em
// size whose ascent plus descent is at most the cell, measured once per
// family, style and height with the fonts the project's font configuration
// maps; for a character height, its size.
int EmPixelSize(const Font& font);

// The height of the character cell the font is drawn with (ascent plus
// descent, in pixels): what a line of its text takes, whatever the sign of
// its height.
int CellHeight(const Font& font);

// The font controls, canvases and the application start with: the desktop's
// default GUI font, "MS Sans Serif" with a 12-pixel cell. Its Latin face
// holds 11-pixel characters in that cell and its Chinese text falls back at
// the same size, so the default look reads as large as the skins' texts; a
// Chinese face asked for a 12-pixel cell here carries only 9-pixel
// characters, the cell being a third taller than its em.
Font DefaultGuiFont();

}  // namespace gfx
