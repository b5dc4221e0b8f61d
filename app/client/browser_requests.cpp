// Script dialogs, new windows, downloads, find and the panes' notes of the
// client's browsers.
#include "app/client/browser_requests.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>

#include "app/client/client_shared.h"
#include "app/client/find_bar.h"
#include "app/client/main_form.h"
#include "app/client/popup_viewer.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/web_browser.h"
#include "platform/shell.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_gauge.h"
#include "skin/controls/skin_label.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/skin_message.h"
#include "ui/form.h"

namespace app {

// Called from a zero-delay timer that runs inside the dialog's own event loop, so the dialog is
// already shown and waiting. The hook is checked both when the timer is queued and when it fires,
// so clearing it in between skips the call.
std::function<void(skin::TbsMessageForm&)> ScriptDialogShown;

namespace {

using platform::WebBrowser;
using Question = WebBrowser::ScriptQuestion;

// Pixel sizes of the rows the dialog adds below its text; each added row takes its own height plus
// kRowGap.
constexpr int kEditHeight = 22;
constexpr int kRowGap = 8;
constexpr int kCheckHeight = 18;
// How long, in milliseconds, a pane's note stays in the status label before ShowNote puts the
// earlier caption back.
constexpr int kNoteMs = 2000;
// A page's text is shown up to this many bytes (the rest is cut).
constexpr std::size_t kMaxDialogText = 2000;

// The shared objects the hooks were installed with. DownloadEnded compares against it so that a
// notice queued before RemoveBrowserRequests does nothing. RemoveBrowserRequests uses it to reach
// the console's panes.
ClientShared* gShared = nullptr;

// Cuts to at most max bytes without splitting a UTF-8 character: n backs up past continuation
// bytes (10xxxxxx) to the lead byte of the character that straddles the limit, then an ellipsis is
// added. Example: "中文" is 6 bytes; with max 4, s[4] is a continuation byte and s[3] is the lead
// byte of 文, so the result is "中…".
std::string CutText(const std::string& s, std::size_t max) {
  if (s.size() <= max) return s;
  std::size_t n = max;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n) + "…";
}

// The check box is a plain label; the filled or empty square at the start of its caption is its
// only state.
const char* CheckCaption(bool on) { return on ? "■ " : "□ "; }

// Checked exactly when the caption begins with the filled square's bytes; rfind at position 0 acts
// as a prefix test.
bool ScriptDialogChecked(const skin::TbsSkinStdLabel& check) {
  return check.caption().rfind(CheckCaption(true), 0) == 0;
}

}  // namespace

std::unique_ptr<skin::TbsMessageForm> BuildScriptDialog(ClientShared& shared,
                                                        const platform::WebBrowser::ScriptQuestion& q) {
  using skin::MessageButtons;
  const bool alert = q.kind == Question::Kind::Alert;
  const skin::TMsgDlgType kind =
      alert ? skin::TMsgDlgType::mtInformation : skin::TMsgDlgType::mtConfirmation;
  const skin::TMsgDlgButtons buttons =
      alert ? MessageButtons({skin::mbOK}) : MessageButtons({skin::mbOK, skin::mbCancel});
  std::unique_ptr<skin::TbsMessageForm> form(
      shared.message().BuildMessageForm(CutText(q.text, kMaxDialogText), kind, buttons));
  ui::Form& f = *form;

  // The extra rows go between the text and the buttons.
  const int textBottom = form->messageLabel()->top() + form->messageLabel()->height();
  const int left = form->messageLabel()->left();
  const int rowWidth = std::max(220, f.clientWidth() - left - 20);
  int extra = 0;
  skin::TbsSkinEdit* edit = nullptr;
  if (q.kind == Question::Kind::Prompt) {
    edit = new skin::TbsSkinEdit(&f);
    edit->setName("PromptEdit");
    edit->setParent(&f);
    edit->SetSkinData(shared.message().CtrlSkinData());
    edit->setBounds(left, textBottom + kRowGap, rowWidth, kEditHeight);
    // The prompt's default value is cut to the same byte limit as the text.
    edit->setEditText(CutText(q.value, kMaxDialogText));
    extra += kEditHeight + kRowGap;
  }
  if (q.offerBlock) {
    auto* check = new skin::TbsSkinStdLabel(&f);
    check->setName("BlockCheck");
    check->setParent(&f);
    check->SetSkinData(shared.message().CtrlSkinData());
    check->setBounds(left, textBottom + extra + kRowGap, rowWidth, kCheckHeight);
    check->setCaption(std::string(CheckCaption(false)) + kBlockDialogsText);
    // Each click reads the current state back from the caption and writes the opposite square.
    check->onClick = [check](ui::Control&) {
      check->setCaption(std::string(CheckCaption(!ScriptDialogChecked(*check))) +
                        kBlockDialogsText);
    };
    extra += kCheckHeight + kRowGap;
  }
  // Runs only when rows were added. The width grows to fit a row plus a 20-pixel margin and never
  // shrinks. Example: client width 250, left 60 gives rowWidth max(220, 170) = 220, width max(250,
  // 300) = 300, and a button shift of 25.
  if (extra > 0) {
    const int width = std::max(f.clientWidth(), left + rowWidth + 20);
    // The button row stays centred in the wider window.
    const int shift = (width - f.clientWidth()) / 2;
    f.setClientSize(width, f.clientHeight() + extra);
    // Both buttons are looked up; a button for which button() gives null is skipped.
    for (skin::TMsgDlgBtn b : {skin::mbOK, skin::mbCancel}) {
      if (skin::TbsSkinButton* button = form->button(b)) {
        button->setTop(button->top() + extra);
        button->setLeft(button->left() + shift);
      }
    }
  }

  return form;
}

