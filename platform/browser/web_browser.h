// The embedded browser control. Navigate returns at once; the events tell
// what happens: before every navigation (links, scripts, frames; the
// handler may cancel), navigation done, document complete (for each frame),
// title, status text (the hovered link) and progress (of 100). Only
// absolute http, https, about and data addresses are opened, never a local
// file; a page can go to no other scheme (blob: aside) and never start
// another program.
//
// What a page may ask of a browser goes through hooks the program sets
// once for every control: script dialogs (with a throttle: after three
// within ten seconds the user may block the page's further dialogs), new
// windows (only on a click or key of the user, at most four open at once),
// printing, file choosers and the find bar. The control answers the
// browser's keys itself: F5 and Ctrl+R reload, Alt+Left and Alt+Right (and
// the mouse's back and forward buttons) walk the history, Ctrl+wheel,
// Ctrl+=, Ctrl+- and Ctrl+0 zoom between 50 % and 300 % (kept per control
// in the browser settings file), Ctrl+F asks for the find bar and Ctrl+P
// prints. When the page's renderer dies the control says so and F5 loads
// the page again.
//
// The control is a plain widget of the program. The browser engine (Qt
// WebEngine, in a module loaded on first need) and its view are made at the
// first Navigate, so windows that hold browsers open fast and a program
// that shows no page never loads the engine. When the engine cannot be
// loaded the control stays empty and every Navigate ends in NavigateError.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QVariant>
#include <QWidget>

#include "platform/browser/dialog_throttle.h"
#include "platform/browser/html_document.h"

class QTimer;
class QWebEngineView;
class QWebEnginePage;

namespace platform {

namespace engine {
class View;
}
class BrowserEvents;

class WebBrowser : public QWidget {
 public:
  explicit WebBrowser(QWidget* parent = nullptr);
  ~WebBrowser() override;

  void Navigate(const std::string& url);
  // Whether Navigate opens `url`; fills `reason` when it does not.
  static bool AcceptsAddress(const std::string& url, std::string* reason = nullptr);
  std::string LocationURL() const;
  std::string LocationName() const;  // the page title
  bool Busy() const { return busy_; }
  void Stop();
  void Refresh();

  HtmlDocument Document();

  // Whether w is this control's window or inside it (the engine replaces
  // its inner widgets, so this is asked every time, never cached).
  bool ownsWindow(const QWidget* w) const;

  // Runs fn right after the current navigation decision (or the current
  // event) is done: a BeforeNavigate2 handler that must read or write the
  // document, or show a dialog, cancels and continues here.
  void runAfterDecision(std::function<void()> fn);
  // True while a BeforeNavigate2 handler of any control runs.
  static bool decidingNavigation();

  // The longest a document call waits for the page, in milliseconds.
  int domTimeout() const { return domTimeoutMs_; }
  void setDomTimeout(int ms) { domTimeoutMs_ = ms; }
  // Runs a script in the page and waits for its result (an invalid QVariant
  // when the page did not answer in time, or another call is waiting).
  QVariant evaluate(const QString& script);
  // Runs a script in the page without waiting for it.
  void runScript(const QString& script);

  // The engine view (nullptr before the first Navigate, and when the engine
  // could not be loaded).
  QWebEngineView* view() const { return view_; }

  // A script dialog of a page as the program shows it.
  struct ScriptQuestion {
    enum class Kind { Alert, Confirm, Prompt };
    Kind kind = Kind::Alert;
    std::string text;
    std::string value;        // a prompt's default going in, its answer coming out
    bool offerBlock = false;  // carries the check box that blocks the page's dialogs
    bool block = false;       // out: the check box was ticked
  };
  // Shows the question over the control's window; true when accepted.
  using ScriptDialogHandler = std::function<bool(WebBrowser& page, ScriptQuestion& question)>;
  static void setScriptDialogHandler(ScriptDialogHandler handler);
  // Opens a window for a page's new-window request (made on the user's
  // click or key, and fewer than kMaxOpenedWindows open): the control shown
  // in it, or nullptr to refuse. Without an opener a plain window is made.
  using WindowOpener = std::function<WebBrowser*(WebBrowser& opener, const std::string& url)>;
  static void setWindowOpener(WindowOpener opener);
  static constexpr int kMaxOpenedWindows = 4;
  // The windows opened for pages that are still open.
  static int openedWindows();
  // Ctrl+P, or a page's window.print() on a click or key of the user
  // (default: the print dialog over the control's window, which also saves
  // the page as a PDF file).
  static void setPrintHandler(std::function<void(WebBrowser&)> handler);
  // The print dialog's caption for a page: what is printed, by the page's
  // title (its address while it has none), at most kPrintTitleChars long.
  static std::string PrintDialogTitle(const std::string& pageTitle, const std::string& url);
  static constexpr int kPrintTitleChars = 60;
  // An <input type="file">: the chosen files (default: Qt's file dialog over
  // the control's window).
  using FileChooser = std::function<std::vector<std::string>(WebBrowser&, bool multiple)>;
  static void setFileChooser(FileChooser chooser);
  // Ctrl+F in a control.
  static void setFindHandler(std::function<void(WebBrowser&)> handler);
  // Shows (shown) or takes away the crash notice of a control in the
  // client's look; answers false when it cannot show one there (then the
  // control shows its plain notice).
  using CrashNoticeHandler = std::function<bool(WebBrowser&, bool shown)>;
  static void setCrashNoticeHandler(CrashNoticeHandler handler);

