// Accessibility of the framework's controls: how assistive technology (a
// screen reader on the accessibility bus) reads every control and window.
//
// One factory, installed once by the framework, answers Qt for every
// control's widget and for widgets a control hosts: it asks the control for
// its interface (Control::createAccessible). Each control kind answers with
// a small AccessibleControl subclass that reads role, name, states, actions
// and value from the same facts the control paints from, so what is on the
// screen and what is spoken never disagree. The interface holds no state of
// its own: a control destroyed or re-skinned while a client of the bus
// holds its interface makes that interface invalid, never stale.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

namespace ui {

class Control;

// Installs the framework's factory (once; later calls do nothing).
void InstallAccessibilityFactory();

// A caption as spoken: the access-letter marker dropped ("&Open" -> "Open",
// "&&" -> "&").
std::string SpokenCaption(const std::string& caption);
// The access letter of a caption as a shortcut text ("Alt+O"; "" for none).
std::string AccessKeyOf(const std::string& caption);

// The base of every control kind's interface: the framework's facts
// (enabled, showing, focusable, focused) and the name rule.
class AccessibleControl : public QAccessibleWidget {
 public:
  AccessibleControl(QWidget* widget, QAccessible::Role role);

  // The control behind the widget; null once it is going away.
  Control* control() const;
  bool isValid() const override;

  // Name: the label that names the control, else its spoken caption.
  // Description and accelerator come from the kind.
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

 protected:
  // What a kind adds; the base answers for the framework's facts.
  virtual std::string name() const;
  virtual std::string description() const { return {}; }
  virtual std::string value() const { return {}; }
  virtual std::string accelerator() const { return {}; }
  virtual void addStates(QAccessible::State& /*state*/) const {}
};

// One row of a control that draws its rows itself (a list's items, a
// tree's folders), made only when a client asks for it. It holds the
// control's widget and its row number and reads everything else from the
// control each time: when the control goes or has fewer rows, it is invalid.
class AccessibleItem : public QAccessibleInterface {
 public:
  AccessibleItem(QWidget* owner, int row, QAccessible::Role role);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override;

 protected:
  int row() const { return row_; }
  Control* owner() const;
  // What a kind reads from its control; called only while the item is valid.
  virtual int rowCount(Control& c) const = 0;
  virtual std::string rowName(Control& c) const = 0;
  // The row's rectangle in the control's widget (empty when scrolled away).
  virtual QRect rowRect(Control& c) const = 0;
  virtual void rowState(Control& c, QAccessible::State& s) const = 0;

 private:
  QPointer<QWidget> owner_;
  int row_;
  QAccessible::Role role_;
};

// The item interfaces a control has handed out, by row; they are released
// with the control's interface.
class AccessibleItems {
 public:
  AccessibleItems() = default;
  ~AccessibleItems();
  AccessibleItems(const AccessibleItems&) = delete;
  AccessibleItems& operator=(const AccessibleItems&) = delete;
  // The item of a row, made by make() the first time.
  template <class Make>
  QAccessibleInterface* item(int row, Make make) {
    if (auto it = ids_.find(row); it != ids_.end()) return QAccessible::accessibleInterface(it->second);
    QAccessibleInterface* iface = make();
    ids_[row] = QAccessible::registerAccessibleInterface(iface);
    return iface;
  }
  // The row of an item handed out, -1 for another interface.
  int rowOf(const QAccessibleInterface* iface) const;

 private:
  std::map<int, QAccessible::Id> ids_;
};

// A control that draws its rows itself: the rows come first among its
// children, made on demand, its own child controls (scroll bars, an editor
// in place) after them.
class AccessibleRowsControl : public AccessibleControl {
 public:
  using AccessibleControl::AccessibleControl;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 protected:
  // Rows shown now (0 once the control is going away).
  virtual int rowCount() const = 0;
  virtual QAccessibleInterface* makeRow(int row) const = 0;

 private:
  mutable AccessibleItems items_;
};

// Announcements: nothing happens while no assistive technology listens.
// The recorder, when set, hears every announcement too (a log of what a
// reader would hear; tests).
void SetAccessibilityRecorder(std::function<void(QAccessibleEvent&)> recorder);
void AnnounceValueChanged(Control& control);
void AnnounceNameChanged(Control& control);
void AnnounceSelection(Control& control, int child);
// A state of the control changed (the flags set in changed).
void AnnounceStateChanged(Control& control, const QAccessible::State& changed);
// The flags of a roll: expanded and collapsed.
QAccessible::State ExpansionChange();

}  // namespace ui
