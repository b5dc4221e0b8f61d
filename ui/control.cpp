// Controls: placement, visibility, procedure and hooks, timers, capture and
// the properties every control shares.
#include "ui/control.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/control_widget.h"
#include "ui/form.h"
#include "ui/graphics/font_height.h"
#include "ui/graphics/qt_convert.h"
#include "ui/message_translator.h"
#include "ui/win_control.h"

namespace ui {

namespace {
// The one control that holds pointer capture in the whole application, or null. setCapture sets
// it; releaseCapture, onCaptureLost and the holder's destructor clear it.
Control* gCapture = nullptr;
}  // namespace

// Unlinks the hook if it is still installed. A control destroyed first has already cleared
// control_, so in that case this does nothing.
MessageHook::~MessageHook() {
  if (control_) control_->removeHook(this);
}

// Without a control (never installed, removed, or the control gone) the message is dropped.
// Otherwise the hook installed before this one gets it, and the oldest hook hands it to the
// control's own wndProc.
void MessageHook::callPrevious(Message& m) {
  if (!control_) return;
  if (previous_)
    previous_->hookMessage(m);
  else
    control_->wndProc(m);
}

Control::Control(Component* owner)
    : Control(owner, std::make_unique<ControlWidget>(this, ControlWidget::Role::Control)) {}

// Every control's widget gets the same setup. It paints its whole area itself with no system
// background, gets mouse moves even with no button held, and takes no focus unless a derived class
// says otherwise.
Control::Control(Component* owner, std::unique_ptr<ControlWidget> widget)
    : Component(owner), widget_(std::move(widget)), font_(gfx::DefaultGuiFont()) {
  widget_->setAttribute(Qt::WA_OpaquePaintEvent);
  widget_->setAttribute(Qt::WA_NoSystemBackground);
  widget_->setMouseTracking(true);
  widget_->setFocusPolicy(Qt::NoFocus);
  widget_->setFont(gfx::ToQFont(font_));
  InstallAccessibilityFactory();
}

// The order of steps matters. The widget is detached first, so no Qt event reaches the
// half-destroyed control. Capture and the application's records go next, then the hook chain is
// cut. Last, the control leaves its parent and its timers are killed before the widget is freed.
Control::~Control() {
  widget_->detach();
  if (gCapture == this) {
    gCapture = nullptr;
    if (widget_) widget_->releaseMouse();
  }
  Application::instance().controlDestroyed(this);
  // Hooks outliving the control must not reach back into it.
  for (MessageHook* h = hook_; h;) {
    // The next link is read before previous_ is cleared, or the rest of the chain would be lost.
    MessageHook* next = h->previous_;
    h->control_ = nullptr;
    h->previous_ = nullptr;
    h = next;
  }
  hook_ = nullptr;
  if (parent_) parent_->removeControl(this);
  parent_ = nullptr;
  for (auto& [id, qtId] : timers_) widget_->killTimer(qtId);
  timers_.clear();
  widget_.reset();
}

QWidget* Control::widget() const { return widget_.get(); }

// The current parent and the control itself are ignored. The widget moves into the new parent's
// container widget (a form's client widget), then geometry and visibility are applied again,
// because both depend on the parent. An aligned control makes its new parent lay out again.
void Control::setParent(WinControl* parent) {
  if (parent == parent_ || parent == this) return;
  if (parent_) parent_->removeControl(this);
  parent_ = parent;
  if (parent_) {
    widget_->setParent(parent_->containerWidget());
    parent_->insertControl(this);
  } else {
    widget_->setParent(nullptr);
  }
  applyBounds();
  applyVisible();
  if (parent_ && align_ != Align::alNone) parent_->realign();
}

// The walk starts at the control itself, so a form returns itself. A control placed on no form
// gives null.
Form* Control::parentForm() const {
  const Control* c = this;
  while (c) {
    if (auto* f = dynamic_cast<const Form*>(c)) return const_cast<Form*>(f);
    c = c->parent_;
  }
  return nullptr;
}

// Sizes below zero become zero, and unchanged bounds send nothing. WM_SIZE is sent only when the
// size differs, WM_MOVE on every change. For example, setWidth(50) on a 40-wide control at (10,10)
// sends WM_SIZE (50,h), then WM_MOVE (10,10).
void Control::setBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  const gfx::Rect r = gfx::Rect::fromSize(left, top, width, height);
  if (r == bounds_) return;
  const bool sized = r.size() != bounds_.size();
  bounds_ = r;
  applyBounds();
  if (sized) {
    perform(WM_SIZE, SIZE_RESTORED, PackPoint(width, height));
  }
  perform(WM_MOVE, 0, PackPoint(left, top));
  if (parent_ && align_ != Align::alNone) parent_->realign();
}

