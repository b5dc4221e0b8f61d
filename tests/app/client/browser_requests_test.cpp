// What pages of the classroom server's hostile set may ask of a browser
// control, and what they get: downloads under safe, free names in the
// download folder only (asked about when no click started them, nothing
// left by a cancelled one), no address of another scheme and no outside
// program, windows only on a click and at most four, the script dialog
// throttle, the browser's keys (zoom kept across controls, reload, find
// with its count), print to PDF, the crash notice and F5, file choosers.
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/client/crash_notice.h"
#include "classroom_server_process.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/download_names.h"
#include "platform/browser/web_browser.h"
#include "platform/browser_settings.h"
#include "resources/builtin_skins.h"
#include "skin/controls/skin_std_label.h"
#include "skin/data/control_data.h"
#include "skin/data/skin_data.h"
#include "support/qt_wait.h"
#include "ui/form.h"
#include "ui/graphics/canvas.h"
#include "ui/message.h"
#include "ui/widget_host.h"

namespace {

using platform::WebBrowser;

constexpr int kLoadMs = 20000;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Files(const std::string& dir) {
  std::vector<std::string> names;
  for (const QString& n : QDir(QString::fromStdString(dir))
                              .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    names.push_back(n.toStdString());
  return names;
}

TEST(DownloadNames, AreSafeAndFree) {
  struct Case {
    std::string proposed;
    std::string safe;
  };
  const std::vector<Case> cases = {
      {"../../victim1.txt", "victim1.txt"},
      {"/etc/passwd", "passwd"},
      {"..\\..\\victim2.txt", "victim2.txt"},
      {std::string("nu\0l\x01" "b.txt", 10), "nulb.txt"},
      {".bashrc", "bashrc"},
      {"  ..  ", "下载"},
      {"", "下载"},
      {"成绩.xls", "成绩.xls"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SafeDownloadName(c.proposed), c.safe) << c.proposed;
  // 1000 characters: cut to 200 bytes with the extension kept; a cut never
  // splits a character.
  const std::string longName = platform::SafeDownloadName(std::string(1000, 'x') + ".txt");
  EXPECT_EQ(longName, std::string(196, 'x') + ".txt");
  std::string chinese;
  for (int i = 0; i < 100; ++i) chinese += "报";  // 300 bytes
  const std::string cut = platform::SafeDownloadName(chinese + ".xls");
  EXPECT_LE(cut.size(), platform::kMaxDownloadNameBytes);
  EXPECT_EQ(cut, chinese.substr(0, 195) + ".xls");

  testsupport::ScratchDir dir;
  std::ofstream(dir.path() + "/成绩.xls") << "old";
  std::ofstream(dir.path() + "/成绩 (2).xls") << "old";
  EXPECT_EQ(platform::FreeDownloadName(dir.path(), "成绩.xls"), "成绩 (3).xls");
  EXPECT_EQ(platform::FreeDownloadName(dir.path(), "成绩.xls", {"成绩 (3).xls"}), "成绩 (4).xls");
  EXPECT_EQ(platform::FreeDownloadName(dir.path(), "新.xls"), "新.xls");
  // A finished file never replaces one that appeared under its name.
  std::ofstream(dir.path() + "/.part") << "new";
  EXPECT_EQ(platform::PlaceDownloadedFile(dir.path() + "/.part", dir.path(), "成绩.xls"),
            dir.path() + "/成绩 (3).xls");
  EXPECT_EQ(ReadFile(dir.path() + "/成绩.xls"), "old");
  EXPECT_EQ(ReadFile(dir.path() + "/成绩 (3).xls"), "new");
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() + "/成绩 (3).xls").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u);
}

class BrowserRequestsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testsupport::ScratchDir;
    platform::BrowserProfile::setStorageRoot(dir_->path() + "/profile");
    platform::BrowserProfile::setSettingsPath(dir_->path() + "/browser-settings.ini");
    // A stand-in for the desktop's opener: a program the browser would start
    // for another scheme leaves its mark.
    QDir().mkpath(QString::fromStdString(dir_->path() + "/bin"));
    const std::string fake = dir_->path() + "/bin/xdg-open";
    std::ofstream(fake) << "#!/bin/sh\necho \"$@\" >> '" << dir_->path() << "/launched'\n";
    ::chmod(fake.c_str(), 0755);
    const std::string path = dir_->path() + "/bin:" + std::getenv("PATH");
    ::setenv("PATH", path.c_str(), 1);
    server_ = new testsupport::ClassroomServerProcess;
  }
  static void TearDownTestSuite() {
    delete server_;
    delete dir_;
  }
  void SetUp() override {
    downloads_ = std::make_unique<testsupport::ScratchDir>();
    platform::BrowserProfile::setDownloadFolder(downloads_->path() + "/下载");
    window_ = std::make_unique<QWidget>();
    window_->resize(640, 480);
    browser_ = new WebBrowser(window_.get());
    browser_->resize(640, 480);
    window_->show();
  }
  void TearDown() override {
    platform::BrowserProfile::setDownloadQuestion(nullptr);
    platform::BrowserProfile::setDownloadListener(nullptr);
    platform::BrowserProfile::setDownloadNotice([](const platform::DownloadNotice&) {});
    WebBrowser::setScriptDialogHandler(nullptr);
    WebBrowser::setFileChooser(nullptr);
    WebBrowser::setPrintHandler(nullptr);
    WebBrowser::setCrashNoticeHandler(nullptr);
    window_.reset();
  }

  std::string url(const std::string& path) const { return server_->baseUrl() + path; }
  bool load(const std::string& path, WebBrowser* b = nullptr) {
    if (b == nullptr) b = browser_;
    bool done = false;
    b->DocumentComplete = [&](WebBrowser& s, const std::string& u) {
      if (u == s.LocationURL()) done = true;
    };
    b->Navigate(url(path));
    const bool ok = QTest::qWaitFor([&] { return done; }, kLoadMs);
    b->DocumentComplete = nullptr;
    return ok && b->LocationURL() == url(path);
  }
  // A click in the page, delivered as the user's (through the window).
  void click(int x, int y) {
    window_->activateWindow();
    QTest::mouseMove(window_->windowHandle(), QPoint(x, y));
    QTest::qWait(50);
    // Spaced out, so that two clicks at one place are not a double click.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, QPoint(x, y),
                      QApplication::doubleClickInterval() + 50);
  }
  std::string folder() const { return downloads_->path() + "/下载"; }
  std::string title() const { return browser_->LocationName(); }

  static testsupport::ScratchDir* dir_;
  static testsupport::ClassroomServerProcess* server_;
  std::unique_ptr<testsupport::ScratchDir> downloads_;
  std::unique_ptr<QWidget> window_;
  WebBrowser* browser_ = nullptr;
};
testsupport::ScratchDir* BrowserRequestsTest::dir_ = nullptr;
testsupport::ClassroomServerProcess* BrowserRequestsTest::server_ = nullptr;

