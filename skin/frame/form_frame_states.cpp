// The window states the frame commands: minimize, maximize, restore and
// roll-up, the system menu's actions, the notification area, and the
// fade-in of the window's opacity.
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

using namespace frame_internal;

// --- window states ---------------------------------------------------------

void TbsFormFrame::SetFrameState(FrameWindowState state) {
  // Asking for the current state does nothing, so the saved bounds are not captured twice.
  if (state == flags_.state) return;
  const bool isMain = ui::Application::instance().mainForm() == form_;
  // Minimizing the main form minimizes the whole application instead, and flags_.state stays
  // unchanged.
  if (state == FrameWindowState::Minimized && isMain) {
    ui::Application::instance().minimize();
    return;
  }
  flags_.state = state;
  switch (state) {
    case FrameWindowState::Minimized: {
      form_->setMaximizedHint(false);  // a caption-only window is not maximised
      // Bounds are saved only when none are held, so going from Maximized to Minimized keeps the
      // bounds from before maximizing.
      if (gfx::IsNullRect(savedBounds_)) savedBounds_ = form_->boundsRect();
      // This collects the top-left corner of each other visible, non-main form whose frame is
      // minimized, so that FindMinimizedSlot can place this window apart from them.
      std::vector<gfx::Point> taken;
      for (ui::Form* other : ui::Application::instance().forms()) {
        if (other == form_ || other == ui::Application::instance().mainForm() || !other->visible())
          continue;
        for (ui::Component* c : other->components()) {
          auto* f = dynamic_cast<TbsFormFrame*>(c);
          if (f != nullptr && f->FrameState() == FrameWindowState::Minimized) {
            taken.push_back(other->boundsRect().topLeft());
          }
        }
      }
      // A minimized window is shrunk to the minimum frame size, which leaves only its caption.
      const int w = MinFrameWidth();
      const int h = MinFrameHeight();
      const gfx::Point slot = FindMinimizedSlot(ui::MonitorWorkArea(*form_), w, h, taken);
      form_->setBounds(slot.x, slot.y, w, h);
      break;
    }
    case FrameWindowState::Maximized: {
      // The same rule applies here: bounds from before an earlier minimize survive a later
      // maximize.
      if (gfx::IsNullRect(savedBounds_)) savedBounds_ = form_->boundsRect();
      const gfx::Size screen = ui::PrimaryScreenSize();
      // The target is derived from this form's monitor rect and work area, the primary screen rect
      // and the MaximizeOnFullScreen option.
      form_->setBoundsRect(MaximizeTarget(ui::MonitorRect(*form_), ui::MonitorWorkArea(*form_),
                                          {0, 0, screen.width, screen.height},
                                          MaximizeOnFullScreen));
      form_->setMaximizedHint(true);
      break;
    }
    case FrameWindowState::Normal: {
      flags_.rolledUpWhileMaximized = false;
      // The window manager hears first, so that its own restoring comes
      // before the saved bounds and does not undo them.
      form_->setMaximizedHint(false);
      // nudgeWidth is called only when the restore leaves the size unchanged, for example when no
      // bounds were saved or the saved ones match the current size.
      const gfx::Size before = form_->boundsRect().size();
      if (!gfx::IsNullRect(savedBounds_)) form_->setBoundsRect(savedBounds_);
      form_->setTimer(kHoverTimer, kHoverInterval);
      if (form_->boundsRect().size() == before) nudgeWidth();
      // Clearing the saved bounds makes the next minimize or maximize capture fresh ones.
      savedBounds_ = {};
      break;
    }
  }
  // Every branch reaches this repaint; only the two early returns above skip it.
  form_->invalidateFrame();
}

void TbsFormFrame::SetRollUp(bool value) {
  if (!RollUpAllowed(borderIcons_, flags_)) return;
  if (value == flags_.rolledUp) return;
  // A roll-up done while maximized is recorded, so the system menu's Restore unrolls the window
  // instead of leaving the maximized state.
  if (flags_.state == FrameWindowState::Maximized) flags_.rolledUpWhileMaximized = value;
  flags_.rolledUp = value;
  if (value) {
    // The full height is saved before rolling up to the minimum frame height, and unrolling
    // restores exactly that height.
    savedHeight_ = form_->height();
    form_->setHeight(MinFrameHeight());
  } else {
    form_->setHeight(savedHeight_);
  }
  // The callback runs after the height has changed and before the repaint is requested.
  if (OnChangeRollUpState) OnChangeRollUpState(*this);
  form_->invalidateFrame();
}

ResourceLookup TbsFormFrame::resourceLookup() const {
  if (skinData_ != nullptr) {
    if (const TbsResourceStrData* table = skinData_->ResourceStrData()) {
      // The lookup captures the table pointer, not a copy of the table; without a skin or a table
      // it is an empty function.
      return [table](std::string_view key) { return table->GetResStr(key); };
    }
  }
  return {};
}

std::vector<SystemMenuEntry> TbsFormFrame::BuildSystemMenu() const {
  return DefaultSystemMenu(borderIcons_, flags_, resourceLookup());
}

