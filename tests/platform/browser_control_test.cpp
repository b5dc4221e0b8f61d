// The browser control against pages served from the test on 127.0.0.1:
// navigation events and cancelling, frames, the document calls, the right
// click filter, and the faults a page or the engine can produce.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/browser/browser_profile.h"
#include "platform/browser/web_browser.h"
#include "platform/browser_settings.h"
#include "support/qt_wait.h"
#include "ui/application.h"

namespace {

using platform::WebBrowser;

// The link with id l is a 300 by 60 pixel block at the top left of a page with no margin, so the
// view point (20,20) lies on it and (350,250) does not. The script sets the title to 'right' on a
// right-button mousedown and to 'menu' on contextmenu, which is how the right-click test sees
// whether a click reached the page.
const char kPageA[] =
    "<html><head><title>Page A</title></head><body style='margin:0'>"
    "<a id='l' href='/b.html' style='display:block;width:300px;height:60px'>to b</a>"
    "<a id='blank' href='/b.html' target='_blank'>new window</a>"
    "<script>document.addEventListener('mousedown',function(e){if(e.button==2)document.title='"
    "right';});"
    "document.addEventListener('contextmenu',function(){document.title='menu';});</script>"
    "</body></html>";
// Both links of page A lead here, and the suite's keeper view loads it once at the start.
const char kPageB[] = "<html><head><title>Page B</title></head><body>b</body></html>";
// The iframe's request for /inner.html is a navigation of a frame, so its address reaches
// BeforeNavigate2 and DocumentComplete while LocationURL stays the frames page.
const char kFrames[] =
    "<html><head><title>Frames</title></head><body><iframe "
    "src='/inner.html'></iframe></body></html>";
const char kInner[] = "<html><body>inner</body></html>";
// The interval copies the exportpath value into the title every 20 ms, so a value written from
// outside shows up through LocationName. The interval is set up before the throw, so it keeps
// running on a page whose script fails. The div named plain is the element that is not an input.
const char kForm[] =
    "<html><head><title>Form</title></head><body>"
    "<input type='radio' name='r' value='1'><input type='radio' name='r' value='2' checked>"
    "<input type='text' name='exportpath' value=''><div id='plain'>x</div>"
    "<script>setInterval(function(){document.title='v:'+document.getElementsByName('exportpath')[0]"
    ".value;},20);"
    "throw new Error('a page whose script throws');</script></body></html>";

// Serves the fixed pages on a loopback port from its own thread and records the Cache-Control
// header of each page request. The server thread appends to that record and the test thread reads
// it, so both go through the mutex.
class TestServer {
 public:
  TestServer() {
    // Builds a handler for one page; body points at a static array, so it outlives the server.
    auto page = [this](const char* body) {
      return [this, body](const httplib::Request& req, httplib::Response& res) {
        record(req);
        res.set_content(body, "text/html; charset=utf-8");
      };
    };
    server_.Get("/a.html", page(kPageA));
    server_.Get("/b.html", page(kPageB));
    server_.Get("/frames.html", page(kFrames));
    server_.Get("/inner.html", page(kInner));
    server_.Get("/form.html", page(kForm));
    // Not recorded. The attachment header makes this response a download rather than a page, which
    // the download test relies on.
    server_.Get("/report.csv", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Disposition", "attachment; filename=\"report.csv\"");
      res.set_content("class,score\n1,90\n", "text/csv");
    });
    // Answers only after a long pause: a page that does not finish loading.
    server_.Get("/slow.html", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      // Pauses for at most 40 steps of 50 ms, about 2 s, checking stopping_ at each step so that
      // the destructor does not wait out the whole pause.
      for (int i = 0; i < 40 && !stopping_; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      res.set_content("<html><title>slow</title></html>", "text/html");
    });
    // The port is chosen here and is known before the listening thread starts, so url() is valid
    // as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // stopping_ is set first so that a slow handler returns early, then stop() makes
  // listen_after_bind return, and only then can join finish.
  ~TestServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Returns a copy taken under the lock, because handlers may still be appending on the server
  // thread.
  std::vector<std::string> cacheControls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return cacheControls_;
  }

 private:
  void record(const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(mutex_);
    cacheControls_.push_back(req.get_header_value("Cache-Control"));
  }
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::string> cacheControls_;
};

