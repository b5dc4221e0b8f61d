// The menu engine: the level stack, the sub-menu delay, running the chosen
// item, and the notifications of a closing menu.
#include "skin/popup/skin_menu.h"

#include <algorithm>

#include "skin/data/skin_messages.h"
#include "skin/popup/menu_messages.h"
#include "skin/popup/popup_window.h"
#include "ui/application.h"
#include "ui/monitor.h"
#include "ui/window_opacity.h"

namespace skin {

namespace {

// How long the pointer must stay on an item with sub-items before its sub-menu opens by itself.
constexpr int kSubmenuDelay = 500;

// The default pointer source, reading the real cursor and the control under it. setPointerSource
// can replace it.
class PlatformPointer : public MenuPointerSource {
 public:
  gfx::Point cursorPos() const override { return ui::CursorPos(); }
  ui::Control* windowAt(gfx::Point screen) const override {
    return ui::ControlAtScreenPoint(screen);
  }
};

// Hears of one component's destruction for as long as it lives.
class ComponentGuard : public ui::Component {
 public:
  // Registering for free notification makes notification() run when the target is removed. get()
  // then returns null, which tells the caller the component did not survive.
  explicit ComponentGuard(ui::Component* target) : target_(target) {
    if (target_ != nullptr) freeNotification(target_);
  }
  ~ComponentGuard() override {
    if (target_ != nullptr) removeFreeNotification(target_);
  }
  ui::Component* get() const { return target_; }

 protected:
  void notification(ui::Component* c, Operation op) override {
    ui::Component::notification(c, op);
    if (op == Operation::Removing && c == target_) target_ = nullptr;
  }

 private:
  ui::Component* target_;
};

}  // namespace

// A function-local static, so one shared instance serves every engine that has no source of its
// own.
MenuPointerSource& SystemPointerSource() {
  static PlatformPointer pointer;
  return pointer;
}

// Returns the first direct component of window that is a SkinMenuHost. A null window gives null.
SkinMenuHost* FindSkinMenuHost(const ui::Component* window) {
  if (window == nullptr) return nullptr;
  for (ui::Component* c : window->components()) {
    if (auto* host = dynamic_cast<SkinMenuHost*>(c)) return host;
  }
  return nullptr;
}

// --- TbsSkinMenuItem --------------------------------------------------------

TbsSkinMenuItem::TbsSkinMenuItem(TbsSkinPopupWindow& window, ui::MenuItem& menuItem, int index)
    : window_(&window), menuItem_(&menuItem), index_(index) {}

// An item whose menu item was destroyed counts as a divider and is never enabled, so it can no
// longer be run.
bool TbsSkinMenuItem::divider() const { return menuItem_ == nullptr || menuItem_->isLine(); }
bool TbsSkinMenuItem::enabled() const { return menuItem_ != nullptr && menuItem_->enabled(); }
bool TbsSkinMenuItem::hasSubItems() const { return menuItem_ != nullptr && menuItem_->count() > 0; }

// Marks this item selected and clears the open-sub-menu mark of its siblings, redrawing them only.
// Re-entering a keyboard-picked item by pointer only redraws it.
void TbsSkinMenuItem::ItemEnter(bool keyboard) {
  TbsSkinMenu& menu = window_->menu();
  Selected = true;
  for (const auto& other : window_->items()) {
    if (other.get() == this || !other->SubmenuOpen) continue;
    other->SubmenuOpen = false;
    other->RedrawItem();
  }
  if (KeyboardPicked && !keyboard) {
    RedrawItem();
    return;
  }
  if (SubmenuOpen) {
    // Back on the item whose sub-menu shows: only the levels beyond that
    // sub-menu close.
    const int level = menu.levelOf(*window_);
    const int stackSize = static_cast<int>(menu.PopupStack().size());
    // Example: an item on level 0 whose sub-menu shows, with four levels open. 0+2<4, so levels 2
    // and 3 close, level 1 stays, and level 1's items lose their open marks.
    if (level >= 0 && level + 2 < stackSize) {
      menu.CloseFromLevel(level + 2);
      for (const auto& sub : menu.PopupStack()[static_cast<std::size_t>(level + 1)]->items()) {
        if (!sub->SubmenuOpen) continue;
        sub->SubmenuOpen = false;
        sub->RedrawItem();
      }
    }
    return;
  }
  RedrawItem();
  // A non-executing activation: a plain item closes deeper levels, and an item with sub-items
  // starts the sub-menu delay.
  menu.ActivateItem(*window_, *this, false, keyboard);
}

void TbsSkinMenuItem::ItemLeave() {
  Selected = false;
  KeyboardPicked = false;
  // An item whose sub-menu shows keeps its open look, so it is not redrawn as unselected.
  if (!SubmenuOpen) RedrawItem();
  TbsSkinMenu& menu = window_->menu();
  // Leaving the item whose sub-menu is waiting on the delay cancels that opening.
  if (menu.DelayedItem() == this) menu.stopDelayTimer();
}

void TbsSkinMenuItem::ItemClick() {
  KeyboardPicked = false;
  // Clicking an item whose sub-menu already shows does nothing.
  if (!SubmenuOpen && enabled()) window_->menu().ActivateItem(*window_, *this, true, false);
}

void TbsSkinMenuItem::RedrawItem() {
  // With a morphing item look the change is animated by the level's morph timer. Otherwise the
  // item is drawn at once.
  if (window_->hasItemLook() && window_->itemMorphing()) {
    window_->startMorph();
  } else {
    window_->DrawItem(*this);
  }
}

// --- TbsSkinMenu -------------------------------------------------------------

// Closes the open menu when the skin it draws from is about to change: the
// levels hold that skin's pictures and looks.
class TbsSkinMenu::SkinChangeWatch : public ui::MessageHook {
 public:
  explicit SkinChangeWatch(TbsSkinMenu& menu) : menu_(menu) {}