namespace {

// The script dialog over the page's window: only the page waits for it;
// the rest of the client, the console's close included, stays usable.
bool ShowScriptDialog(ClientShared& shared, WebBrowser& page, Question& q) {
  // Runs a nested event loop instead of a modal exec. The page is disabled, and a 20 ms poll quits
  // the loop once the form has a modal result, is hidden, or the page is gone. Returns true only
  // for modal result 1 with the page still alive. The prompt text and the block flag are written
  // into q however the dialog ended.
  std::unique_ptr<skin::TbsMessageForm> form = BuildScriptDialog(shared, q);
  ui::Form& f = *form;
  // Found by the names BuildScriptDialog gave them; each is null when its row was not added.
  auto* edit = dynamic_cast<skin::TbsSkinEdit*>(f.findComponent("PromptEdit"));
  auto* check = dynamic_cast<skin::TbsSkinStdLabel*>(f.findComponent("BlockCheck"));
  // Centred over the page's window, and kept above it.
  QWidget* owner = page.window();
  const QRect o = owner->frameGeometry();
  f.setLeft(o.x() + (o.width() - f.width()) / 2);
  f.setTop(o.y() + (o.height() - f.height()) / 2);
  // winId creates the native window, so windowHandle is non-null and the dialog can be made
  // transient for the page's top-level window.
  f.widget()->winId();
  if (QWindow* w = f.widget()->windowHandle()) w->setTransientParent(owner->windowHandle());

  // Becomes null if the page is destroyed while the loop runs; the poll and the steps after the
  // loop both check it.
  QPointer<WebBrowser> alive(&page);
  page.setEnabled(false);
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (f.modalResult() != 0 || !f.visible() || !alive) loop.quit();
  });
  f.show();
  if (edit != nullptr) edit->setFocus();
  if (ScriptDialogShown) {
    skin::TbsMessageForm* shown = form.get();
    // The loop is the timer's context, so the call happens only once the loop is executing.
    QTimer::singleShot(0, &loop, [shown] {
      if (ScriptDialogShown) ScriptDialogShown(*shown);
    });
  }
  poll.start();
  loop.exec(QEventLoop::DialogExec);
  const bool accepted = f.modalResult() == 1;
  // Read before reset destroys the form, since the edit and the check box were created as its
  // children.
  if (edit != nullptr) q.value = edit->Text();
  q.block = check != nullptr && ScriptDialogChecked(*check);
  form.reset();
  if (alive) {
    alive->setEnabled(true);
    alive->setFocus();
  }
  return accepted && alive;
}

// The console's status label and gauge while downloads run; what they
// showed before comes back when the last one ends.
class DownloadStatusBar {
 public:
  // Counts running downloads. The first Started saves the label caption and the gauge's range and
  // value; the Finished that brings the count to zero restores them. Every non-Finished status,
  // Started included, shows the file name and percent. A Finished arriving at count 0 changes
  // nothing.
  void show(ClientShared& shared, const platform::DownloadStatus& s) {
    TMainForm* console = shared.windows.MainForm;
    if (console == nullptr || console->bsSkinLabel1 == nullptr || console->gp == nullptr) return;
    using Stage = platform::DownloadStatus::Stage;
    if (s.stage == Stage::Started) {
      if (running_++ == 0) {
        caption_ = console->bsSkinLabel1->caption();
        max_ = console->gp->MaxValue();
        value_ = console->gp->Value();
      }
    }
    if (s.stage == Stage::Finished) {
      if (running_ > 0 && --running_ == 0) {
        console->bsSkinLabel1->setCaption(caption_);
        console->gp->setMaxValue(max_);
        console->gp->setValue(value_);
      }
      return;
    }
    console->bsSkinLabel1->setCaption("下载 " + s.name);
    // Received over total as a percent, capped at 100, and 0 when total is not positive. Example:
    // 512 of 2048 bytes gives 25.
    const int percent =
        s.total > 0 ? static_cast<int>(std::min<long long>(100, s.received * 100 / s.total)) : 0;
    console->gp->setMaxValue(100);
    console->gp->setValue(percent);
  }

