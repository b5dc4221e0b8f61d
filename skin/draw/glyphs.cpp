// Glyph cells, pointers, the check mark, bevel lines and caption glyphs.
#include "skin/draw/glyphs.h"

#include <vector>

namespace skin {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

namespace {

// An outline rectangle with a clear brush; the canvas keeps its brush.
void box(Canvas& canvas, const Rect& r) {
  const gfx::BrushStyle style = canvas.brushStyle();
  canvas.setBrushStyle(gfx::BrushStyle::Clear);
  canvas.rectangle(r);
  canvas.setBrushStyle(style);
}

Point centre(const Rect& r) {
  return {r.left + gfx::Div(r.width(), 2), r.top + gfx::Div(r.height(), 2)};
}

// Whether the canvas has device pixels finer than its picture pixels.
bool AtHighDensity(Canvas& canvas) { return canvas.bitmap().ratio() > 1.0; }

using Shape = std::vector<gfx::PointF>;

// A triangle with its point at tip, its base depth away, as wide as twice
// the depth (the 45-degree sides of the one-pixel patterns).
Shape Triangle(gfx::PointF tip, double depth, int direction) {
  const double x = tip.x, y = tip.y, d = depth;
  switch (direction) {
    case kPointLeft:
      return {{x, y}, {x + d, y - d}, {x + d, y + d}};
    case kPointRight:
      return {{x, y}, {x - d, y + d}, {x - d, y - d}};
    case kPointUp:
      return {{x, y}, {x + d, y + d}, {x - d, y + d}};
    default:
      return {{x, y}, {x - d, y - d}, {x + d, y - d}};
  }
}

}  // namespace

void DrawGlyphCell(Canvas& canvas, int x, int y, int k, int n, const gfx::Bitmap& strip) {
  if (strip.empty() || n <= 0 || k < 1 || k > n) return;
  const int w = gfx::Div(strip.width(), n);
  if (w <= 0) return;
  const Rect cell{w * (k - 1), 0, w * k, strip.height()};
  canvas.drawTransparent(x, y, strip, cell, strip.pixel(cell.left, strip.height() - 1));
}

void PaintArrowHead(Canvas& canvas, Point apex, int rows, int direction, Color color) {
  if (rows <= 0 || direction < kPointLeft || direction > kPointDown) return;
  if (AtHighDensity(canvas)) {
    // The tip is the apex pixel's outer edge midpoint; the cut through the
    // centre of the row i back is 2i + 1 pixels wide, as in the pattern.
    // The shape is kept to the pattern's bounds, which the corners of its
    // base would pass by half a pixel.
    const int ax = apex.x, ay = apex.y;
    const gfx::PointF tip = direction == kPointLeft    ? gfx::PointF{ax + 0.0, ay + 0.5}
                            : direction == kPointRight ? gfx::PointF{ax + 1.0, ay + 0.5}
                            : direction == kPointUp    ? gfx::PointF{ax + 0.5, ay + 0.0}
                                                       : gfx::PointF{ax + 0.5, ay + 1.0};
    const int n = rows - 1;
    const Rect bounds = direction == kPointLeft    ? Rect{ax, ay - n, ax + rows, ay + rows}
                        : direction == kPointRight ? Rect{ax - n, ay - n, ax + 1, ay + rows}
                        : direction == kPointUp    ? Rect{ax - n, ay, ax + rows, ay + rows}
                                                   : Rect{ax - n, ay - n, ax + rows, ay + 1};
    canvas.fillSmooth({Triangle(tip, rows, direction)}, color, bounds);
    return;
  }
  const int x = apex.x, y = apex.y;
  for (int i = 0; i < rows; ++i) {
    switch (direction) {
      case kPointLeft:
        canvas.fillRect({x + i, y - i, x + i + 1, y + i + 1}, color);
        break;
      case kPointRight:
        canvas.fillRect({x - i, y - i, x - i + 1, y + i + 1}, color);
        break;
      case kPointUp:
        canvas.fillRect({x - i, y + i, x + i + 1, y + i + 1}, color);
        break;
      default:
        canvas.fillRect({x - i, y - i, x + i + 1, y - i + 1}, color);
        break;
    }
  }
}

void PaintPointer(Canvas& canvas, const Rect& rect, Color color, int direction) {
  const Point c = centre(rect);
  canvas.setPenColor(color);
  switch (direction) {
    case kPointLeft:
      PaintArrowHead(canvas, {c.x - 2, c.y}, 4, direction, color);
      break;
    case kPointRight:
      PaintArrowHead(canvas, {c.x + 2, c.y}, 4, direction, color);
      break;
    case kPointUp:
      PaintArrowHead(canvas, {c.x, c.y - 2}, 4, direction, color);
      break;
    case kPointDown:
      PaintArrowHead(canvas, {c.x, c.y + 2}, 4, direction, color);
      break;
    default:
      break;
  }
}

void PaintSmallPointer(Canvas& canvas, const Rect& rect, Color color) {
  const Point c = centre(rect);
  canvas.setPenColor(color);
  PaintArrowHead(canvas, {c.x, c.y + 2}, 3, kPointDown, color);
}

void PaintTick(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  if (AtHighDensity(canvas)) {
    // Columns x .. x + 6, each three pixels high, lowest at x + 2 (the
    // valley, its bottom pixel y + 7) and rising one pixel a column to
    // either side: the band between two broken lines three pixels apart.
    const double l = x, t = y;
    canvas.fillSmooth({{{l, t + 2.5},
                        {l + 2.5, t + 5},
                        {l + 7, t + 0.5},
                        {l + 7, t + 3.5},
                        {l + 2.5, t + 8},
                        {l, t + 5.5}}},
                      color, {x, y + 1, x + 7, y + 8});
    return;
  }
  for (int i = 0; i <= 2; ++i)
    canvas.polyline({{x, y + 5 - i}, {x + 2, y + 7 - i}, {x + 7, y + 2 - i}});
}

void PaintBevelLines(Canvas& canvas, const Rect& rect, Color topLeft, Color bottomRight) {
  const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
  const int width = canvas.penWidth();
  canvas.setPenWidth(1);
  canvas.setPenColor(topLeft);
  canvas.polyline({{l, b}, {l, t}, {r, t}});
  canvas.setPenColor(bottomRight);
  canvas.polyline({{r, t}, {r, b}, {l - 1, b}});
  canvas.setPenWidth(width);
}

void PaintCross(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  if (AtHighDensity(canvas)) {
    // Two bands two pixels wide across rows y + 1 .. y + 8: the falling one
    // covers x + 1 + k and x + 2 + k in row y + 1 + k, the rising one
    // x + 8 - k and x + 9 - k.
    const double l = x, t = y;
    canvas.fillSmooth({{{l + 0.5, t + 1}, {l + 2.5, t + 1}, {l + 10.5, t + 9}, {l + 8.5, t + 9}},
                       {{l + 8.5, t + 1}, {l + 10.5, t + 1}, {l + 2.5, t + 9}, {l + 0.5, t + 9}}},
                      color, {x + 1, y + 1, x + 10, y + 9});
    return;
  }
  canvas.line({x + 1, y + 1}, {x + 9, y + 9});
  canvas.line({x + 9, y + 1}, {x + 1, y + 9});
  canvas.line({x + 2, y + 1}, {x + 10, y + 9});
  canvas.line({x + 8, y + 1}, {x, y + 9});
}

void PaintSysMenuBar(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  box(canvas, {x + 1, y + 3, x + 9, y + 6});
}

void PaintMinimizeBars(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  canvas.line({x + 1, y + 8}, {x + 9, y + 8});
  canvas.line({x + 1, y + 9}, {x + 9, y + 9});
}

void PaintWindowBox(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  box(canvas, {x, y, x + 11, y + 10});
  box(canvas, {x, y, x + 11, y + 2});
}

void PaintTwoBoxes(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  box(canvas, {x + 2, y, x + 10, y + 6});
  box(canvas, {x + 2, y, x + 10, y + 2});
  box(canvas, {x, y + 4, x + 7, y + 10});
  box(canvas, {x, y + 4, x + 7, y + 6});
}

void PaintTriangleDown(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  if (AtHighDensity(canvas)) {
    // Rows y + 2 .. y + 5 of 8, 6, 4 and 2 pixels about x + 5.
    canvas.fillSmooth({Triangle({x + 5.0, y + 6.5}, 4.5, kPointDown)}, color, {x + 1, y + 2, x + 9, y + 6});
    return;
  }
  for (int i = 0; i <= 4; ++i) canvas.line({x + 5 - i, y + 6 - i}, {x + 5 + i, y + 6 - i});
}

void PaintTriangleUp(Canvas& canvas, int x, int y, Color color) {
  canvas.setPenColor(color);
  if (AtHighDensity(canvas)) {
    // Rows y + 3 .. y + 6 of 2, 4, 6 and 8 pixels about x + 5.
    canvas.fillSmooth({Triangle({x + 5.0, y + 2.5}, 4.5, kPointUp)}, color, {x + 1, y + 3, x + 9, y + 7});
    return;
  }
  for (int i = 0; i <= 4; ++i) canvas.line({x + 1 + i, y + 6 - i}, {x + 9 - i, y + 6 - i});
}

void PaintTraySquare(Canvas& canvas, int x, int y, Color color) {
  canvas.fillRect({x + 2, y + 2, x + 7, y + 7}, color);
}

void PaintCrossCentered(Canvas& canvas, const Rect& rect, Color color) {
  const Point c = centre(rect);
  PaintCross(canvas, c.x - 5, c.y - 5, color);
}

}  // namespace skin