  void GoBack();
  void GoForward();
  // Zoom in percent, 50 to 300, in the steps of kZoomSteps.
  static constexpr int kZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
  int zoomPercent() const { return zoom_; }
  void setZoomPercent(int percent);
  void zoomIn();
  void zoomOut();
  // The name the zoom is kept under in the browser settings file (empty:
  // not kept); the kept zoom is applied at once.
  void setZoomKey(const std::string& key);
  // Looks for text in the page (an empty text ends the search); done gets
  // the number of matches and the current one (1-based, 0 for none).
  void findText(const std::string& text, bool backward, std::function<void(int, int)> done);
  // Writes the page as a PDF file; done tells whether it was written.
  void printToPdf(const std::string& path, std::function<void(bool)> done);
  // Whether the page's renderer died and the crash notice is shown.
  bool crashed() const { return crashed_; }
  // The process id of the page's renderer (0 when none).
  long long rendererPid() const;
  // Whether the user clicked or typed in this control's window within the
  // last kGestureMs (then forgotten: one gesture starts one thing).
  bool takeUserGesture();
  static constexpr int kGestureMs = 5000;
  // The text the crash notice shows.
  static constexpr const char* kCrashText = "页面已停止响应，按 F5 重新加载";

  std::function<void(WebBrowser& sender, const std::string& url, bool& cancel)> BeforeNavigate2;
  std::function<void(WebBrowser& sender, const std::string& url)> NavigateComplete2;
  std::function<void(WebBrowser& sender, const std::string& url)> DocumentComplete;
  std::function<void(WebBrowser& sender, const std::string& title)> TitleChange;
  std::function<void(WebBrowser& sender, const std::string& text)> StatusTextChange;
  std::function<void(WebBrowser& sender, int progress, int progressMax)> ProgressChange;
  // A Navigate that was refused: the address is not an absolute http,
  // https, about or data address, or the browser engine could not be
  // loaded. Nothing was loaded; the page stays.
  std::function<void(WebBrowser& sender, const std::string& url, const std::string& reason)>
      NavigateError;
  // A short note for the status bar: the zoom after a change, an address or
  // a window a page was refused.
  std::function<void(WebBrowser& sender, const std::string& text)> Notice;

 private:
  friend class BrowserEvents;
  // Makes the engine view; false when the engine is not there (reason says
  // why).
  bool ensureView(std::string* reason = nullptr);

  QWebEngineView* view_ = nullptr;
  std::unique_ptr<BrowserEvents> events_;
  std::unique_ptr<engine::View> engine_;
  int domTimeoutMs_ = 3000;
  bool busy_ = false;
  bool cancelPending_ = false;  // a cancelled main-frame navigation is winding up
  bool crashed_ = false;
  bool inDialog_ = false;
  std::string crashedUrl_;
  QWidget* crashNotice_ = nullptr;
  DialogThrottle throttle_;
  std::string throttledUrl_;  // the page the throttle counts for
  int zoom_ = 100;
  std::string zoomKey_;
  QTimer* zoomSave_ = nullptr;
  bool printing_ = false;

  void tellNotice(const std::string& text);
  void showCrashNotice();
  void hideCrashNotice();
  void applyZoom();
  friend class BrowserInput;
  void requestPrint();
  void requestFind();

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

}  // namespace platform