void Control::applyBounds() { widget_->setGeometry(gfx::toQRect(bounds_)); }

// A form maps through its client widget, because its own widget also covers the non-client frame.
gfx::Point Control::clientToScreen(gfx::Point p) const {
  QWidget* target = widget_.get();
  if (auto* f = dynamic_cast<const Form*>(this)) target = f->containerWidget();
  return gfx::fromQPoint(target->mapToGlobal(QPoint(p.x, p.y)));
}

gfx::Point Control::screenToClient(gfx::Point p) const {
  QWidget* target = widget_.get();
  if (auto* f = dynamic_cast<const Form*>(this)) target = f->containerWidget();
  return gfx::fromQPoint(target->mapFromGlobal(QPoint(p.x, p.y)));
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  applyVisible();
  perform(CM_VISIBLECHANGED, visible ? 1 : 0);
  if (parent_ && align_ != Align::alNone) parent_->realign();
}

void Control::applyVisible() {
  // A control without a parent has no window on screen.
  const bool on = visible_ && parent_ != nullptr;
  // Qt's setVisible is called only when the widget's visibility to its parent, or its hidden flag,
  // disagrees with what is wanted.
  if (widget_->isVisibleTo(widget_->parentWidget()) != on || widget_->isHidden() == on)
    widget_->setVisible(on);
}

bool Control::showing() const { return widget_->isVisible(); }

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  widget_->setEnabled(enabled);
  perform(CM_ENABLEDCHANGED, enabled ? 1 : 0);
  invalidate();
}

void Control::setAlign(Align align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->realign();
}

// setText stores nothing itself. text_ changes only when WM_SETTEXT reaches Control::wndProc, so a
// hook or a derived procedure can refuse or alter it. The message carries a pointer to a local
// copy that outlives the synchronous call.
void Control::setText(const std::string& text) {
  if (text == text_) return;
  const std::string copy = text;
  perform(WM_SETTEXT, 0, ToParam(copy.c_str()));
}

// Only the control's own widget gets the base interface. A hosted widget gets null and keeps Qt's
// own.
QAccessibleInterface* Control::createAccessible(QWidget* w) {
  if (w != widget()) return nullptr;
  return new AccessibleControl(w, QAccessible::Client);
}

// labelledBy_ tracks the label's widget through a QPointer, so it reads null once that widget is
// destroyed. fromWidget maps the widget back to its control.
Control* Control::labelledBy() const { return labelledBy_ ? fromWidget(labelledBy_) : nullptr; }

void Control::setLabelledBy(Control* label) {
  labelledBy_ = label ? label->widget() : nullptr;
  AnnounceNameChanged(*this);
}

// A labelled label passes on its own label's name, so the name follows the chain to its end.
std::string Control::accessibleName() const {
  if (const Control* label = labelledBy()) return label->accessibleName();
  return SpokenCaption(text());
}

void Control::setFont(const gfx::Font& font) {
  if (font == font_) return;
  font_ = font;
  widget_->setFont(gfx::ToQFont(font_));
  perform(CM_FONTCHANGED);
  invalidate();
}

void Control::setColor(gfx::Color c) {
  if (c == color_) return;
  color_ = c;
  invalidate();
}

void Control::setCursor(Cursor c) {
  cursor_ = c;
  MessageTranslator::applyCursor(*widget_, c);
}

// A transparent control stops telling Qt that it covers every pixel, since eraseBackground leaves
// its area unfilled.
void Control::setTransparent(bool on) {
  transparent_ = on;
  widget_->setAttribute(Qt::WA_OpaquePaintEvent, !on);
  invalidate();
}

// onClick runs first. A modal result other than mrNone then goes to the control's form, which for
// a modal form may close it.
void Control::click() {
  if (onClick) onClick(*this);
  if (modalResult_ != mrNone) {
    if (Form* f = parentForm()) f->setModalResult(modalResult_);
  }
}

void Control::invalidate() { widget_->update(); }

void Control::invalidateRect(const gfx::Rect& r) { widget_->update(gfx::toQRect(r)); }

