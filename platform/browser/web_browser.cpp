// The browser control: the engine view made at the first Navigate, the
// navigation events, synchronous document calls, new windows and renderer
// crashes. The engine answers through BrowserEvents.
#include "platform/browser/web_browser.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/browser/browser_engine.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_registry.h"
#include "platform/browser/engine_loader.h"
#include "platform/browser_settings.h"

namespace platform {

namespace {
int gDeciding = 0;  // BeforeNavigate2 handlers running
int gWaiting = 0;   // document calls waiting for the page
constexpr int kPingMs = 50;

// Counts a running section up and down, also when it throws.
struct Counting {
  explicit Counting(int& n) : n_(n) { ++n_; }
  ~Counting() { --n_; }
  int& n_;
};

WebBrowser::ScriptDialogHandler gDialogs;
WebBrowser::WindowOpener gOpener;
std::function<void(WebBrowser&)> gPrint;
WebBrowser::FileChooser gChooser;
std::function<void(WebBrowser&)> gFind;
WebBrowser::CrashNoticeHandler gCrashNotice;
std::vector<QPointer<WebBrowser>> gOpened;  // windows opened for pages

qint64 Now() { return QDateTime::currentMSecsSinceEpoch(); }
constexpr char kLastInput[] = "kavroLastInput";
constexpr int kZoomSaveDelayMs = 400;
constexpr char kChooseFileTitle[] = "选择文件";
constexpr char kChooseFilesTitle[] = "选择文件（可多选）";

// The page's address without its fragment: the page a throttle counts for.
std::string PageOf(const std::string& url) {
  const auto hash = url.find('#');
  return hash == std::string::npos ? url : url.substr(0, hash);
}

// The control a widget belongs to (the widget itself or an ancestor).
WebBrowser* BrowserAt(QObject* o) {
  for (auto* w = qobject_cast<QWidget*>(o); w != nullptr; w = w->parentWidget()) {
    if (auto* b = dynamic_cast<WebBrowser*>(w)) return b;
    if (w->isWindow()) break;
  }
  return nullptr;
}
}  // namespace

// The browser's keys and pointer buttons, and the user's clicks and keys
// that let a page start a download, a window or a print: one application
// filter for every control, installed with the first.
class BrowserInput : public QObject {
 public:
  static void install() {
    static BrowserInput* filter = nullptr;
    if (filter != nullptr || qApp == nullptr) return;
    filter = new BrowserInput(qApp);
    qApp->installEventFilter(filter);
  }

 protected:
  // Every object of the process passes here, the browser engine's own among
  // them; their classes carry no run-time type information the sanitizer's
  // dynamic-type check could read, so that check is left out here only.
  __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::MouseButtonPress && t != QEvent::Wheel) return false;
    if (!o->isWidgetType()) return false;
    WebBrowser* b = BrowserAt(o);
    if (b == nullptr) return false;
    if (t == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (e->spontaneous()) b->window()->setProperty(kLastInput, Now());
      if (m->button() == Qt::BackButton) return b->GoBack(), true;
      if (m->button() == Qt::ForwardButton) return b->GoForward(), true;
      return false;
    }
    if (t == QEvent::Wheel) {
      auto* w = static_cast<QWheelEvent*>(e);
      if (!(w->modifiers() & Qt::ControlModifier)) return false;
      const int dy = w->angleDelta().y();
      if (dy > 0) b->zoomIn();
      if (dy < 0) b->zoomOut();
      return true;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    const Qt::KeyboardModifiers mods =
        k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if ((key == Qt::Key_F5 && mods == Qt::NoModifier) || (ctrl && key == Qt::Key_R)) {
      b->Refresh();
      return true;
    }
    if (mods == Qt::AltModifier && key == Qt::Key_Left) return b->GoBack(), true;
    if (mods == Qt::AltModifier && key == Qt::Key_Right) return b->GoForward(), true;
    if ((ctrl || ctrlShift) && (key == Qt::Key_Equal || key == Qt::Key_Plus)) return b->zoomIn(), true;
    if (ctrl && (key == Qt::Key_Minus || key == Qt::Key_Underscore)) return b->zoomOut(), true;
    if (ctrl && key == Qt::Key_0) return b->setZoomPercent(100), true;
    if (ctrl && key == Qt::Key_F) return b->requestFind(), true;
    if (ctrl && key == Qt::Key_P) return b->requestPrint(), true;
    // A key the page gets (not one of the browser's own) lets it start a
    // download, a window or a print.
    if (e->spontaneous() && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Shift)
      b->window()->setProperty(kLastInput, Now());
    return false;
  }

