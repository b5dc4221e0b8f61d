// The frame's geometry: placing the frame and its objects for the window's
// size, the window region, the size limits and hit testing.
#include "skin/frame/form_frame.h"

#include <algorithm>
#include <typeinfo>

#include "skin/frame/caption_layout.h"
#include "skin/frame/default_frame_metrics.h"
#include "skin/frame/form_frame_internal.h"
#include "skin/frame/frame_hit_test.h"
#include "skin/frame/frame_limits.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/window_states.h"
#include "skin/popup/menu_messages.h"
#include "skin/popup/popup_window.h"
#include "ui/application.h"
#include "ui/monitor.h"
#include "ui/window_opacity.h"

namespace skin {

// --- geometry --------------------------------------------------------------

void TbsFormFrame::updateGeometry(int width, int height) {
  // The non-client size query and the size message both ask for the same
  // size; the placed values, layout and region are made once per size.
  if (geometryValid_ && placed_.composedWidth == width && placed_.composedHeight == height &&
      geometryStyle_ == form_->borderStyle()) {
    return;
  }
  // The border style is recorded with the size, so a change of style alone makes the next call
  // place everything again even when the size is the same.
  geometryValid_ = true;
  geometryStyle_ = form_->borderStyle();
  if (hasSkin_) {
    // The skin's stored corner points, mask area and client area are stretched from the picture's
    // size to the window's size, and placed_ keeps the results.
    placed_ = PlaceFrameGeometry(info(), pictureSize(), width, height);
  } else {
    // Without a skin only the window's size is kept, and every other placed field is left empty.
    placed_ = PlacedFrameGeometry{};
    placed_.composedWidth = width;
    placed_.composedHeight = height;
  }
  // Objects are laid out from placed_ and the region is cut from placed_.maskArea, so both must
  // come after the placement above.
  layoutObjects();
  UpdateFrameRegion();
}

void TbsFormFrame::layoutObjects() {
  if (hasSkin_) {
    LayoutCaptionButtons(objects_, info(), pictureSize(), placed_, iconButtonSize());
  } else if (auto area = LayoutDefaultButtons(objects_, placed_.composedWidth, form_->toolWindow(),
                                              iconButtonSize())) {
    defaultCaptionArea_ = *area;
  }
}

void TbsFormFrame::UpdateFrameRegion() {
  // The region and strips are cleared here, so hit testing gets no strips and tests the plain
  // rectangle.
  if (borderless() || !hasSkin_ || skinData_->MaskPicture().empty()) {
    if (form_->hasRegion()) form_->clearRegion();
    maskStrips_ = {};
    hasMaskStrips_ = false;
    return;
  }
  const int w = placed_.composedWidth;
  const int h = placed_.composedHeight;
  // Below the minimum frame size the earlier region and strips are left as they were.
  if (w < MinFrameWidth() || h < MinFrameHeight()) return;
  const SkinFormInfo& f = info();
  const SkinImageGeometry stored{f.leftTopPoint, f.rightTopPoint, f.leftBottomPoint,
                                 f.rightBottomPoint, f.maskRectArea};
  const SkinImageGeometry placed{placed_.leftTop, placed_.rightTop, placed_.leftBottom,
                                 placed_.rightBottom, placed_.maskArea};
  // The mask picture is cut into top, bottom, left and right strips, each stretched from the
  // stored points to the placed ones for width w.
  ComposeMaskStrips(stored, placed, skinData_->MaskPicture(), maskStrips_, w);
  hasMaskStrips_ = true;
  const gfx::Rect& a = placed_.maskArea;
  // The region starts as the inner mask rectangle and grows by the black pixels of each strip.
  gfx::Region region = gfx::IsNullRect(a) ? gfx::Region() : gfx::Region(a);
  bool keepsFrame = false;
  const auto add = [&](const gfx::Bitmap& strip, int dx, int dy) {
    if (strip.empty()) return;
    if (auto data = MaskToRects(strip, dx, dy); data && !data->rects.empty()) {
      keepsFrame = true;
      region = region.united(RegionFromData(*data));
    }
  };
  // The strips are put back at their placed offsets. With a = {10,30,190,170}, the bottom strip
  // starts at y 170, the left strip at (0,30) and the right strip at (190,30).
  add(maskStrips_.top, 0, 0);
  add(maskStrips_.bottom, 0, a.bottom);
  add(maskStrips_.left, 0, a.top);
  add(maskStrips_.right, a.right, a.top);
  // The window never reaches past its own rectangle.
  region = region.intersected(gfx::Region(gfx::Rect{0, 0, w, h}));
  if (!keepsFrame || region.empty()) {
    // A mask without a black pixel in its borders (all white, say) would
    // cut the whole frame away, caption and buttons with it, or leave no
    // pixel at all: such a mask counts as none, as an empty one does.
    if (form_->hasRegion()) form_->clearRegion();
    maskStrips_ = {};
    hasMaskStrips_ = false;
    return;
  }
  form_->setRegion(region);
}

// The width goes one pixel off and back, so the window takes two real size changes and ends at its
// own width. With w = 200 and a minimum of 150 it goes to 199, then back to 200. With w = 150 it
// goes to 151 instead, since 149 is under the minimum.
void TbsFormFrame::nudgeWidth() {
  const int w = form_->width();
  if (w - 1 < MinFrameWidth()) {
    form_->setWidth(w + 1);
  } else {
    form_->setWidth(w - 1);
  }
  form_->setWidth(w);
}

// --- size limits -----------------------------------------------------------

namespace {
// Everything the limit functions need is gathered here. The picture and client rect are only
// filled in with a skin. With MaximizeOnFullScreen the whole monitor is used, and otherwise the
// monitor's work area.
FrameLimitsInput LimitsInput(const TbsFormFrame& f, bool hasSkin, const TbsSkinData* skin, int minW,
                             int minH, int maxW, int maxH, bool fullScreen) {
  FrameLimitsInput in;
  in.hasSkin = hasSkin;
  if (hasSkin) {
    in.picture = {skin->Picture().width(), skin->Picture().height()};
    in.clientRect = skin->FormInfo().clientRect;
  }
  in.defaultCaptionHeight = DefaultCaptionHeight(f.form().toolWindow());
  in.minWidth = minW;
  in.minHeight = minH;
  in.maxWidth = maxW;
  in.maxHeight = maxH;
  in.minimized = f.FrameState() == FrameWindowState::Minimized;
  in.rolledUp = f.RolledUp();
  in.monitorArea = fullScreen ? ui::MonitorRect(f.form()) : ui::MonitorWorkArea(f.form());
  return in;
}
}  // namespace

// Each of the four limits builds a fresh input on every call, so each answer follows the current
// state, skin and monitor.
int TbsFormFrame::MinFrameWidth() const {
  return skin::MinFrameWidth(LimitsInput(*this, hasSkin_, skinData_, MinWidth, MinHeight, MaxWidth,
                                         MaxHeight, MaximizeOnFullScreen));
}
int TbsFormFrame::MinFrameHeight() const {
  return skin::MinFrameHeight(LimitsInput(*this, hasSkin_, skinData_, MinWidth, MinHeight, MaxWidth,
                                          MaxHeight, MaximizeOnFullScreen));
}
int TbsFormFrame::MaxFrameWidth() const {
  return skin::MaxFrameWidth(LimitsInput(*this, hasSkin_, skinData_, MinWidth, MinHeight, MaxWidth,
                                         MaxHeight, MaximizeOnFullScreen));
}
int TbsFormFrame::MaxFrameHeight() const {
  return skin::MaxFrameHeight(LimitsInput(*this, hasSkin_, skinData_, MinWidth, MinHeight, MaxWidth,
                                          MaxHeight, MaximizeOnFullScreen));
}

// --- hit testing -----------------------------------------------------------

int TbsFormFrame::hitTest(gfx::Point p) {
  // The hit test works on a snapshot of the window's state, and never reads the form directly.
  FrameHitState s;
  s.width = form_->width();
  s.height = form_->height();
  s.sizeable = form_->sizeable();
  s.maximized = flags_.state == FrameWindowState::Maximized;
  s.minimized = flags_.state == FrameWindowState::Minimized;
  s.rolledUp = flags_.rolledUp;
  s.hotObject = tracker_.HotObject != -1;
  s.inSizeMove = inSizeMove_;
  // If the window was resized without the geometry catching up, it is placed again, so the hit
  // test never uses positions made for another size.
  if (placed_.composedWidth != s.width || placed_.composedHeight != s.height) {
    updateGeometry(s.width, s.height);
  }
  if (!hasSkin_) {
    return HitTestDefault(p, defaultCaptionArea_, DefaultCaptionHeight(form_->toolWindow()), s);
  }
  // Only visible caption objects count as caption rectangles for the skinned hit test.
  std::vector<gfx::Rect> captions;
  for (const auto& o : objects_) {
    if (o->Visible && dynamic_cast<const TbsSkinCaptionObject*>(o.get()) != nullptr) {
      captions.push_back(o->ObjectRect);
    }
  }
  return HitTestSkinned(p, placed_, info().borderWidth, s, captions,
                        hasMaskStrips_ ? &maskStrips_ : nullptr);
}

gfx::Point TbsFormFrame::toWindow(ui::MessageParam screenPoint) const {
  const gfx::Point p = ui::UnpackPoint(screenPoint);
  // A screen point becomes window-relative. For example, (300,120) on a form whose top-left corner
  // is at (250,100) gives (50,20).
  return {p.x - form_->left(), p.y - form_->top()};
}

}  // namespace skin