 private:
  int running_ = 0;
  std::string caption_;
  int max_ = 100;
  int value_ = 0;
};

// One status bar serves every download of every browser.
DownloadStatusBar gStatusBar;

// The end of a download, told once the engine's report has returned.
void DownloadEnded(ClientShared& shared, const platform::DownloadNotice& n) {
  // Deferred with a zero-delay timer so the message box is not shown inside the engine's report. n
  // is copied, but shared is held by reference, which is why the gShared check drops a notice that
  // arrives after RemoveBrowserRequests.
  QTimer::singleShot(0, qApp, [&shared, n] {
    if (gShared != &shared) return;
    if (!n.ok) {
      shared.showMessage("下载失败：" + n.path, skin::TMsgDlgType::mtError);
      return;
    }
    // With no '/' in the path, rfind gives npos and substr returns the whole path.
    const std::string folder = n.path.substr(0, n.path.rfind('/'));
    const int answer = shared.message().ExecuteMessage(
        "文件已下载到：\n" + n.path + "\n是否打开所在文件夹？", skin::TMsgDlgType::mtInformation,
        skin::MessageButtons({skin::mbYes, skin::mbNo}));
    if (answer == 6) platform::ShellOpenFolder(folder);
  });
}

// A note in the console's status label, taken away again after a moment
// unless something else was shown meanwhile.
void ShowNote(ClientShared& shared, const std::string& text) {
  TMainForm* console = shared.windows.MainForm;
  if (console == nullptr || console->bsSkinLabel1 == nullptr) return;
  skin::TbsSkinLabel* label = console->bsSkinLabel1;
  const std::string before = label->caption();
  label->setCaption(text);
  // The console widget is the timer's context. The old caption comes back only if the label still
  // shows this note, so a later note or status is not overwritten.
  QTimer::singleShot(kNoteMs, console->widget(), [label, text, before] {
    if (label->caption() == text) label->setCaption(before);
  });
}

}  // namespace

// Each hook is set on the classes rather than on single browsers, and a second call replaces the
// first.
void InstallBrowserRequests(ClientShared& shared) {
  gShared = &shared;
  WebBrowser::setScriptDialogHandler(
      [&shared](WebBrowser& page, Question& q) { return ShowScriptDialog(shared, page, q); });
  // Each page request for a new window gets a newly shown viewer; its browser is returned for the
  // new page, and the requested address is not used here.
  WebBrowser::setWindowOpener([&shared](WebBrowser&, const std::string&) -> WebBrowser* {
    auto* viewer = new TPopupViewerForm(shared);
    viewer->show();
    return viewer->WB;
  });
  WebBrowser::setFindHandler(
      [&shared](WebBrowser& page) { FindBar::openFor(page, &shared.skinData()); });
  platform::BrowserProfile::setDownloadQuestion([&shared](const std::string& name) {
    return shared.message().ExecuteMessage("是否下载文件 " + name + "？",
                                           skin::TMsgDlgType::mtConfirmation,
                                           skin::MessageButtons({skin::mbYes, skin::mbNo})) == 6;
  });
  platform::BrowserProfile::setDownloadListener(
      [&shared](const platform::DownloadStatus& s) { gStatusBar.show(shared, s); });
  platform::BrowserProfile::setDownloadNotice(
      [&shared](const platform::DownloadNotice& n) { DownloadEnded(shared, n); });
  // Each existing console pane gets its own name as its zoom key, which keeps zoom per pane, and
  // sends its notes to ShowNote. Missing panes are skipped.
  if (TMainForm* console = shared.windows.MainForm) {
    const std::pair<WebBrowser*, const char*> panes[] = {
        {console->WB, "WB"}, {console->WB1, "WB1"}, {console->WB2, "WB2"}};
    for (const auto& [pane, name] : panes) {
      if (pane == nullptr) continue;
      pane->setZoomKey(name);
      pane->Notice = [&shared](WebBrowser&, const std::string& text) { ShowNote(shared, text); };
    }
  }
}

// Pane notices are cleared first, while gShared still leads to the console; then every global hook
// is reset.
void RemoveBrowserRequests() {
  if (gShared != nullptr) {
    if (TMainForm* console = gShared->windows.MainForm)
      for (WebBrowser* pane : {console->WB, console->WB1, console->WB2})
        if (pane != nullptr) pane->Notice = nullptr;
  }
  gShared = nullptr;
  WebBrowser::setScriptDialogHandler(nullptr);
  WebBrowser::setWindowOpener(nullptr);
  WebBrowser::setFindHandler(nullptr);
  platform::BrowserProfile::setDownloadQuestion(nullptr);
  platform::BrowserProfile::setDownloadListener(nullptr);
  platform::BrowserProfile::setDownloadNotice(nullptr);
}

}  // namespace app
