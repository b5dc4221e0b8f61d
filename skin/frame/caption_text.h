// The caption text of a skinned frame: fitted with an ellipsis, aligned in
// its rectangle, over an optional plate and with an optional shadow.
#pragma once

#include <string>

#include "skin/data/object_data.h"
#include "ui/graphics/canvas.h"

namespace skin {

// The caption object's font, in its active or inactive colour.
gfx::Font CaptionFont(const TbsDataSkinCaption& data, bool active);

// DrawCaptionText: draws text in textRect (relative to origin) by the
// caption object's alignment, plate and shadow keys. activePicture holds the
// plate; nothing is drawn for an empty text or rectangle.
void DrawCaptionText(gfx::Canvas& canvas, const std::string& text, const gfx::Rect& textRect,
                     gfx::Point origin, const TbsDataSkinCaption& data, bool active,
                     const gfx::Bitmap* activePicture);

}  // namespace skin
