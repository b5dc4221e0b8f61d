// The colour of the console's 1-pixel splitters. They draw no skin section
// of their own: each is filled with its colour, which the console takes from
// the pane the splitter resizes, so that the bar reads as one more pixel of
// that pane's edge in every skin instead of a seam of another colour.
#pragma once

#include "ui/graphics/color.h"

namespace ui {
class Control;
}

namespace app {

// The side of a pane that faces its splitter.
enum class PaneEdge { Left, Top, Right, Bottom };

// The commonest colour along the given edge of the pane's composed picture:
// the pane and every visible skin-drawn control inside it, painted as they
// show on screen (hosted native widgets such as the browsers are left out).
// An empty pane answers `fallback`.
gfx::Color PaneEdgeColour(ui::Control& pane, PaneEdge edge, gfx::Color fallback);

}  // namespace app
