// The frame's message table: what it does with each message of its window
// before (or instead of) the window's own procedure, and the pointer over
// the frame (hover, morph and animation ticks, presses and releases).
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

namespace {

bool IsSkinMessage(unsigned id) {
  // These messages go to handleSkinMessage and then to the previous procedure, bypassing the
  // switches below.
  return id == SkinChanging || id == SkinChanged || id == SkinChangedMdi ||
         id == SkinStringsChanged || id == MenuClosed;
}

}  // namespace

using namespace frame_internal;

// --- dispatch --------------------------------------------------------------

void TbsFormFrame::hookMessage(ui::Message& m) {
  using namespace ui;
  // Menus close first, before any other handling of a move, size, activation or press.
  if (ClosesMenus(m.id) && menuOpen()) menu_->CloseAllMenus();
  if (IsSkinMessage(m.id)) {
    handleSkinMessage(m);
    callPrevious(m);
    return;
  }
  // This first switch only hides the hint; every case breaks and falls through to the second
  // switch.
  switch (m.id) {
    // Moves, sizes, activation and presses end an object hint.
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      hideObjectHint();
      break;
    default:
      break;
  }
  switch (m.id) {
    case WM_DESTROY:
      // The hover, morph and animation timers are stopped; the message then still reaches the
      // previous procedure.
      for (int id : {kHoverTimer, kMorphTimer, kAnimationTimer}) form_->killTimer(id);
      break;
    case WM_NCCALCSIZE: {
      auto* r = FromParam<gfx::Rect>(m.lparam);
      // Both returns skip the previous procedure. On a borderless window the rectangle stays
      // untouched, so the whole window is client area.
      if (r == nullptr || borderless()) return;
      // The geometry is placed for the proposed size before the client rect is taken from it.
      updateGeometry(r->width(), r->height());
      if (hasSkin_) {
        *r = SkinnedClientRect(info(), pictureSize(), *r);
      } else {
        // The default frame takes a border on each side and the caption height at the top. With a
        // border of 4, a caption of 20 and a rectangle of {0,0,400,300}, say, the client rect is
        // {4,28,396,296}.
        const int b = DefaultFrameLook::kBorder;
        *r = {r->left + b, r->top + DefaultCaptionHeight(form_->toolWindow()) + b, r->right - b,
              r->bottom - b};
        // In a window smaller than its frame the edges can cross; they are clamped to an empty
        // rectangle, never a negative one.
        if (r->right < r->left) r->right = r->left;
        if (r->bottom < r->top) r->bottom = r->top;
      }
      return;
    }
    case WM_NCHITTEST:
      // A borderless window has no frame: the form answers (all client).
      if (borderless()) break;
      m.result = hitTest(toWindow(m.lparam));
      // The hover timer starts on the first answer over an object, and TrackHover lights that
      // object at once, without waiting for the first tick.
      if (m.result == HTOBJECT && !form_->timerRunning(kHoverTimer)) {
        tracker_.TrackHover(objects_, toWindow(m.lparam), IsFormActive(), *this);
        form_->setTimer(kHoverTimer, kHoverInterval);
      }
      return;
    case WM_NCPAINT:
      if (auto* bmp = FromParam<gfx::Bitmap>(m.lparam)) paintFrame(*bmp);
      return;
    case WM_NCACTIVATE:
      // Answering 1 without the previous procedure keeps the platform from drawing its own frame;
      // the frame is repainted here instead.
      m.result = 1;
      if (!borderless()) form_->invalidateFrame();
      SyncCaptionActive(!borderless());
      return;
    case WM_ACTIVATE:
      // The previous procedure runs first, and then every object's state is reset for the new
      // activation.
      callPrevious(m);
      form_->invalidateFrame();
      ResetObjectStates();
      SyncCaptionActive(true);
      return;
    case WM_SETTEXT:
      callPrevious(m);
      paint_.captionText = form_->caption();
      if (!borderless()) form_->invalidateFrame();
      return;
    case WM_ERASEBKGND:
      if (auto* canvas = FromParam<gfx::Canvas>(m.wparam)) paintClientBackground(*canvas);
      m.result = 1;
      return;
    case WM_SHOWWINDOW:
      // Only a showing (wparam not 0) fades in. The window starts fully transparent, and fadeIn
      // raises it on the first-millisecond timer.
      if (m.wparam != 0 && (alphaBlend_ || AlphaBlendAnimation) && LayeredWindowsAvailable()) {
        form_->setAlpha(0);
        form_->setTimer(kFadeTimer, 1);
      }
      break;
    case WM_TIMER:
      // The frame's own timers are handled here; any other timer id reaches the previous
      // procedure.
      switch (static_cast<int>(m.wparam)) {
        case kFadeTimer:
          fadeIn();
          return;
        case kHoverTimer:
          hoverTick();
          return;
        case kMorphTimer:
          morphTick();
          return;
        case kAnimationTimer:
          animationTick();
          return;
        default:
          break;
      }
      break;
    case WM_SETCURSOR:
      // Outside the client area and the sizing borders, the cursor is asked for as if over the
      // client area, so the form's cursor shows; sizing borders keep their arrows.
      if (UseFormCursorInNCArea && m.wparam != HTCLIENT &&
          !IsSizingHitCode(static_cast<int>(m.wparam))) {
        m.wparam = HTCLIENT;
      }
      break;
    case WM_GETMINMAXINFO:
      if (auto* info = FromParam<MinMaxInfo>(m.lparam)) {
        // The previous procedure fills in its values first, and the frame's limits then overwrite
        // the track sizes.
        callPrevious(m);
        info->minTrackSize = {MinFrameWidth(), MinFrameHeight()};
        info->maxTrackSize = {MaxFrameWidth(), MaxFrameHeight()};
        return;
      }
      break;
    case WM_MOVING:
      if (auto* r = FromParam<gfx::Rect>(m.lparam)) {
        *r = LockMaximizedMove(*r, form_->boundsRect(), flags_.state);
        // A maximized window is kept where it is; otherwise, with Magnetic set, the rectangle
        // snaps to the work area's edges within MagneticSize.
        if (Magnetic && flags_.state != FrameWindowState::Maximized) {
          *r = SnapToWorkArea(*r, MonitorWorkArea(*form_), MagneticSize);
        }
      }
      break;
    case WM_SIZE:
      callPrevious(m);
      updateGeometry(form_->width(), form_->height());
      form_->invalidateFrame();
      // A translucent layered window is repainted whole, not only its frame.
      if (alphaBlend_ && alphaBlendValue_ != 255 && LayeredWindowsAvailable()) form_->invalidate();
      return;
    case WM_ENTERSIZEMOVE:
      ResetObjectStates();
      form_->killTimer(kHoverTimer);
      tracker_.Reset();
      // While inSizeMove_ is set, hover ticks stop and the hit test sees the move or size in
      // progress.
      inSizeMove_ = true;
      break;
    case WM_EXITSIZEMOVE:
      form_->killTimer(kHoverTimer);
      tracker_.Reset();
      inSizeMove_ = false;
      if (hasSkin_) form_->invalidateFrame();
      break;
    case WM_NCMOUSEMOVE:
      callPrevious(m);
      tracker_.Move(objects_, toWindow(m.lparam));
      return;
    case WM_NCLBUTTONDOWN:
      callPrevious(m);
      nonClientPress(m, PointerButton::Left, false);
      return;
    case WM_NCLBUTTONDBLCLK:
      callPrevious(m);
      nonClientPress(m, PointerButton::Left, true);
      return;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      callPrevious(m);
      // A press that started the framework's move or size loop is left to it.
      if (!form_->inSizeMove()) {
        tracker_.Press(objects_, toWindow(m.lparam), PointerButton::Right,
                       static_cast<int>(m.wparam), IsFormActive(), *this);
        if (static_cast<int>(m.wparam) == HTCAPTION) {
          // Clearing the pressed object on the caption means the coming release fires no object.
          tracker_.PressedObject = -1;
          // The system menu opens at the pointer.
          const gfx::Point p = UnpackPoint(m.lparam);
          // Only a single press opens the menu, not a double click.
          if (m.id == WM_NCRBUTTONDOWN) ShowSystemMenu({p.x, p.y, p.x, p.y});
        }
      }
      return;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are masked off before it is compared.
      if ((m.wparam & 0xFFF0) == SC_KEYMENU) {
        // The menu key ends menu mode; the open levels close with the next
        // press or move of the window. The platform's own menu loop never runs.
        if (InMenuMode()) {
          LeaveMenuMode();
          watchPressesAfterMenuKey();
          m.result = 1;
        }
        return;
      }
      break;
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP: {
      callPrevious(m);
      const PointerButton b = m.id == WM_NCLBUTTONUP ? PointerButton::Left : PointerButton::Right;
      releasePressed(toWindow(m.lparam), b);
      return;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      callPrevious(m);
      // A release in the client area matters only when a frame object was pressed; a point that no
      // object holds is passed.
      if (tracker_.PressedObject != -1) {
        const PointerButton b = m.id == WM_LBUTTONUP ? PointerButton::Left : PointerButton::Right;
        releasePressed({-1, -1}, b);
      }
      return;
    default:
      break;
  }
  callPrevious(m);
}

// --- the pointer -----------------------------------------------------------

void TbsFormFrame::hoverTick() {
  // While the form is inactive, ticks do nothing, but the timer keeps running.
  if (!IsFormActive()) return;
  if (inSizeMove_) {
    form_->killTimer(kHoverTimer);
    return;
  }
  if (borderless()) {
    // The whole window is client area: no frame object to hover.
    if (tracker_.HotObject != -1) tracker_.TrackHover(objects_, {-1, -1}, true, *this);
    return;
  }
  const gfx::Point c = ui::CursorPos();
  const gfx::Point p{c.x - form_->left(), c.y - form_->top()};
  // With a skin, the client area comes from the placed geometry; without one, from the form.
  const gfx::Rect client = hasSkin_ ? placed_.clientArea : form_->clientAreaInWindow();
  if (!gfx::PtInRect(client, p)) {
    // Outside the client area the hover follows the pointer. Inside it, a lit object is let go
    // once, and nothing more happens until the pointer leaves.
    tracker_.TrackHover(objects_, p, true, *this);
  } else if (tracker_.HotObject != -1) {
    tracker_.TrackHover(objects_, {-1, -1}, true, *this);
  }
}

void TbsFormFrame::morphTick() {
  bool moved = false;
  for (auto& o : objects_) {
    if (o->morphing && o->NeedsMorphStep()) {
      o->MorphStep();
      redrawObject(*o);
      moved = true;
    }
  }
  // The morph timer stops on the first tick in which no object took a step.
  if (!moved) form_->killTimer(kMorphTimer);
}

void TbsFormFrame::animationTick() {
  bool lit = false;
  for (auto& o : objects_) {
    auto* a = dynamic_cast<TbsSkinAnimateObject*>(o.get());
    if (a == nullptr || !a->Lit) continue;
    lit = true;
    if (a->AnimationTick()) redrawObject(*a);
  }
  // The animation timer stops on the first tick that finds no lit animated object.
  if (!lit) form_->killTimer(kAnimationTimer);
}

void TbsFormFrame::releasePressed(gfx::Point p, PointerButton button) {
  const std::weak_ptr<bool> alive = alive_;
  // The count of ended modal loops is read before the release, so a loop run from the object's
  // command can be seen afterwards.
  const unsigned loopsBefore = ui::Form::modalLoopsEnded();
  // The object's command may close the window or ask a question first.
  tracker_.Release(objects_, p, button, *this);
  // If the command freed the frame, nothing of it may be touched.
  if (alive.expired() || !*alive.lock()) return;
  if (ui::Form::modalLoopsEnded() == loopsBefore) return;
  // A modal loop ran from the release (the exit question of the close
  // button, answered with the keyboard perhaps): whatever it left pressed,
  // lit or captured is let go, so that the next press starts afresh.
  releasePointer();
  tracker_.PressedObject = -1;
  ResetObjectStates();
  if (!borderless()) form_->invalidateFrame();
}

void TbsFormFrame::nonClientPress(const ui::Message& m, PointerButton button, bool doubleClick) {
  // A press that started the framework's move/size loop belongs to it.
  if (form_->inSizeMove()) return;
  const gfx::Point p = toWindow(m.lparam);
  const int code = static_cast<int>(m.wparam);
  tracker_.Press(objects_, p, button, code, IsFormActive(), *this);
  if (!doubleClick || button != PointerButton::Left) return;
  // The hot index is checked against objects_, so a stale or -1 index gives no object.
  if (auto* hot = tracker_.HotObject >= 0 && tracker_.HotObject < static_cast<int>(objects_.size())
                      ? objects_[static_cast<std::size_t>(tracker_.HotObject)].get()
                      : nullptr) {
    hot->DblClick();
  }
  if (code != ui::HTCAPTION) return;
  tracker_.PressedObject = -1;
  // The action is chosen from whether the form is sizeable, its border icons and the frame's state
  // flags.
  switch (CaptionDoubleClickAction(form_->sizeable(), borderIcons_, flags_)) {
    case CaptionDoubleClick::Restore:
      SetFrameState(FrameWindowState::Normal);
      break;
    case CaptionDoubleClick::Maximize:
      SetFrameState(FrameWindowState::Maximized);
      break;
    case CaptionDoubleClick::ToggleRollUp:
      SetRollUp(!flags_.rolledUp);
      break;
  }
}

}  // namespace skin
