// The frame's menus: the system menu built for the window's state, the
// button menus, and the menu mode with its message filter.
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

// --- menus -----------------------------------------------------------------

void TbsFormFrame::setMenusAlphaBlendValue(int value) {
  menusAlphaBlendValue_ = value;
  menu_->AlphaBlendValue = value;
}

void TbsFormFrame::setSystemMenu(ui::PopupMenu* menu) {
  if (appSystemMenu_ != nullptr) removeFreeNotification(appSystemMenu_);
  appSystemMenu_ = menu;
  if (appSystemMenu_ != nullptr) freeNotification(appSystemMenu_);
}

ui::MenuItem* TbsFormFrame::makeSystemMenuItem(const SystemMenuEntry& entry) {
  auto* item = new ui::MenuItem();
  item->setName(entry.name);
  item->setCaption(entry.caption);
  item->setShortCut(ui::TextToShortCut(entry.shortCut));
  if (entry.action != SystemMenuAction::None) {
    const SystemMenuAction action = entry.action;
    item->onClick = [this, action](ui::MenuItem&) { RunSystemMenuAction(action); };
  }
  return item;
}

void TbsFormFrame::rebuildSystemMenu() {
  if (appSystemMenu_ != nullptr) {
    if (UseDefaultSysMenu) mergeApplicationSystemMenu(appSystemMenu_->items());
    return;
  }
  ui::MenuItem& root = systemMenu_.items();
  root.clear();
  for (const SystemMenuEntry& entry : BuildSystemMenu()) root.add(makeSystemMenuItem(entry));
}

void TbsFormFrame::mergeApplicationSystemMenu(ui::MenuItem& root) {
  // The frame's items of an earlier showing (or items the application
  // named like them) go; the state may have changed since.
  for (ui::MenuItem* item : std::vector<ui::MenuItem*>(root.items())) {
    if (IsFrameMenuItemName(item->name())) delete item;
  }
  std::vector<ui::MenuItem*> own = root.items();
  std::vector<SystemMenuEntry> ownEntries;
  for (ui::MenuItem* item : own) {
    ownEntries.push_back(
        {item->name(), item->caption(), item->shortCutText(), SystemMenuAction::None});
    root.remove(item);
  }
  // The merged list holds the application's items in their order, as
  // entries without an action, between the frame's items.
  std::size_t next = 0;
  for (const SystemMenuEntry& entry :
       MergeSystemMenu(std::move(ownEntries), borderIcons_, flags_, resourceLookup())) {
    if (entry.action == SystemMenuAction::None && next < own.size()) {
      root.add(own[next++]);
    } else {
      root.add(makeSystemMenuItem(entry));
    }
  }
  while (next < own.size()) root.add(own[next++]);
}

ui::MenuItem& TbsFormFrame::systemMenuItems() {
  return appSystemMenu_ != nullptr ? appSystemMenu_->items() : systemMenu_.items();
}

void TbsFormFrame::ShowSystemMenu(const gfx::Rect& anchor) {
  if (menuOpen()) menu_->CloseAllMenus();
  rebuildSystemMenu();
  // A fading menu processes pending events, which may free the window.
  const std::weak_ptr<bool> token = alive_;
  EnterMenuMode();
  if (!Alive(token)) return;
  menu_->ShowMenu(nullptr, MenusSkin(), false, systemMenuItems(), anchor, 0);
  if (!Alive(token)) return;
  if (!menu_->Visible()) LeaveMenuMode();
}

void TbsFormFrame::EnterMenuMode() {
  stopWatchingPresses();
  if (menuFilter_ == 0) {
    menuFilter_ = ui::Application::instance().installMessageFilter(
        [this](ui::QueuedMessage& msg, bool& handled) { menuModeFilter(msg, handled); });
  }
  if (!skinMenuOpen_) {
    skinMenuOpen_ = true;
    if (OnSkinMenuOpen) OnSkinMenuOpen(*this);
  }
}