// The temporary directory, the server and the keeper view are static and made once per suite; each
// test gets a new 400 by 300 control.
class BrowserTest : public ::testing::Test {
 protected:
  // The settings file and the profile paths are set before the first WebBrowser is made, and the
  // first test checks that they reached the profile.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    const std::string root = dir_->path().toStdString();
    // The user's settings as the login window writes them.
    platform::BrowserSettings settings(root + "/browser-settings.ini");
    // With these two entries the first test expects checksEveryVisit() and
    // scriptDebuggerDisabled() to be true, and page requests to carry Cache-Control max-age=0.
    settings.setDword(platform::BrowserSettings::kSyncMode5, 3);
    settings.setString(platform::BrowserSettings::kDisableScriptDebugger, "yes");
    platform::BrowserProfile::setStorageRoot(root + "/profile");
    platform::BrowserProfile::setSettingsPath(root + "/browser-settings.ini");
    platform::BrowserProfile::setDownloadFolder(root + "/downloads");
    server_ = new TestServer;
    // A view of the test server kept open for the whole suite: every view of
    // one site shares its renderer, so the tests' own views start warm.
    keeper_ = new WebBrowser;
    // done lives on this stack frame; the handler is cleared before the function returns, so the
    // keeper never writes to it afterwards.
    bool done = false;
    keeper_->DocumentComplete = [&](WebBrowser&, const std::string&) { done = true; };
    keeper_->Navigate(server_->url("/b.html"));
    (void)QTest::qWaitFor([&] { return done; }, 20000);
    keeper_->DocumentComplete = nullptr;
  }
  // The keeper view is deleted before the server and the directory it used.
  static void TearDownTestSuite() {
    delete keeper_;
    delete server_;
    delete dir_;
  }
  // The control is shown so that the mouse tests have a window to send events to; its view is made
  // only at the first Navigate, as the first test checks.
  void SetUp() override {
    browser_ = std::make_unique<WebBrowser>();
    browser_->resize(400, 300);
    browser_->show();
  }
  // The application filter may hold a pointer to browser_, so it is cleared before that control is
  // destroyed.
  void TearDown() override {
    ui::Application::instance().onMessage = nullptr;
    browser_.reset();
  }
  // Navigates and waits for the main document.
  bool load(const std::string& path) {
    // DocumentComplete also fires for frames; only an address equal to LocationURL counts as the
    // main document.
    bool done = false;
    browser_->DocumentComplete = [&](WebBrowser& b, const std::string& url) {
      if (url == b.LocationURL()) done = true;
    };
    browser_->Navigate(server_->url(path));
    // Returns false after 15 s, so ASSERT_TRUE(load(...)) fails the test instead of leaving it to
    // hang.
    const bool ok = QTest::qWaitFor([&] { return done; }, 15000);
    // The handler refers to the local done and must not outlive this call.
    browser_->DocumentComplete = nullptr;
    return ok;
  }
  static std::string title(WebBrowser& b) { return b.LocationName(); }

  static QTemporaryDir* dir_;
  static TestServer* server_;
  static WebBrowser* keeper_;
  std::unique_ptr<WebBrowser> browser_;
};
WebBrowser* BrowserTest::keeper_ = nullptr;
QTemporaryDir* BrowserTest::dir_ = nullptr;
TestServer* BrowserTest::server_ = nullptr;

