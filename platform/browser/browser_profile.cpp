// The shared browser profile's settings, kept here as plain values and
// handed to the browser engine when its profile is made. Nothing here loads
// the engine except a call that needs the profile itself.
#include "platform/browser/browser_profile.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

#include <map>
#include <set>

#include "platform/browser/browser_engine.h"
#include "platform/browser/browser_registry.h"
#include "platform/browser/download_names.h"
#include "platform/browser/web_browser.h"
#include "platform/browser/engine_loader.h"
#include "platform/browser_settings.h"
#include "platform/private_files.h"

namespace platform {

namespace {

std::string gStorageRoot;
std::string gSettingsPath;
std::string gDownloadFolder;
bool gCheckEveryVisit = false;
bool gNoDebugger = false;
bool gProfileMade = false;
std::function<void(const DownloadNotice&)> gNotice;
std::function<void(const DownloadStatus&)> gListener;
std::function<bool(const std::string&)> gQuestion;

void ShowNotice(const DownloadNotice& n) {
  if (gNotice) {
    gNotice(n);
    return;
  }
  auto* box =
      new QMessageBox(QMessageBox::Information, QString(),
                      n.ok ? QString::fromUtf8("下载完成：") + QString::fromStdString(n.path)
                           : QString::fromUtf8("下载失败：") + QString::fromStdString(n.path));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

// Reads the user's two browser settings into the values above.
void ReadSettings() {
  const BrowserSettings settings(gSettingsPath.empty() ? BrowserSettings::defaultPath()
                                                       : gSettingsPath);
  gCheckEveryVisit = settings.checksEveryVisit();
  gNoDebugger = settings.scriptDebuggerDisabled();
  if (gNoDebugger) {
    // No inspector port, whatever the environment asks for (read by the
    // engine when its profile is first made).
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
  }
}

// The engine once its profile is made; nullptr before, or when the engine
// could not be loaded.
engine::Engine* EngineWithProfile() {
  if (BrowserProfile::profile() == nullptr) return nullptr;
  return engine::BrowserEngine();
}

constexpr int kLeftoverDelayMs = 2000;

// A download while its bytes arrive: they go to a hidden file of its own
// in the download folder and are moved under the final name only when
// complete, so a failed or cancelled download leaves nothing under it.
struct RunningDownload {
  std::string folder;
  std::string name;     // the final name it is meant to get
  std::string partial;  // the path the bytes go to
  long long received = 0;
  long long total = -1;
};

class ProfileHostImpl final : public engine::Host {
 public:
  engine::DownloadPlan downloadRequested(const engine::DownloadOffer& offer) override {
    engine::DownloadPlan plan;
    QString dir = QString::fromStdString(gDownloadFolder);
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (dir.isEmpty()) dir = QDir::homePath();
    QDir().mkpath(dir);
    const std::string folder = QDir(dir).absolutePath().toStdString();
    const std::string safe = SafeDownloadName(offer.suggestedName);
    // A download the user started with a click or a key in the page's
    // window goes ahead; any other is asked about first.
    WebBrowser* browser = BrowserOfPage(offer.page);
    const bool asked = browser != nullptr && browser->takeUserGesture();
    if (!asked && !(gQuestion && gQuestion(safe))) return plan;
    std::set<std::string> reserved;
    for (const auto& [id, d] : running_)
      if (d.folder == folder) reserved.insert(d.name);
    RunningDownload d;
    d.folder = folder;
    d.name = FreeDownloadName(folder, safe, reserved);
    std::string hidden;
    do {
      hidden = "." + std::to_string(QRandomGenerator::global()->generate64()) + ".kavro-part";
    } while (::access((folder + "/" + hidden).c_str(), F_OK) == 0);
    d.partial = folder + "/" + hidden;
    d.total = offer.totalBytes;
    plan.accept = true;
    plan.id = ++lastId_;
    plan.folder = folder;
    plan.fileName = hidden;
    running_[plan.id] = d;
    tell({DownloadStatus::Stage::Started, plan.id, d.name, 0, d.total, false, {}});
    return plan;
  }

  void downloadProgress(int id, long long received, long long total) override {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    it->second.received = received;
    it->second.total = total;
    tell({DownloadStatus::Stage::Progress, id, it->second.name, received, total, false, {}});
  }

  void downloadFinished(int id, bool ok) override {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    const RunningDownload d = it->second;
    running_.erase(it);
    std::string path;
    if (ok) path = PlaceDownloadedFile(d.partial, d.folder, d.name);
    // The engine keeps an unfinished file under its own suffix and removes
    // it in its own time: whatever is left of either goes, now and once the
    // engine is done.
    const std::string partial = d.partial;
    auto removeLeft = [partial] {
      ::unlink(partial.c_str());
      ::unlink((partial + ".download").c_str());
    };
    removeLeft();
    QTimer::singleShot(kLeftoverDelayMs, qApp, removeLeft);
    const bool placed = !path.empty();
    tell({DownloadStatus::Stage::Finished, id, d.name, d.received, d.total, placed, path});
    ShowNotice({placed ? path : d.folder + "/" + d.name, placed});
  }

  int running() const { return static_cast<int>(running_.size()); }

 private:
  static void tell(const DownloadStatus& s) {
    if (gListener) gListener(s);
  }

  std::map<int, RunningDownload> running_;
  int lastId_ = 0;
};

ProfileHostImpl& TheHost() {
  static ProfileHostImpl host;
  return host;
}

}  // namespace

engine::Host& engine::ProfileHost() { return TheHost(); }

void PrepareBrowserEngine() {
  static bool done = false;
  if (done) return;
  done = true;
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!flags.contains("--process-per-site")) {
    if (!flags.isEmpty()) flags += ' ';
    flags += "--process-per-site";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  }
  // The OpenGL context the engine shares is made when the engine is loaded
  // (see the loader), not here: made at the start it maps the drivers.
}

std::string EngineFlagsForReader(std::string flags, bool readerActive) {
  static constexpr const char* kFlag = "--force-renderer-accessibility";
  if (!readerActive || flags.find(kFlag) != std::string::npos) return flags;
  if (!flags.empty()) flags += ' ';
  return flags + kFlag;
}

void PrepareEngineAccessibility() {
  const std::string flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString();
  const std::string wanted = EngineFlagsForReader(flags, QAccessible::isActive());
  if (wanted != flags) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(wanted));
}

