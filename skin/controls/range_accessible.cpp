// The gauge, the scroll bar and the splitter as assistive technology reads
// them: a progress bar and a scroll bar with minimum, maximum and value
// (the scroll bar's value settable), and a separator.
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_gauge.h"
#include "skin/controls/skin_scroll_bar.h"
#include "skin/controls/skin_splitter.h"

namespace skin {

namespace {

// Minimum, maximum, value and step of a range control, read every time.
struct RangeFacts {
  int min = 0;
  int max = 0;
  int value = 0;
  // Left at 0 by controls with no step of their own, such as the gauge.
  int step = 0;
};

// One class serves the gauge and the scroll bar, which differ only in role and in what facts()
// finds by dynamic_cast.
class AccessibleRange : public ui::AccessibleControl, public QAccessibleValueInterface {
 public:
  AccessibleRange(QWidget* w, QAccessible::Role role) : AccessibleControl(w, role) {}

  // Hands out the value interface of this same object; every other interface type goes to the
  // base.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleControl::interface_cast(t);
  }
  QVariant currentValue() const override { return facts().value; }
  QVariant maximumValue() const override { return facts().max; }
  QVariant minimumValue() const override { return facts().min; }
  QVariant minimumStepSize() const override { return facts().step; }
  // Only an enabled scroll bar accepts a value. The variant is read with toInt, and the position
  // is set through DeferAction rather than at once.
  void setCurrentValue(const QVariant& v) override {
    if (!settable()) return;
    const int to = v.toInt();
    DeferAction<TbsSkinScrollBar>(widget(), [to](TbsSkinScrollBar& b) { b.setPosition(to); });
  }

 protected:
  // A gauge with display text reports that text; every other case reports the current value as a
  // number.
  std::string value() const override {
    const RangeFacts f = facts();
    if (auto* g = dynamic_cast<TbsSkinGauge*>(control()); g && !g->DisplayText().empty())
      return g->DisplayText();
    return std::to_string(f.value);
  }
  // A scroll bar is read-only only while disabled, and focusable as CanFocused says; any other
  // control is always read-only.
  void addStates(QAccessible::State& s) const override {
    if (auto* b = dynamic_cast<TbsSkinScrollBar*>(control())) {
      s.focusable = b->CanFocused();
      s.readOnly = !b->enabled();
    } else {
      s.readOnly = true;
    }
  }

 private:
  bool settable() const {
    auto* b = dynamic_cast<TbsSkinScrollBar*>(control());
    return b && b->enabled();
  }
  // The scroll bar's step is its SmallChange; a control of neither kind reads as all zeros.
  RangeFacts facts() const {
    if (auto* g = dynamic_cast<TbsSkinGauge*>(control())) return {g->MinValue(), g->MaxValue(), g->Value(), 0};
    if (auto* b = dynamic_cast<TbsSkinScrollBar*>(control()))
      return {b->Min(), b->Max(), b->Position(), b->SmallChange()};
    return {};
  }
};

}  // namespace

QAccessibleInterface* TbsSkinGauge::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleRange(w, QAccessible::ProgressBar) : nullptr;
}

QAccessibleInterface* TbsSkinScrollBar::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleRange(w, QAccessible::ScrollBar) : nullptr;
}

// The splitter gets the plain control interface with the Separator role and no value interface.
QAccessibleInterface* TbsSkinSplitter::createAccessible(QWidget* w) {
  return w == widget() ? new ui::AccessibleControl(w, QAccessible::Separator) : nullptr;
}

}  // namespace skin
