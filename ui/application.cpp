// The application object and its hint mechanism.
#include "ui/application.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "ui/form.h"
#include "ui/graphics/font.h"
#include "ui/graphics/font_height.h"
#include "ui/graphics/qt_convert.h"
#include "ui/message_translator.h"
#include "ui/monitor.h"
#include "ui/scheduler.h"

namespace ui {

namespace {
// Below the pointer: the classic hint sits one pointer height down.
constexpr int kPointerHeight = 20;
constexpr int kHintMaxWidth = 300;
// How long a window's "not minimized" must hold before it counts as restored.
constexpr int kRestoreSettleMs = 150;

std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }
}  // namespace

Application& Application::instance() {
  // Lives as long as the process: its windows must never be freed after
  // the QApplication is gone.
  static Application* app = new Application;
  MessageTranslator::installApplicationFilter();
  return *app;
}

Application::Application() {
  // Qt's own text machinery starts from the application font: a line edit
  // lays out its empty text in it while it is being made, before the control
  // gives it its font. With the controls' default font there, that first
  // layout uses a font the windows load anyway instead of loading one more
  // that nothing shows.
  QApplication::setFont(gfx::ToQFont(gfx::DefaultGuiFont()));
}

void Application::setTitle(const std::string& title) {
  title_ = title;
  // The first title names the program: the desktop shows it after the
  // title of each of its windows. A later title (a page's, shown as the
  // main window's caption) is not put there, or every dialog would carry
  // the name of a page it has nothing to do with.
  if (QApplication::applicationDisplayName() == QApplication::applicationName() ||
      QApplication::applicationDisplayName().isEmpty())
    QApplication::setApplicationDisplayName(gfx::toQString(title));
}

void Application::handleException(std::exception_ptr e) {
  if (exceptionHandler_) {
    try {
      exceptionHandler_(e);
      return;
    } catch (...) {
      // The handler itself failed: fall back to the plain report below, so
      // that nothing escapes into the event loop.
    }
  }
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "unhandled exception: %s\n", x.what());
  } catch (...) {
    std::fprintf(stderr, "unhandled exception of an unknown type\n");
  }
}

void Application::formCreated(Form* f) {
  forms_.push_back(f);
  if (!mainForm_) mainForm_ = f;
}

void Application::formDestroyed(Form* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  minimizedForms_.erase(std::remove(minimizedForms_.begin(), minimizedForms_.end(), f),
                        minimizedForms_.end());
  std::erase(shownMinimized_, f);
  std::erase(maximizedBeforeMinimize_, f);
  if (mainForm_ == f) mainForm_ = nullptr;
  if (activeForm_ == f) activeForm_ = nullptr;
}

void Application::formActivated(Form* f) { activeForm_ = f; }

void Application::formDeactivated(Form* f) {
  if (activeForm_ == f) activeForm_ = nullptr;
  cancelHint();
}

void Application::controlDestroyed(Control* c) {
  if (hintControl_ == c) {
    hintControl_ = nullptr;
    stopHintTimers();
    if (hintShown_) hideHintNow();
  }
}

bool Application::minimized() const {
  return std::any_of(minimizedForms_.begin(), minimizedForms_.end(),
                     [](const Form* f) { return f->widget()->isMinimized(); });
}

bool Application::minimizedWithApplication(const Form* f) const {
  return std::find(minimizedForms_.begin(), minimizedForms_.end(), f) != minimizedForms_.end();
}

void Application::minimize() {
  if (minimized()) return;
  minimizedForms_.clear();
  shownMinimized_.clear();
  maximizedBeforeMinimize_.clear();
  cancelHint();
  for (Form* f : forms_) {
    if (!f->visible() || f->windowState() == WindowState::wsMinimized) continue;
    minimizedForms_.push_back(f);
    // Minimized alone: a window manager asked to keep a window maximised
    // while it minimizes it may show it again at once (icewm does). The
    // maximised state is asked for again when the window comes back.
    QWidget* w = f->widget();
    if (w->windowState() & Qt::WindowMaximized) maximizedBeforeMinimize_.push_back(f);
    w->setWindowState(Qt::WindowMinimized);
  }
  // A listener may remove itself while it runs: walk a copy.
  const auto listeners = minimizeListeners_;
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) it->second();
  if (onMinimize) onMinimize();
}

int Application::addMinimizeListener(std::function<void()> listener) {
  const int token = nextFilter_++;
  minimizeListeners_.emplace_back(token, std::move(listener));
  return token;
}

void Application::removeMinimizeListener(int token) {
  std::erase_if(minimizeListeners_, [token](const auto& l) { return l.first == token; });
}

void Application::restore() {
  if (restoring_ || minimizedForms_.empty()) return;
  restoring_ = true;
  // Showing a window again reports its state change at once: the set is
  // taken first, so that the report finds nothing left to restore.
  const std::vector<Form*> forms = std::exchange(minimizedForms_, {});
  const std::vector<Form*> maximized = std::exchange(maximizedBeforeMinimize_, {});
  shownMinimized_.clear();
  for (Form* f : forms) {
    // A form freed meanwhile has left the open forms.
    if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) continue;
    // Back in the state it had: a window the window manager knew as
    // maximised is maximised again, where the window manager places it.
    QWidget* w = f->widget();
    const bool wasMaximized = std::find(maximized.begin(), maximized.end(), f) != maximized.end();
    w->setWindowState(wasMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
    w->show();
    if (!wasMaximized) w->setGeometry(gfx::toQRect(f->boundsRect()));
  }
  restoring_ = false;
  if (mainForm_) mainForm_->activate();
  if (onRestore) onRestore();
}

