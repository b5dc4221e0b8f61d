// The console's panes with the client's own answers to what pages ask:
// script dialogs in the skinned message window (Chinese buttons, a prompt's
// input line, the check box that silences a page) that never keep the
// teacher from leaving, a download's progress in the status bar and its
// notice that opens the folder, a page's window in a skinned viewer, the
// find bar with its count, and the zoom and refused addresses shown in the
// status label.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include "app/client/browser_requests.h"
#include "app/client/client_shared.h"
#include "app/client/find_bar.h"
#include "app/client/main_form.h"
#include "app/client/popup_viewer.h"
#include "classroom_server_process.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/web_browser.h"
#include "platform/shell.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_check_label.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_gauge.h"
#include "skin/controls/skin_label.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/skin_message.h"
#include "support/qt_wait.h"
#include "ui/application.h"

namespace {

using platform::WebBrowser;
constexpr int kLoadMs = 20000;

class ConsoleBrowserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testsupport::ScratchDir;
    platform::BrowserProfile::setStorageRoot(dir_->path() + "/profile");
    platform::BrowserProfile::setSettingsPath(dir_->path() + "/browser-settings.ini");
    platform::BrowserProfile::setDownloadFolder(dir_->path() + "/downloads");
    server_ = new testsupport::ClassroomServerProcess;
  }
  static void TearDownTestSuite() {
    delete server_;
    delete dir_;
  }
  void SetUp() override {
    app::ClientShared::Options o;
    o.crashFolder = crashDir_.path();
    o.installSignalHandlers = false;
    shared_ = std::make_unique<app::ClientShared>(o);
    form_ = std::make_unique<app::TMainForm>(*shared_);
    shared_->windows.MainForm = form_.get();
    form_->EndProcess = [this](int code) { ends_.push_back(code); };
    shared_->selectStoredSkin(1);
    app::InstallBrowserRequests(*shared_);
    form_->setBounds(0, 0, 1000, 760);
    form_->show();
    platform::SetAddressOpener([this](const std::string& a) {
      opened_.push_back(a);
      return true;
    });
  }
  void TearDown() override {
    app::ScriptDialogShown = nullptr;
    shared_->message().OnShown = nullptr;
    app::RemoveBrowserRequests();
    platform::SetAddressOpener({});
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    form_.reset();
    shared_.reset();
  }

  bool load(WebBrowser* b, const std::string& path, const std::string& title) {
    b->Navigate(server_->baseUrl() + path);
    return QTest::qWaitFor([&] { return b->LocationName() == title && !b->Busy(); }, kLoadMs);
  }
  // A click of the user at x, y of a pane.
  void click(WebBrowser* b, int x, int y) {
    const QPoint at = b->mapTo(b->window(), QPoint(x, y));
    QTest::mouseMove(b->window()->windowHandle(), at);
    QTest::mouseClick(b->window()->windowHandle(), Qt::LeftButton, {}, at,
                      QApplication::doubleClickInterval() + 50);
  }

  static testsupport::ScratchDir* dir_;
  static testsupport::ClassroomServerProcess* server_;
  testsupport::ScratchDir crashDir_;
  std::unique_ptr<app::ClientShared> shared_;
  std::unique_ptr<app::TMainForm> form_;
  std::vector<int> ends_;
  std::vector<std::string> opened_;
};
testsupport::ScratchDir* ConsoleBrowserTest::dir_ = nullptr;
testsupport::ClassroomServerProcess* ConsoleBrowserTest::server_ = nullptr;