void Control::repaint() { widget_->repaint(); }

void Control::update() {
  // Qt paints pending areas on the next pass of the loop; a repaint of what
  // is pending is a repaint of the widget.
  widget_->repaint(widget_->visibleRegion());
}

// Hooks form a chain from hook_ (the newest) through previous_. The newest sees each message
// first.
void Control::windowProc(Message& m) {
  if (hook_)
    hook_->hookMessage(m);
  else
    wndProc(m);
}

// The result starts at 0, so a message that no handler answers returns 0.
MessageParam Control::perform(unsigned id, MessageParam wparam, MessageParam lparam) {
  Message m{id, wparam, lparam, 0};
  windowProc(m);
  return m.result;
}

void Control::postMessage(unsigned id, MessageParam wparam, MessageParam lparam) {
  MessageTranslator::post(*this, Message{id, wparam, lparam, 0});
}

void Control::installHook(MessageHook* hook) {
  // A hook installed on any control is refused, so each hook sits in at most one chain. A new hook
  // goes to the head of the chain.
  if (!hook || hook->control_) return;
  hook->control_ = this;
  hook->previous_ = hook_;
  hook_ = hook;
}

void Control::removeHook(MessageHook* hook) {
  if (!hook || hook->control_ != this) return;
  // Unlink from anywhere in the chain: hooks may be removed in any order.
  MessageHook** link = &hook_;
  while (*link && *link != hook) link = &(*link)->previous_;
  if (*link) *link = hook->previous_;
  hook->control_ = nullptr;
  hook->previous_ = nullptr;
}

// Any timer with this id is killed first, so setting it again restarts it. Qt returns 0 when it
// cannot start a timer; the id then stays out of timers_ and timerRunning reports false.
void Control::setTimer(int id, int milliseconds) {
  killTimer(id);
  const int qtId = widget_->startTimer(milliseconds < 0 ? 0 : milliseconds);
  if (qtId != 0) timers_[id] = qtId;
}

void Control::killTimer(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  widget_->killTimer(it->second);
  timers_.erase(it);
}

// One holder at a time: the earlier holder is released first and gets WM_CAPTURECHANGED.
void Control::setCapture() {
  if (gCapture == this) return;
  if (gCapture) gCapture->releaseCapture();
  gCapture = this;
  widget_->grabMouse();
}

// The state is cleared before WM_CAPTURECHANGED is sent, so hasCapture is already false in its
// handlers.
void Control::releaseCapture() {
  if (gCapture != this) return;
  gCapture = nullptr;
  widget_->releaseMouse();
  perform(WM_CAPTURECHANGED);
}

// Clears the record only. No grab is released and no WM_CAPTURECHANGED is sent.
void Control::onCaptureLost() {
  if (gCapture == this) gCapture = nullptr;
}

Control* Control::captureControl() { return gCapture; }

// Walks up the parent widgets, so a widget hosted inside a control maps to that control. The first
// ControlWidget found decides, and a detached one gives null.
Control* Control::fromWidget(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* cw = dynamic_cast<const ControlWidget*>(w)) return cw->control();
  }
  return nullptr;
}