 protected:
  // wparam carries the skin about to change. The menu closes only when that is its own skin and
  // something is open. The message always goes on to the previous hook.
  void hookMessage(ui::Message& m) override {
    if (m.id == static_cast<unsigned>(SkinChanging) && menu_.skinData_ != nullptr &&
        ui::FromParam<TbsSkinData>(m.wparam) == menu_.skinData_ &&
        (menu_.visible_ || !menu_.stack_.empty())) {
      menu_.CloseAllMenus();
    }
    callPrevious(m);
  }

 private:
  TbsSkinMenu& menu_;
};

TbsSkinMenu::TbsSkinMenu(ui::Control& ownerWindow, ui::Component* owner)
    : ui::Component(owner),
      ownerWindow_(&ownerWindow),
      scheduler_(&ui::QtScheduler()),
      pointer_(&SystemPointerSource()),
      skinWatch_(std::make_unique<SkinChangeWatch>(*this)) {
  DefaultMenuItemFont.name = "Arial";
  DefaultMenuItemFont.height = 14;
  ownerWindow.installHook(skinWatch_.get());
}

// Clearing the shared flag first makes every callback holding a weak copy of alive_ see the engine
// as gone.
TbsSkinMenu::~TbsSkinMenu() {
  *alive_ = false;
  stopDelayTimer();
  if (purgeCall_ != 0) ui::QtScheduler().cancel(purgeCall_);
  // The engine may go from inside a level's own input handler (an item that
  // closes the window): the levels are freed once the event loop is back.
  for (auto& w : stack_) w->Retire();
  for (auto* list : {&stack_, &retired_}) {
    for (auto& w : *list) {
      // Each level moves into a shared_ptr held only by an empty zero-delay callback, so it lives
      // as long as the scheduler keeps that callback.
      std::shared_ptr<TbsSkinPopupWindow> level(std::move(w));
      ui::QtScheduler().start(0, [level] {});
    }
  }
  if (skinData_ != nullptr) skinData_->removeRemovalListener(this);
}

void TbsSkinMenu::setDefaultMenuItemHeight(int h) {
  // Zero or negative heights are ignored. For item counts (next method), zero is accepted and only
  // negatives are ignored.
  if (h > 0) defaultMenuItemHeight_ = h;
}

void TbsSkinMenu::setMaxMenuItemsInWindow(int n) {
  if (n >= 0) maxMenuItemsInWindow_ = n;
}

void TbsSkinMenu::setScheduler(ui::Scheduler* scheduler) {
  // The pending delay is cancelled on the scheduler that started it, before that scheduler is
  // replaced.
  stopDelayTimer();
  scheduler_ = scheduler != nullptr ? scheduler : &ui::QtScheduler();
}

void TbsSkinMenu::setPointerSource(MenuPointerSource* pointer) {
  pointer_ = pointer != nullptr ? pointer : &SystemPointerSource();
}

void TbsSkinMenu::componentRemoved(DataComponent& component) {
  if (&component != skinData_) return;
  // The levels draw from the skin that is going away.
  if (visible_ || !stack_.empty()) CloseAllMenus();
  skinData_ = nullptr;
}

void TbsSkinMenu::setSkinData(TbsSkinData* data) {
  if (data == skinData_) return;
  if (skinData_ != nullptr) skinData_->removeRemovalListener(this);
  skinData_ = data;
  if (skinData_ != nullptr) skinData_->addRemovalListener(this);
}

// Forgets removed controls. A destroyed menu item of any open level is unlinked from its item
// first, which makes it inert, and then the whole menu closes.
void TbsSkinMenu::notification(ui::Component* component, Operation operation) {
  ui::Component::notification(component, operation);
  if (operation != Operation::Removing) return;
  if (component == openingControl_) openingControl_ = nullptr;
  if (component == notifiedControl_) notifiedControl_ = nullptr;
  // A menu item destroyed while its level shows: the level cannot stay.
  bool shown = false;
  for (const auto& w : stack_) {
    for (const auto& item : w->items()) {
      if (item->menuItem_ != component) continue;
      item->menuItem_ = nullptr;
      shown = true;
    }
  }
  if (shown) CloseAllMenus();
}

void TbsSkinMenu::setOpeningControl(ui::Control* c) {
  // The watch is kept when the same control also fills the other role, so removing one role does
  // not blind the other.
  if (openingControl_ != nullptr && openingControl_ != notifiedControl_)
    removeFreeNotification(openingControl_);
  openingControl_ = c;
  if (c != nullptr) freeNotification(c);
}

void TbsSkinMenu::setNotifiedControl(ui::Control* c) {
  if (notifiedControl_ != nullptr && notifiedControl_ != openingControl_)
    removeFreeNotification(notifiedControl_);
  notifiedControl_ = c;
  if (c != nullptr) freeNotification(c);
}

void TbsSkinMenu::stopDelayTimer() {
  if (delayTimer_ != 0) scheduler_->cancel(delayTimer_);
  delayTimer_ = 0;
  delayedItem_ = nullptr;
}

// Retired and unknown windows give -1. Callers use this as the test that a level is still open.
int TbsSkinMenu::levelOf(const TbsSkinPopupWindow& window) const {
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    if (stack_[i].get() == &window) return static_cast<int>(i);
  }
  return -1;
}

