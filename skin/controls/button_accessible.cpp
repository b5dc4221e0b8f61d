// The push, speed and menu buttons as assistive technology reads them: a
// push button named by its caption, pressed and checked from the same facts
// its picture is chosen from, with the press action and its access letter;
// a menu button also announces its menu and opens it by its own action.
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_menu_button.h"
#include "skin/controls/skin_speed_button.h"

namespace skin {

namespace {

template <class Button>
class AccessibleButton : public ui::AccessibleControl {
 public:
  explicit AccessibleButton(QWidget* w) : AccessibleControl(w, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return menuButton() ? QAccessible::ButtonMenu : QAccessible::Button;
  }

  QStringList actionNames() const override {
    QStringList names{pressAction()};
    if (menuButton()) names << showMenuAction();
    return names;
  }

  void doAction(const QString& action) override {
    if (!button() || !button()->enabled()) return;
    if (action == pressAction()) {
      DeferAction<Button>(widget(), [](Button& b) { b.click(); });
    } else if (action == showMenuAction() && menuButton()) {
      DeferAction<TbsSkinMenuButton>(widget(), [](TbsSkinMenuButton& b) { b.ShowTrackMenu(); });
    }
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction() || !button()) return {};
    const std::string key = ui::AccessKeyOf(button()->caption());
    return key.empty() ? QStringList{} : QStringList{QString::fromStdString(key)};
  }

 protected:
  std::string accelerator() const override {
    return button() ? ui::AccessKeyOf(button()->caption()) : std::string();
  }

  void addStates(QAccessible::State& s) const override {
    const Button* b = button();
    if (!b) return;
    const ButtonFacts f = b->facts();
    s.focused = s.focused || f.focused;
    s.hotTracked = f.mouseOver;
    if (f.groupIndex != 0) {
      s.checkable = true;
      s.checked = f.down;
      s.pressed = f.mousePressed;
    } else {
      s.pressed = f.down || f.mousePressed;
    }
    if (const auto* push = dynamic_cast<const TbsSkinButton*>(b)) s.defaultButton = push->isDefault();
    if (const auto* menu = menuButton()) {
      s.hasPopup = menu->SkinPopupMenu() != nullptr;
      s.expanded = menu->MenuShown();
      s.expandable = s.hasPopup;
      s.collapsed = s.hasPopup && !menu->MenuShown();
    }
  }

 private:
  Button* button() const { return dynamic_cast<Button*>(control()); }
  TbsSkinMenuButton* menuButton() const { return dynamic_cast<TbsSkinMenuButton*>(control()); }
};

}  // namespace

QAccessibleInterface* TbsSkinButton::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleButton<TbsSkinButton>(w) : nullptr;
}

QAccessibleInterface* TbsSkinSpeedButton::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleButton<TbsSkinSpeedButton>(w) : nullptr;
}

}  // namespace skin