TEST_F(BrowserRequestsTest, HostileDownloadNamesLandInTheFolderUnderSafeFreeNames) {
  std::vector<std::string> asked;
  platform::BrowserProfile::setDownloadQuestion([&](const std::string& name) {
    asked.push_back(name);
    return true;
  });
  std::vector<platform::DownloadNotice> done;
  platform::BrowserProfile::setDownloadNotice(
      [&](const platform::DownloadNotice& n) { done.push_back(n); });
  QDir().mkpath(QString::fromStdString(folder()));
  std::ofstream(folder() + "/成绩.xls") << "kept";
  ASSERT_TRUE(load("hostile/find.html"));
  struct Case {
    std::string query;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"n=0", "victim1.txt"}, {"n=1", "kavro-victim.txt"}, {"n=2", "victim2.txt"},
      {"n=3", "nulbyte.txt"}, {"n=4", "bashrc"},           {"n=5", "a.desktop"},
      {"n=6", "成绩 (2).xls"}, {"n=7", "name"},             {"long=1", std::string(196, 'x') + ".txt"},
  };
  for (const Case& c : cases) {
    const std::size_t before = done.size();
    browser_->Navigate(url("hostile/name?" + c.query));
    WAIT_TRUE(done.size() == before + 1, kLoadMs);
    if (done.size() != before + 1) continue;
    EXPECT_TRUE(done.back().ok) << c.query;
    EXPECT_EQ(done.back().path, folder() + "/" + c.file) << c.query;
    struct stat st {};
    ASSERT_EQ(::stat(done.back().path.c_str(), &st), 0) << c.query;
    EXPECT_EQ(st.st_mode & 0111, 0u) << c.query;
  }
  // No click started them: each was asked about, under its safe name.
  EXPECT_EQ(asked.size(), cases.size());
  EXPECT_EQ(ReadFile(folder() + "/成绩.xls"), "kept");
  // Nothing beside the folder, nothing hidden left in it.
  EXPECT_EQ(Files(downloads_->path()), std::vector<std::string>{});
  for (const std::string& f : Files(folder())) EXPECT_NE(f[0], '.') << f;
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_->path() + "/../victim1.txt")));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/etc/kavro-victim.txt")));
}

