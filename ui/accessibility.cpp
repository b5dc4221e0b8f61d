/*
 * Connects the UI framework's controls to Qt accessibility. A factory, installed once, maps each
 * widget Qt meets back to its Control and lets that control build the accessible interface; a
 * form's client-area widget instead gets a nameless Client interface. AccessibleControl reads
 * name, texts, state and label relations from the control on every call, so an interface whose
 * control is gone reports itself invalid. AccessibleRowsControl exposes a control's rows as
 * AccessibleItem children, numbered before the widget's own children. The caption helpers turn '&'
 * markers into spoken text and an Alt access key, and the Announce functions build Qt events only
 * while an assistive technology or a recorder is listening, handing each event to both.
 */
#include "ui/accessibility.h"

#include <QWidget>
#include <functional>

#include "ui/control.h"
#include "ui/control_widget.h"
#include "ui/form.h"
#include "ui/widget_host.h"
#include "ui/graphics/qt_convert.h"
#include "ui/win_control.h"

namespace ui {

namespace {

// A form's client area: the window around it carries the name.
class AccessibleClientArea : public AccessibleControl {
 public:
  explicit AccessibleClientArea(QWidget* w) : AccessibleControl(w, QAccessible::Client) {}

 protected:
  std::string name() const override { return {}; }
};

// Qt asks the factory for every object it meets, by each class name of the
// object from the most derived up: the framework answers for the widgets of
// its controls (and what they host) on the first ask and leaves every other
// object to Qt. The browser engine's own objects come here too; their
// classes carry no run-time type information the sanitizer's dynamic-type
// check could read, so that check is left out here.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* ControlFactory(
    const QString& /*className*/, QObject* object) {
  // Objects that are not widgets get nullptr, which leaves them to Qt's own interfaces.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  Control* c = Control::fromWidget(w);
  if (!c) return nullptr;
  // Checked before asking the control, so a form's client widget gets the nameless client area
  // rather than whatever the control would build.
  if (auto* cw = dynamic_cast<ControlWidget*>(w); cw && cw->role() == ControlWidget::Role::Client)
    return new AccessibleClientArea(w);
  // The control may decline with nullptr; Form does this for every widget but its own, leaving
  // hosted widgets to Qt.
  return c->createAccessible(w);
}

}  // namespace

void InstallAccessibilityFactory() {
  // The function-local static runs the installation once, however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(ControlFactory);
    return true;
  }();
  (void)installed;
}

// "&&" becomes "&" and a single '&' is dropped: "Save &As" gives "Save As", "Tom && Jerry" gives
// "Tom & Jerry", and a trailing lone '&' vanishes.
std::string SpokenCaption(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// Only the first single '&' counts: "&file" gives "Alt+F" and "&&x" is skipped. If that first
// marker is followed by a space or a non-ASCII byte, the result is empty without looking further,
// and a trailing '&' gives nothing.
std::string AccessKeyOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    const char next = caption[i + 1];
    if (next == '&') {
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(next) < 0x80 && next > ' ') {
      const char up = (next >= 'a' && next <= 'z') ? static_cast<char>(next - 'a' + 'A') : next;
      return std::string("Alt+") + up;
    }
    return {};
  }
  return {};
}

AccessibleControl::AccessibleControl(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

// Looked up from the widget on each call rather than stored, so it turns null once the widget no
// longer maps to a control.
Control* AccessibleControl::control() const { return widget() ? Control::fromWidget(widget()) : nullptr; }

bool AccessibleControl::isValid() const { return QAccessibleWidget::isValid() && control() != nullptr; }

std::string AccessibleControl::name() const {
  const Control* c = control();
  return c ? c->accessibleName() : std::string();
}

// Each text kind comes from its virtual hook; all of them are empty once the control is gone.
QString AccessibleControl::text(QAccessible::Text t) const {
  if (!control()) return {};
  switch (t) {
    case QAccessible::Name:
      return gfx::toQString(name());
    case QAccessible::Description:
      return gfx::toQString(description());
    case QAccessible::Value:
      return gfx::toQString(value());
    case QAccessible::Accelerator:
      return gfx::toQString(accelerator());
    default:
      return {};
  }
}

QAccessible::State AccessibleControl::state() const {
  QAccessible::State s;
  const Control* c = control();
  if (!c) {
    s.invalid = true;
    return s;
  }
  s.disabled = !c->enabled();
  s.invisible = !c->showing();
  if (auto* wc = dynamic_cast<const WinControl*>(c)) {
    // Focus flags apply only to WinControl. A widget counts as focused if either the control or Qt
    // reports focus; addStates runs last, so subclasses can override these flags.
    s.focusable = wc->canFocus() || wc->tabStop();
    s.focused = wc->focused() || widget()->hasFocus();
  }
  addStates(s);
  return s;
}

// Only the Label relation is answered; the list stays empty without a labelledBy control or an
// interface for its widget.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleControl::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
  const Control* c = control();
  if (!c) return out;
  if (match & QAccessible::Label) {
    if (Control* label = c->labelledBy()) {
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label->widget()))
        out.append({iface, QAccessible::Label});
    }
  }
  return out;
}

AccessibleItem::AccessibleItem(QWidget* owner, int row, QAccessible::Role role)
    : owner_(owner), row_(row), role_(role) {}

Control* AccessibleItem::owner() const { return owner_ ? Control::fromWidget(owner_) : nullptr; }

// Valid only while row_ lies within the owner's current rowCount, so an item whose row was removed
// turns invalid.
bool AccessibleItem::isValid() const {
  Control* c = owner();
  return c && row_ >= 0 && row_ < rowCount(*c);
}

