// Canvas: classic drawing semantics on a Bitmap. Lines, rectangles and fills
// are plotted here so that their pixels are exact; curves, polygons and text
// go through QPainter with antialiasing off for shapes.
#include "ui/graphics/canvas.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include "ui/graphics/font_height.h"
#include "ui/graphics/qt_convert.h"

namespace gfx {

// The canvas keeps a reference to target, which must outlive it; drawing starts with the default
// interface font.
Canvas::Canvas(Bitmap& target) : target_(target), font_(DefaultGuiFont()) {}
Canvas::~Canvas() = default;

// Shapes and text drawn through QPainter share this setup: antialiasing off, and the canvas clip
// (in picture pixels, which the image's ratio maps to device pixels) only when one is set.
void Canvas::beginPainter(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  if (clipped_) p.setClipRegion(clip_.toQRegion());
}

// The brush fills interiors only for the Solid style; any other style leaves them untouched.
void Canvas::setShapeTools(QPainter& p, int penWidth) const {
  p.setPen(QPen(toQColor(penColor_), penWidth));
  if (brushStyle_ == BrushStyle::Solid)
    p.setBrush(toQColor(brushColor_));
  else
    p.setBrush(Qt::NoBrush);
}

bool Canvas::insideClip(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return false;
  return !clipped_ || clip_.contains({x, y});
}

// Each clip rect is filled on its own, and the bitmap clips each fill again to its bounds.
void Canvas::fillClipped(const Rect& r, Color c) {
  if (!clipped_) {
    target_.fillRect(r, c);
    return;
  }
  for (const Rect& part : clip_.rects()) target_.fillRect(IntersectRect(r, part), c);
}

void Canvas::setPixel(int x, int y, Color c) {
  if (insideClip(x, y)) target_.setPixel(x, y, c);
}

// Reads outside the bitmap give black.
Color Canvas::pixel(int x, int y) const { return target_.pixelOr(x, y, kBlack); }

// Bresenham from a towards b; b itself is left out, as the classic line
// drawing does, so that polylines do not plot their joints twice.
void Canvas::plotLine(Point a, Point b) {
  // Wide pens go through QPainter with flat caps; one-pixel lines are plotted exactly below.
  if (penWidth_ > 1) {
    if (target_.empty()) return;
    QPainter p(&target_.image());
    beginPainter(p);
    QPen pen(toQColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(toQPoint(a), toQPoint(b));
    return;
  }
  // Worked: from (0, 0) to (3, 1), dx = 3, dy = -1, err = 2; the loop plots (0, 0), (1, 0), (2, 1)
  // and stops at (3, 1). Equal endpoints plot nothing.
  int x = a.x, y = a.y;
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  while (x != b.x || y != b.y) {
    setPixel(x, y, penColor_);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The pen position moves to the end, so the next lineTo continues from it.
void Canvas::lineTo(int x, int y) {
  plotLine(pos_, {x, y});
  pos_ = {x, y};
}

void Canvas::line(Point a, Point b) {
  plotLine(a, b);
  pos_ = b;
}

// The first point only moves the pen; a single point draws nothing.
void Canvas::polyline(const std::vector<Point>& points) {
  if (points.empty()) return;
  pos_ = points.front();
  for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
}

// drawPolygon closes the outline itself; the pen width and brush follow the canvas settings.
void Canvas::polygon(const std::vector<Point>& points) {
  if (points.size() < 2 || target_.empty()) return;
  QPainter p(&target_.image());
  beginPainter(p);
  QPolygon poly;
  for (const Point& pt : points) poly << toQPoint(pt);
  setShapeTools(p, penWidth_);
  p.drawPolygon(poly);
}

void Canvas::fillSmooth(const std::vector<std::vector<PointF>>& polygons, Color c,
                        const Rect& within) {
  if (target_.empty() || polygons.empty() || IsNullRect(within)) return;
  // Maps a fractional picture coordinate between the rounded device edges of its pixel: at ratio
  // 1.6, v = 1.5 lies between device 2 and 3, giving 2.5.
  const auto device = [this](double v) {
    const double whole = std::floor(v);
    const int i = static_cast<int>(whole);
    const int from = target_.toDevice(i);
    return from + (v - whole) * (target_.toDevice(i + 1) - from);
  };
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const std::vector<PointF>& polygon : polygons) {
    // Polygons of fewer than three points are skipped; winding fill joins overlapping polygons
    // into one area.
    if (polygon.size() < 3) continue;
    QPolygonF q;
    for (const PointF& pt : polygon) q << QPointF(device(pt.x), device(pt.y));
    path.addPolygon(q);
    path.closeSubpath();
  }
  QPainter p(&target_.image());
  // Device pixels: the painter's own scaling (x * ratio) would not meet the
  // rounded pixel edges of fills and copies at fractional ratios.
  const double ratio = target_.image().devicePixelRatio();
  p.scale(1.0 / ratio, 1.0 / ratio);
  // Drawing is limited to the canvas clip intersected with within; an empty result draws nothing.
  const std::vector<Rect> parts = clipRegion().intersected(Region(within)).rects();
  if (parts.empty()) return;
  if (parts.size() == 1) {
    p.setClipRect(toQRect(target_.toDevice(parts.front())));  // the usual case, and cheaper
  } else {
    QRegion deviceClip;
    for (const Rect& part : parts) deviceClip += toQRect(target_.toDevice(part));
    p.setClipRegion(deviceClip);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillPath(path, toQColor(c));
}

void Canvas::rectangle(const Rect& r) {
  if (IsNullRect(r)) return;
  if (brushStyle_ == BrushStyle::Solid) fillClipped(r, brushColor_);
  // The brush fills first; then the pen draws one frame per unit of width, moving inward while the
  // rect is larger than twice the inset. A 5x5 rect with pen width 3 gets three rings, the last a
  // single pixel.
  for (int i = 0; i < penWidth_ && r.width() > 2 * i && r.height() > 2 * i; ++i)
    frameRect({r.left + i, r.top + i, r.right - i, r.bottom - i}, penColor_);
}

void Canvas::roundRect(const Rect& r, int ellipseWidth, int ellipseHeight) {
  if (IsNullRect(r) || target_.empty()) return;
  QPainter p(&target_.image());
  beginPainter(p);
  setShapeTools(p, 1);
  // The rect is one pixel smaller because a one-pixel outline covers its right and bottom edges;
  // the corner radii are half the given ellipse sizes.
  p.drawRoundedRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1), ellipseWidth / 2.0,
                    ellipseHeight / 2.0);
}

void Canvas::ellipse(const Rect& r) {
  if (IsNullRect(r) || target_.empty()) return;
  QPainter p(&target_.image());
  beginPainter(p);
  setShapeTools(p, 1);
  p.drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void Canvas::fillRect(const Rect& r) { fillClipped(r, brushColor_); }
void Canvas::fillRect(const Rect& r, Color c) { fillClipped(r, c); }

// Four one-pixel strips; the corners are painted twice in the same colour.
void Canvas::frameRect(const Rect& r, Color c) {
  if (IsNullRect(r)) return;
  fillClipped({r.left, r.top, r.right, r.top + 1}, c);
  fillClipped({r.left, r.bottom - 1, r.right, r.bottom}, c);
  fillClipped({r.left, r.top, r.left + 1, r.bottom}, c);
  fillClipped({r.right - 1, r.top, r.right, r.bottom}, c);
}

void Canvas::copyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect) {
  if (!clipped_) {
    target_.copyRect(dst, src, srcRect);
    return;
  }
  // Through the clip: copy each clip piece of the destination separately.
  // Only same-size copies can be cut this way exactly; scaled ones go
  // through a temporary picture.
  const Bitmap* from = &src;
  Rect fromRect = srcRect;
  Bitmap scaled;
  // Scaled copies are first made at the target's density in a temporary picture, so each clip
  // piece below is a same-size copy.
  if (dst.width() != srcRect.width() || dst.height() != srcRect.height()) {
    scaled.resize(dst.width(), dst.height(), target_.ratio());
    scaled.copyRect(scaled.rect(), src, srcRect);
    from = &scaled;
    fromRect = scaled.rect();
  }
  for (const Rect& part : clip_.rects()) {
    const Rect d = IntersectRect(dst, part);
    if (IsNullRect(d)) continue;
    // Each destination piece reads the source at the same offset from fromRect that it has from
    // dst.
    const Rect s = OffsetRect(d, fromRect.left - dst.left, fromRect.top - dst.top);
    target_.copyRect(d, *from, s);
  }
}

void Canvas::draw(int x, int y, const Bitmap& src) {
  copyRect(Rect::fromSize(x, y, src.width(), src.height()), src, src.rect());
}

void Canvas::drawTransparent(int x, int y, const Bitmap& src, const Rect& srcRect, Color key) {
  if (!clipped_) {
    target_.drawTransparent(x, y, src, srcRect, key);
    return;
  }
  // Through the clip: the keyed piece goes onto a copy of what lies beneath
  // it, which is then copied back piece by piece of the clip.
  const Rect s = IntersectRect(srcRect, src.rect());
  if (IsNullRect(s)) return;
  const Rect place = Rect::fromSize(x + s.left - srcRect.left, y + s.top - srcRect.top, s.width(),
                                    s.height());
  // What lies beneath is copied out, the keyed pixels are drawn onto it, and only the clip pieces
  // are copied back.
  Bitmap under(place.width(), place.height(), target_.ratio());
  under.copyRect(under.rect(), target_, place);
  under.drawTransparent(0, 0, src, s, key);
  for (const Rect& part : clip_.rects()) {
    const Rect d = IntersectRect(place, part);
    if (!IsNullRect(d)) target_.copyRect(d, under, OffsetRect(d, -place.left, -place.top));
  }
}

void Canvas::excludeClipRect(const Rect& r) {
  // The first clip operation starts from the whole bitmap.
  clip_ = (clipped_ ? clip_ : Region(target_.rect())).subtracted(Region(r));
  clipped_ = true;
}

void Canvas::intersectClipRect(const Rect& r) {
  clip_ = (clipped_ ? clip_ : Region(target_.rect())).intersected(Region(r));
  clipped_ = true;
}

void Canvas::setClipRegion(const Region& r) {
  // A given region is cut to the bitmap.
  clip_ = r.intersected(Region(target_.rect()));
  clipped_ = true;
}

void Canvas::resetClip() {
  clip_ = Region();
  clipped_ = false;
}

// Without a clip the whole bitmap is reported.
Region Canvas::clipRegion() const { return clipped_ ? clip_ : Region(target_.rect()); }

// Width is the horizontal advance and height the font's line height, with no canvas needed.
Size MeasureText(const Font& font, const std::string& text) {
  const QFontMetrics fm(ToQFont(font));
  return {fm.horizontalAdvance(toQString(text)), fm.height()};
}

Size Canvas::textExtent(const std::string& text) const { return MeasureText(font_, text); }

void Canvas::textOut(int x, int y, const std::string& text) {
  if (target_.empty() || text.empty()) return;
  const QFont qf = ToQFont(font_);
  const QFontMetrics fm(qf);
  const QString s = toQString(text);
  // y is the top of the text, the baseline lies at y + ascent, and the opaque background covers
  // advance x line height.
  if (opaqueText_) fillClipped(Rect::fromSize(x, y, fm.horizontalAdvance(s), fm.height()), brushColor_);
  QPainter p(&target_.image());
  beginPainter(p);
  p.setFont(qf);
  p.setPen(toQColor(font_.color));
  p.drawText(x, y + fm.ascent(), s);
}

void Canvas::textRect(const Rect& r, int x, int y, const std::string& text) {
  if (target_.empty() || text.empty() || IsNullRect(r)) return;
  const QFont qf = ToQFont(font_);
  const QFontMetrics fm(qf);
  if (opaqueText_) fillClipped(r, brushColor_);
  QPainter p(&target_.image());
  beginPainter(p);
  // Text is cut to r, intersected with the canvas clip when one is set.
  p.setClipRect(toQRect(r), clipped_ ? Qt::IntersectClip : Qt::ReplaceClip);
  p.setFont(qf);
  p.setPen(toQColor(font_.color));
  p.drawText(x, y + fm.ascent(), toQString(text));
}

int Canvas::drawText(const std::string& text, Rect& r, unsigned flags) {
  const QFont qf = ToQFont(font_);
  const QFontMetrics fm(qf);
  QString s = toQString(text);
  int qflags = 0;
  // Centre wins over right, and vertical centre over bottom; the mnemonic prefix is shown unless
  // kTextNoPrefix is set.
  qflags |= (flags & kTextCenter) ? Qt::AlignHCenter : (flags & kTextRight) ? Qt::AlignRight : Qt::AlignLeft;
  qflags |= (flags & kTextVCenter) ? Qt::AlignVCenter : (flags & kTextBottom) ? Qt::AlignBottom : Qt::AlignTop;
  if (flags & kTextWordBreak) qflags |= Qt::TextWordWrap;
  if (flags & kTextSingleLine) qflags |= Qt::TextSingleLine;
  if (!(flags & kTextNoPrefix)) qflags |= Qt::TextShowMnemonic;
  if (flags & kTextEndEllipsis) s = fm.elidedText(s, Qt::ElideRight, std::max(0, r.width()), qflags);
  // Measures without drawing: the alignment is dropped, the width is unlimited (2^20) unless words
  // wrap, only left and top of r stay, and the height is returned.
  if (flags & kTextCalcRect) {
    const int wrapWidth = (flags & kTextWordBreak) ? std::max(1, r.width()) : 1 << 20;
    const QRect b = fm.boundingRect(QRect(r.left, r.top, wrapWidth, 1 << 20),
                                    qflags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter |
                                               Qt::AlignBottom),
                                    s);
    r.right = r.left + b.width();
    r.bottom = r.top + b.height();
    return b.height();
  }
  if (target_.empty()) return 0;
  if (opaqueText_) fillClipped(r, brushColor_);
  QPainter p(&target_.image());
  beginPainter(p);
  if (!(flags & kTextNoClip)) p.setClipRect(toQRect(r), clipped_ ? Qt::IntersectClip : Qt::ReplaceClip);
  p.setFont(qf);
  p.setPen(toQColor(font_.color));
  QRect bounding;
  p.drawText(toQRect(r), qflags, s, &bounding);
  // Gives the height of the text as drawn.
  return bounding.height();
}

void Canvas::textOutRotated90(int x, int y, const std::string& text) {
  if (target_.empty() || text.empty()) return;
  const QFont qf = ToQFont(font_);
  const QFontMetrics fm(qf);
  QPainter p(&target_.image());
  beginPainter(p);
  // Rotating by -90 makes the text run upward from (x, y), its top edge along column x and its
  // lines extending to the right.
  p.translate(x, y);
  p.rotate(-90);
  p.setFont(qf);
  p.setPen(toQColor(font_.color));
  p.drawText(0, fm.ascent(), toQString(text));
}

}  // namespace gfx
