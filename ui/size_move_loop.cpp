// The framework's move/size loop.
#include "ui/size_move_loop.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/form.h"
#include "ui/graphics/qt_convert.h"

namespace ui {

namespace {

// The monitors when their ratios differ; none when one ratio serves all
// (screen coordinates then run on evenly across them).
std::vector<SizeMoveLoop::Monitor> MixedMonitors() {
  std::vector<SizeMoveLoop::Monitor> monitors;
  bool mixed = false;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors.push_back({gfx::fromQRect(screen->geometry()), screen->devicePixelRatio()});
    mixed = mixed || monitors.back().ratio != monitors.front().ratio;
  }
  if (!mixed) monitors.clear();
  return monitors;
}

}  // namespace

std::optional<gfx::Point> SizeMoveLoop::movedOrigin(gfx::Point p, gfx::Point grab, gfx::Size size,
                                                    gfx::Point current,
                                                    const std::vector<Monitor>& monitors) {
  const auto under = std::find_if(monitors.begin(), monitors.end(), [&](const Monitor& m) {
    return gfx::PtInRect(m.rect, p) && m.ratio > 0;
  });
  if (under == monitors.end()) return std::nullopt;
  // The pointer in device pixels: each monitor's device pixels start at its
  // top left corner.
  const double px = under->rect.left + (p.x - under->rect.left) * under->ratio;
  const double py = under->rect.top + (p.y - under->rect.top) * under->ratio;
  // The window's corner on monitor m, in screen coordinates, with the
  // grabbed point under the pointer in device pixels.
  const auto place = [&](const Monitor& m) {
    const double left = px - grab.x * m.ratio;
    const double top = py - grab.y * m.ratio;
    return gfx::Point{static_cast<int>(std::lround(m.rect.left + (left - m.rect.left) / m.ratio)),
                      static_cast<int>(std::lround(m.rect.top + (top - m.rect.top) / m.ratio))};
  };
  // The window system shows a window on the monitor that holds its middle.
  const auto middle = [&](gfx::Point at) {
    return gfx::Point{at.x + (size.width - 1) / 2, at.y + (size.height - 1) / 2};
  };
  const auto holds = [&](const Monitor& m, gfx::Point at) {
    return m.ratio > 0 && gfx::PtInRect(m.rect, middle(at));
  };
  if (const gfx::Point at = place(*under); holds(*under, at)) return at;
  for (const Monitor& m : monitors) {
    if (&m == &*under) continue;
    if (const gfx::Point at = place(m); holds(m, at)) return at;
  }
  // Near the edge where the window's middle lies on one monitor at the
  // other's ratio and the other way round, the window stays on the monitor
  // that shows it now, at its ratio, its middle held at that monitor's edge
  // until the pointer has gone far enough to take it across.
  const auto now = std::find_if(monitors.begin(), monitors.end(),
                                [&](const Monitor& m) { return holds(m, current); });
  if (now == monitors.end()) return std::nullopt;
  const gfx::Point at = place(*now);
  const bool elsewhere = std::any_of(monitors.begin(), monitors.end(),
                                     [&](const Monitor& m) { return &m != &*now && holds(m, at); });
  if (!elsewhere) return std::nullopt;
  const gfx::Point c = middle(at);
  const int cx = std::clamp(c.x, now->rect.left, now->rect.right - 1);
  const int cy = std::clamp(c.y, now->rect.top, now->rect.bottom - 1);
  return gfx::Point{at.x + cx - c.x, at.y + cy - c.y};
}

int SizeMoveLoop::sizingEdge(int code) {
  switch (code) {
    case HTLEFT:
      return WMSZ_LEFT;
    case HTRIGHT:
      return WMSZ_RIGHT;
    case HTTOP:
      return WMSZ_TOP;
    case HTTOPLEFT:
      return WMSZ_TOPLEFT;
    case HTTOPRIGHT:
      return WMSZ_TOPRIGHT;
    case HTBOTTOM:
      return WMSZ_BOTTOM;
    case HTBOTTOMLEFT:
      return WMSZ_BOTTOMLEFT;
    case HTBOTTOMRIGHT:
      return WMSZ_BOTTOMRIGHT;
    default:
      return 0;
  }
}