// Checks the order of events: the decision on the address, then the navigation, then the title,
// which may arrive after the document completes and so is waited for.
TEST_F(BrowserTest, ViewIsMadeAtTheFirstNavigateAndEventsComeInOrder) {
  EXPECT_EQ(browser_->view(), nullptr);
  std::vector<std::string> events;
  std::vector<int> progress;
  browser_->BeforeNavigate2 = [&](WebBrowser&, const std::string& url, bool&) {
    events.push_back("before " + url);
  };
  browser_->NavigateComplete2 = [&](WebBrowser&, const std::string&) {
    events.push_back("navigated");
  };
  browser_->TitleChange = [&](WebBrowser&, const std::string& t) {
    if (t == "Page A") events.push_back("title");
  };
  // Progress is reported out of 100; the values must never go down and must end at 100.
  browser_->ProgressChange = [&](WebBrowser&, int p, int max) {
    EXPECT_EQ(max, 100);
    progress.push_back(p);
  };
  ASSERT_TRUE(load("/a.html"));
  ASSERT_NE(browser_->view(), nullptr);
  WAIT_TRUE(std::find(events.begin(), events.end(), "title") != events.end(), 5000);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "before " + server_->url("/a.html"));
  EXPECT_EQ(events[1], "navigated");
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 100);

  // The hovered link is the status text, and empty once the pointer leaves it.
  std::vector<std::string> status;
  browser_->StatusTextChange = [&](WebBrowser&, const std::string& s) { status.push_back(s); };
  QWindow* win = browser_->window()->windowHandle();
  // QTest takes window coordinates, so the point in the control is mapped into its top-level
  // window; (20,20) is on link l, and (350,250) is below the 60-pixel-high link.
  QTest::mouseMove(win, browser_->mapTo(browser_->window(), QPoint(20, 20)));
  WAIT_TRUE(!status.empty() && status.back() == server_->url("/b.html"), 5000);
  QTest::mouseMove(win, browser_->mapTo(browser_->window(), QPoint(350, 250)));
  WAIT_TRUE(status.back().empty(), 5000);

  // The settings of the user reached the profile.
  EXPECT_TRUE(platform::BrowserProfile::checksEveryVisit());
  const auto cc = server_->cacheControls();
  ASSERT_FALSE(cc.empty());
  // The last recorded request is the load of a.html done by this test.
  EXPECT_EQ(cc.back(), "max-age=0");
  EXPECT_TRUE(platform::BrowserProfile::scriptDebuggerDisabled());
  EXPECT_FALSE(browser_->view()->page()->action(QWebEnginePage::InspectElement)->isVisible());
}

TEST_F(BrowserTest, CancelKeepsThePageAndTheHandlerMayNavigateAnotherControl) {
  ASSERT_TRUE(load("/a.html"));
  WebBrowser other;
  other.show();
  bool otherDone = false;
  other.DocumentComplete = [&](WebBrowser&, const std::string&) { otherDone = true; };
  std::vector<std::string> seen;
  int completes = 0;
  browser_->DocumentComplete = [&](WebBrowser&, const std::string&) { ++completes; };
  // Cancels from inside the handler and starts a navigation in another control; the cancelling
  // control must keep its page and report no completed document.
  browser_->BeforeNavigate2 = [&](WebBrowser&, const std::string& url, bool& cancel) {
    seen.push_back(url);
    cancel = true;
    other.Navigate(url);
  };
  // A click made by the page's script still goes through BeforeNavigate2.
  browser_->runScript(QStringLiteral("document.getElementById('l').click()"));
  WAIT_TRUE(otherDone, 15000);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], server_->url("/b.html"));
  EXPECT_EQ(browser_->LocationURL(), server_->url("/a.html"));
  EXPECT_EQ(title(*browser_), "Page A");
  EXPECT_EQ(other.LocationURL(), server_->url("/b.html"));
  // completes only counts from here on, because load() returned before this handler was installed.
  EXPECT_EQ(completes, 0);  // nothing completed in the control that cancelled
}

TEST_F(BrowserTest, FrameNavigationsAreDecidedAndReportTheirDocuments) {
  std::vector<std::string> before, complete;
  browser_->BeforeNavigate2 = [&](WebBrowser&, const std::string& url, bool&) {
    before.push_back(url);
  };
  bool mainDone = false;
  browser_->DocumentComplete = [&](WebBrowser& b, const std::string& url) {
    complete.push_back(url);
    if (url == b.LocationURL()) mainDone = true;
  };
  browser_->Navigate(server_->url("/frames.html"));
  WAIT_TRUE(mainDone, 15000);
  const std::string inner = server_->url("/inner.html");
  // The inner frame's address passed through the decision like the main one.
  EXPECT_NE(std::find(before.begin(), before.end(), inner), before.end());
  // The frame's document may complete after the main one, hence the wait.
  WAIT_TRUE(std::find(complete.begin(), complete.end(), inner) != complete.end(), 5000);
}