void TbsSkinMenu::ShowMenu(ui::Control* control, TbsSkinData* skinData, bool up,
                           ui::MenuItem& items, const gfx::Rect& anchor, int startIndex) {
  // firstPopup_ is true only when no sequence is visible. It is read by OpenLevel and the level's
  // Open.
  firstPopup_ = !visible_;
  // The levels of an earlier sequence close first, so that its opening
  // control hears MenuClosed and the new one is kept for this sequence.
  if (!stack_.empty() || visible_) CloseFromLevel(0);
  setOpeningControl(control);
  workArea_ = ui::MonitorWorkArea(*ownerWindow_);
  setSkinData(skinData);
  // Empty items or a startIndex outside 0..count-1 open nothing. For example, startIndex 3 with
  // three items opens nothing.
  if (items.count() > 0 && startIndex >= 0 && startIndex < items.count()) {
    visible_ = true;
    const std::weak_ptr<bool> alive = alive_;
    const bool opened = OpenLevel(anchor, items, up, false, startIndex);
    // OpenLevel may process messages, during which the engine can be destroyed.
    if (alive.expired() || !*alive.lock()) return;
    if (!opened) {
      // Nothing of the menu is visible: the sequence ends before it began.
      visible_ = false;
      setOpeningControl(nullptr);
    }
    firstPopup_ = false;
  }
}

