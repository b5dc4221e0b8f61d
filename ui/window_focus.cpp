// Window managers differ in who gives a window the keyboard focus. The forms
// say that they take the focus when asked (the input hint and WM_TAKE_FOCUS),
// and most window managers set it themselves on activation. Some leave it
// to the program in some cases: xfwm4 marks an application-modal window
// without an owner active again after a window over it closed, but keeps the
// focus on a window of its own; Qt answers WM_TAKE_FOCUS only for windows a
// modal window blocks. The keys typed then reach nobody, and a click does
// not help either, since the window manager sees the window active already.
//
// So a form takes the focus itself whenever the window manager asks or
// shows that the form is the active one and the focus is not in it: on
// WM_TAKE_FOCUS, when the root's _NET_ACTIVE_WINDOW names the form, and on
// a button press in the form. A form that a modal form blocks is left alone
// (Qt passes the activation on to the modal form).
#include "ui/window_focus.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {
namespace {

template <typename T>
struct FreeReply {
  void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

class FocusKeeper : public QAbstractNativeEventFilter {
 public:
  explicit FocusKeeper(xcb_connection_t* c)
      : c_(c),
        wmProtocols_(InternAtom(c, "WM_PROTOCOLS")),
        wmTakeFocus_(InternAtom(c, "WM_TAKE_FOCUS")),
        netActiveWindow_(InternAtom(c, "_NET_ACTIVE_WINDOW")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
      case XCB_CLIENT_MESSAGE: {
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (m->format == 32 && m->type == wmProtocols_ && m->data.data32[0] == wmTakeFocus_)
          take(m->window, m->data.data32[1]);
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (p->atom == netActiveWindow_ && p->state == XCB_PROPERTY_NEW_VALUE)
          take(activeWindow(p->window), p->time);
        break;
      }
      case XCB_BUTTON_PRESS: {
        const auto* b = reinterpret_cast<const xcb_button_press_event_t*>(event);
        take(b->event, b->time);
        break;
      }
      default:
        break;
    }
    // Qt handles every event as usual; this only adds the focus request.
    return false;
  }

 private:
  // The window the root's _NET_ACTIVE_WINDOW names, or none.
  xcb_window_t activeWindow(xcb_window_t root) const {
    const auto cookie = xcb_get_property(c_, 0, root, netActiveWindow_, XCB_ATOM_WINDOW, 0, 1);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c_, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
      return XCB_WINDOW_NONE;
    xcb_window_t w = XCB_WINDOW_NONE;
    std::memcpy(&w, xcb_get_property_value(reply.get()), sizeof w);
    return w;
  }

  // The visible, unblocked form whose top-level window is ``window``.
  static QWidget* formWindow(xcb_window_t window) {
    if (window == XCB_WINDOW_NONE) return nullptr;
    for (Form* f : Application::instance().forms()) {
      QWidget* w = f->widget();
      if (w->internalWinId() != static_cast<WId>(window)) continue;
      if (!w->isVisible() || w->isMinimized()) return nullptr;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != w) return nullptr;
      return w;
    }
    return nullptr;
  }

  void take(xcb_window_t window, xcb_timestamp_t time) {
    QWidget* w = formWindow(window);
    if (w == nullptr) return;
    Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    if (focus && focus->focus == window) return;
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, window, time);
    xcb_flush(c_);
  }

  xcb_connection_t* c_;
  xcb_atom_t wmProtocols_;
  xcb_atom_t wmTakeFocus_;
  xcb_atom_t netActiveWindow_;
};

}  // namespace

void InstallWindowFocusKeeper() {
  static bool installed = false;
  if (installed) return;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  installed = true;
  auto* keeper = new FocusKeeper(x11->connection());
  app->installNativeEventFilter(keeper);
  // The filter goes with the application that carries it; an application
  // made after it gets a filter of its own.
  QObject::connect(app, &QObject::destroyed, [keeper] {
    delete keeper;
    installed = false;
  });
}

}  // namespace ui
