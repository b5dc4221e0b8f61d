// The dialogs' own controls as assistive technology reads them: a message
// is an alert (a dialog for a question) named by its caption and described
// by its text; the folder tree is a tree whose shown folders are its items,
// with their expanded and expandable states and the selection.
#include <QAccessible>

#include "skin/controls/accessible_kind.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/dir_tree_view.h"
#include "skin/dialogs/skin_message.h"

namespace skin {

namespace {

// Accessible side of a message form: each query casts the control to TbsMessageForm again, so if
// the control is not a message form, the defaults below are used.
class AccessibleMessage : public ui::AccessibleControl {
 public:
  explicit AccessibleMessage(QWidget* w) : AccessibleControl(w, QAccessible::AlertMessage) {}

  // A confirmation message reads as a dialog asking a question; every other kind, and a control
  // that is not a message form, reads as an alert.
  QAccessible::Role role() const override {
    auto* f = dynamic_cast<TbsMessageForm*>(control());
    return f && f->Kind == TMsgDlgType::mtConfirmation ? QAccessible::Dialog : QAccessible::AlertMessage;
  }

 protected:
  // The message text, through its label's accessible name; empty when there is no form or no
  // label.
  std::string description() const override {
    auto* f = dynamic_cast<TbsMessageForm*>(control());
    return f && f->messageLabel() ? f->messageLabel()->accessibleName() : std::string();
  }
  // Only the active and modal flags come from the form; with no form the states are left as the
  // base set them.
  void addStates(QAccessible::State& s) const override {
    auto* f = dynamic_cast<TbsMessageForm*>(control());
    if (!f) return;
    s.active = f->active();
    s.modal = f->modal();
  }
};

// One shown row of the folder tree, known only by its row number: every query looks the node up
// again through NodeOfRow, so a row past the end has no name, no rectangle and no states.
class AccessibleFolderItem : public ui::AccessibleItem {
 public:
  AccessibleFolderItem(QWidget* tree, int row) : AccessibleItem(tree, row, QAccessible::TreeItem) {}

 protected:
  int rowCount(ui::Control& c) const override { return tree(c).ItemCount(); }
  std::string rowName(ui::Control& c) const override {
    const auto* n = tree(c).NodeOfRow(row());
    return n ? n->item.displayName : std::string();
  }
  // RowRect is empty for rows scrolled out of view, and that becomes a null QRect here.
  QRect rowRect(ui::Control& c) const override {
    const gfx::Rect r = tree(c).RowRect(tree(c).NodeOfRow(row()));
    return r.width() <= 0 || r.height() <= 0 ? QRect() : QRect(r.left, r.top, r.width(), r.height());
  }
  // Expanded and collapsed are reported only for nodes with a button, so a leaf is neither.
  void rowState(ui::Control& c, QAccessible::State& s) const override {
    TbsSkinDirTreeView& t = tree(c);
    const auto* n = t.NodeOfRow(row());
    if (!n) return;
    s.selected = t.Selected() == n;
    s.focusable = true;
    s.focused = s.selected && t.focused();
    s.expandable = n->hasButton;
    s.expanded = n->hasButton && n->expanded;
    s.collapsed = n->hasButton && !n->expanded;
  }

 private:
  // The cast assumes the control is the tree, because these items are made only by
  // AccessibleFolderTree below.
  static TbsSkinDirTreeView& tree(ui::Control& c) { return static_cast<TbsSkinDirTreeView&>(c); }
};

class AccessibleFolderTree : public ui::AccessibleRowsControl {
 public:
  explicit AccessibleFolderTree(QWidget* w) : AccessibleRowsControl(w, QAccessible::Tree) {}

 protected:
  int rowCount() const override {
    auto* t = dynamic_cast<TbsSkinDirTreeView*>(control());
    return t ? t->ItemCount() : 0;
  }
  // Each call creates a new item for the row.
  QAccessibleInterface* makeRow(int row) const override { return new AccessibleFolderItem(widget(), row); }
  std::string value() const override {
    auto* t = dynamic_cast<TbsSkinDirTreeView*>(control());
    return t && t->Selected() ? t->Selected()->item.displayName : std::string();
  }
};

}  // namespace

// Answers only for the form's own widget; any other widget gets nullptr.
QAccessibleInterface* TbsMessageForm::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleMessage(w) : nullptr;
}

QAccessibleInterface* TbsSkinDirTreeView::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleFolderTree(w) : nullptr;
}

}  // namespace skin
