// The labels as assistive technology reads them: static text named by the
// text they draw, and the label that names the control it stands beside
// (its FocusControl).
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_check_label.h"
#include "skin/controls/skin_label.h"
#include "skin/controls/skin_std_label.h"

namespace skin {

namespace {

class AccessibleLabel : public ui::AccessibleControl {
 public:
  explicit AccessibleLabel(QWidget* w) : AccessibleControl(w, QAccessible::StaticText) {}

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto out = AccessibleControl::relations(match);
    auto* label = dynamic_cast<SkinTextLabelBase*>(control());
    if (label && label->FocusControl() && (match & QAccessible::Labelled)) {
      if (auto* iface = QAccessible::queryAccessibleInterface(label->FocusControl()->widget()))
        out.append({iface, QAccessible::Labelled});
    }
    return out;
  }
};

// The text check box: a check box named by its text, checked as its box
// shows, toggled by its action.
class AccessibleCheckLabel : public ui::AccessibleControl {
 public:
  explicit AccessibleCheckLabel(QWidget* w) : AccessibleControl(w, QAccessible::CheckBox) {}

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& action) override {
    auto* c = dynamic_cast<TbsSkinCheckLabel*>(control());
    if (action != toggleAction() || c == nullptr || !c->enabled()) return;
    DeferAction<TbsSkinCheckLabel>(widget(), [](TbsSkinCheckLabel& b) { b.setChecked(!b.Checked()); });
  }

 protected:
  void addStates(QAccessible::State& s) const override {
    auto* c = dynamic_cast<TbsSkinCheckLabel*>(control());
    if (c == nullptr) return;
    s.checkable = true;
    s.checked = c->Checked();
  }
};

}  // namespace

QAccessibleInterface* TbsSkinCheckLabel::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleCheckLabel(w) : nullptr;
}

QAccessibleInterface* TbsSkinLabel::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleLabel(w) : nullptr;
}

QAccessibleInterface* SkinTextLabelBase::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleLabel(w) : nullptr;
}

std::string SkinTextLabelBase::accessibleName() const { return drawnText(); }

std::string TbsSkinStdLabel::accessibleName() const {
  return ShowAccelChar() ? ui::SpokenCaption(caption()) : caption();
}

void SkinTextLabelBase::setFocusControl(ui::WinControl* control) {
  if (ui::WinControl* old = FocusControl(); old && old != control && old->labelledBy() == this)
    old->setLabelledBy(nullptr);
  focusControl_ = control ? control->widget() : nullptr;
  if (control) control->setLabelledBy(this);
  attachToForm();
}

ui::WinControl* SkinTextLabelBase::FocusControl() const {
  return focusControl_ ? dynamic_cast<ui::WinControl*>(ui::Control::fromWidget(focusControl_)) : nullptr;
}

}  // namespace skin