void TbsFormFrame::LeaveMenuMode() {
  const bool wasOpen = skinMenuOpen_;
  skinMenuOpen_ = false;
  for (auto& o : objects_) {
    if (auto* b = dynamic_cast<TbsSkinButtonObject*>(o.get()); b && b->hasMenu() && b->Down) {
      b->SetDown(false);
      break;
    }
  }
  if (menuFilter_ != 0) ui::Application::instance().removeMessageFilter(menuFilter_);
  menuFilter_ = 0;
  if (wasOpen && OnSkinMenuClose) OnSkinMenuClose(*this);
}

void TbsFormFrame::menuModeFilter(ui::QueuedMessage& msg, bool& handled) {
  const unsigned id = msg.message.id;
  if (id == ui::WM_KEYDOWN) {
    handled = true;
    const std::weak_ptr<bool> alive = alive_;
    menu_->KeyDown(static_cast<int>(msg.message.wparam));
    if (alive.expired() || !*alive.lock()) return;
    if (menuFilter_ != 0 && !menu_->Visible()) LeaveMenuMode();
    return;
  }
  if (id == ui::WM_MOUSEWHEEL) {
    handled = true;
    return;
  }
  closeMenusOnPress(msg);
}

void TbsFormFrame::closeMenusOnPress(const ui::QueuedMessage& msg) {
  // A press anywhere but on an open level (another window, a control of
  // this one) ends the menu; the press itself goes on.
  if (IsButtonPress(msg.message.id) && menuOpen()) {
    const auto* level =
        dynamic_cast<const TbsSkinPopupWindow*>(ui::Control::fromWidget(msg.window));
    if (level == nullptr || menu_->levelOf(*level) < 0) menu_->CloseAllMenus();
  }
}

void TbsFormFrame::watchPressesAfterMenuKey() {
  if (pressFilter_ != 0 || !menuOpen()) return;
  // Closing the levels may free the window: nothing of the frame is
  // touched once its token says it is gone.
  const std::weak_ptr<bool> token = alive_;
  pressFilter_ = ui::Application::instance().installMessageFilter(
      [this, token](ui::QueuedMessage& msg, bool&) {
        if (!Alive(token)) return;
        if (menuOpen()) closeMenusOnPress(msg);
        if (Alive(token) && !menuOpen()) stopWatchingPresses();
      });
}

void TbsFormFrame::stopWatchingPresses() {
  if (pressFilter_ != 0) ui::Application::instance().removeMessageFilter(pressFilter_);
  pressFilter_ = 0;
}

void TbsFormFrame::runCommand(StdCommand command, TbsActiveSkinObject& object) {
  switch (command) {
    case StdCommand::Close:
      form_->close();
      break;
    case StdCommand::Maximize:
      SetFrameState(flags_.state == FrameWindowState::Maximized ? FrameWindowState::Normal
                                                                : FrameWindowState::Maximized);
      break;
    case StdCommand::Minimize:
      if (AlwaysMinimizeToTray) {
        SendToTray();
      } else {
        SetFrameState(flags_.state == FrameWindowState::Minimized ? FrameWindowState::Normal
                                                                  : FrameWindowState::Minimized);
      }
      break;
    case StdCommand::RollUp:
      SetRollUp(!flags_.rolledUp);
      break;
    case StdCommand::MinimizeToTray:
      SendToTray();
      break;
    case StdCommand::SysMenu:
      // A button opens it on the press; an animated object below itself.
      if (dynamic_cast<TbsSkinButtonObject*>(&object) == nullptr) {
        const gfx::Rect& r = object.ObjectRect;
        ShowSystemMenu({form_->left() + r.left, form_->top() + r.top, form_->left() + r.right,
                        form_->top() + r.bottom});
      }
      break;
    case StdCommand::Default:
      // Custom objects carry no menu here.
      break;
  }
}

}  // namespace skin
