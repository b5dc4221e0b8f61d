// The list box, the combo box's pop-up list and the combo box as assistive
// technology reads them: a list whose items are its children, each with its
// text and its selected state, made only when a client asks for that item
// (a list of 100 000 items costs nothing until read); a combo box whose
// value is its current text and whose list opens by its action.
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_combo_box.h"
#include "skin/controls/skin_edit.h"
#include <QLineEdit>
#include "skin/controls/skin_list_box.h"
#include "ui/graphics/qt_convert.h"

namespace skin {

namespace {

class AccessibleListItem : public ui::AccessibleItem {
 public:
  AccessibleListItem(QWidget* list, int row) : AccessibleItem(list, row, QAccessible::ListItem) {}

 protected:
  int rowCount(ui::Control& c) const override { return box(c).count(); }
  std::string rowName(ui::Control& c) const override {
    return box(c).Items()[static_cast<std::size_t>(row())];
  }
  QRect rowRect(ui::Control& c) const override {
    TbsSkinCustomListBox& b = box(c);
    const int visible = row() - b.TopIndex();
    if (visible < 0 || visible >= b.visibleRows()) return {};
    const gfx::Rect area = b.listArea();
    const int h = b.ItemHeight();
    return {area.left, area.top + visible * h, area.width(), h};
  }
  void rowState(ui::Control& c, QAccessible::State& s) const override {
    TbsSkinCustomListBox& b = box(c);
    s.selected = b.ItemIndex() == row();
    s.focusable = true;
    s.focused = s.selected && b.focused();
  }

 private:
  static TbsSkinCustomListBox& box(ui::Control& c) { return static_cast<TbsSkinCustomListBox&>(c); }
};

class AccessibleList : public ui::AccessibleRowsControl {
 public:
  explicit AccessibleList(QWidget* w) : AccessibleRowsControl(w, QAccessible::List) {}

 protected:
  int rowCount() const override { return box() ? box()->count() : 0; }
  QAccessibleInterface* makeRow(int row) const override { return new AccessibleListItem(widget(), row); }
  std::string value() const override {
    auto* b = box();
    if (!b || b->ItemIndex() < 0) return {};
    return b->Items()[static_cast<std::size_t>(b->ItemIndex())];
  }

 private:
  TbsSkinCustomListBox* box() const { return dynamic_cast<TbsSkinCustomListBox*>(control()); }
};

class AccessibleCombo : public ui::AccessibleControl {
 public:
  explicit AccessibleCombo(QWidget* w) : AccessibleControl(w, QAccessible::ComboBox) {}

  QStringList actionNames() const override { return {showMenuAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() || !combo() || !combo()->enabled()) return;
    DeferAction<TbsSkinCustomComboBox>(widget(), [](TbsSkinCustomComboBox& c) {
      if (c.droppedDown()) c.CloseUp(false);
      else c.DropDown();
    });
  }

 protected:
  std::string value() const override { return combo() ? combo()->Text() : std::string(); }
  void addStates(QAccessible::State& s) const override {
    auto* c = combo();
    if (!c) return;
    s.expandable = true;
    s.expanded = c->droppedDown();
    s.collapsed = !s.expanded;
    s.hasPopup = true;
    s.editable = c->innerEdit() != nullptr;
    if (TbsSkinEdit* e = c->innerEdit())
      s.focused = s.focused || e->focused() || (e->lineEdit() && e->lineEdit()->hasFocus());
  }

 private:
  TbsSkinCustomComboBox* combo() const { return dynamic_cast<TbsSkinCustomComboBox*>(control()); }
};

}  // namespace

QAccessibleInterface* TbsSkinCustomListBox::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleList(w) : nullptr;
}

QAccessibleInterface* TbsSkinCustomComboBox::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleCombo(w) : nullptr;
}

// The text of a combo box is its value: only a label names it.
std::string TbsSkinCustomComboBox::accessibleName() const {
  const ui::Control* label = labelledBy();
  return label ? label->accessibleName() : std::string();
}

void TbsSkinCustomComboBox::setLabelledBy(ui::Control* label) {
  TbsSkinCustomControl::setLabelledBy(label);
  if (edit_) edit_->setLabelledBy(nullptr);  // renames the editor after its box
}

}  // namespace skin