gfx::Rect SizeMoveLoop::proposedRect(const gfx::Rect& start, int code, int dx, int dy,
                                     const MinMaxInfo& limits) {
  if (code == HTCAPTION) return gfx::OffsetRect(start, dx, dy);
  gfx::Rect r = start;
  const bool left = code == HTLEFT || code == HTTOPLEFT || code == HTBOTTOMLEFT;
  const bool right = code == HTRIGHT || code == HTTOPRIGHT || code == HTBOTTOMRIGHT;
  const bool top = code == HTTOP || code == HTTOPLEFT || code == HTTOPRIGHT;
  const bool bottom = code == HTBOTTOM || code == HTBOTTOMLEFT || code == HTBOTTOMRIGHT;
  if (left) r.left += dx;
  if (right) r.right += dx;
  if (top) r.top += dy;
  if (bottom) r.bottom += dy;
  const int minW = std::max(0, limits.minTrackSize.x);
  const int minH = std::max(0, limits.minTrackSize.y);
  const int maxW = std::max(minW, limits.maxTrackSize.x);
  const int maxH = std::max(minH, limits.maxTrackSize.y);
  const int w = std::clamp(r.width(), minW, maxW);
  const int h = std::clamp(r.height(), minH, maxH);
  // The dragged edge gives way; the opposite edge stays where it was.
  if (left)
    r.left = r.right - w;
  else
    r.right = r.left + w;
  if (top)
    r.top = r.bottom - h;
  else
    r.bottom = r.top + h;
  return r;
}

bool SizeMoveLoop::start(int code, gfx::Point p) {
  if (active_) return false;
  if (code != HTCAPTION && !IsSizingHitCode(code)) return false;
  // A maximized or minimized window neither moves nor sizes.
  if (form_.windowState() != WindowState::wsNormal) return false;
  if (IsSizingHitCode(code) && !form_.sizeable()) return false;
  active_ = true;
  code_ = code;
  startPoint_ = p;
  startRect_ = form_.boundsRect();
  form_.perform(WM_ENTERSIZEMOVE);
  form_.fillMinMaxInfo(limits_);
  form_.perform(WM_GETMINMAXINFO, 0, ToParam(&limits_));
  return true;
}

void SizeMoveLoop::track(gfx::Point p) {
  if (!active_) return;
  gfx::Rect r = proposedRect(startRect_, code_, p.x - startPoint_.x, p.y - startPoint_.y, limits_);
  if (code_ == HTCAPTION) {
    // Across monitors of different ratios the pointer's screen coordinates
    // jump where the monitors meet: the window is placed by device pixels
    // instead, its grabbed point kept under the pointer.
    const gfx::Point grab{startPoint_.x - startRect_.left, startPoint_.y - startRect_.top};
    if (const auto monitors = MixedMonitors(); !monitors.empty()) {
      if (const auto at =
              movedOrigin(p, grab, startRect_.size(), form_.boundsRect().topLeft(), monitors))
        r = gfx::OffsetRect(startRect_, at->x - startRect_.left, at->y - startRect_.top);
    }
    form_.perform(WM_MOVING, 0, ToParam(&r));
    // Moving keeps the size, whatever the procedure did to the rectangle.
    form_.setBounds(r.left, r.top, startRect_.width(), startRect_.height());
  } else {
    form_.perform(WM_SIZING, sizingEdge(code_), ToParam(&r));
    form_.setBounds(r.left, r.top, r.width(), r.height());
  }
}

void SizeMoveLoop::finish() {
  if (!active_) return;
  active_ = false;
  form_.perform(WM_EXITSIZEMOVE);
}

}  // namespace ui