void TbsFormFrame::RunSystemMenuAction(SystemMenuAction action) {
  switch (action) {
    case SystemMenuAction::Minimize:
      if (AlwaysMinimizeToTray) {
        SendToTray();
      } else {
        SetFrameState(FrameWindowState::Minimized);
      }
      break;
    case SystemMenuAction::Maximize:
      SetFrameState(FrameWindowState::Maximized);
      break;
    case SystemMenuAction::Restore:
      // Restore unrolls first when the window is rolled up while maximized or rolled up in the
      // normal state. For example, a maximized, rolled-up window is unrolled and stays maximized.
      // Otherwise, including a minimized window, the state goes back to Normal.
      if (flags_.rolledUpWhileMaximized ||
          (flags_.rolledUp && flags_.state == FrameWindowState::Normal)) {
        SetRollUp(false);
      } else {
        SetFrameState(FrameWindowState::Normal);
      }
      break;
    case SystemMenuAction::RollUp:
      SetRollUp(true);
      break;
    case SystemMenuAction::Close:
      form_->close();
      break;
    case SystemMenuAction::MinimizeToTray:
      SendToTray();
      break;
    case SystemMenuAction::ReturnFromTray:
      ReturnFromTray();
      break;
    case SystemMenuAction::None:
      break;
  }
}

// --- the notification area -------------------------------------------------

void TbsFormFrame::buildTrayMenu() {
  // Each call replaces the previous menu; its handlers capture this frame.
  trayMenu_ = std::make_unique<TbsSkinPopupMenu>();
  trayMenu_->setOwnerWindow(form_);
  for (const SystemMenuEntry& entry : TrayMenu(resourceLookup())) {
    auto* item = new ui::MenuItem();
    item->setName(entry.name);
    item->setCaption(entry.caption);
    item->setShortCut(ui::TextToShortCut(entry.shortCut));
    // Only the return and close entries get click handlers; any other entry gets a caption and a
    // shortcut but no action.
    switch (entry.action) {
      case SystemMenuAction::ReturnFromTray:
        item->onClick = [this](ui::MenuItem&) { ReturnFromTray(); };
        break;
      case SystemMenuAction::Close:
        item->onClick = [this](ui::MenuItem&) { form_->close(); };
        break;
      default:
        break;
    }
    trayMenu_->items().add(item);
  }
}

void TbsFormFrame::releaseTrayIcon() {
  if (trayIcon_ == nullptr) return;
  // The icon keeps nothing of this frame.
  if (trayDblClickOurs_) trayIcon_->OnDblClick = nullptr;
  if (trayIcon_->PopupMenu() == trayMenu_.get()) trayIcon_->setPopupMenu(nullptr);
  removeFreeNotification(trayIcon_);
  trayIcon_ = nullptr;
  trayDblClickOurs_ = false;
}

void TbsFormFrame::setTrayIcon(TbsTrayIcon* icon) {
  if (icon == trayIcon_) return;
  // The old icon is released before the new one is taken, so only one icon ever points back at
  // this frame.
  releaseTrayIcon();
  trayIcon_ = icon;
  if (trayIcon_ == nullptr) return;
  freeNotification(trayIcon_);
  // The icon stays hidden until the window goes to the tray, unless AlwaysShowInTray is set.
  if (!AlwaysShowInTray) trayIcon_->setIconVisible(false);
  trayIcon_->MinimizeToTray = false;
  // The icon's existing popup menu and double-click handler are kept; this frame's own are
  // installed only where none exist.
  if (trayIcon_->PopupMenu() == nullptr) trayIcon_->setPopupMenu(trayMenu_.get());
  if (!trayIcon_->OnDblClick) {
    trayIcon_->OnDblClick = [this](TbsTrayIcon&) { ReturnFromTray(); };
    trayDblClickOurs_ = true;
  }
}

void TbsFormFrame::SendToTray() {
  if (trayIcon_ == nullptr) return;
  // The flag is set before minimizing so that the application's minimize sends the windows to the
  // tray.
  trayIcon_->MinimizeToTray = true;
  ui::Application& app = ui::Application::instance();
  if (app.minimized()) {
    // Already minimized: the application's minimizing will not come again.
    trayIcon_->HideToTray();
  } else {
    app.minimize();  // the tray icon hides the windows and shows itself
  }
  if (OnMinimizeToTray) OnMinimizeToTray(*this);
}

void TbsFormFrame::ReturnFromTray() {
  if (trayIcon_ == nullptr) return;
  // The flag is cleared first, so restoring the application is not treated as another trip to the
  // tray.
  trayIcon_->MinimizeToTray = false;
  trayIcon_->ShowMainWindow();
  ui::Application::instance().restore();
  // The icon is hidden again, unless AlwaysShowInTray keeps it shown.
  if (!AlwaysShowInTray) trayIcon_->setIconVisible(false);
  if (OnRestoreFromTray) OnRestoreFromTray(*this);
}

// --- fade-in ---------------------------------------------------------------

void TbsFormFrame::fadeIn() {
  // Any pending fade timer is stopped before this fade begins.
  form_->killTimer(kFadeTimer);
  if (!alphaBlend_ && !AlphaBlendAnimation) return;
  // With animation but no alpha blend the fade ends fully opaque; otherwise it ends at the set
  // blend value.
  const int target = (AlphaBlendAnimation && !alphaBlend_) ? 255 : alphaBlendValue_;
  if (AlphaBlendAnimation) {
    // The pending events may close and free the window, or this frame.
    const std::weak_ptr<bool> token = alive_;
    ui::Application::instance().processMessages();
    if (!Alive(token)) return;
    // The opacity climbs in equal steps and the last step is capped at the target: with a step of
    // 30 and a target of 100, the values are 30, 60, 90 and 100.
    for (int a = kFadeStep;; a += kFadeStep) {
      form_->setAlpha(std::min(a, target));
      if (a >= target) break;
    }
  } else if (target != 255) {
    form_->setAlpha(target);
  }
  // Fully opaque: no longer a translucent window.
  if (target == 255) form_->setAlpha(255);
}

}  // namespace skin