 private:
  using QObject::QObject;
};

// What the engine view of one control reports, turned into its events.
class BrowserEvents final : public engine::ViewEvents {
 public:
  explicit BrowserEvents(WebBrowser& b) : b_(b) {}

  bool decide(const std::string& url, bool mainFrame) override {
    Counting deciding(gDeciding);
    bool cancel = false;
    if (b_.BeforeNavigate2) b_.BeforeNavigate2(b_, url, cancel);
    if (cancel && mainFrame) b_.cancelPending_ = true;
    return !cancel;
  }
  // The empty page behind the crash notice is the control's own: the
  // program hears nothing of it.
  void urlChanged(const std::string& url) override {
    if (b_.crashed_) return;
    if (b_.NavigateComplete2) b_.NavigateComplete2(b_, url);
  }
  void loadStarted() override { b_.busy_ = true; }
  void loadProgress(int percent) override {
    if (b_.ProgressChange) b_.ProgressChange(b_, percent, 100);
  }
  void loadFinished() override {
    b_.busy_ = false;
    b_.applyZoom();
    if (b_.crashed_) return;
    // A cancelled navigation ends with a failed load of the page that stays:
    // no document was completed.
    if (b_.cancelPending_) {
      b_.cancelPending_ = false;
      return;
    }
    // The main frame's document is complete (also an error page's).
    if (b_.DocumentComplete) b_.DocumentComplete(b_, b_.LocationURL());
  }
  void frameComplete(const std::string& url) override {
    if (b_.DocumentComplete) b_.DocumentComplete(b_, url);
  }
  void titleChanged(const std::string& title) override {
    if (b_.crashed_) return;
    if (b_.TitleChange) b_.TitleChange(b_, title);
  }
  void linkHovered(const std::string& url) override {
    if (b_.StatusTextChange) b_.StatusTextChange(b_, url);
  }
  void rendererGone() override {
    b_.busy_ = false;
    if (!b_.crashed_) b_.crashedUrl_ = b_.LocationURL();
    b_.crashed_ = true;
    b_.showCrashNotice();
    // An empty page behind the notice; F5 or the next Navigate starts a
    // new renderer.
    QPointer<WebBrowser> self(&b_);
    QTimer::singleShot(0, &b_, [self] {
      // Not when the page was loaded again meanwhile.
      if (self && self->engine_ && self->crashed_) self->engine_->showBlank();
    });
  }
  engine::View* openWindow(const std::string& url, bool userInitiated) override {
    gOpened.erase(std::remove(gOpened.begin(), gOpened.end(), nullptr), gOpened.end());
    if (!userInitiated || WebBrowser::openedWindows() >= WebBrowser::kMaxOpenedWindows) {
      b_.tellNotice("已阻止打开窗口 " + url);
      return nullptr;
    }
    WebBrowser* w = nullptr;
    if (gOpener) {
      w = gOpener(b_, url);
    } else {
      w = new WebBrowser(nullptr);
      w->setAttribute(Qt::WA_DeleteOnClose);
      w->resize(800, 600);
      w->TitleChange = [](WebBrowser& b, const std::string& title) {
        b.setWindowTitle(QString::fromStdString(title));
      };
      w->show();
    }
    if (w == nullptr || !w->ensureView()) {
      b_.tellNotice("已阻止打开窗口 " + url);
      return nullptr;
    }
    gOpened.emplace_back(w);
    return w->engine_.get();
  }
  void navigationRefused(const std::string& url) override {
    b_.tellNotice("已阻止打开 " + url);
  }
  bool scriptDialog(engine::ScriptDialog& d) override {
    // A page whose dialogs were blocked, a dialog while another of the same
    // control is open, or no one to show it: answered at once (an alert
    // returns, a confirm and a prompt are cancelled).
    const std::string page = PageOf(b_.LocationURL());
    if (page != b_.throttledUrl_) {
      b_.throttle_.reset();
      b_.throttledUrl_ = page;
    }
    if (b_.throttle_.blocked() || b_.inDialog_ || !gDialogs) return false;
    WebBrowser::ScriptQuestion q;
    q.kind = static_cast<WebBrowser::ScriptQuestion::Kind>(d.kind);
    q.text = d.text;
    q.value = d.value;
    q.offerBlock = b_.throttle_.offersBlock(Now());
    QPointer<WebBrowser> self(&b_);
    b_.inDialog_ = true;
    bool accepted = false;
    try {
      accepted = gDialogs(b_, q);
    } catch (...) {
      if (self) self->inDialog_ = false;
      throw;
    }
    if (!self) return false;
    b_.inDialog_ = false;
    b_.throttle_.shown(Now());
    if (q.offerBlock && q.block) b_.throttle_.block();
    d.value = q.value;
    return accepted;
  }
  void printRequested() override {
    // A page prints on the user's click or key only, never by itself (a
    // page that calls print() in a loop gets one dialog per click).
    if (b_.takeUserGesture()) b_.requestPrint();
  }
  std::vector<std::string> chooseFiles(bool multiple, const std::vector<std::string>&) override {
    if (gChooser) return gChooser(b_, multiple);
    // Over the page's window, starting in the user's documents (never in
    // the program's working folder, where its settings file lives).
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (start.isEmpty() || !QDir(start).exists()) start = QDir::homePath();
    std::vector<std::string> files;
    if (multiple) {
      for (const QString& f :
           QFileDialog::getOpenFileNames(b_.window(), QString::fromUtf8(kChooseFilesTitle), start))
        files.push_back(f.toStdString());
    } else {
      const QString f =
          QFileDialog::getOpenFileName(b_.window(), QString::fromUtf8(kChooseFileTitle), start);
      if (!f.isEmpty()) files.push_back(f.toStdString());
    }
    return files;
  }