TEST_F(BrowserTest, DocumentReadsInputsAndWritesAValueThePageSees) {
  ASSERT_TRUE(load("/form.html"));
  platform::ElementCollection all = browser_->Document().all();
  EXPECT_GE(all.length(), 8);  // html, head, title, body, 3 inputs, div, script
  // The second argument picks among the elements sharing a name: index 2 is past the two radios,
  // and a name nobody has gives an empty result.
  auto r0 = all.item("r", 0), r1 = all.item("r", 1);
  ASSERT_TRUE(r0 && r1);
  EXPECT_TRUE(r0->isInputElement());
  EXPECT_FALSE(r0->checked());
  EXPECT_TRUE(r1->checked());
  EXPECT_EQ(r1->value(), "2");
  EXPECT_FALSE(all.item("r", 2));
  EXPECT_FALSE(all.item("nosuchname", 0));
  auto plain = all.item("plain");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->isInputElement());
  // A non-input element refuses a value, and false is returned.
  EXPECT_FALSE(plain->setValue("x"));

  auto path = all.item("exportpath", 0);
  ASSERT_TRUE(path);
  // A non-ASCII path reaches the page as text; the page's interval echoes it in the title, and
  // reading it back gives the same bytes.
  EXPECT_TRUE(path->setValue("/home/teacher/导出"));
  WAIT_EQ(QString::fromStdString(title(*browser_)), QString::fromUtf8("v:/home/teacher/导出"),
          5000);
  EXPECT_EQ(all.item("exportpath")->value(), "/home/teacher/导出");
}

TEST_F(BrowserTest, AHandlerThatCancelsContinuesWithTheDocumentRightAfter) {
  ASSERT_TRUE(load("/form.html"));
  std::string written;
  browser_->BeforeNavigate2 = [&](WebBrowser& b, const std::string& url, bool& cancel) {
    // Only the selectdialog address is cancelled; any other navigation goes on.
    if (url.find("http://selectdialog/") == std::string::npos) return;
    cancel = true;
    // Work on the document is deferred until the decision is made; written is a test local that
    // stays alive because the test waits on it.
    b.runAfterDecision([&b, &written] {
      auto e = b.Document().all().item("exportpath", 0);
      if (e && e->isInputElement() && e->setValue("/tmp/chosen")) written = "/tmp/chosen";
    });
  };
  browser_->runScript(QStringLiteral("location.href='http://selectdialog/exportpath/'"));
  WAIT_EQ(written, std::string("/tmp/chosen"), 10000);
  WAIT_EQ(QString::fromStdString(title(*browser_)), QStringLiteral("v:/tmp/chosen"), 5000);
  // The cancelled address never became the location.
  EXPECT_EQ(browser_->LocationURL(), server_->url("/form.html"));
}

TEST_F(BrowserTest, RightClicksInsideTheViewAreSwallowedByTheFilter) {
  ASSERT_TRUE(load("/a.html"));
  WebBrowser* b = browser_.get();
  // Marks as handled any message with one of these two ids whose window belongs to this control.
  ui::Application::instance().onMessage = [b](ui::QueuedMessage& q, bool& handled) {
    if ((q.message.id == 0x0204 || q.message.id == 0x0206) && b->ownsWindow(q.window))
      handled = true;
  };
  QWindow* win = browser_->window()->windowHandle();
  const QPoint p = browser_->mapTo(browser_->window(), QPoint(200, 200));
  QTest::mouseClick(win, Qt::RightButton, {}, p);
  QTest::mouseDClick(win, Qt::RightButton, {}, p);
  // That nothing reached the page can only be shown by waiting; the title still being Page A means
  // neither page handler ran.
  QTest::qWait(300);
  EXPECT_EQ(title(*browser_), "Page A");
  // Without the filter the page does see the click: the check above can fail.
  ui::Application::instance().onMessage = nullptr;
  QTest::mouseClick(win, Qt::RightButton, {}, p);
  WAIT_TRUE(title(*browser_) == "right" || title(*browser_) == "menu", 5000);
}