TEST_F(BrowserRequestsTest, AClickedDownloadIsNotAskedAboutAndARefusedOneLeavesNothing) {
  int asked = 0;
  bool answer = false;
  platform::BrowserProfile::setDownloadQuestion([&](const std::string&) {
    ++asked;
    return answer;
  });
  std::vector<platform::DownloadStatus> statuses;
  platform::BrowserProfile::setDownloadListener(
      [&](const platform::DownloadStatus& s) { statuses.push_back(s); });
  ASSERT_TRUE(load("hostile/links.html"));
  // Not started by the user, and refused: no file at all.
  browser_->Navigate(url("hostile/name?n=6"));
  WAIT_TRUE(asked == 1, kLoadMs);
  QTest::qWait(500);
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(Files(folder()), std::vector<std::string>{});
  // A click on the page's download link: saved without a question.
  click(20, 20);
  WAIT_TRUE(!statuses.empty() &&
                statuses.back().stage == platform::DownloadStatus::Stage::Finished,
            kLoadMs);
  EXPECT_EQ(asked, 1);
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.front().stage, platform::DownloadStatus::Stage::Started);
  EXPECT_EQ(statuses.front().name, "成绩.xls");
  EXPECT_TRUE(statuses.back().ok);
  EXPECT_EQ(Files(folder()), std::vector<std::string>{"成绩.xls"});
}

TEST_F(BrowserRequestsTest, OnlyWebAddressesAndNoOutsideProgram) {
  std::vector<std::string> notices;
  browser_->Notice = [&](WebBrowser&, const std::string& t) { notices.push_back(t); };
  ASSERT_TRUE(load("hostile/links.html"));
  // file:, smb: and an unknown scheme, each clicked by the user.
  for (int y : {60, 100, 140}) {
    click(20, y);
    QTest::qWait(400);
    EXPECT_EQ(browser_->LocationURL(), url("hostile/links.html"));
  }
  // Also from a script, without a click, and in a frame.
  browser_->runScript(QStringLiteral(
      "location.href='kavro-unknown-scheme:again';"
      "var f=document.createElement('iframe');f.src='file:///etc/passwd';"
      "document.body.appendChild(f);"));
  QTest::qWait(800);
  EXPECT_EQ(browser_->LocationURL(), url("hostile/links.html"));
  // A javascript: link still works inside its page.
  click(20, 180);
  WAIT_EQ(title(), std::string("js ran"), 5000);
  QTest::qWait(300);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_->path() + "/launched")))
      << ReadFile(dir_->path() + "/launched");
}

TEST_F(BrowserRequestsTest, AfterThreeDialogsInTenSecondsThePageMayBeSilenced) {
  struct Seen {
    WebBrowser::ScriptQuestion::Kind kind;
    std::string text;
    bool offer;
  };
  std::vector<Seen> seen;
  WebBrowser::setScriptDialogHandler([&](WebBrowser&, WebBrowser::ScriptQuestion& q) {
    seen.push_back({q.kind, q.text, q.offerBlock});
    if (q.offerBlock) q.block = true;
    q.value = "答";
    return true;
  });
  ASSERT_TRUE(load("hostile/dialogs.html?kind=prompt"));
  WAIT_TRUE(seen.size() >= 4, kLoadMs);
  // The page goes on asking; it is answered at once (a cancelled prompt).
  WAIT_TRUE(title().find("answer 6 null") == 0, kLoadMs);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].kind, WebBrowser::ScriptQuestion::Kind::Prompt);
  EXPECT_EQ(seen[0].text, "第1个对话框");
  EXPECT_FALSE(seen[2].offer);
  EXPECT_TRUE(seen[3].offer);
  // Another page starts afresh.
  seen.clear();
  ASSERT_TRUE(load("hostile/dialogs.html?kind=confirm"));
  WAIT_TRUE(seen.size() >= 1, kLoadMs);
}