QWindow* AccessibleItem::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleItem::parent() const {
  return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr;
}

QString AccessibleItem::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return gfx::toQString(rowName(*owner()));
}

QRect AccessibleItem::rect() const {
  if (!isValid()) return {};
  const QRect r = rowRect(*owner());
  if (r.isEmpty()) return {};
  // rowRect is in the owner's coordinates and is mapped to screen coordinates; an empty rect means
  // the row is not shown, which state() reports as offscreen.
  return {owner_->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::State AccessibleItem::state() const {
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  Control* c = owner();
  s.disabled = !c->enabled();
  s.selectable = true;
  s.offscreen = rowRect(*c).isEmpty();
  rowState(*c, s);
  return s;
}

AccessibleItems::~AccessibleItems() {
  // Releases every interface id this collection registered with QAccessible.
  for (const auto& [row, id] : ids_) QAccessible::deleteAccessibleInterface(id);
}

// A linear search over the registered ids; -1 means the interface is not one of these rows.
int AccessibleItems::rowOf(const QAccessibleInterface* iface) const {
  for (const auto& [row, id] : ids_)
    if (QAccessible::accessibleInterface(id) == iface) return row;
  return -1;
}

int AccessibleRowsControl::childCount() const { return rowCount() + AccessibleControl::childCount(); }

QAccessibleInterface* AccessibleRowsControl::child(int index) const {
  if (index < 0) return nullptr;
  const int rows = rowCount();
  // Rows come first: with 3 rows, index 3 asks the widget's own child 0.
  if (index < rows) return items_.item(index, [&] { return makeRow(index); });
  return AccessibleControl::child(index - rows);
}

int AccessibleRowsControl::indexOfChild(const QAccessibleInterface* child) const {
  const int rows = rowCount();
  // A known row that now lies at or past rowCount gives -1; the widget's own children are shifted
  // up by the row count.
  if (const int row = items_.rowOf(child); row >= 0) return row < rows ? row : -1;
  const int own = AccessibleControl::indexOfChild(child);
  return own < 0 ? -1 : own + rows;
}

namespace {

// A top-level window: a frame, or a dialog while it is shown modally; the
// active window is the active one for assistive technology too.
class AccessibleWindow : public AccessibleControl {
 public:
  explicit AccessibleWindow(QWidget* w) : AccessibleControl(w, QAccessible::Window) {}
  // Decided on each call, so a form reads as Dialog only while it is modal.
  QAccessible::Role role() const override {
    auto* f = dynamic_cast<Form*>(control());
    return f && f->modal() ? QAccessible::Dialog : QAccessible::Window;
  }

 protected:
  void addStates(QAccessible::State& s) const override {
    auto* f = dynamic_cast<Form*>(control());
    if (!f) return;
    s.active = f->active();
    s.modal = f->modal();
    s.movable = true;
  }
};

}  // namespace

// Only the form's own widget gets a window interface; other widgets get nullptr and are left to
// Qt.
QAccessibleInterface* Form::createAccessible(QWidget* w) {
  if (w != widget()) return nullptr;
  return new AccessibleWindow(w);
}

QAccessibleInterface* WidgetHost::createAccessible(QWidget* w) {
  return w == widget() ? new AccessibleControl(w, QAccessible::Pane) : nullptr;
}

// When the host has no name of its own, it takes the name of its nearest ancestor that has a
// non-empty one.
std::string WidgetHost::accessibleName() const {
  std::string own = WinControl::accessibleName();
  for (const Control* c = parent(); own.empty() && c != nullptr; c = c->parent()) own = c->accessibleName();
  return own;
}

namespace {

std::function<void(QAccessibleEvent&)>& Recorder() {
  // Empty until SetAccessibilityRecorder is called; the function-local static is created on first
  // use.
  static std::function<void(QAccessibleEvent&)> recorder;
  return recorder;
}

// Whether anyone hears announcements: an assistive technology on the bus,
// or the recorder. Without either no event and no interface is made, so
// start-up and memory stay as they are.
bool Listening() { return QAccessible::isActive() || Recorder(); }

void Send(QAccessibleEvent& e) {
  // The recorder sees the event first, then the Qt bus gets the same event.
  if (Recorder()) Recorder()(e);
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&e);
}

void Announce(Control& control, QAccessible::Event event, int child = -1) {
  if (!Listening()) return;
  QAccessibleEvent e(control.widget(), event);
  // child stays -1 for events about the control itself.
  if (child >= 0) e.setChild(child);
  Send(e);
}

}  // namespace

// Passing an empty function stops recording.
void SetAccessibilityRecorder(std::function<void(QAccessibleEvent&)> recorder) {
  Recorder() = std::move(recorder);
}

void AnnounceValueChanged(Control& control) {
  if (!Listening()) return;
  // No event is sent when the widget has no interface; the new value is read through text(Value),
  // so it matches what clients query.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control.widget());
  if (!iface) return;
  QAccessibleValueChangeEvent e(control.widget(), iface->text(QAccessible::Value));
  Send(e);
}

void AnnounceNameChanged(Control& control) { Announce(control, QAccessible::NameChanged); }

void AnnounceSelection(Control& control, int child) { Announce(control, QAccessible::Selection, child); }

QAccessible::State ExpansionChange() {
  QAccessible::State s;
  // Both flags are set so the changed-state mask covers expanding and collapsing alike.
  s.expanded = s.collapsed = true;
  return s;
}

void AnnounceStateChanged(Control& control, const QAccessible::State& changed) {
  if (!Listening()) return;
  // changed holds the flags that changed, not their new values.
  QAccessibleStateChangeEvent e(control.widget(), changed);
  Send(e);
}

}  // namespace ui