 private:
  WebBrowser& b_;
};

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BrowserInput::install();
}

WebBrowser::~WebBrowser() {
  if (!engine_) return;
  UnregisterBrowserPage(engine_->page());
  // The engine view takes its page and widget with it.
  engine_.reset();
  view_ = nullptr;
}

bool WebBrowser::decidingNavigation() { return gDeciding > 0; }

bool WebBrowser::ensureView(std::string* reason) {
  if (engine_) return true;
  std::string why;
  engine::Engine* e = engine::BrowserEngine(&why);
  if (e == nullptr || BrowserProfile::profile() == nullptr) {
    if (reason != nullptr) *reason = "the browser engine could not be loaded: " + why;
    return false;
  }
  events_ = std::make_unique<BrowserEvents>(*this);
  engine_.reset(e->createView(this, events_.get()));
  if (!engine_) {
    if (reason != nullptr) *reason = "the browser engine made no view";
    return false;
  }
  view_ = engine_->view();
  layout()->addWidget(engine_->widget());
  RegisterBrowserPage(engine_->page(), this);
  applyZoom();
  if (BrowserProfile::scriptDebuggerDisabled()) e->showInspector(*engine_->page(), false);
  return true;
}

bool WebBrowser::AcceptsAddress(const std::string& url, std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  // Read as written, never guessed: "/teacher/left.jsp" is a relative
  // address here, not a file of this machine.
  const QUrl u(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
               QUrl::TolerantMode);
  if (!u.isValid()) return refuse("not a valid address");
  if (u.isRelative()) return refuse("not an absolute address");
  const QString scheme = u.scheme();  // QUrl keeps schemes in lower case
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    if (u.host().isEmpty()) return refuse("the address names no host");
    return true;
  }
  if (scheme == QLatin1String("about") || scheme == QLatin1String("data")) return true;
  return refuse("only http, https, about and data addresses are opened");
}

void WebBrowser::Navigate(const std::string& url) {
  if (crashed_) {
    crashed_ = false;
    hideCrashNotice();
  }
  std::string reason;
  // A refused address, or no engine to load it: told as an event, like
  // every other outcome of a navigation.
  if (!AcceptsAddress(url, &reason) || !ensureView(&reason)) {
    QPointer<WebBrowser> self = this;
    QTimer::singleShot(0, this, [self, url, reason] {
      if (self && self->NavigateError) self->NavigateError(*self, url, reason);
    });
    return;
  }
  const QUrl target(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                    QUrl::TolerantMode);
  // Loading from inside a navigation decision would re-enter the engine:
  // the load starts right after the decision instead (the timer belongs to
  // this control, so it goes with it).
  if (gDeciding > 0) {
    QTimer::singleShot(0, this, [this, target] { engine_->load(target); });
    return;
  }
  engine_->load(target);
}

std::string WebBrowser::LocationURL() const { return engine_ ? engine_->url() : std::string(); }

std::string WebBrowser::LocationName() const { return engine_ ? engine_->title() : std::string(); }