bool TbsSkinMenu::OpenLevel(const gfx::Rect& anchor, ui::MenuItem& items, bool up, bool submenu,
                            int startIndex) {
  const std::weak_ptr<bool> alive = alive_;
  // The first level of a fading menu starts from a settled screen.
  if (ui::LayeredWindowsAvailable() && AlphaBlend && AlphaBlendAnimation && firstPopup_) {
    // Pending messages run here, so anything may happen, including destruction of the engine.
    ui::Application::instance().processMessages();
    if (alive.expired() || !*alive.lock()) return false;
  }
  // Skin data that is present but empty is treated as none, so the level draws in the plain look.
  TbsSkinData* skin = skinData_ != nullptr && !skinData_->Empty() ? skinData_ : nullptr;
  auto window = std::make_unique<TbsSkinPopupWindow>(*this, skin);
  TbsSkinPopupWindow* w = window.get();
  // Every level belongs to the owner's window, so that a modal owner does
  // not block its own menus.
  w->setPopupOwner(ownerWindow_);
  // The level is on the stack before Open so that levelOf finds it while it opens. A failed level
  // is retired rather than deleted on the spot.
  stack_.push_back(std::move(window));
  if (!w->Open(anchor, items, up, submenu, startIndex, firstPopup_)) {
    const int level = levelOf(*w);
    if (level >= 0) {
      retire(std::move(stack_[static_cast<std::size_t>(level)]));
      stack_.erase(stack_.begin() + level);
    }
    return false;
  }
  for (const auto& item : w->items()) {
    // Watching each shown menu item lets notification() close the menu if one is destroyed.
    if (item->menuItem_ != nullptr) freeNotification(item->menuItem_);
  }
  return true;
}

void TbsSkinMenu::retire(std::unique_ptr<TbsSkinPopupWindow> window) {
  window->Retire();
  for (const auto& item : window->items()) {
    // A pending sub-menu delay for an item of this level is cancelled, so the timer never acts on
    // a retired item.
    if (item.get() == delayedItem_) stopDelayTimer();
    if (item->menuItem_ != nullptr) removeFreeNotification(item->menuItem_);
  }
  retired_.push_back(std::move(window));
  // At most one purge call is outstanding. The retired levels are freed together after the event
  // loop returns.
  if (purgeCall_ == 0) {
    const std::weak_ptr<bool> alive = alive_;
    purgeCall_ = ui::QtScheduler().start(0, [this, alive] {
      if (alive.expired() || !*alive.lock()) return;
      purgeCall_ = 0;
      purgeRetired();
    });
  }
}

void TbsSkinMenu::purgeRetired() { retired_.clear(); }

// Levels close from the top down; a negative level is treated as 0. Only closing level 0 ends the
// sequence.
void TbsSkinMenu::CloseFromLevel(int level) {
  level = std::max(level, 0);
  while (static_cast<int>(stack_.size()) > level) {
    std::unique_ptr<TbsSkinPopupWindow> w = std::move(stack_.back());
    stack_.pop_back();
    retire(std::move(w));
  }
  if (level != 0) return;
  visible_ = false;
  stopDelayTimer();
  // Set before the opening control is cleared, so setOpeningControl keeps the free notification on
  // that control. It is then kept for the later MenuItemExecuted.
  setNotifiedControl(openingControl_);
  ui::Control* opening = openingControl_;
  setOpeningControl(nullptr);
  if (opening != nullptr) opening->perform(MenuClosed);
}