void Control::wndProc(Message& m) {
  switch (m.id) {
    // The canvas comes in wparam. The result is 1 even when no canvas came.
    case WM_ERASEBKGND:
      if (auto* canvas = FromParam<gfx::Canvas>(m.wparam)) eraseBackground(*canvas);
      m.result = 1;
      break;
    case WM_PAINT:
      if (auto* canvas = FromParam<gfx::Canvas>(m.wparam)) paint(*canvas);
      break;
    case WM_SETTEXT: {
      // A null text pointer gives empty text. CM_TEXTCHANGED is sent once text_ already holds the
      // new value.
      const char* s = FromParam<const char>(m.lparam);
      text_ = s ? s : "";
      perform(CM_TEXTCHANGED);
      invalidate();
      m.result = 1;
      break;
    }
    // The new size is already in bounds_, because setBounds stores it before sending WM_SIZE.
    case WM_SIZE:
      resized();
      break;
    case WM_MOUSEMOVE: {
      const gfx::Point p = UnpackPoint(m.lparam);
      mouseMove(MessageTranslator::shiftFromKeys(m.wparam), p.x, p.y);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      const gfx::Point p = UnpackPoint(m.lparam);
      const bool dbl =
          m.id == WM_LBUTTONDBLCLK || m.id == WM_RBUTTONDBLCLK || m.id == WM_MBUTTONDBLCLK;
      const MouseButton b = (m.id == WM_LBUTTONDOWN || m.id == WM_LBUTTONDBLCLK) ? MouseButton::Left
                            : (m.id == WM_RBUTTONDOWN || m.id == WM_RBUTTONDBLCLK)
                                ? MouseButton::Right
                                : MouseButton::Middle;
      // A left press arms a click; a left double click disarms it, runs onDblClick, and adds
      // ssDouble to the shift state. The double click's release therefore makes no second click.
      if (b == MouseButton::Left) clickPending_ = !dbl;
      if (dbl && b == MouseButton::Left && onDblClick) onDblClick(*this);
      mouseDown(b, MessageTranslator::shiftFromKeys(m.wparam) | (dbl ? unsigned{ssDouble} : 0u),
                p.x, p.y);
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const gfx::Point p = UnpackPoint(m.lparam);
      const MouseButton b = m.id == WM_LBUTTONUP   ? MouseButton::Left
                            : m.id == WM_RBUTTONUP ? MouseButton::Right
                                                   : MouseButton::Middle;
      mouseUp(b, MessageTranslator::shiftFromKeys(m.wparam), p.x, p.y);
      // A click is a press and a release inside the control.
      if (b == MouseButton::Left && clickPending_) {
        clickPending_ = false;
        if (gfx::PtInRect(clientRect(), p) && enabled_) click();
      }
      break;
    }
    case CM_MOUSEENTER:
      mouseInside_ = true;
      mouseEnter();
      break;
    case CM_MOUSELEAVE:
      mouseInside_ = false;
      mouseLeave();
      break;
    default:
      break;
  }
}

void Control::eraseBackground(gfx::Canvas& canvas) {
  if (transparent_) return;
  canvas.fillRect(clientRect(), color_);
}

void Control::paint(gfx::Canvas&) {}

// The base says no, so PaintedPicture clears the bitmap before erasing and painting.
bool Control::paintCoversPicture(int, int) { return false; }

void Control::mouseDown(MouseButton button, unsigned shift, int x, int y) {
  if (onMouseDown) onMouseDown(*this, button, shift, x, y);
}

void Control::mouseUp(MouseButton button, unsigned shift, int x, int y) {
  if (onMouseUp) onMouseUp(*this, button, shift, x, y);
}

void Control::mouseMove(unsigned shift, int x, int y) {
  if (onMouseMove) onMouseMove(*this, shift, x, y);
}

void Control::mouseEnter() {
  if (onMouseEnter) onMouseEnter(*this);
}

void Control::mouseLeave() {
  if (onMouseLeave) onMouseLeave(*this);
}

void Control::resized() {
  if (onResize) onResize(*this);
}

gfx::Bitmap PaintedPicture(Control& c) { return PaintedPicture(c, c.width(), c.height()); }

gfx::Bitmap PaintedPicture(Control& c, int width, int height) {
  // The bitmap kind follows the control. A transparent one keeps untouched pixels without
  // coverage; one sure to cover every pixel skips the clear. Both steps go through windowProc, so
  // hooks see them, and erasing comes before painting.
  width = std::max(width, 0);
  height = std::max(height, 0);
  gfx::Bitmap bmp = c.transparent()                         ? gfx::Bitmap::Transparent(width, height)
                    : c.paintCoversPicture(width, height) ? gfx::Bitmap::Uncleared(width, height)
                                                          : gfx::Bitmap(width, height);
  gfx::Canvas canvas(bmp);
  Message erase{WM_ERASEBKGND, ToParam(&canvas), 0, 0};
  c.windowProc(erase);
  Message paint{WM_PAINT, ToParam(&canvas), 0, 0};
  c.windowProc(paint);
  return bmp;
}

gfx::Bitmap PictureBeneath(const Control& c, gfx::Point& origin) {
  // origin starts at the control's place in its parent and adds each transparent ancestor's place.
  // For example, a control at (5,5) in a transparent panel at (10,20) on an opaque form gets
  // origin (15,25) and the form's picture.
  origin = {c.left(), c.top()};
  for (WinControl* p = c.parent(); p != nullptr; p = p->parent()) {
    if (!p->transparent()) return PaintedPicture(*p);
    origin.x += p->left();
    origin.y += p->top();
  }
  return {};
}

}  // namespace ui