void Application::windowSystemState(Form* f, bool minimized) {
  if (restoring_ || !minimizedWithApplication(f)) return;
  const bool wasShownMinimized =
      std::find(shownMinimized_.begin(), shownMinimized_.end(), f) != shownMinimized_.end();
  if (minimized) {
    if (!wasShownMinimized) shownMinimized_.push_back(f);
    return;
  }
  if (!wasShownMinimized) return;
  // Some window managers pass through "not minimized" for a moment while
  // they minimize (their properties change one at a time): the report
  // counts once it has held for a while.
  QTimer::singleShot(kRestoreSettleMs, [this, f] {
    if (restoring_ || std::find(forms_.begin(), forms_.end(), f) == forms_.end()) return;
    if (!minimizedWithApplication(f) || f->widget()->isMinimized()) return;
    if (std::find(shownMinimized_.begin(), shownMinimized_.end(), f) == shownMinimized_.end())
      return;
    if (f == mainForm_) {
      restore();
      return;
    }
    std::erase(minimizedForms_, f);
    std::erase(shownMinimized_, f);
  });
}

int Application::installMessageFilter(MessageFilter filter) {
  const int token = nextFilter_++;
  filters_.emplace_back(token, std::move(filter));
  return token;
}

void Application::removeMessageFilter(int token) {
  filters_.erase(std::remove_if(filters_.begin(), filters_.end(),
                                [token](const auto& f) { return f.first == token; }),
                 filters_.end());
}

bool Application::filterMessage(QueuedMessage& msg) {
  bool handled = false;
  // A filter may remove itself or add another while it runs: walk a copy.
  const auto filters = filters_;
  for (auto it = filters.rbegin(); it != filters.rend() && !handled; ++it) it->second(msg, handled);
  if (!handled && onMessage) onMessage(msg, handled);
  return handled;
}

int Application::run() {
  terminated_ = false;
  if (mainForm_ && !mainForm_->visible()) mainForm_->show();
  if (terminated_) return 0;
  return QApplication::exec();
}

void Application::terminate(int exitCode) {
  terminated_ = true;
  QApplication::exit(exitCode);
}

void Application::processMessages() { QApplication::processEvents(QEventLoop::AllEvents); }

// Hints.

Scheduler& Application::scheduler() const {
  return hintScheduler_ ? *hintScheduler_ : QtScheduler();
}

void Application::setHintScheduler(Scheduler* s) {
  stopHintTimers();
  hintScheduler_ = s;
}

void Application::setShowHint(bool on) {
  if (on == showHint_) return;
  showHint_ = on;
  cancelHint();
  // The window goes with the switch; the next one is of the current class.
  hintWindow_.reset();
  if (on) makeHintWindow();
}

void Application::setHintWindowClass(HintWindowClass cls) { hintClass_ = std::move(cls); }

void Application::makeHintWindow() {
  hintWindow_ = hintClass_ ? hintClass_() : std::make_unique<HintWindow>();
}

void Application::stopHintTimers() {
  if (showTimer_) scheduler().cancel(showTimer_);
  if (hideTimer_) scheduler().cancel(hideTimer_);
  showTimer_ = hideTimer_ = 0;
}

void Application::startHintTimer(int ms) {
  stopHintTimers();
  showTimer_ = scheduler().start(ms, [this] {
    showTimer_ = 0;
    showHintNow();
  });
}

void Application::hintMouseMove(Control* c, gfx::Point) {
  if (!showHint_) return;
  if (c == hintControl_) return;
  const bool wasShown = hintShown_;
  stopHintTimers();
  if (hintShown_) hideHintNow();
  hintControl_ = c;
  if (!c || !c->showHint() || ShortHint(c->hint()).empty()) return;
  // Moving on from a shown hint shows the next one after the short delay.
  startHintTimer(wasShown ? hintShortPause_ : hintPause_);
}

void Application::hintInput() {
  if (showTimer_ || hintShown_) {
    stopHintTimers();
    if (hintShown_) hideHintNow();
  }
}

void Application::cancelHint() {
  stopHintTimers();
  if (hintShown_) hideHintNow();
  hintControl_ = nullptr;
}

void Application::showHintNow() {
  Control* c = hintControl_;
  if (!c || !showHint_) return;
  if (!hintWindow_) makeHintWindow();
  std::string text = ShortHint(c->hint());
  const gfx::Point pointer = CursorPos();
  HintInfo info;
  info.hintControl = c;
  info.hintPos = {pointer.x, pointer.y + kPointerHeight};
  info.hintMaxWidth = kHintMaxWidth;
  info.cursorRect = c->clientRect();
  info.cursorPos = c->screenToClient(pointer);
  info.hideTimeout = hintHidePause_;
  bool canShow = true;
  if (onShowHint) onShowHint(text, canShow, info);
  if (!canShow || text.empty()) return;
  const gfx::Rect size = hintWindow_->calcHintRect(info.hintMaxWidth, text);
  hintWindow_->setPopupOwner(c);
  hintWindow_->activateHint(gfx::OffsetRect(size, info.hintPos.x, info.hintPos.y), text);
  hintShown_ = true;
  hideTimer_ = scheduler().start(info.hideTimeout, [this] {
    hideTimer_ = 0;
    hideHintNow();
  });
}

void Application::hideHintNow() {
  hintShown_ = false;
  if (hintWindow_) hintWindow_->releaseHint();
}

}  // namespace ui