TEST_F(BrowserTest, ScriptWindowsAreRefusedAndHistoryClears) {
  ASSERT_TRUE(load("/a.html"));
  ASSERT_TRUE(load("/b.html"));
  EXPECT_GE(browser_->view()->page()->history()->count(), 2);
  // The history of an existing view is cleared through the profile; at most the current entry
  // remains.
  platform::BrowserProfile::ClearHistory();
  EXPECT_LE(browser_->view()->page()->history()->count(), 1);

  ASSERT_TRUE(load("/a.html"));
  // Looks for any visible WebBrowser that is neither this test's control nor the keeper.
  auto newWindow = [&]() -> WebBrowser* {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* b = dynamic_cast<WebBrowser*>(w);
      if (b && b != browser_.get() && b != keeper_ && b->isVisible()) return b;
    }
    return nullptr;
  };
  // A link with a target clicked by a script, not by the user: no window
  // (windows on the user's click are tested with the hostile pages).
  browser_->runScript(QStringLiteral("document.getElementById('blank').click()"));
  // What is tested is that no window appears, so a fixed wait is used.
  QTest::qWait(1000);
  EXPECT_EQ(newWindow(), nullptr);
  EXPECT_EQ(browser_->LocationURL(), server_->url("/a.html"));
}

TEST_F(BrowserTest, DownloadsAreSavedWithANotice) {
  std::vector<platform::DownloadNotice> notices;
  platform::BrowserProfile::setDownloadNotice(
      [&](const platform::DownloadNotice& n) { notices.push_back(n); });
  // No click started it: saved once the question is answered yes.
  std::vector<std::string> asked;
  // Answering true lets the download be saved; the question gets the file name from the attachment
  // header.
  platform::BrowserProfile::setDownloadQuestion([&](const std::string& name) {
    asked.push_back(name);
    return true;
  });
  ASSERT_TRUE(load("/a.html"));
  browser_->Navigate(server_->url("/report.csv"));
  WAIT_TRUE(!notices.empty(), 15000);
  // Both callbacks are reset before the assertions, so a failing ASSERT cannot leave them pointing
  // at this test's locals.
  platform::BrowserProfile::setDownloadNotice(nullptr);
  platform::BrowserProfile::setDownloadQuestion(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"report.csv"});
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].ok);
  // Saved under the download folder set in SetUpTestSuite, with the server's file name.
  EXPECT_EQ(notices[0].path, dir_->path().toStdString() + "/downloads/report.csv");
  QFile f(QString::fromStdString(notices[0].path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("class,score\n1,90\n"));
  EXPECT_EQ(browser_->LocationURL(), server_->url("/a.html"));  // the page stays
}

// Only absolute http, https, about and data addresses are opened: a path
// of the server, or of this machine, is refused with an error event, and
// nothing is loaded from the disk.
TEST_F(BrowserTest, AddressesThatAreNotAbsoluteWebAddressesAreRefused) {
  ASSERT_TRUE(load("/a.html"));
  const QString secret = dir_->path() + QStringLiteral("/secret.html");
  {
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Local file</title></head></html>");
  }
  const std::vector<std::string> refused = {"/teacher/left.jsp",
                                            "teacher/left.jsp",
                                            secret.toStdString(),
                                            "file://" + secret.toStdString(),
                                            server_->url("/a.html").substr(7),
                                            "javascript:document.title='x'",
                                            "ftp://127.0.0.1/",
                                            "http:///a.html",
                                            "",
                                            "c:\\kavro\\a.html"};
  std::vector<std::string> errors;
  int decided = 0;
  browser_->NavigateError = [&](WebBrowser&, const std::string& url, const std::string& reason) {
    EXPECT_FALSE(reason.empty());
    errors.push_back(url);
  };
  // Refused addresses must never reach the decision handler.
  browser_->BeforeNavigate2 = [&](WebBrowser&, const std::string&, bool&) { ++decided; };
  bool titled = false;
  browser_->TitleChange = [&](WebBrowser&, const std::string& t) {
    if (t == "Local file") titled = true;
  };
  for (const std::string& url : refused) {
    EXPECT_FALSE(WebBrowser::AcceptsAddress(url)) << url;
    browser_->Navigate(url);
  }
  // Each refused address gives one error event, in the order the addresses were navigated.
  WAIT_EQ(errors.size(), refused.size(), 5000);
  EXPECT_EQ(errors, refused);
  // Waits so that a local file that had been loaded would have had time to set its title.
  QTest::qWait(300);
  EXPECT_FALSE(titled);
  EXPECT_EQ(decided, 0);
  EXPECT_EQ(browser_->LocationURL(), server_->url("/a.html"));

  for (const char* url :
       {"HTTP://127.0.0.1/x", "https://host/a", "about:blank", "data:text/html,<title>d</title>"}) {
    EXPECT_TRUE(WebBrowser::AcceptsAddress(url)) << url;
  }
  browser_->Navigate("data:text/html,<title>Data page</title>");
  WAIT_EQ(QString::fromStdString(title(*browser_)), QStringLiteral("Data page"), 10000);
  // The accepted data address loads without adding an error.
  EXPECT_EQ(errors.size(), refused.size());
}

