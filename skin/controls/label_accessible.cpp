// The labels as assistive technology reads them: static text named by the
// text they draw, and the label that names the control it stands beside
// (its FocusControl).
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_label.h"
#include "skin/controls/skin_std_label.h"

namespace skin {

namespace {

// Reports static text and adds, besides the base relations, a Labelled relation pointing at the
// interface of the label's FocusControl.
class AccessibleLabel : public ui::AccessibleControl {
 public:
  explicit AccessibleLabel(QWidget* w) : AccessibleControl(w, QAccessible::StaticText) {}

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto out = AccessibleControl::relations(match);
    auto* label = dynamic_cast<SkinTextLabelBase*>(control());
    // `match` is a set of relation flags; the link is added only when Labelled is asked for and
    // the control has an accessible interface.
    if (label && label->FocusControl() && (match & QAccessible::Labelled)) {
      if (auto* iface = QAccessible::queryAccessibleInterface(label->FocusControl()->widget()))
        out.append({iface, QAccessible::Labelled});
    }
    return out;
  }
};

}  // namespace

QAccessibleInterface* TbsSkinLabel::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleLabel(w) : nullptr;
}

QAccessibleInterface* SkinTextLabelBase::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleLabel(w) : nullptr;
}

std::string SkinTextLabelBase::accessibleName() const { return drawnText(); }

// With ShowAccelChar the caption goes through ui::SpokenCaption; otherwise the raw caption is the
// name.
std::string TbsSkinStdLabel::accessibleName() const {
  return ShowAccelChar() ? ui::SpokenCaption(caption()) : caption();
}

// The old control is unlinked only while it still names this label, so a control since given
// another label keeps it. Passing null just clears the link.
void SkinTextLabelBase::setFocusControl(ui::WinControl* control) {
  if (ui::WinControl* old = FocusControl(); old && old != control && old->labelledBy() == this)
    old->setLabelledBy(nullptr);
  focusControl_ = control ? control->widget() : nullptr;
  if (control) control->setLabelledBy(this);
}

// Resolved from the stored widget on each call; gives null when that widget's control is not a
// WinControl.
ui::WinControl* SkinTextLabelBase::FocusControl() const {
  return focusControl_ ? dynamic_cast<ui::WinControl*>(ui::Control::fromWidget(focusControl_)) : nullptr;
}

}  // namespace skin
