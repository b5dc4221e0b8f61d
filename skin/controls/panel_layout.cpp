// Layout arithmetic of the panels, ex-panels, splitters and tool bars.
#include "skin/controls/panel_layout.h"

#include <algorithm>

#include "skin/draw/glyphs.h"

namespace skin {

void PaintPanelArrow(gfx::Canvas& canvas, const gfx::Rect& area, gfx::Color color,
                     PanelArrow arrow) {
  const int cx = area.left + area.width() / 2;
  const int cy = area.top + area.height() / 2;
  canvas.setPenColor(color);
  canvas.setPenWidth(1);
  switch (arrow) {
    case PanelArrow::Up:
      // The head is set 2 pixels toward the way the arrow points, so its four rows straddle the
      // centre.
      PaintArrowHead(canvas, {cx, cy - 2}, 4, kPointUp, color);
      break;
    case PanelArrow::Down:
      PaintArrowHead(canvas, {cx, cy + 2}, 4, kPointDown, color);
      break;
    case PanelArrow::Left:
      PaintArrowHead(canvas, {cx - 2, cy}, 4, kPointLeft, color);
      break;
    case PanelArrow::Right:
      PaintArrowHead(canvas, {cx + 2, cy}, 4, kPointRight, color);
      break;
  }
}

gfx::Rect PanelDefaultClientArea(int width, int height, TbsSkinBorderStyle border, bool captionMode,
                                 int captionHeight) {
  gfx::Rect r{0, 0, width, height};
  // A border takes one pixel from each side: width 80 and height 40 give {1, 1, 79, 39}.
  if (border != TbsSkinBorderStyle::bvNone) r = {1, 1, width - 1, height - 1};
  if (captionMode) r.top += captionHeight;
  // The clamps keep the rect from inverting when the caption or border is larger than the control;
  // the result is an empty area instead.
  if (r.bottom < r.top) r.bottom = r.top;
  if (r.right < r.left) r.right = r.left;
  return r;
}

int PanelCaptionX(TextAlignment alignment, const gfx::Rect& r, int w) {
  switch (alignment) {
    case TextAlignment::RightJustify:
      return r.right - w;
    case TextAlignment::Center:
      // Both widths are halved with integer division: r from 0 to 100 and w = 31 give 50 - 15 =
      // 35.
      return r.left + r.width() / 2 - w / 2;
    case TextAlignment::LeftJustify:
      break;
  }
  return r.left;
}

ExPanelCaptionLayout DefaultExPanelBar(int width, int captionHeight, bool showClose,
                                       bool showRoll) {
  // Button side: the caption height less 3 pixels above and 3 below.
  const int bs = captionHeight - 6;
  ExPanelCaptionLayout l;
  int used = 0;
  if (showClose) {
    l.close = {width - bs - 2, 3, width - 2, bs + 3};
    used += l.close.width();
  } else {
    // This zero-width placeholder at the right margin lets the roll button sit where the close
    // button would have been; it is cleared below.
    l.close = {width - 2, 3, width - 2, 3};
  }
  const int rollRight = l.close.left;
  if (showRoll) {
    l.roll = {rollRight - bs, 3, rollRight, bs + 3};
    used += l.roll.width();
  }
  if (!showClose) l.close = {};
  // Inside the caption bar's two frames, 2 pixels in on the left.
  l.text = {4, 2, width - 2 - (used + 2), captionHeight - 2};
  return l;
}

ExPanelCaptionLayout DefaultExPanelStrip(int width, int height, int captionHeight, bool showClose,
                                         bool showRoll) {
  const int bs = captionHeight - 6;
  ExPanelCaptionLayout l;
  int bottom = 3;
  if (showClose) {
    // Buttons stack from the top with no gap between them. The text starts 2 pixels below the last
    // one, or at 5 when neither shows.
    l.close = {3, 3, bs + 3, bs + 3};
    bottom = l.close.bottom;
  }
  if (showRoll) {
    l.roll = {3, bottom, bs + 3, bottom + bs};
    bottom = l.roll.bottom;
  }
  l.text = {2, bottom + 2, width - 2, height - 2};
  return l;
}

ExPanelCaptionLayout SkinnedExPanelBar(const gfx::Rect& area, gfx::Size closeSize,
                                       gfx::Size rollSize, bool showClose, bool showRoll) {
  ExPanelCaptionLayout l;
  l.text = area;
  int right = area.right;
  if (showClose) {
    l.close =
        gfx::Rect::fromSize(right - closeSize.width, area.top, closeSize.width, closeSize.height);
    right = l.close.left;
  }
  if (showRoll) {
    // The 2-pixel gap only separates the two buttons; the text area ends flush at the leftmost
    // button's left edge.
    if (showClose) right -= 2;
    l.roll = gfx::Rect::fromSize(right - rollSize.width, area.top, rollSize.width, rollSize.height);
    right = l.roll.left;
  }
  l.text.right = right;
  return l;
}

ExPanelCaptionLayout SkinnedExPanelStrip(const gfx::Rect& area, gfx::Size closeSize,
                                         gfx::Size rollSize, bool showClose, bool showRoll) {
  ExPanelCaptionLayout l;
  l.text = area;
  int top = area.top;
  if (showClose) {
    l.close = gfx::Rect::fromSize(area.left, top, closeSize.width, closeSize.height);
    top = l.close.bottom;
  }
  if (showRoll) {
    // As in the bar, the gap only separates the buttons. The text starts right below the lowest
    // one, or at the area's top when none shows.
    if (showClose) top += 2;
    l.roll = gfx::Rect::fromSize(area.left, top, rollSize.width, rollSize.height);
    top = l.roll.bottom;
  }
  l.text.top = top;
  return l;
}

int SplitterMaxSize(int parentExtent, int minSize, int othersExtent, int neighbourSize) {
  // Example: parent 500, minimum 30, others 100 and neighbour 120 give 500 - 30 - 100 + 120 = 490.
  return parentExtent - minSize - othersExtent + neighbourSize;
}

int ClampSplitSize(int proposed, int minSize, int maxSize, int currentSize) {
  // This check comes first because std::clamp needs its lower bound not above the upper one.
  if (maxSize < minSize) return currentSize;
  return std::clamp(proposed, minSize, maxSize);
}

int ToolBarScrollStep(int position, bool toRight, int scrollOffset, int clientWidth,
                      int contentRight, int viewWidth) {
  // A scrollOffset of 0 or below steps by the client width.
  const int distance = scrollOffset > 0 ? scrollOffset : clientWidth;
  if (!toRight) return std::max(0, position - distance);
  // Example: contentRight 450 and viewWidth 200 give a limit of 251. From 0 with client width 200,
  // the steps go to 200, then 251, then stay.
  const int limit = std::max(0, contentRight - viewWidth + 1);
  return std::min(limit, position + distance);
}

}  // namespace skin