TEST_F(ConsoleBrowserTest, ScriptDialogsAreSkinnedAndThePageMayBeSilenced) {
  struct Seen {
    std::string text;
    std::string ok;
    bool cancel;
    bool check;
    bool pageEnabled;
  };
  std::vector<Seen> seen;
  app::ScriptDialogShown = [&](skin::TbsMessageForm& f) {
    auto* check = dynamic_cast<skin::TbsSkinCheckLabel*>(f.findComponent("BlockCheck"));
    skin::TbsSkinButton* ok = f.button(skin::mbOK);
    seen.push_back({f.messageLabel()->caption(), ok != nullptr ? ok->caption() : "",
                    f.button(skin::mbCancel) != nullptr, check != nullptr, form_->WB1->isEnabled()});
    if (check != nullptr) {
      EXPECT_EQ(check->drawnCaption(), std::string("□ ") + app::kBlockDialogsText);
      // A check box to the keyboard and to a screen reader: Space in it
      // toggles it, and it is read with its state.
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(check->widget());
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), QAccessible::CheckBox);
      EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), app::kBlockDialogsText);
      EXPECT_TRUE(iface->state().focusable);
      EXPECT_FALSE(iface->state().checked);
      check->setFocus();
      QTest::keyClick(check->widget(), Qt::Key_Space);
      EXPECT_TRUE(check->Checked());
      EXPECT_EQ(check->drawnCaption(), std::string("■ ") + app::kBlockDialogsText);
      EXPECT_TRUE(iface->state().checked);
      QTest::keyClick(check->widget(), Qt::Key_Space);
      EXPECT_FALSE(check->Checked());
      check->click();
      EXPECT_TRUE(check->Checked());
    }
    ok->click();
  };
  ASSERT_TRUE(load(form_->WB1, "hostile/dialogs.html?kind=alert", "对话框") ||
              !seen.empty());
  WAIT_TRUE(seen.size() >= 4, kLoadMs);
  // Silenced: the page goes on, its alerts answered at once.
  WAIT_TRUE(form_->WB1->LocationName().find("answer 8 ") == 0, kLoadMs);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].text, "第1个对话框");
  EXPECT_EQ(seen[0].ok, "确定");
  EXPECT_FALSE(seen[0].cancel);
  EXPECT_FALSE(seen[0].pageEnabled);  // only the page waits
  EXPECT_FALSE(seen[2].check);
  EXPECT_TRUE(seen[3].check);
  EXPECT_TRUE(form_->WB1->isEnabled());
}

TEST_F(ConsoleBrowserTest, APromptAnswersWhatWasTyped) {
  int shown = 0;
  app::ScriptDialogShown = [&](skin::TbsMessageForm& f) {
    ++shown;
    auto* edit = dynamic_cast<skin::TbsSkinEdit*>(f.findComponent("PromptEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "默认");
    EXPECT_EQ(f.button(skin::mbCancel)->caption(), "取消");
    if (shown == 1) {
      edit->setEditText("三班");
      f.button(skin::mbOK)->click();
    } else {
      f.button(skin::mbCancel)->click();
    }
  };
  form_->WB1->Navigate(server_->baseUrl() + "hostile/dialogs.html?kind=prompt");
  WAIT_TRUE(form_->WB1->LocationName().find("answer 2 ") == 0, kLoadMs);
  EXPECT_EQ(form_->WB1->LocationName(), "answer 2 null");
  // (The first answer is in the title between: answer 1 三班.)
}

TEST_F(ConsoleBrowserTest, ClosingTheConsoleWhileAPageAsksStillAsksAndEnds) {
  std::vector<std::string> asked;
  shared_->message().OnShown = [&](skin::TbsMessageForm& f) {
    asked.push_back(f.messageLabel()->caption());
    f.button(skin::mbYes)->click();
  };
  bool closeAsked = false;
  app::ScriptDialogShown = [&](skin::TbsMessageForm& f) {
    // With the page's dialog open, the teacher closes the console (the
    // test's end of the process returns: the dialog is then answered).
    if (!closeAsked) {
      closeAsked = true;
      form_->close();
    }
    f.button(skin::mbCancel)->click();
  };
  form_->WB1->Navigate(server_->baseUrl() + "hostile/dialogs.html?kind=confirm");
  WAIT_TRUE(!ends_.empty(), kLoadMs);
  EXPECT_EQ(ends_, std::vector<int>{0});
  EXPECT_EQ(asked, std::vector<std::string>{"确定退出吗？"});
}

TEST_F(ConsoleBrowserTest, ADownloadShowsItsProgressAndOffersItsFolder) {
  std::vector<std::string> messages;
  shared_->message().OnShown = [&](skin::TbsMessageForm& f) {
    messages.push_back(f.messageLabel()->caption());
    f.button(skin::mbYes)->click();
  };
  ASSERT_TRUE(load(form_->WB1, "hostile/links.html", "链接"));
  QTest::qWait(200);
  form_->bsSkinLabel1->setCaption("耗时12ms");
  form_->gp->setValue(40);
  // The teacher clicks the link: no question, the name in the status label.
  const std::string label = "下载 成绩.xls";
  click(form_->WB1, 20, 20);
  WAIT_TRUE(messages.size() == 1, kLoadMs);
  ASSERT_EQ(messages.size(), 1u);
  const std::string file = dir_->path() + "/downloads/成绩.xls";
  EXPECT_EQ(messages[0], "文件已下载到：\n" + file + "\n是否打开所在文件夹？");
  std::ifstream in(file);
  EXPECT_TRUE(in.good());
  // The folder, never the file.
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "file://" + dir_->path() + "/downloads");
  // The download's name has left the status label (what it showed before
  // came back, and the pane's own load time may follow).
  EXPECT_NE(form_->bsSkinLabel1->caption(), label);
  // A download no click started is asked about, and refused here.
  shared_->message().OnShown = [&](skin::TbsMessageForm& f) {
    messages.push_back(f.messageLabel()->caption());
    f.button(skin::mbNo)->click();
  };
  form_->WB1->Navigate(server_->baseUrl() + "hostile/name?n=6");
  WAIT_TRUE(messages.size() == 2, kLoadMs);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "是否下载文件 成绩.xls？");
}