void BrowserProfile::setStorageRoot(const std::string& path) { gStorageRoot = path; }
void BrowserProfile::setSettingsPath(const std::string& path) { gSettingsPath = path; }
std::string BrowserProfile::settingsPath() {
  return gSettingsPath.empty() ? BrowserSettings::defaultPath() : gSettingsPath;
}
void BrowserProfile::setDownloadFolder(const std::string& path) { gDownloadFolder = path; }
void BrowserProfile::setDownloadNotice(std::function<void(const DownloadNotice&)> notice) {
  gNotice = std::move(notice);
}
void BrowserProfile::setDownloadListener(std::function<void(const DownloadStatus&)> listener) {
  gListener = std::move(listener);
}
void BrowserProfile::setDownloadQuestion(std::function<bool(const std::string&)> question) {
  gQuestion = std::move(question);
}
void BrowserProfile::cancelDownload(int id) {
  if (engine::Engine* e = EngineWithProfile()) e->cancelDownload(id);
}
int BrowserProfile::runningDownloads() { return TheHost().running(); }

QWebEngineProfile* BrowserProfile::profile() {
  engine::Engine* e = engine::BrowserEngine();
  if (e == nullptr) return nullptr;
  if (gProfileMade) return e->profile();
  gProfileMade = true;
  PrepareBrowserEngine();
  ReadSettings();
  QString root = QString::fromStdString(gStorageRoot);
  if (root.isEmpty())
    root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/browser");
  // The stored pages and cookies are the user's alone; a folder that cannot
  // be made here is left to the browser engine, which reports its own faults.
  MakePrivateFolders(root.toStdString());
  engine::ProfileSetup setup;
  setup.storageRoot = root.toStdString();
  setup.checkEveryVisit = gCheckEveryVisit;
  return e->makeProfile(setup);
}

void BrowserProfile::reloadSettings() {
  ReadSettings();
  // Before the profile is made the values wait for it: reading them does
  // not load the engine.
  if (!gProfileMade) return;
  engine::Engine* e = EngineWithProfile();
  if (e == nullptr) return;
  e->setCheckEveryVisit(gCheckEveryVisit);
  ForEachBrowserPage([e](QWebEnginePage& page) { e->showInspector(page, !gNoDebugger); });
}

bool BrowserProfile::checksEveryVisit() { return gCheckEveryVisit; }
bool BrowserProfile::scriptDebuggerDisabled() { return gNoDebugger; }

void BrowserProfile::ClearHistory() {
  // The visited links are kept on disk: they are cleared even when no page
  // was shown in this run.
  engine::Engine* e = EngineWithProfile();
  if (e == nullptr) return;
  e->clearVisitedLinks();
  ForEachBrowserPage([e](QWebEnginePage& page) { e->clearHistory(page); });
}

}  // namespace platform