TEST_F(BrowserRequestsTest, KeysZoomReloadAndTheZoomIsKept) {
  browser_->setZoomKey("WB1");
  ASSERT_TRUE(load("hostile/find.html"));
  QWidget* target = browser_->view()->focusProxy();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(browser_->zoomPercent(), 125);
  WAIT_TRUE(std::abs(browser_->view()->page()->zoomFactor() - 1.25) < 0.01, 2000);
  // Held down: it stops at 300.
  for (int i = 0; i < 40; ++i) QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(browser_->zoomPercent(), 300);
  QTest::keyClick(target, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(browser_->zoomPercent(), 250);
  QTest::qWait(600);  // written once the changes pause
  EXPECT_EQ(platform::BrowserSettings(dir_->path() + "/browser-settings.ini").dwordValue("Zoom WB1"),
            250u);
  // A control of the same name, as after a restart.
  WebBrowser again(window_.get());
  again.setZoomKey("WB1");
  EXPECT_EQ(again.zoomPercent(), 250);
  QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(browser_->zoomPercent(), 100);
  // F5 reloads.
  const std::size_t before = server_->log().size();
  QTest::keyClick(target, Qt::Key_F5);
  WAIT_TRUE(server_->log().size() > before, kLoadMs);
}

TEST_F(BrowserRequestsTest, FindCountsTheMatches) {
  ASSERT_TRUE(load("hostile/find.html"));
  int matches = -1;
  int active = -1;
  browser_->findText("apple", false, [&](int m, int a) {
    matches = m;
    active = a;
  });
  WAIT_EQ(matches, 4, 5000);
  EXPECT_EQ(active, 1);
  browser_->findText("apple", false, [&](int m, int a) {
    matches = m;
    active = a;
  });
  WAIT_EQ(active, 2, 5000);
  browser_->findText("no such words", false, [&](int m, int) { matches = m; });
  WAIT_EQ(matches, 0, 5000);
}

TEST_F(BrowserRequestsTest, PrintsToAPdfTheTextReadsBackFromAndPrintLoopsNeedAClick) {
  int printRequests = 0;
  WebBrowser::setPrintHandler([&](WebBrowser&) { ++printRequests; });
  ASSERT_TRUE(load("hostile/print.html"));
  QTest::qWait(600);
  EXPECT_EQ(printRequests, 0);  // print() in a loop, no click
  const std::string pdf = downloads_->path() + "/报表.pdf";
  int result = -1;
  browser_->printToPdf(pdf, [&](bool ok) { result = ok ? 1 : 0; });
  WAIT_TRUE(result != -1, kLoadMs);
  EXPECT_EQ(result, 1);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_TRUE(p.readAllStandardOutput().contains("Kavro report"));
  // Ctrl+P prints; a click lets the page print once.
  QTest::keyClick(browser_->view()->focusProxy(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printRequests, 1);
  click(100, 100);
  WAIT_TRUE(printRequests == 2, 3000);
  QTest::qWait(300);
  EXPECT_EQ(printRequests, 2);
}

TEST_F(BrowserRequestsTest, AKilledRendererShowsTheNoticeAndF5LoadsThePageAgain) {
  WebBrowser other(window_.get());
  other.setGeometry(0, 300, 200, 100);
  ASSERT_TRUE(load("hostile/find.html"));
  ASSERT_TRUE(load("", &other));
  const long long pid = browser_->rendererPid();
  ASSERT_GT(pid, 0);
  // With one renderer per site the other page goes too; each control says
  // so and takes F5 for itself.
  ::kill(static_cast<pid_t>(pid), SIGKILL);
  WAIT_TRUE(browser_->crashed(), kLoadMs);
  auto* notice = browser_->findChild<QLabel*>(QStringLiteral("crashNotice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text().toStdString(), WebBrowser::kCrashText);
  bool reloaded = false;
  browser_->DocumentComplete = [&](WebBrowser& b, const std::string& u) {
    if (u == url("hostile/find.html") && b.LocationURL() == u) reloaded = true;
  };
  QTest::keyClick(notice, Qt::Key_F5);
  WAIT_TRUE(reloaded, kLoadMs);
  EXPECT_FALSE(browser_->crashed());
  EXPECT_FALSE(notice->isVisible());
  browser_->DocumentComplete = nullptr;
}

namespace {

// The notice as one paint draws it.
gfx::Bitmap PaintOf(ui::Control& c) {
  gfx::Bitmap b(c.width(), c.height());
  b.fill(gfx::kBlack);
  gfx::Canvas canvas(b);
  ui::Message erase{ui::WM_ERASEBKGND, ui::ToParam(&canvas), 0, 0};
  c.windowProc(erase);
  ui::Message paint{ui::WM_PAINT, ui::ToParam(&canvas), 0, 0};
  c.windowProc(paint);
  return b;
}

// Where a borderless panel takes the pixel at (x, y) from: its section's
// client texture, repeated from the panel's left-top.
gfx::Color PanelTexel(const app::LoadedBuiltinSkin& skin, int x, int y) {
  const skin::TbsSkinData& data = skin.data;
  const int i = data.FindControlData("panel");
  auto* sec = dynamic_cast<skin::TbsDataSkinPanelControl*>(
      data.ControlDataList()[static_cast<std::size_t>(i)].get());
  const gfx::Bitmap& pic = *data.ActivePicture(sec->pictureIndex);
  const gfx::Rect& c = sec->clientRect;
  return pic.pixel(sec->skinRect.left + c.left + x % c.width(),
                   sec->skinRect.top + c.top + y % c.height());
}

}  // namespace

TEST_F(BrowserRequestsTest, InASkinnedPaneTheCrashNoticeIsDrawnFromTheSkinAndFollowsItsSwitch) {
  app::LoadedBuiltinSkin blue(0);
  app::LoadedBuiltinSkin purple(2);
  skin::TbsSkinData& data = blue.data;
  ui::Form form;
  form.setBounds(50, 50, 500, 400);
  auto* host = new ui::WidgetHost(&form);
  host->setParent(&form);
  host->setAlign(ui::Align::alClient);
  auto* page = new WebBrowser;
  host->setHostedWidget(page);
  form.show();
  WebBrowser::setCrashNoticeHandler([&data](WebBrowser& b, bool shown) {
    return app::CrashNotice::showFor(b, &data, shown);
  });
  ASSERT_TRUE(load("hostile/find.html", page));
  ::kill(static_cast<pid_t>(page->rendererPid()), SIGKILL);
  WAIT_TRUE(page->crashed(), kLoadMs);
  app::CrashNotice* notice = app::CrashNotice::of(*page);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->visible());
  EXPECT_EQ(notice->boundsRect(), (gfx::Rect{0, 0, host->clientWidth(), host->clientHeight()}));
  EXPECT_EQ(notice->label()->caption(), WebBrowser::kCrashText);
  EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("crashNotice")), nullptr)
      << "no plain notice under the skinned one";

  // Away from the text in the middle, the pane shows the skin's panel.
  const std::vector<gfx::Point> corners = {{0, 0}, {3, 7}, {notice->width() - 1, notice->height() - 1}};
  gfx::Bitmap b = PaintOf(*notice);
  for (const gfx::Point p : corners)
    EXPECT_EQ(b.pixel(p.x, p.y), PanelTexel(blue, p.x, p.y)) << p.x << "," << p.y;
  // Another skin chosen while the notice is up: it is drawn from that one.
  bool differs = false;
  for (const gfx::Point p : corners) differs |= PanelTexel(blue, p.x, p.y) != PanelTexel(purple, p.x, p.y);
  ASSERT_TRUE(differs) << "the two skins' panels must differ for this test";
  data.setCompressedStoredSkin(&purple.stored);
  b = PaintOf(*notice);
  for (const gfx::Point p : corners)
    EXPECT_EQ(b.pixel(p.x, p.y), PanelTexel(purple, p.x, p.y)) << p.x << "," << p.y;

  // F5 on the notice loads the page again and takes the notice away.
  bool reloaded = false;
  page->DocumentComplete = [&](WebBrowser& s, const std::string& u) {
    if (u == url("hostile/find.html") && s.LocationURL() == u) reloaded = true;
  };
  QTest::keyClick(notice->widget(), Qt::Key_F5);
  WAIT_TRUE(reloaded, kLoadMs);
  EXPECT_FALSE(page->crashed());
  EXPECT_FALSE(notice->visible());
  page->DocumentComplete = nullptr;
  data.setCompressedStoredSkin(&blue.stored);
}

TEST_F(BrowserRequestsTest, AFileChooserHandsTheChosenFileToThePage) {
  const std::string chosen = downloads_->path() + "/作业.txt";
  std::ofstream(chosen) << "homework";
  bool multiple = true;
  WebBrowser::setFileChooser([&](WebBrowser&, bool m) {
    multiple = m;
    return std::vector<std::string>{chosen};
  });
  ASSERT_TRUE(load("hostile/file.html"));
  click(50, 30);
  WAIT_EQ(title(), std::string("chosen 1 作业.txt"), kLoadMs);
  EXPECT_FALSE(multiple);
}

TEST_F(BrowserRequestsTest, WindowsOpenOnlyOnAClickAndAtMostFour) {
  std::vector<std::string> notices;
  browser_->Notice = [&](WebBrowser&, const std::string& t) { notices.push_back(t); };
  // A hundred window.open calls at load: none opens, each refusal is told
  // with its address, and the page's load ends as any other.
  ASSERT_TRUE(load("hostile/windows.html"));
  WAIT_TRUE(notices.size() >= 100u, 5000);
  EXPECT_EQ(WebBrowser::openedWindows(), 0);
  EXPECT_EQ(notices.front(), "已阻止打开窗口 " + url("hostile/find.html?load0"));
  EXPECT_EQ(notices.back(), "已阻止打开窗口 " + url("hostile/find.html?load99"));
  // Clicks on the button that opens a hundred and on a link with a target
  // (some clicks of the offscreen platform do not reach the page: clicked
  // until four are open): never more than four.
  for (int i = 0; i < 48 && WebBrowser::openedWindows() < WebBrowser::kMaxOpenedWindows; ++i) {
    click(20, i % 2 == 0 ? 60 : 20);
    QTest::qWait(300);
    EXPECT_LE(WebBrowser::openedWindows(), WebBrowser::kMaxOpenedWindows);
  }
  EXPECT_EQ(WebBrowser::openedWindows(), WebBrowser::kMaxOpenedWindows);
  for (int i = 0; i < 4; ++i) click(20, i % 2 == 0 ? 60 : 20);
  QTest::qWait(800);
  EXPECT_EQ(WebBrowser::openedWindows(), WebBrowser::kMaxOpenedWindows);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = dynamic_cast<WebBrowser*>(w)) b->close();
  WAIT_TRUE(WebBrowser::openedWindows() == 0, 5000);
  // The refused windows hold nothing of the engine: the next page of the
  // same server loads.
  EXPECT_TRUE(load("hostile/find.html"));
}