void TbsSkinMenu::CloseAllMenus() {
  const std::weak_ptr<bool> alive = alive_;
  CloseFromLevel(0);
  // The opening control's MenuClosed handler may have destroyed the engine. If so, the owner
  // window is not told.
  if (alive.expired() || !*alive.lock()) return;
  stopDelayTimer();
  ownerWindow_->perform(MenuClosed);
}

void TbsSkinMenu::ActivateItem(TbsSkinPopupWindow& window, TbsSkinMenuItem& item, bool execute,
                               bool keyboard) {
  const int level = levelOf(window);
  if (level < 0) return;  // a closed level no longer acts
  const std::weak_ptr<bool> alive = alive_;
  auto gone = [&alive] { return alive.expired() || !*alive.lock(); };
  // A plain item, when hovered, only closes the levels beyond its own. When executed, it closes
  // every level, runs the item if it survived, then tells the sequence's notified control.
  if (!item.hasSubItems()) {
    stopDelayTimer();
    if (!execute) {
      CloseFromLevel(level + 1);
      return;
    }
    // The menu item may go while the menu closes (its menu freed on
    // MenuClosed): only a living one runs.
    ComponentGuard chosen(item.menuItem());
    CloseAllMenus();
    if (gone()) return;
    if (auto* mi = static_cast<ui::MenuItem*>(chosen.get())) {
      mi->click();
      if (gone()) return;
    }
    if (notifiedControl_ != nullptr) {
      ui::Control* notified = notifiedControl_;
      setNotifiedControl(nullptr);
      notified->perform(MenuItemExecuted);
    }
    return;
  }
  if (!execute) {
    // A keyboard move onto an item with sub-items opens nothing. A pointer starts the delay, whose
    // callback runs only if the level is still open.
    if (keyboard) return;
    CloseFromLevel(level + 1);
    stopDelayTimer();
    delayedItem_ = &item;
    TbsSkinPopupWindow* w = &window;
    delayTimer_ = scheduler_->start(kSubmenuDelay, [this, w] {
      delayTimer_ = 0;
      TbsSkinMenuItem* delayed = delayedItem_;
      delayedItem_ = nullptr;
      if (delayed != nullptr && levelOf(*w) >= 0) ActivateItem(*w, *delayed, true, false);
    });
    return;
  }
  ui::MenuItem* parent = item.menuItem();
  // The parent's click may close the menu or free the item, so all three are checked before its
  // sub-menu opens.
  parent->click();
  if (gone() || levelOf(window) < 0 || item.menuItem() == nullptr) return;
  stopDelayTimer();
  // A sub-menu of another item of this level may still show.
  CloseFromLevel(level + 1);
  item.SubmenuOpen = true;
  item.RedrawItem();
  // The item rect is made screen-relative. With the window at (200, 100) and an item at {2, 40,
  // 150, 60}, the anchor is {202, 140, 352, 160}.
  const gfx::Rect r = item.ObjectRect;
  const gfx::Rect anchor{window.left() + r.left, window.top() + r.top, window.left() + r.right,
                         window.top() + r.bottom};
  // If the sub-menu fails to open, the item loses its open look, unless its level has already
  // gone.
  if (!OpenLevel(anchor, *parent, false, true, 0)) {
    if (!gone() && levelOf(window) >= 0) {
      item.SubmenuOpen = false;
      item.RedrawItem();
    }
  }
}

void TbsSkinMenu::KeyDown(int key) {
  TbsSkinPopupWindow* w = deepestLevel();
  // Keys go only to the deepest level, and only while it shows.
  if (w == nullptr || !w->visible()) return;
  w->KeyDown(key);
}

}  // namespace skin