void WebBrowser::Stop() {
  if (engine_) engine_->stop();
}

void WebBrowser::Refresh() {
  if (!engine_) return;
  if (crashed_) {
    // The page that was shown when the renderer died, in a new renderer.
    crashed_ = false;
    hideCrashNotice();
    engine_->load(QUrl(QString::fromStdString(crashedUrl_)));
    return;
  }
  engine_->reload();
}

void WebBrowser::GoBack() {
  if (engine_ && !crashed_) engine_->goBack();
}

void WebBrowser::GoForward() {
  if (engine_ && !crashed_) engine_->goForward();
}

void WebBrowser::setScriptDialogHandler(ScriptDialogHandler handler) {
  gDialogs = std::move(handler);
}
void WebBrowser::setWindowOpener(WindowOpener opener) { gOpener = std::move(opener); }
void WebBrowser::setPrintHandler(std::function<void(WebBrowser&)> handler) {
  gPrint = std::move(handler);
}
void WebBrowser::setFileChooser(FileChooser chooser) { gChooser = std::move(chooser); }
void WebBrowser::setFindHandler(std::function<void(WebBrowser&)> handler) {
  gFind = std::move(handler);
}

void WebBrowser::setCrashNoticeHandler(CrashNoticeHandler handler) { gCrashNotice = std::move(handler); }

int WebBrowser::openedWindows() {
  return static_cast<int>(std::count_if(gOpened.begin(), gOpened.end(),
                                        [](const QPointer<WebBrowser>& w) { return !w.isNull(); }));
}

void WebBrowser::requestPrint() {
  // One print dialog of a control at a time.
  if (printing_ || !engine_ || crashed_) return;
  printing_ = true;
  QPointer<WebBrowser> self(this);
  try {
    if (gPrint) {
      gPrint(*this);
    } else {
      engine_->printWithDialog(window(),
                               QString::fromStdString(PrintDialogTitle(LocationName(), LocationURL())));
    }
  } catch (...) {
    if (self) self->printing_ = false;
    throw;
  }
  if (self) printing_ = false;
}

std::string WebBrowser::PrintDialogTitle(const std::string& pageTitle, const std::string& url) {
  // A page's title is the page's to choose: line breaks and other control
  // characters become spaces, runs of blanks one space, and a long title is
  // cut so that the dialog's caption stays readable.
  QString what = QString::fromStdString(pageTitle).simplified();
  if (what.isEmpty()) what = QString::fromStdString(url).simplified();
  for (QChar& c : what)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = u' ';
  what = what.simplified();
  if (what.size() > kPrintTitleChars) {
    qsizetype keep = kPrintTitleChars - 1;
    if (what.at(keep - 1).isHighSurrogate()) --keep;  // never half a character
    what = what.left(keep) + QChar(0x2026);
  }
  if (what.isEmpty()) return "打印";
  return "打印“" + what.toStdString() + "”";
}

void WebBrowser::requestFind() {
  if (engine_ && !crashed_ && gFind) gFind(*this);
}

void WebBrowser::tellNotice(const std::string& text) {
  if (Notice) Notice(*this, text);
}

bool WebBrowser::takeUserGesture() {
  QWidget* w = window();
  const qint64 at = w->property(kLastInput).toLongLong();
  if (at <= 0 || Now() - at > kGestureMs) return false;
  w->setProperty(kLastInput, qint64(0));
  return true;
}

long long WebBrowser::rendererPid() const { return engine_ ? engine_->rendererPid() : 0; }

void WebBrowser::setZoomPercent(int percent) {
  percent = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  const bool changed = percent != zoom_;
  zoom_ = percent;
  applyZoom();
  tellNotice("缩放 " + std::to_string(zoom_) + "%");
  if (!changed || zoomKey_.empty()) return;
  // A held key changes the zoom many times a second: the file is written
  // once the changes pause.
  if (zoomSave_ == nullptr) {
    zoomSave_ = new QTimer(this);
    zoomSave_->setSingleShot(true);
    zoomSave_->setInterval(kZoomSaveDelayMs);
    QObject::connect(zoomSave_, &QTimer::timeout, this, [this] {
      try {
        BrowserSettings settings(BrowserProfile::settingsPath());
        settings.setDword("Zoom " + zoomKey_, static_cast<std::uint32_t>(zoom_));
      } catch (const BrowserSettingsError&) {
        // The zoom stays for this run; the next start uses the kept one.
      }
    });
  }
  zoomSave_->start();
}