TEST_F(BrowserTest, FaultsOfPagesAndTheEngineNeverHang) {
  // The document calls below must give up once this limit is reached.
  browser_->setDomTimeout(300);
  // A page that is still loading: the document call ends within its limit.
  browser_->Navigate(server_->url("/slow.html"));
  QElapsedTimer t;
  t.start();
  // slow.html takes about 2 s to answer, so these calls run on a page that is still loading; they
  // must come back empty well within 5 s.
  platform::ElementCollection all = browser_->Document().all();
  all.length();
  EXPECT_FALSE(all.item("anything"));
  EXPECT_LT(t.elapsed(), 5000);
  browser_->Stop();

  // An unreachable host completes with an error page.
  bool done = false;
  browser_->DocumentComplete = [&](WebBrowser&, const std::string&) { done = true; };
  // Nothing listens on this loopback port, and the control still reports a completed document, the
  // error page.
  browser_->Navigate("http://127.0.0.1:1/");
  WAIT_TRUE(done, 15000);

  // A renderer that dies leaves an empty page; the next Navigate works.
  ASSERT_TRUE(load("/a.html"));
  // Kills the renderer process of the view; the control falls back to about:blank, and a fresh
  // Navigate must load normally again.
  const qint64 pid = browser_->view()->page()->renderProcessPid();
  ASSERT_GT(pid, 0);
  ::kill(static_cast<pid_t>(pid), SIGKILL);
  WAIT_TRUE(browser_->LocationURL() == "about:blank", 15000);
  ASSERT_TRUE(load("/a.html"));
  WAIT_EQ(QString::fromStdString(title(*browser_)), QStringLiteral("Page A"), 5000);
}

// The print dialog names what it prints: the page's title, its address
// while it has none; a hostile title cannot break or stretch the caption.
TEST(PrintDialogTitle, NamesThePageThatPrintsInAReadableLength) {
  struct Row {
    const char* name;
    std::string title;
    std::string url;
    std::string caption;
  };
  // The longest title kept whole is 60 characters: 61 are cut to 59 plus an ellipsis.
  const std::string sixty(60, 'a');
  // Runs of controls and line breaks become one space ('\t\x01' gives a single space); a blank
  // title with no address leaves the bare 打印 with no quotes. Fifty-eight letters and two emoji are
  // cut while 60 letters stay, so an emoji counts as more than one unit, and the cut drops it
  // whole rather than splitting it.
  const Row rows[] = {
      {"the page's title", "教师首页", "http://h/t.jsp", "打印“教师首页”"},
      {"no title yet: the address", "", "http://h/t.jsp", "打印“http://h/t.jsp”"},
      {"nothing to name", "  ", "", "打印"},
      {"line breaks and controls are spaces", "成绩\n报表\t\x01第1组", "", "打印“成绩 报表 第1组”"},
      {"sixty characters stay", sixty, "", "打印“" + sixty + "”"},
      {"longer ones are cut", sixty + "b", "", "打印“" + std::string(59, 'a') + "…”"},
      {"never half a character", std::string(58, 'a') + "😀😀", "",
       "打印“" + std::string(58, 'a') + "…”"},
  };
  // The row name is streamed into the failure message, so a failure says which case broke.
  for (const Row& r : rows)
    EXPECT_EQ(WebBrowser::PrintDialogTitle(r.title, r.url), r.caption) << r.name;
}

}  // namespace