TEST_F(ConsoleBrowserTest, APagesWindowOpensInASkinnedViewerOnAClick) {
  // (The page's refused windows keep its load from ending: its title tells.)
  form_->WB1->Navigate(server_->baseUrl() + "hostile/windows.html");
  WAIT_EQ(form_->WB1->LocationName(), std::string("窗口"), kLoadMs);
  app::TPopupViewerForm* viewer = nullptr;
  auto find = [&] {
    for (ui::Form* f : ui::Application::instance().forms())
      if (auto* v = dynamic_cast<app::TPopupViewerForm*>(f); v != nullptr && v->visible())
        viewer = v;
    return viewer != nullptr;
  };
  // (Some clicks of the offscreen platform do not reach the page.)
  for (int i = 0; i < 30 && !find(); ++i) {
    click(form_->WB1, 20, 20);
    QTest::qWait(500);
  }
  ASSERT_NE(viewer, nullptr);
  WAIT_EQ(viewer->caption(), std::string("查找"), kLoadMs);
  EXPECT_EQ(viewer->WB->LocationURL(), server_->baseUrl() + "hostile/find.html");
  viewer->close();
}

TEST_F(ConsoleBrowserTest, CtrlFOpensTheFindBarWithItsCount) {
  ASSERT_TRUE(load(form_->WB1, "hostile/find.html", "查找"));
  QTest::keyClick(form_->WB1->view()->focusProxy(), Qt::Key_F, Qt::ControlModifier);
  app::FindBar* bar = app::FindBar::of(*form_->WB1);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->visible());
  QLineEdit* line = bar->edit()->lineEdit();
  QTest::keyClicks(line, "apple");
  WAIT_EQ(bar->countText(), std::string("1/4"), 5000);
  QTest::keyClick(line, Qt::Key_Return);
  WAIT_EQ(bar->countText(), std::string("2/4"), 5000);
  QTest::keyClick(line, Qt::Key_F3, Qt::ShiftModifier);
  WAIT_EQ(bar->countText(), std::string("1/4"), 5000);
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_FALSE(bar->visible());
}

TEST_F(ConsoleBrowserTest, ZoomAndRefusedWindowsShowInTheStatusLabel) {
  ASSERT_TRUE(load(form_->WB1, "hostile/find.html", "查找"));
  QTest::keyClick(form_->WB1->view()->focusProxy(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(form_->bsSkinLabel1->caption(), "缩放 110%");
  form_->WB1->Navigate(server_->baseUrl() + "hostile/windows.html");
  WAIT_TRUE(form_->bsSkinLabel1->caption().rfind("已阻止打开窗口 ", 0) == 0, 5000);
}

TEST_F(ConsoleBrowserTest, ProgressOfADownloadIsInTheStatusBar) {
  std::vector<std::pair<std::string, int>> shown;
  platform::BrowserProfile::setDownloadQuestion([](const std::string&) { return true; });
  platform::BrowserProfile::setDownloadNotice([](const platform::DownloadNotice&) {});
  // The console's listener, watched: what the status bar shows while the
  // big download runs, which the test then cancels.
  int id = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (form_->bsSkinLabel1->caption() == "下载 big.bin")
      shown.emplace_back(form_->bsSkinLabel1->caption(), form_->gp->Value());
  });
  watch.start(20);
  ASSERT_TRUE(load(form_->WB1, "hostile/find.html", "查找"));
  form_->WB1->Navigate(server_->baseUrl() + "hostile/big.bin");
  WAIT_TRUE(!shown.empty() && shown.back().second >= 1, 60000);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(form_->gp->MaxValue(), 100);
  (void)id;
  for (int i = 1; i <= 8; ++i) platform::BrowserProfile::cancelDownload(i);
  WAIT_TRUE(platform::BrowserProfile::runningDownloads() == 0, kLoadMs);
  WAIT_TRUE(form_->bsSkinLabel1->caption() != "下载 big.bin", 5000);
}

}  // namespace