void WebBrowser::zoomIn() {
  for (int step : kZoomSteps)
    if (step > zoom_) return setZoomPercent(step);
  setZoomPercent(zoom_);
}

void WebBrowser::zoomOut() {
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
    if (*it < zoom_) return setZoomPercent(*it);
  setZoomPercent(zoom_);
}

void WebBrowser::setZoomKey(const std::string& key) {
  zoomKey_ = key;
  if (key.empty()) return;
  const BrowserSettings settings(BrowserProfile::settingsPath());
  if (const auto kept = settings.dwordValue("Zoom " + key)) {
    const int percent = static_cast<int>(std::min<std::uint32_t>(*kept, 1000));
    zoom_ = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    applyZoom();
  }
}

void WebBrowser::applyZoom() {
  if (engine_) engine_->setZoom(zoom_ / 100.0);
}

void WebBrowser::findText(const std::string& text, bool backward,
                          std::function<void(int, int)> done) {
  if (!engine_) {
    if (done) done(0, 0);
    return;
  }
  QPointer<WebBrowser> self(this);
  engine_->find(QString::fromStdString(text), backward, [self, done](int matches, int active) {
    if (self && done) done(matches, active);
  });
}

void WebBrowser::printToPdf(const std::string& path, std::function<void(bool)> done) {
  if (!engine_ || crashed_) {
    if (done) done(false);
    return;
  }
  engine_->printToPdf(QString::fromStdString(path), std::move(done));
}

void WebBrowser::hideCrashNotice() {
  if (crashNotice_ != nullptr) crashNotice_->hide();
  if (gCrashNotice) gCrashNotice(*this, false);
}

void WebBrowser::showCrashNotice() {
  // In the client's look where the control's host can show it; the plain
  // notice otherwise.
  if (gCrashNotice && gCrashNotice(*this, true)) return;
  if (crashNotice_ == nullptr) {
    auto* label = new QLabel(QString::fromUtf8(kCrashText), this);
    label->setObjectName(QStringLiteral("crashNotice"));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::StrongFocus);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(14);
    label->setFont(f);
    crashNotice_ = label;
  }
  crashNotice_->setGeometry(rect());
  crashNotice_->show();
  crashNotice_->raise();
  crashNotice_->setFocus();
}

void WebBrowser::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (crashNotice_ != nullptr) crashNotice_->setGeometry(rect());
}

void WebBrowser::runAfterDecision(std::function<void()> fn) {
  // The page drops what it is asked until a cancelled navigation has been
  // wound up (its load ends), and takes one document call at a time: the
  // continuation waits for both, checking every kPingMs, at most the DOM
  // time limit (its own calls then time out cleanly).
  QPointer<WebBrowser> self(this);
  const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + domTimeoutMs_;
  auto step = std::make_shared<std::function<void()>>();
  *step = [self, deadline, step, fn = std::move(fn)]() mutable {
    if (!self) {
      *step = nullptr;
      return;
    }
    const bool busy = self->cancelPending_ || gWaiting > 0 || gDeciding > 0;
    if (busy && QDateTime::currentMSecsSinceEpoch() < deadline) {
      QTimer::singleShot(kPingMs, self, *step);
      return;
    }
    std::function<void()> f = std::move(fn);
    *step = nullptr;  // ends the self-reference
    f();
  };
  QTimer::singleShot(0, this, *step);
}

void WebBrowser::runScript(const QString& script) {
  if (engine_) engine_->runScript(script);
}

bool WebBrowser::ownsWindow(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

HtmlDocument WebBrowser::Document() {
  HtmlDocument d;
  if (engine_) d.browser_ = this;
  return d;
}

QVariant WebBrowser::evaluate(const QString& script) {
  // One wait at a time: a call from inside another call's wait (an event
  // handler run by the nested loop) gets no answer instead of stacking loops.
  if (!engine_ || gWaiting > 0) return {};
  struct State {
    QVariant value;
    bool done = false;
    QEventLoop loop;
  };
  auto state = std::make_shared<State>();
  std::weak_ptr<State> weak = state;
  engine_->evaluate(script, [weak](const QVariant& v) {
    if (auto s = weak.lock()) {
      s->value = v;
      s->done = true;
      s->loop.quit();
    }
  });
  if (!state->done) {
    Counting waiting(gWaiting);
    QTimer::singleShot(domTimeoutMs_, &state->loop, &QEventLoop::quit);
    state->loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return state->done ? state->value : QVariant();
}

}  // namespace platform
