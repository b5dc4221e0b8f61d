// The browser engine module: the one shared Qt WebEngine profile (stored
// pages and cookies, GBK for pages that declare no encoding, the frame
// report script, downloads, the check for a newer version of every page),
// its views, and the entry point the program looks up.
#include <map>
#include <type_traits>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include "platform/browser/browser_engine.h"
#include "platform/browser/engine/engine_view.h"
#include "platform/browser/frame_report.h"

namespace platform::engine {

namespace {

// Asks the server for a newer version of every page and resource it loads.
class CheckEveryVisit : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QString scheme = info.requestUrl().scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
      info.setHttpHeader("Cache-Control", "max-age=0");
  }
};

// A script of the program run in every frame of every page, in the page's
// own world.
void AddPageScript(QWebEngineProfile& profile, const char* name,
                   QWebEngineScript::InjectionPoint at, const QString& source) {
  QWebEngineScript script;
  script.setName(QString::fromLatin1(name));
  script.setInjectionPoint(at);
  script.setRunsOnSubFrames(true);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setSourceCode(source);
  profile.scripts()->insert(script);
}

class WebEngine final : public Engine {
 public:
  explicit WebEngine(Host* host) : host_(host) {}

  QWebEngineProfile* makeProfile(const ProfileSetup& setup) override {
    if (profile_) return profile_;
    const QString root = QString::fromStdString(setup.storageRoot);
    // Lives as long as the application.
    auto* p = new QWebEngineProfile(QStringLiteral("kavro"), QCoreApplication::instance());
    p->setPersistentStoragePath(root + QStringLiteral("/storage"));
    p->setCachePath(root + QStringLiteral("/cache"));
    p->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    p->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    p->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
    QObject::connect(p, &QWebEngineProfile::downloadRequested, p,
                     [this](QWebEngineDownloadRequest* d) { download(d); });
    AddPageScript(*p, "kavro-frame-complete", QWebEngineScript::DocumentReady,
                  QString::fromLatin1(kFrameCompleteScript));
    // A page never asks "leave this page?": the question would stand in the
    // way of every navigation of the client and of its exit.
    AddPageScript(
        *p, "kavro-no-beforeunload", QWebEngineScript::DocumentCreation,
        QStringLiteral("(function(){var add=EventTarget.prototype.addEventListener;"
                       "EventTarget.prototype.addEventListener=function(t,l,o){"
                       "if(String(t).toLowerCase()==='beforeunload')return;"
                       "return add.call(this,t,l,o);};"
                       "try{Object.defineProperty(window,'onbeforeunload',{configurable:false,"
                       "get:function(){return null;},set:function(){}});}catch(e){}})();"));
    AddPageScript(*p, "kavro-refused-windows", QWebEngineScript::DocumentCreation,
                  QString::fromLatin1(kWindowRefusedScript));
    profile_ = p;
    setCheckEveryVisit(setup.checkEveryVisit);
    return p;
  }

  QWebEngineProfile* profile() override { return profile_; }

  void setCheckEveryVisit(bool on) override {
    if (!profile_) return;
    if (on && !interceptor_) interceptor_ = new CheckEveryVisit(profile_);
    profile_->setUrlRequestInterceptor(on ? interceptor_ : nullptr);
  }

  View* createView(QWidget* parent, ViewEvents* events) override {
    return profile_ ? new EngineView(parent, events, profile_) : nullptr;
  }

  void showInspector(QWebEnginePage& page, bool visible) override {
    page.action(QWebEnginePage::InspectElement)->setVisible(visible);
  }

  void clearVisitedLinks() override {
    if (profile_) profile_->clearAllVisitedLinks();
  }

  void clearHistory(QWebEnginePage& page) override { page.history()->clear(); }

  void cancelDownload(int id) override {
    auto it = running_.find(id);
    if (it != running_.end() && it->second) it->second->cancel();
  }

 private:
  // The program decides whether and where; the engine writes only the file
  // the program planned, and tells how far it got and how it ended.
  void download(QWebEngineDownloadRequest* d) {
    DownloadOffer offer;
    offer.page = d->page();
    offer.url = d->url().toString().toStdString();
    offer.suggestedName = d->suggestedFileName().toUtf8().toStdString();
    offer.totalBytes = d->totalBytes();
    const DownloadPlan plan = host_->downloadRequested(offer);
    if (!plan.accept) {
      d->cancel();
      return;
    }
    d->setDownloadDirectory(QString::fromStdString(plan.folder));
    d->setDownloadFileName(QString::fromStdString(plan.fileName));
    Host* host = host_;
    const int id = plan.id;
    running_[id] = d;
    QObject::connect(d, &QWebEngineDownloadRequest::receivedBytesChanged, d, [d, host, id] {
      host->downloadProgress(id, d->receivedBytes(), d->totalBytes());
    });
    QObject::connect(d, &QWebEngineDownloadRequest::isFinishedChanged, d, [this, d, host, id] {
      if (!d->isFinished()) return;
      running_.erase(id);
      host->downloadFinished(id, d->state() == QWebEngineDownloadRequest::DownloadCompleted);
    });
    d->accept();
  }

  Host* host_;
  std::map<int, QPointer<QWebEngineDownloadRequest>> running_;
  QWebEngineProfile* profile_ = nullptr;
  CheckEveryVisit* interceptor_ = nullptr;
};

}  // namespace

}  // namespace platform::engine

// The one symbol the module exports.
extern "C" __attribute__((visibility("default"))) platform::engine::Engine* kavro_browser_engine(
    int interfaceVersion, platform::engine::Host* host) {
  if (interfaceVersion != platform::engine::kInterfaceVersion || host == nullptr) return nullptr;
  static platform::engine::WebEngine engine(host);
  return &engine;
}
static_assert(std::is_same_v<decltype(&kavro_browser_engine), platform::engine::EntryPoint>);
