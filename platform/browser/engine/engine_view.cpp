// The engine view of a control: every signal of the page handed to the
// control's events, frame completion through the injected report script.
#include "platform/browser/engine/engine_view.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include "platform/browser/frame_report.h"

namespace platform::engine {

namespace {
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Whether a page may go to url at all: web addresses and the browser's own
// inner ones. Everything else (file:, smb:, mailto:, schemes of other
// programs) would open a local thing or start another program.
// Room the window manager's caption buttons take beside the print
// dialog's caption, and the widest the dialog grows for a long caption.
constexpr int kCaptionButtonsRoom = 140;
constexpr int kMaxPrintDialogWidth = 640;

// The longest address of a refused window a page has told of that is
// passed on.
constexpr int kMaxToldAddress = 2000;

bool IsWebScheme(const QUrl& url) {
  const QString s = url.scheme();
  return s == QLatin1String("http") || s == QLatin1String("https") ||
         s == QLatin1String("about") || s == QLatin1String("data") ||
         s == QLatin1String("blob");
}
}  // namespace

BrowserPage::BrowserPage(ViewEvents* events, QWebEngineProfile* profile)
    : QWebEnginePage(profile, nullptr), events_(events) {
  // An address of a scheme the engine does not know is never handed to the
  // desktop (which would start the program registered for it).
  settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  // A window.open without the user's click or key is refused inside the
  // page. Offered to the program instead, each such request makes and
  // drops a whole new page in the engine: a page that asks for a hundred
  // keeps the engine busy for seconds, and the pages of its site load
  // nothing meanwhile. The refusal is still told (see the page's script).
  settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  // The request tells whether the user's click or key started it; the
  // window itself is made in createWindow, which the engine calls next.
  connect(this, &QWebEnginePage::newWindowRequested, this,
          [this](QWebEngineNewWindowRequest& request) {
            windowUrl_ = request.requestedUrl();
            windowByUser_ = request.isUserInitiated();
          });
  connect(this, &QWebEnginePage::printRequested, this, [this] { events_->printRequested(); });
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (blankPending && isMainFrame && url == QUrl(QStringLiteral("about:blank"))) {
    blankPending = false;
    return true;
  }
  if (!IsWebScheme(url)) {
    events_->navigationRefused(S(url.toString()));
    return false;
  }
  // Server redirects continue a navigation that was already decided.
  if (type == NavigationTypeRedirect) return true;
  return events_->decide(S(url.toString()), isMainFrame);
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                           int, const QString&) {
  const QString marker = QString::fromLatin1(kFrameCompleteMarker);
  if (message.startsWith(marker)) events_->frameComplete(S(message.mid(marker.size())));
  const QString refused = QString::fromLatin1(kWindowRefusedMarker);
  if (message.startsWith(refused)) {
    // Told as a request without the user's gesture, which the control
    // refuses and names in its notice (the address cut to a readable size).
    const QUrl url(message.mid(refused.size(), kMaxToldAddress));
    if (!IsWebScheme(url) && !url.isEmpty())
      events_->navigationRefused(S(url.toString()));
    else
      events_->openWindow(S(url.toString()), false);
  }
  // Other console output of pages is not kept.
}

QWebEnginePage* BrowserPage::createWindow(WebWindowType) {
  const QUrl url = windowUrl_;
  const bool byUser = windowByUser_;
  windowUrl_.clear();
  windowByUser_ = false;
  if (!url.isEmpty() && !IsWebScheme(url)) {
    events_->navigationRefused(S(url.toString()));
    return nullptr;
  }
  View* shown = events_->openWindow(S(url.toString()), byUser);
  return shown != nullptr ? shown->page() : nullptr;
}

void BrowserPage::javaScriptAlert(const QUrl&, const QString& msg) {
  ScriptDialog d{ScriptDialog::Kind::Alert, S(msg), {}};
  events_->scriptDialog(d);
}

bool BrowserPage::javaScriptConfirm(const QUrl&, const QString& msg) {
  ScriptDialog d{ScriptDialog::Kind::Confirm, S(msg), {}};
  return events_->scriptDialog(d);
}

bool BrowserPage::javaScriptPrompt(const QUrl&, const QString& msg, const QString& defaultValue,
                                   QString* result) {
  ScriptDialog d{ScriptDialog::Kind::Prompt, S(msg), S(defaultValue)};
  if (!events_->scriptDialog(d)) return false;
  if (result != nullptr) *result = QString::fromStdString(d.value);
  return true;
}

QStringList BrowserPage::chooseFiles(FileSelectionMode mode, const QStringList&,
                                     const QStringList& acceptedMimeTypes) {
  std::vector<std::string> accepted;
  for (const QString& a : acceptedMimeTypes) accepted.push_back(S(a));
  QStringList files;
  for (const std::string& f : events_->chooseFiles(mode == FileSelectOpenMultiple, accepted))
    files << QString::fromStdString(f);
  return files;
}

EngineView::EngineView(QWidget* parent, ViewEvents* events, QWebEngineProfile* profile)
    : view_(new QWebEngineView(parent)), page_(new BrowserPage(events, profile)) {
  view_->setPage(page_);
  // The page is the context of every connection: none outlives it.
  QObject::connect(page_, &QWebEnginePage::urlChanged, page_,
                   [events](const QUrl& u) { events->urlChanged(S(u.toString())); });
  QObject::connect(page_, &QWebEnginePage::loadStarted, page_, [events] { events->loadStarted(); });
  QObject::connect(page_, &QWebEnginePage::loadProgress, page_,
                   [events](int p) { events->loadProgress(p); });
  QObject::connect(page_, &QWebEnginePage::loadFinished, page_,
                   [events](bool) { events->loadFinished(); });
  QObject::connect(page_, &QWebEnginePage::titleChanged, page_,
                   [events](const QString& t) { events->titleChanged(S(t)); });
  QObject::connect(page_, &QWebEnginePage::linkHovered, page_,
                   [events](const QString& link) { events->linkHovered(S(link)); });
  QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, page_,
                   [events](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                     if (status != QWebEnginePage::NormalTerminationStatus) events->rendererGone();
                   });
}

