// The edit boxes as assistive technology reads them. The edit box is
// editable text named by its label; the native editor inside it keeps Qt's
// own text interface (caret, selection, words) and carries the same name,
// since it is what takes the focus. The password box is password text: it
// reports the protected state and never a character of the secret, in no
// name, value, text or event.
#include <QAccessible>
#include <QLineEdit>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_combo_box.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_password_edit.h"
#include "ui/graphics/qt_convert.h"

namespace skin {

namespace {

class AccessibleEdit : public ui::AccessibleControl {
 public:
  explicit AccessibleEdit(QWidget* w) : AccessibleControl(w, QAccessible::EditableText) {}

 protected:
  std::string value() const override {
    auto* e = dynamic_cast<TbsSkinEdit*>(control());
    return e ? e->Text() : std::string();
  }
  void addStates(QAccessible::State& s) const override {
    auto* e = dynamic_cast<TbsSkinEdit*>(control());
    if (!e) return;
    s.editable = !e->ReadOnly();
    s.readOnly = e->ReadOnly();
    s.focusable = true;
    s.focused = s.focused || (e->lineEdit() && e->lineEdit()->hasFocus());
  }
};

class AccessiblePasswordEdit : public ui::AccessibleControl {
 public:
  explicit AccessiblePasswordEdit(QWidget* w) : AccessibleControl(w, QAccessible::EditableText) {}

 protected:
  void addStates(QAccessible::State& s) const override {
    auto* p = dynamic_cast<TbsSkinPasswordEdit*>(control());
    if (!p) return;
    s.passwordEdit = true;
    s.editable = !p->ReadOnly();
    s.readOnly = p->ReadOnly();
  }
};

}  // namespace

QAccessibleInterface* TbsSkinEdit::createAccessible(QWidget* w) {
  // The native editor keeps Qt's own line edit interface, named like the
  // box when the box is labelled.
  return w == widget() ? new AccessibleEdit(w) : nullptr;
}

// The text of an edit box is its value: only a label names it, or the box
// around the editor of a combo box.
std::string TbsSkinEdit::accessibleName() const {
  if (const ui::Control* label = labelledBy()) return label->accessibleName();
  if (auto* combo = dynamic_cast<const TbsSkinCustomComboBox*>(parent())) return combo->accessibleName();
  return {};
}

void TbsSkinEdit::setLabelledBy(ui::Control* label) {
  SkinCustomLayer::setLabelledBy(label);
  if (lineEdit()) lineEdit()->setAccessibleName(gfx::toQString(accessibleName()));
}

QAccessibleInterface* TbsSkinPasswordEdit::createAccessible(QWidget* w) {
  return w == widget() ? new AccessiblePasswordEdit(w) : nullptr;
}

// Only the label names a password box: nothing the box holds is spoken.
std::string TbsSkinPasswordEdit::accessibleName() const {
  const ui::Control* label = labelledBy();
  return label ? label->accessibleName() : std::string();
}

}  // namespace skin
