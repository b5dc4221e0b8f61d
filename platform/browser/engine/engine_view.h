// One Qt WebEngine view and its page, serving a browser control through
// the engine interface.
#pragma once

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/browser/browser_engine.h"

namespace platform::engine {

// The page: asks the control before every navigation, reports completed
// frames and opens new windows through it.
class BrowserPage : public QWebEnginePage {
 public:
  BrowserPage(ViewEvents* events, QWebEngineProfile* profile);

  // The empty page shown after a renderer crash is the control's own.
  bool blankPending = false;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptAlert(const QUrl& origin, const QString& msg) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& msg) override;
  bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue,
                        QString* result) override;
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedMimeTypes) override;

 private:
  ViewEvents* events_;
  // The new-window request createWindow serves.
  QUrl windowUrl_;
  bool windowByUser_ = false;
};

class EngineView final : public View {
 public:
  EngineView(QWidget* parent, ViewEvents* events, QWebEngineProfile* profile);
  ~EngineView() override;

  QWidget* widget() const override { return view_; }
  QWebEngineView* view() const override { return view_; }
  QWebEnginePage* page() const override { return page_; }
  void load(const QUrl& url) override;
  void showBlank() override;
  std::string url() const override;
  std::string title() const override;
  void stop() override;
  void reload() override;
  void runScript(const QString& script) override;
  void evaluate(const QString& script, std::function<void(const QVariant&)> done) override;
  void goBack() override;
  void goForward() override;
  void setZoom(double factor) override;
  void find(const QString& text, bool backward, std::function<void(int, int)> done) override;
  void printToPdf(const QString& path, std::function<void(bool)> done) override;
  void printWithDialog(QWidget* parent, const QString& title) override;
  long long rendererPid() const override;

 private:
  QPointer<QWebEngineView> view_;
  BrowserPage* page_;
};

}  // namespace platform::engine