EngineView::~EngineView() {
  // The page goes before the view that shows it.
  if (view_) view_->setPage(nullptr);
  delete page_;
  delete view_.data();
}

void EngineView::load(const QUrl& url) { page_->load(url); }

void EngineView::showBlank() {
  page_->blankPending = true;
  page_->load(QUrl(QStringLiteral("about:blank")));
}

std::string EngineView::url() const { return S(page_->url().toString()); }
std::string EngineView::title() const { return S(page_->title()); }
void EngineView::stop() { page_->triggerAction(QWebEnginePage::Stop); }
void EngineView::reload() { page_->triggerAction(QWebEnginePage::Reload); }

void EngineView::runScript(const QString& script) {
  page_->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void EngineView::evaluate(const QString& script, std::function<void(const QVariant&)> done) {
  page_->runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
}

void EngineView::goBack() { page_->triggerAction(QWebEnginePage::Back); }
void EngineView::goForward() { page_->triggerAction(QWebEnginePage::Forward); }
void EngineView::setZoom(double factor) { page_->setZoomFactor(factor); }

void EngineView::find(const QString& text, bool backward, std::function<void(int, int)> done) {
  QWebEnginePage::FindFlags flags;
  if (backward) flags |= QWebEnginePage::FindBackward;
  page_->findText(text, flags, [done](const QWebEngineFindTextResult& r) {
    if (done) done(r.numberOfMatches(), r.activeMatch());
  });
}

void EngineView::printToPdf(const QString& path, std::function<void(bool)> done) {
  // One answer per call: the connection ends with its first report.
  auto* conn = new QMetaObject::Connection;
  *conn = QObject::connect(page_, &QWebEnginePage::pdfPrintingFinished, page_,
                           [conn, done, path](const QString& file, bool ok) {
                             if (file != path) return;
                             QObject::disconnect(*conn);
                             delete conn;
                             if (done) done(ok);
                           });
  page_->printToPdf(path);
}

void EngineView::printWithDialog(QWidget* parent, const QString& title) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setDocName(page_->title());
  QPrintDialog dialog(printer, parent);
  dialog.setWindowTitle(title);
  // Laid out for its own fonts before it is shown, so that nothing of it
  // (its button row) is cut off at the bottom.
  dialog.ensurePolished();
  dialog.adjustSize();
  // Wide enough for its caption (as the desktop shows it, with the
  // program's name) beside the caption buttons, within reason.
  const QString shown = title + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
  const int wanted = dialog.fontMetrics().horizontalAdvance(shown) + kCaptionButtonsRoom;
  dialog.resize(std::clamp(wanted, dialog.width(), std::max(dialog.width(), kMaxPrintDialogWidth)),
                dialog.height());
  if (dialog.exec() != QDialog::Accepted || !view_) {
    delete printer;
    return;
  }
  // The printer lives until the page is printed on it.
  auto* conn = new QMetaObject::Connection;
  *conn = QObject::connect(view_, &QWebEngineView::printFinished, view_, [conn, printer](bool) {
    QObject::disconnect(*conn);
    delete conn;
    delete printer;
  });
  view_->print(printer);
}

long long EngineView::rendererPid() const { return page_->renderProcessPid(); }

}  // namespace platform::engine