TEST_F(BrowserRequestsTest, ACancelledBigDownloadLeavesNoFile) {
  platform::BrowserProfile::setDownloadQuestion([](const std::string&) { return true; });
  std::vector<platform::DownloadStatus> statuses;
  platform::BrowserProfile::setDownloadListener([&](const platform::DownloadStatus& s) {
    statuses.push_back(s);
    // Cancelled at 1 %.
    if (s.stage == platform::DownloadStatus::Stage::Progress && s.total > 0 &&
        s.received * 100 >= s.total)
      platform::BrowserProfile::cancelDownload(s.id);
  });
  browser_->Navigate(url("hostile/big.bin"));
  WAIT_TRUE(!statuses.empty() &&
                statuses.back().stage == platform::DownloadStatus::Stage::Finished,
            60000);
  ASSERT_FALSE(statuses.empty());
  EXPECT_FALSE(statuses.back().ok);
  EXPECT_EQ(statuses.back().total, 2LL << 30);
  EXPECT_LT(statuses.back().received, statuses.back().total / 10);
  QTest::qWait(2500);
  EXPECT_EQ(Files(folder()), std::vector<std::string>{});
  // The cancelled download holds nothing of the engine or the server: the
  // next page of the same server loads.
  EXPECT_TRUE(load("hostile/find.html"));
}

}  // namespace
