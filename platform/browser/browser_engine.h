// What passes between the browser control and the browser engine module.
//
// The control, the document calls and the profile's settings live in the
// program; everything that touches Qt WebEngine lives in a module that the
// program loads when the first browser needs it, so a program that shows
// no page never maps the engine's libraries. The module has one C entry
// point that hands out the engine; the two sides then speak only through
// the abstract classes below (virtual calls need no symbols of the other
// side).
#pragma once

#include <functional>
#include <string>
#include <vector>

class QString;
class QUrl;
class QVariant;
class QWidget;
class QWebEngineView;
class QWebEnginePage;
class QWebEngineProfile;

namespace platform::engine {

// Raised whenever a class below changes, so that a module of another build
// refuses to serve instead of calling through a different table.
inline constexpr int kInterfaceVersion = 3;
// The name of the module's entry point, an EntryPoint.
inline constexpr char kEntryPointName[] = "kavro_browser_engine";

class View;

// A script dialog a page asks for (alert, confirm, prompt).
struct ScriptDialog {
  enum class Kind { Alert, Confirm, Prompt };
  Kind kind = Kind::Alert;
  std::string text;
  std::string value;  // a prompt's default going in, its answer coming out
};

// What a view tells its control, in the order the engine reports it.
class ViewEvents {
 public:
  // A navigation of the main frame or a frame is about to start; false
  // cancels it.
  virtual bool decide(const std::string& url, bool mainFrame) = 0;
  virtual void urlChanged(const std::string& url) = 0;
  virtual void loadStarted() = 0;
  virtual void loadProgress(int percent) = 0;
  virtual void loadFinished() = 0;
  // A frame below the main frame has completed its document.
  virtual void frameComplete(const std::string& url) = 0;
  virtual void titleChanged(const std::string& title) = 0;
  virtual void linkHovered(const std::string& url) = 0;
  // The page's renderer process ended abnormally.
  virtual void rendererGone() = 0;
  // A page asks for a new window for url; userInitiated tells whether a
  // click or key of the user started it. The view that shows it, or nullptr
  // to refuse.
  virtual View* openWindow(const std::string& url, bool userInitiated) = 0;
  // A navigation to an address that is not a web address was refused.
  virtual void navigationRefused(const std::string& url) = 0;
  // A script dialog of the page; true when it was accepted (OK).
  virtual bool scriptDialog(ScriptDialog& dialog) = 0;
  // The page asks to be printed (window.print()).
  virtual void printRequested() = 0;
  // An <input type="file"> asks for files: the chosen paths (none when the
  // user cancelled).
  virtual std::vector<std::string> chooseFiles(bool multiple,
                                               const std::vector<std::string>& accepted) = 0;

 protected:
  ~ViewEvents() = default;
};

// One engine view with its page, shown inside a control.
class View {
 public:
  virtual ~View() = default;
  virtual QWidget* widget() const = 0;
  virtual QWebEngineView* view() const = 0;
  virtual QWebEnginePage* page() const = 0;
  virtual void load(const QUrl& url) = 0;
  // The empty page shown after a renderer crash, loaded without asking
  // the control.
  virtual void showBlank() = 0;
  virtual std::string url() const = 0;
  virtual std::string title() const = 0;
  virtual void stop() = 0;
  virtual void reload() = 0;
  virtual void runScript(const QString& script) = 0;
  // Runs a script in the page's isolated world; done gets its result when
  // the page answers (never, if the page goes first).
  virtual void evaluate(const QString& script, std::function<void(const QVariant&)> done) = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  virtual void setZoom(double factor) = 0;
  // Looks for text (an empty text ends the search); done gets the number of
  // matches and the index of the current one (1-based, 0 for none).
  virtual void find(const QString& text, bool backward, std::function<void(int, int)> done) = 0;
  // Writes the page as a PDF file; done tells whether it was written.
  virtual void printToPdf(const QString& path, std::function<void(bool)> done) = 0;
  // Opens the print dialog, titled title, over parent's window (it offers
  // printers and a PDF file) and prints the page as the user chose there.
  virtual void printWithDialog(QWidget* parent, const QString& title) = 0;
  // The process id of the page's renderer (0 when it has none).
  virtual long long rendererPid() const = 0;
};

// A download a page starts, as the engine offers it to the program.
struct DownloadOffer {
  QWebEnginePage* page = nullptr;  // the page that started it (may be nullptr)
  std::string url;
  std::string suggestedName;
  long long totalBytes = -1;  // -1: not known
};
// The program's answer: where the bytes go while they arrive, or refused.
struct DownloadPlan {
  bool accept = false;
  int id = 0;
  std::string folder;
  std::string fileName;
};

// What the engine asks of the program.
class Host {
 public:
  // A page starts a download: the program decides whether and where.
  virtual DownloadPlan downloadRequested(const DownloadOffer& offer) = 0;
  virtual void downloadProgress(int id, long long received, long long total) = 0;
  // ok: every byte arrived in the planned file.
  virtual void downloadFinished(int id, bool ok) = 0;

 protected:
  ~Host() = default;
};

struct ProfileSetup {
  std::string storageRoot;  // cookies, cache and visited links go below it
  bool checkEveryVisit = false;
};

class Engine {
 public:
  // Makes the one shared profile (once; later calls return it as it is).
  virtual QWebEngineProfile* makeProfile(const ProfileSetup& setup) = 0;
  // nullptr until makeProfile.
  virtual QWebEngineProfile* profile() = 0;
  virtual void setCheckEveryVisit(bool on) = 0;
  // A view of the profile inside parent (nullptr before makeProfile).
  virtual View* createView(QWidget* parent, ViewEvents* events) = 0;
  virtual void showInspector(QWebEnginePage& page, bool visible) = 0;
  virtual void clearVisitedLinks() = 0;
  virtual void clearHistory(QWebEnginePage& page) = 0;
  // Cancels a running download of the program's plan id.
  virtual void cancelDownload(int id) = 0;

 protected:
  ~Engine() = default;
};

// The module's entry point: the engine, or nullptr when the module was
// built for another interface version. host outlives the engine.
using EntryPoint = Engine* (*)(int interfaceVersion, Host* host);

}  // namespace platform::engine
