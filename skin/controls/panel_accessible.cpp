// The containers as assistive technology reads them: panels, group boxes
// and ex-panels are groupings named by their caption, with their rolled
// state as collapsed or expanded and the roll as their toggle action; a
// page control is a page tab list whose pages are its page tabs, named by
// their captions, the active one selected.
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_ex_panel.h"
#include "skin/controls/skin_page_control.h"
#include "skin/controls/skin_panel.h"

namespace skin {

namespace {

class AccessiblePanel : public ui::AccessibleControl {
 public:
  explicit AccessiblePanel(QWidget* w) : AccessibleControl(w, QAccessible::Grouping) {}

  // The toggle is offered only while rollable() holds, so a panel with neither roll-up nor checked
  // mode, or an ex-panel without its roll button, lists no action.
  QStringList actionNames() const override {
    QStringList names;
    if (rollable()) names << toggleAction();
    return names;
  }
  // Ignores any other action name and checks rollable() again. The change goes through DeferAction
  // rather than being made here. A panel in checked mode flips its check even when it is also in
  // roll-up mode; otherwise it flips its rolled-up state.
  void doAction(const QString& action) override {
    if (action != toggleAction() || !rollable()) return;
    DeferAction<ui::Control>(widget(), [](ui::Control& c) {
      if (auto* p = dynamic_cast<TbsSkinPanel*>(&c)) {
        if (p->CheckedMode()) p->setChecked(!p->Checked());
        else p->setRollUpState(!p->RollUpState());
      } else if (auto* x = dynamic_cast<TbsSkinExPanel*>(&c)) {
        x->setRollState(!x->RollState());
      }
    });
  }

 protected:
  // Checked mode and roll-up mode add their states independently, so a panel in both is checkable
  // and expandable. A rolled-up state reads as collapsed, otherwise as expanded.
  void addStates(QAccessible::State& s) const override {
    if (auto* p = dynamic_cast<TbsSkinPanel*>(control())) {
      if (p->CheckedMode()) {
        s.checkable = true;
        s.checked = p->Checked();
      }
      if (p->RollUpMode()) {
        s.expandable = true;
        s.collapsed = p->RollUpState();
        s.expanded = !p->RollUpState();
      }
    } else if (auto* x = dynamic_cast<TbsSkinExPanel*>(control())) {
      if (x->ShowRollButton()) {
        s.expandable = true;
        s.collapsed = x->RollState();
        s.expanded = !x->RollState();
      }
    }
  }

 private:
  // Panels and ex-panels are told apart by dynamic_cast; a control of neither kind is never
  // rollable.
  bool rollable() const {
    if (auto* p = dynamic_cast<TbsSkinPanel*>(control())) return p->RollUpMode() || p->CheckedMode();
    if (auto* x = dynamic_cast<TbsSkinExPanel*>(control())) return x->ShowRollButton();
    return false;
  }
};

class AccessiblePageControl : public ui::AccessibleControl {
 public:
  explicit AccessiblePageControl(QWidget* w) : AccessibleControl(w, QAccessible::PageTabList) {}

 protected:
  // The value is the accessible name of the active page, or empty when there is no page control or
  // no active page.
  std::string value() const override {
    auto* pc = dynamic_cast<TbsSkinPageControl*>(control());
    TbsSkinCustomTabSheet* page = pc ? pc->ActivePage() : nullptr;
    return page ? page->accessibleName() : std::string();
  }
};

class AccessibleTabSheet : public ui::AccessibleControl {
 public:
  explicit AccessibleTabSheet(QWidget* w) : AccessibleControl(w, QAccessible::PageTab) {}

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    // Activation runs through DeferAction. It only happens when the sheet has a page control, its
    // tab is shown and that control is enabled; otherwise the press does nothing.
    DeferAction<TbsSkinCustomTabSheet>(widget(), [](TbsSkinCustomTabSheet& t) {
      if (t.PageControl() && t.TabVisible() && t.PageControl()->enabled()) t.PageControl()->setActivePage(&t);
    });
  }

 protected:
  void addStates(QAccessible::State& s) const override {
    auto* t = dynamic_cast<TbsSkinCustomTabSheet*>(control());
    if (!t) return;
    s.selectable = true;
    // Selected means being the page control's active page, so a sheet without a page control is
    // never selected.
    s.selected = t->PageControl() && t->PageControl()->ActivePage() == t;
    // A hidden page is still a tab the teacher can pick.
    s.invisible = !t->TabVisible();
    // Focus is reported only for the selected tab, and only while its page control holds the
    // focus.
    if (t->PageControl()) s.focused = s.selected && t->PageControl()->focused();
  }
};

}  // namespace

// Each factory answers only for the control's own widget and gives null for any other.
QAccessibleInterface* TbsSkinPanel::createAccessible(QWidget* w) {
  return w == widget() ? new AccessiblePanel(w) : nullptr;
}

QAccessibleInterface* TbsSkinExPanel::createAccessible(QWidget* w) {
  return w == widget() ? new AccessiblePanel(w) : nullptr;
}

QAccessibleInterface* TbsSkinPageControl::createAccessible(QWidget* w) {
  return w == widget() ? new AccessiblePageControl(w) : nullptr;
}

QAccessibleInterface* TbsSkinCustomTabSheet::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleTabSheet(w) : nullptr;
}

}  // namespace skin
