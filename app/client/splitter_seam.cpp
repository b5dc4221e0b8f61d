// The console's splitter colour, read from the pane it resizes.
#include "app/client/splitter_seam.h"

#include <map>

#include "ui/control.h"
#include "ui/graphics/bitmap.h"
#include "ui/widget_host.h"
#include "ui/win_control.h"

namespace app {

namespace {

// The control with its visible children drawn over it at their places;
// hosted native widgets are not pictures the skin draws and stay out.
gfx::Bitmap ComposedPicture(ui::Control& c) {
  gfx::Bitmap b = ui::PaintedPicture(c);
  if (auto* parent = dynamic_cast<ui::WinControl*>(&c)) {
    for (ui::Control* child : parent->controls()) {
      if (child == nullptr || !child->visible() || child->width() <= 0 || child->height() <= 0)
        continue;
      if (dynamic_cast<ui::WidgetHost*>(child) != nullptr) continue;
      b.draw(child->left(), child->top(), ComposedPicture(*child));
    }
  }
  return b;
}

}  // namespace

gfx::Color PaneEdgeColour(ui::Control& pane, PaneEdge edge, gfx::Color fallback) {
  if (pane.width() <= 0 || pane.height() <= 0) return fallback;
  const gfx::Bitmap picture = ComposedPicture(pane);
  const bool column = edge == PaneEdge::Left || edge == PaneEdge::Right;
  const int fixed = edge == PaneEdge::Right    ? picture.width() - 1
                    : edge == PaneEdge::Bottom ? picture.height() - 1
                                               : 0;
  const int length = column ? picture.height() : picture.width();
  // The commonest colour, not one chosen pixel: a caption, a button or a
  // rounded corner on the edge must not decide the colour of the whole bar.
  std::map<std::uint32_t, int> counts;
  for (int i = 0; i < length; ++i)
    ++counts[(column ? picture.pixel(fixed, i) : picture.pixel(i, fixed)).value];
  auto best = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > best->second) best = it;
  return gfx::Color(best->first);
}

}  // namespace app
