// The course window: its controls, its caption from the page title, the
// reading of the chosen class out of the page (as a table of inputs, and on
// real pages of the classroom server and of the test), the class-entry
// request and what follows it, its faults, and the exit button.
#include "app/client/course_form.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "app/client/client_shared.h"
#include "app/client/course_form_choice.h"
#include "app/core/server_protocol.h"
#include "app/core/user_message.h"
#include "classroom_server_process.h"
#include "login_form_test_support.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/html_document.h"
#include "platform/browser/web_browser.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/skin_message.h"
#include "skin/frame/form_frame.h"
#include "support/qt_wait.h"
#include "test_http_peer.h"
#include "ui/form.h"
#include "ui/widget_host.h"

namespace {

using testsupport::ClassroomServerProcess;
using testsupport::ScratchDir;

// Upper bound in milliseconds for every wait on a page load, a caption change or a server log
// entry in the window tests; a wait that runs past it fails the test instead of hanging it.
constexpr int kLoadMs = 20000;

// --- the reading of the page, as inputs in document order ------------------------------

app::PageInput Id(const std::string& value, bool checked) { return {"id", value, checked}; }
// Builds an unchecked input of any name. Together with Id it gives the {name, value, checked}
// triples that ReadClassChoice reads in document order, so each row's list order is the page's
// order.
app::PageInput Named(const std::string& name, const std::string& value) {
  return {name, value, false};
}

// Each row starts from a state whose ContextPath is "KVRCS" and DatabaseName is "old", so a row
// that still expects those values shows the reading left them alone. For example, "7#db2" gives
// course 7 and database "db2", and ContextPath stays "KVRCS". A plain "7" followed by docbase7
// "simA" keeps "old" but sets both DocBase and ContextPath to "simA".
TEST(ReadClassChoiceTest, TheSelectedIdAndItsDocbaseGiveTheClass) {
  // One case: its label, the inputs in page order, the choice the reading should return, and the
  // LoginState fields it should leave behind.
  struct Row {
    const char* what;
    std::vector<app::PageInput> inputs;
    app::ClassChoice choice;
    int courseId;
    const char* database;
    const char* docBase;
    const char* contextPath;
  };
  // The rows cover well-formed values, where a docbase may stand (only one after the selected id
  // counts, and one behind a later id does not), exact name matching, no selection, and values
  // that are rejected for control characters, path characters or a missing number. The "-10000"
  // row is NoChoice yet stores -10000, so the number is written before it is judged.
  const Row rows[] = {
      {"number and docbase",
       {Id("7", true), Named("docbase7", "simA")},
       app::ClassChoice::Chosen,
       7,
       "old",
       "simA",
       "simA"},
      {"number and database", {Id("7#db2", true)}, app::ClassChoice::Chosen, 7, "db2", "", "KVRCS"},
      {"an empty database", {Id("7#", true)}, app::ClassChoice::Chosen, 7, "", "", "KVRCS"},
      {"database after the first #",
       {Id("7#a#b", true)},
       app::ClassChoice::Chosen,
       7,
       "a#b",
       "",
       "KVRCS"},
      {"docbase before the id",
       {Named("docbase7", "early"), Id("7", true)},
       app::ClassChoice::Chosen,
       7,
       "old",
       "",
       "KVRCS"},
      {"docbase after a later unselected id",
       {Id("7", true), Id("8", false), Named("docbase7", "late")},
       app::ClassChoice::Chosen,
       7,
       "old",
       "",
       "KVRCS"},
      {"another class's docbase",
       {Id("7", true), Named("docbase8", "simB"), Named("docbase7", "simA")},
       app::ClassChoice::Chosen,
       7,
       "old",
       "simA",
       "simA"},
      {"names compared exactly",
       {Named("ID", "3"), Id("7", true), Named("DocBase7", "x")},
       app::ClassChoice::Chosen,
       7,
       "old",
       "",
       "KVRCS"},
      {"nothing selected",
       {Id("7", false), Id("8", false)},
       app::ClassChoice::NoChoice,
       -9999,
       "old",
       "",
       "KVRCS"},
      {"no id at all", {Named("name", "x")}, app::ClassChoice::NoChoice, -9999, "old", "", "KVRCS"},
      {"a number that means no class",
       {Id("-10000", true)},
       app::ClassChoice::NoChoice,
       -10000,
       "old",
       "",
       "KVRCS"},
      {"empty value", {Id("", true)}, app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"letters", {Id("abc", true)}, app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"nothing before #", {Id("#db", true)}, app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      // Values that would carry header lines, or another path, into the
      // class-entry request.
      {"CR LF in the database",
       {Id("7#db2\r\nX-Injected: 1", true)},
       app::ClassChoice::Invalid,
       -9999,
       "old",
       "",
       "KVRCS"},
      {"a tab in the database", {Id("7#d\tb", true)}, app::ClassChoice::Invalid, -9999, "old", "",
       "KVRCS"},
      {"DEL in the database", {Id("7#d\x7f", true)}, app::ClassChoice::Invalid, -9999, "old", "",
       "KVRCS"},
      {"CR LF in the docbase", {Id("7", true), Named("docbase7", "simA\r\nX: 1")},
       app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"LF in the docbase", {Id("7", true), Named("docbase7", "sim\nA")},
       app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"slash in the docbase", {Id("7", true), Named("docbase7", "a/b")},
       app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"backslash in the docbase", {Id("7", true), Named("docbase7", "a\\b")},
       app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"? in the docbase", {Id("7", true), Named("docbase7", "a?b=1")},
       app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"# in the docbase", {Id("7", true), Named("docbase7", "a#b")},
       app::ClassChoice::Invalid, -9999, "old", "", "KVRCS"},
      {"a bad docbase of an unchosen class", {Id("7", true), Id("8", false),
       Named("docbase8", "a/b\r\n")}, app::ClassChoice::Chosen, 7, "old", "", "KVRCS"},
      {"non-ASCII stays", {Id("7#数据库", true), Named("docbase7", "模拟")},
       app::ClassChoice::Chosen, 7, "数据库", "模拟", "模拟"},
  };
  // Each row gets a fresh LoginState so no row inherits a database or docbase written by the one
  // before it.
  for (const Row& r : rows) {
    // Tags every failure inside the loop with the row's label, because the rows share one set of
    // assertions.
    SCOPED_TRACE(r.what);
    app::LoginState s;
    s.ContextPath = "KVRCS";
    s.DatabaseName = "old";
    // Checks the returned choice and the state it leaves. The Invalid rows still expect
    // DatabaseName "old" and DocBase "", so a rejected value writes none of those fields.
    EXPECT_EQ(app::ReadClassChoice(r.inputs, s), r.choice);
    EXPECT_EQ(s.CourseId, r.courseId);
    EXPECT_EQ(s.DatabaseName, r.database);
    EXPECT_EQ(s.DocBase, r.docBase);
    EXPECT_EQ(s.ContextPath, r.contextPath);
  }
}

// Two readings on one state: "12#simdb" sets the database, then "13" has no '#', so only CourseId
// moves to 13 and "simdb" stays. The first ASSERT makes sure the second reading starts from a
// known state.
TEST(ReadClassChoiceTest, ASecondAttemptWithoutADatabaseKeepsTheFirstOne) {
  app::LoginState s;
  ASSERT_EQ(app::ReadClassChoice({Id("12#simdb", true)}, s), app::ClassChoice::Chosen);
  ASSERT_EQ(app::ReadClassChoice({Id("13", true)}, s), app::ClassChoice::Chosen);
  EXPECT_EQ(s.CourseId, 13);
  EXPECT_EQ(s.DatabaseName, "simdb");
}

// --- the window ----------------------------------------------------------------------------

using windowtest::ClickOn;

// Wraps a title and body in a data: URL whose HTML is percent-encoded UTF-8, so Chinese titles,
// spaces, '#' and '<' cannot end or split the address. The title is what loadTestPage waits on.
std::string DataPage(const std::string& title, const std::string& body) {
  return "data:text/html;charset=utf-8," +
         QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(
                               "<html><head><title>" + title + "</title></head><body>" + body +
                               "</body></html>")))
             .toStdString();
}

// One classroom server process serves the whole suite. Each test gets a fresh ClientShared and
// course window, plus hooks that count console closes and teacher-page loads in place of the real
// console.
class CourseFormTest : public ::testing::Test {
 protected:
  // Writes the server's classroom list into the suite's scratch directory before starting the
  // server, which is given that file through --config. Its courses 7 (simA, db2) and 8 (simB) are
  // the ones the later tests expect in LoginAction requests.
  static void SetUpTestSuite() {
    suite_ = new windowtest::SuiteSetUp;
    const std::string config = suite_->path() + "/classrooms.txt";
    std::FILE* f = std::fopen(config.c_str(), "w");
    std::fputs(
        "classroom 7 pw 3\n"
        "course 3 7 simA db2 第七班\n"
        "course 3 8 simB - 第八班\n",
        f);
    std::fclose(f);
    // This process lives across all tests, so its log keeps growing. Tests therefore count
    // requests against a "before" value or match targets unique to one test.
    server_ = new ClassroomServerProcess({"--config", config});
  }
  // Releases the suite's objects in the reverse order of their creation.
  static void TearDownTestSuite() {
    delete server_;
    delete suite_;
  }

  // Each test starts from the state the login window leaves after an accepted login: base URL,
  // context path "KVRCS", classroom 3 and code "7". The course id and database are not set here.
  void SetUp() override {
    shared_ = std::make_unique<app::ClientShared>(windowtest::TestClientOptions(crashDir_.path()));
    course_ = std::make_unique<app::TCourseForm>(*shared_);
    // Registers this window in the shared window list, so code that reaches the course form
    // through the shared object finds the instance under test.
    shared_->windows.CourseForm = course_.get();
    // Counts console closes instead of closing anything, so the exit tests can check that exactly
    // one close was asked for.
    shared_->closeConsole = [this] { ++consoleCloses_; };
    // Stands in for the console: it opens one browser per teacher page, with the URLs built from
    // the state at the moment of the call. The server log then shows which paths that state
    // produced. panes_ keeps the browsers alive until TearDown.
    shared_->loadTeacherPages = [this] {
      ++pageLoads_;
      const app::LoginState& s = shared_->state();
      for (const std::string& url :
           {app::FunctionListUrl(s), app::TeacherStartUrl(s), app::CompanyOnlineUrl(s)}) {
        panes_.push_back(std::make_unique<platform::WebBrowser>());
        panes_.back()->Navigate(url);
      }
    };
    // Captures every message box shown through the shared object, so tests read shown_ and no
    // dialog blocks the event loop.
    messages_.attach(*shared_);
    // As the login window leaves the state after an accepted login.
    app::LoginState& s = shared_->state();
    s.BaseUrl = server_->baseUrl();
    s.ContextPath = "KVRCS";
    s.ClassroomId = 3;
    s.ClassroomCode = "7";
    course_->show();
  }
  // Drops the teacher-page browsers first, then the window, then the shared object the window was
  // built with. This is the reverse of SetUp, so the window never outlives the ClientShared it
  // holds a reference to.
  void TearDown() override {
    panes_.clear();
    course_.reset();
    shared_.reset();
  }

  // Loads the page and waits for it (by its address, or by its title).
  bool load(const std::string& url, const std::string& title = "") {
    // Starts the navigation and then waits until the page is both reached and no longer busy. It
    // returns false if kLoadMs passes first.
    course_->WB().Navigate(url);
    return QTest::qWaitFor(
        [&] {
          // With no title given, the wait matches the exact address. With a title, it matches the
          // reported title instead, which lets data: pages be told apart by their unique titles.
          return (title.empty() ? course_->WB().LocationURL() == url
                                : course_->WB().LocationName() == title) &&
                 !course_->WB().Busy();
        },
        kLoadMs);
  }
  // A page of the test; each has a title of its own, so that the wait
  // cannot take the page before for it.
  bool loadTestPage(const std::string& body) {
    // The counter gives each test page a new title, such as "测试页 1" and then "测试页 2", so a wait
    // cannot be satisfied by the page that was still showing.
    const std::string title = "测试页 " + std::to_string(++testPages_);
    return load(DataPage(title, body), title);
  }
  // Loads the course list at the address built from the current state, that is, the server's base
  // URL under the "KVRCS" context path.
  bool loadCourseList() { return load(app::CourseListUrl(shared_->state())); }
  // Clicks a page element by script. The trailing "1" gives the script a plain result, and the id
  // is pasted inside single quotes as it stands.
  void check(const std::string& elementId) {
    course_->WB().evaluate(
        QString::fromStdString("document.getElementById('" + elementId + "').click(); 1"));
  }
  bool lastMessageIs(const std::string& text, skin::TMsgDlgType kind) const {
    return messages_.lastIs(text, kind);
  }
  // Counts logged server requests whose target contains the fragment. The log spans the whole
  // suite, which is why callers compare counts against a baseline.
  int logged(const std::string& part) const {
    int n = 0;
    for (const auto& r : server_->log())
      if (r.target.find(part) != std::string::npos) ++n;
    return n;
  }

  static windowtest::SuiteSetUp* suite_;
  static ClassroomServerProcess* server_;
  ScratchDir crashDir_;
  std::unique_ptr<app::ClientShared> shared_;
  std::unique_ptr<app::TCourseForm> course_;
  std::vector<std::unique_ptr<platform::WebBrowser>> panes_;
  windowtest::Messages messages_;
  // Alias for the captured messages. It is declared after messages_, so it binds to a member that
  // is already constructed.
  std::vector<windowtest::Messages::Shown>& shown_ = messages_.shown;
  int consoleCloses_ = 0;
  int pageLoads_ = 0;
  int testPages_ = 0;
};

// Both static pointers stay null until SetUpTestSuite creates their objects.
windowtest::SuiteSetUp* CourseFormTest::suite_ = nullptr;
ClassroomServerProcess* CourseFormTest::server_ = nullptr;

// Checks the window's layout: a 536x405 client area with a 345-high browser at the top. The two
// 85x25 buttons sit at y 360, ending at 385, and span 163–248 and 271–356, leaving a 23-pixel gap
// between them.
TEST_F(CourseFormTest, ControlsAndFrame) {
  app::TCourseForm& f = *course_;
  EXPECT_EQ(f.clientWidth(), 536);
  EXPECT_EQ(f.clientHeight(), 405);
  EXPECT_EQ(f.borderStyle(), ui::BorderStyle::bsDialog);
  EXPECT_EQ(f.formStyle(), ui::FormStyle::fsStayOnTop);
  EXPECT_EQ(f.position(), ui::Position::poScreenCenter);
  ASSERT_NE(f.WBHost(), nullptr);
  EXPECT_EQ(f.WBHost()->name(), "WB");
  EXPECT_EQ(f.WBHost()->align(), ui::Align::alTop);
  EXPECT_EQ(f.WBHost()->boundsRect(), gfx::Rect::fromSize(0, 0, 536, 345));
  EXPECT_EQ(f.WBHost()->hostedWidget(), &f.WB());
  struct Row {
    skin::TbsSkinButton* button;
    const char* name;
    int left;
    const char* caption;
  };
  // Both buttons are children of the window and draw with the "toolbutton" entry of the shared
  // skin data.
  for (const Row& r : {Row{f.bsSkinButton1, "bsSkinButton1", 163, "登录班级"},
                       Row{f.bsSkinButton2, "bsSkinButton2", 271, "退出系统"}}) {
    EXPECT_EQ(r.button->name(), r.name);
    EXPECT_EQ(r.button->parent(), &f);
    EXPECT_EQ(r.button->boundsRect(), gfx::Rect::fromSize(r.left, 360, 85, 25));
    EXPECT_EQ(r.button->caption(), r.caption);
    EXPECT_EQ(r.button->SkinDataName(), "toolbutton");
    EXPECT_EQ(r.button->SkinData(), &shared_->skinData());
  }
  ASSERT_NE(f.frame(), nullptr);
  EXPECT_EQ(f.frame()->SkinData(), &shared_->skinData());
  EXPECT_TRUE(f.frame()->HideCaptionButtons());
  // Its browser is one of those that swallow right clicks.
  EXPECT_TRUE(shared_->swallowsRightClickAt(&f.WB()));
}

// The caption follows a plain page title but not an address the engine reports in place of a
// missing title.
TEST_F(CourseFormTest, TheCaptionFollowsPageTitlesWithoutAnAddress) {
  ASSERT_TRUE(loadCourseList());
  WAIT_EQ(course_->caption(), std::string("课程列表"), kLoadMs);
  // A page without a title: the engine reports its address without the
  // scheme ("127.0.0.1:port/KVRCS/..."), which must not become the caption.
  const std::string html = "<html><body>untitled</body></html>";
  // A one-shot peer serves a page with no <title>, under a path like the course list's but with
  // x=1, so its address differs from the one loaded just before.
  testsupport::TestHttpPeer peer(testsupport::TestHttpPeer::Mode::Answer,
                                 "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                     std::to_string(html.size()) + "\r\nConnection: close\r\n\r\n" +
                                     html);
  const std::string untitled =
      "http://127.0.0.1:" + std::to_string(peer.port()) + "/KVRCS/kavro_courselist.jsp?x=1";
  ASSERT_TRUE(load(untitled));
  // Waits until the engine reports the address as the page name. The fixed 200 ms pause after it
  // gives any title-change handling time to run before checking that the caption did not move.
  WAIT_TRUE(course_->WB().LocationName().find("127.0.0.1:") != std::string::npos, kLoadMs);
  QTest::qWait(200);
  EXPECT_EQ(course_->caption(), "课程列表");
  // Calling the handler directly shows that a plain title still replaces the caption.
  course_->WBTitleChange("数据库配置");
  EXPECT_EQ(course_->caption(), "数据库配置");
}

// Enter pressed while the page holds the focus, where the page itself ignores the key, still acts
// as the default 登录班级 button.
TEST_F(CourseFormTest, EnterThatThePageLeavesAloneEntersTheChosenClass) {
  ASSERT_TRUE(loadCourseList());
  course_->activate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(course_->widget()));
  EXPECT_TRUE(course_->bsSkinButton1->isDefault());
  const int before = logged("/simB/LoginAction.do?p0=2&p1=8&p2=3");
  // The teacher chose a class with the pointer, so the page has the focus.
  course_->WB().evaluate("var c = document.getElementById('c8'); c.click(); c.focus(); 1");
  course_->WB().setFocus();
  WAIT_TRUE(QApplication::focusWidget() != nullptr &&
                course_->WBHost()->holds(QApplication::focusWidget()),
            2000);
  // The key goes to the window handle so it travels the normal focus path rather than straight to
  // a widget.
  QTest::keyClick(course_->widget()->windowHandle(), Qt::Key_Return);
  WAIT_EQ(logged("/simB/LoginAction.do?p0=2&p1=8&p2=3"), before + 1, kLoadMs);
  // The message text after << is only read when the expectation fails, that is, when shown_ holds
  // at least one entry.
  EXPECT_TRUE(shown_.empty()) << shown_.front().text;
  EXPECT_FALSE(course_->visible());
}

// Enter in a part of the page that acts on it stays the page's.
TEST_F(CourseFormTest, EnterInATextBoxOfThePageStaysThePages) {
  // A test page with class 8 already chosen and a textarea, so Enter can be tried both where the
  // page uses the key and where it does not.
  ASSERT_TRUE(loadTestPage(
      "<input type='radio' name='id' id='r8' value='8' checked>"
      "<input type='hidden' name='docbase8' value='simB'><textarea id='t'></textarea>"));
  course_->activate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(course_->widget()));
  const int before = logged("LoginAction.do?p0=2");
  course_->WB().setFocus();
  WAIT_TRUE(QApplication::focusWidget() != nullptr &&
                course_->WBHost()->holds(QApplication::focusWidget()),
            2000);
  course_->WB().evaluate("document.getElementById('t').focus(); 1");
  WAIT_TRUE(course_->WB().evaluate("document.activeElement.id").toString() == "t", 2000);
  QTest::keyClick(course_->widget()->windowHandle(), Qt::Key_Return);
  // A fixed pause, because the absence of a request cannot be waited for. After 500 ms no entry
  // may have been logged and the window must still be showing.
  QTest::qWait(500);
  EXPECT_EQ(logged("LoginAction.do?p0=2"), before);
  EXPECT_TRUE(course_->visible());
  // On the chosen radio button the same key enters the class.
  course_->WB().evaluate("document.getElementById('r8').focus(); 1");
  QTest::keyClick(course_->widget()->windowHandle(), Qt::Key_Return);
  WAIT_EQ(logged("/simB/LoginAction.do?p0=2&p1=8&p2=3"), before + 1, kLoadMs);
}

// Checks keyboard travel from the buttons into the page and back out, then which button each key
// presses.
TEST_F(CourseFormTest, TabLeavesThePageForTheButtonsWhichSpaceAndEnterPress) {
  ASSERT_TRUE(loadCourseList());
  course_->activate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(course_->widget()));
  QWindow* window = course_->widget()->windowHandle();
  const int entriesBefore = logged("LoginAction.do?p0=2");
  course_->bsSkinButton2->setFocus();
  WAIT_TRUE(course_->bsSkinButton2->focused(), 2000);
  // Tab wraps from 退出系统 into the page and back out of it, past the
  // page's own stops, to 登录班级.
  const auto inPage = [this] {
    return QApplication::focusWidget() != nullptr &&
           course_->WBHost()->holds(QApplication::focusWidget());
  };
  QTest::keyClick(window, Qt::Key_Tab);
  WAIT_TRUE(inPage(), 2000);
  // Tabs up to 12 times, with a 50 ms settle each time, to get past the page's own tab stops. The
  // bound keeps a focus trap from looping forever.
  bool reached = false;
  for (int i = 0; i < 12 && !reached; ++i) {
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::qWait(50);
    reached = course_->bsSkinButton1->focused();
  }
  ASSERT_TRUE(reached);
  // Shift+Tab goes back into the page.
  QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
  WAIT_TRUE(inPage(), 2000);
  course_->bsSkinButton1->setFocus();
  WAIT_TRUE(course_->bsSkinButton1->focused(), 2000);
  // Nothing chosen on the page: Space presses the button, which says so.
  QTest::keyClick(window, Qt::Key_Space);
  EXPECT_TRUE(lastMessageIs(app::texts::kChooseClass, skin::TMsgDlgType::mtInformation));
  QTest::keyClick(window, Qt::Key_Tab);
  WAIT_TRUE(course_->bsSkinButton2->focused(), 2000);
  // Return on 退出系统 asks the console to close once and sends no class entry.
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(consoleCloses_, 1);
  EXPECT_EQ(logged("LoginAction.do?p0=2"), entriesBefore);
}

// Choosing class 7 and pressing 登录班级 moves the configured database and docbase into the state,
// sends one entry request, hides the window and loads the teacher pages once.
TEST_F(CourseFormTest, EnteringAClassLoadsItsTeacherPagesAndCloses) {
  ASSERT_TRUE(loadCourseList());
  check("c7");
  // Before entry the window refuses to close, which MayClose later allows.
  EXPECT_FALSE(course_->FormCloseQuery());
  ClickOn(course_->bsSkinButton1);
  EXPECT_TRUE(shown_.empty()) << shown_.front().text;
  const app::LoginState& s = shared_->state();
  EXPECT_EQ(s.CourseId, 7);
  EXPECT_EQ(s.DatabaseName, "db2");
  EXPECT_EQ(s.DocBase, "simA");
  EXPECT_EQ(s.ContextPath, "simA");
  // The request carries the course (p1=7), the classroom (p2=3) and the class's database under the
  // class's own path "/simA".
  EXPECT_EQ(logged("/simA/LoginAction.do?p0=2&p1=7&p2=3&databasename=db2"), 1);
  EXPECT_TRUE(course_->MayClose);
  EXPECT_FALSE(course_->visible());
  EXPECT_EQ(pageLoads_, 1);
  // The teacher pages come from below the class's path.
  WAIT_TRUE(
      logged("/simA/teacher/left.jsp?courseid=7&databasename=db2") == 1 &&
          logged("/simA/teacher/teacher_default.jsp?courseid=7&databasename=db2") == 1 &&
          logged("/simA/teacher/teacher_config_companyonline.jsp?courseid=7&databasename=db2") == 1,
      kLoadMs);
  // No wait cursor may be left behind once the entry has finished.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Each page lacks a usable choice. For each one, pressing 登录班级 shows exactly one information
// message, keeps the window open and leaves the server log size unchanged.
TEST_F(CourseFormTest, PagesWithoutAUsableChoiceTellTheTeacherAndSendNothing) {
  struct Row {
    const char* what;
    std::string body;
    const char* message;
  };
  const Row rows[] = {
      {"no id inputs", "<input name='docbase7' value='simA'><input name='name' value='7'>",
       app::texts::kChooseClass},
      {"nothing selected", "<input type='radio' name='id' value='7'>", app::texts::kChooseClass},
      {"letters", "<input type='radio' name='id' value='abc' checked>",
       app::texts::kInvalidClassValue},
      {"an empty value", "<input type='radio' name='id' value='' checked>",
       app::texts::kInvalidClassValue},
      {"header lines after the database",
       "<input type='radio' name='id' value='7#db2&#13;&#10;X-Injected: 1' checked>",
       app::texts::kInvalidClassValue},
      {"header lines in the docbase",
       "<input type='radio' name='id' value='7' checked>"
       "<input type='hidden' name='docbase7' value='simA&#13;&#10;X-Injected: 1'>",
       app::texts::kInvalidClassValue},
      {"a path in the docbase",
       "<input type='radio' name='id' value='7' checked>"
       "<input type='hidden' name='docbase7' value='../simA'>",
       app::texts::kInvalidClassValue},
  };
  const std::size_t requests = server_->log().size();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(loadTestPage((r.body)));
    const std::size_t before = shown_.size();
    ClickOn(course_->bsSkinButton1);
    ASSERT_EQ(shown_.size(), before + 1);
    EXPECT_TRUE(lastMessageIs(r.message, skin::TMsgDlgType::mtInformation)) << shown_.back().text;
    // Expects -9999, the same course id the reading table expects when nothing usable is chosen.
    EXPECT_EQ(shared_->state().CourseId, -9999);
    EXPECT_TRUE(course_->visible());
  }
  EXPECT_EQ(server_->log().size(), requests);
  EXPECT_EQ(pageLoads_, 0);
}

// Class 8 is chosen, but its docbase comes before the radio button and is ignored. The entry
// therefore goes under "KVRCS" with an empty database.
TEST_F(CourseFormTest, ADocbaseBeforeTheSelectedIdIsIgnored) {
  ASSERT_TRUE(
      loadTestPage(("<input type='hidden' name='docbase8' value='simB'>"
                    "<input type='radio' name='id' value='8' checked>")));
  ClickOn(course_->bsSkinButton1);
  EXPECT_EQ(shared_->state().CourseId, 8);
  EXPECT_EQ(shared_->state().ContextPath, "KVRCS");
  EXPECT_EQ(shared_->state().DocBase, "");
  // The class entry goes out under the login's context path.
  EXPECT_EQ(logged("/KVRCS/LoginAction.do?p0=2&p1=8&p2=3&databasename="), 1);
  EXPECT_EQ(pageLoads_, 1);
}

// The page is asked only for the selected "id" inputs and their classes'
// "docbase" inputs: on pages that place them every way the reading rule
// cares about, the choice is the one the page's every input gives.
TEST_F(CourseFormTest, TheChoiceReadThroughSelectorsIsTheWholePagesChoice) {
  // Each body is read two ways: through every input of the page, and through ReadPageInputs. Both
  // readings must give the same choice, course id and docbase.
  struct Row {
    const char* what;
    std::string body;
    int courseId;
    const char* docBase;
  };
  const std::string radio = "<input type='radio' name='id' value=";
  const Row rows[] = {
      {"a row of a table",
       "<table><tr><td>" + radio + "'6'></td><td><input type='hidden' name='docbase6' value='s6'>"
       "</td></tr><tr><td>" + radio + "'7#db' checked></td><td><form>"
       "<input type='hidden' name='docbase7' value='s7'></form></td></tr><tr><td>" + radio +
       "'8'></td><td><input type='hidden' name='docbase8' value='s8'></td></tr></table>",
       7, "s7"},
      {"after a later unselected id", radio + "'7' checked>" + radio + "'8'>" + radio + "'9'>"
       "<input name='docbase7' value='late'>", 7, ""},
      {"before the selected id", "<input name='docbase7' value='early'>" + radio + "'7' checked>",
       7, ""},
      {"an unselected id that is not a radio button",
       radio + "'7' checked><input type='hidden' name='id' value='9'>"
       "<input name='docbase7' value='late'>", 7, ""},
      {"a text input selected by its markup",
       "<input type='text' name='id' value='4' checked><input name='docbase4' value='t4'>", 4,
       "t4"},
      {"two selected check boxes",
       "<input type='checkbox' name='id' value='3' checked><input name='docbase3' value='a'>"
       "<input type='checkbox' name='id' value='5' checked><input name='docbase5' value='b'>"
       "<input name='docbase3' value='c'>", 5, "b"},
      {"the class's second docbase wins",
       radio + "'7' checked><input name='docbase7' value='one'><div>"
       "<input name='docbase7' value='two'></div>" + radio + "'8'>", 7, "two"},
      {"a docbase as other elements", radio + "'7' checked><textarea name='docbase7'>x"
       "</textarea><select name='docbase7'><option value='y' selected>y</option></select>", 7,
       ""},
      {"nothing selected", radio + "'7'><input name='docbase7' value='s7'>", -9999, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(loadTestPage(r.body));
    // A list of every input element in the page, in document order. It serves as the reference
    // reading.
    const platform::ElementCollection all = course_->WB().Document().all();
    std::vector<app::PageInput> every;
    for (const platform::HtmlElement& e : all.inputs()) every.push_back({e.name(), e.value(), e.checked()});
    app::LoginState whole;
    app::LoginState read;
    // The choice made from every input. The selector-based reading below must equal it.
    const app::ClassChoice expected = app::ReadClassChoice(every, whole);
    EXPECT_EQ(app::ReadClassChoice(app::ReadPageInputs(all), read), expected);
    EXPECT_EQ(read.CourseId, r.courseId);
    EXPECT_EQ(read.DocBase, r.docBase);
    EXPECT_EQ(whole.CourseId, r.courseId);
    EXPECT_EQ(whole.DocBase, r.docBase);
  }
}

// The server refuses course 99, and its own message text is shown. The id still lands in the
// state, but the window stays open and no teacher page loads.
TEST_F(CourseFormTest, TheServersMessageIsShownAndTheWindowStays) {
  ASSERT_TRUE(loadTestPage(("<input type='radio' name='id' value='99' checked>")));
  ClickOn(course_->bsSkinButton1);
  EXPECT_TRUE(lastMessageIs("所选班级不存在或尚未开放。", skin::TMsgDlgType::mtInformation));
  EXPECT_FALSE(course_->MayClose);
  EXPECT_TRUE(course_->visible());
  EXPECT_EQ(pageLoads_, 0);
  EXPECT_EQ(shared_->state().CourseId, 99);
}

// Either no one listens (port 1 on the local host) or the server stalls for 2 seconds. In both
// cases the window shows the fixed entry-failure error, stays open and leaves MayClose false.
TEST_F(CourseFormTest, FaultsOfTheRequestShowTheFixedError) {
  struct Row {
    const char* what;
    std::vector<std::string> options;  // empty: nothing listens
  };
  const Row rows[] = {
      {"refused connection", {}},
      {"stalled reply", {"--fault", "stall", "--stall-seconds", "2"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::unique_ptr<ClassroomServerProcess> faulty;
    if (!r.options.empty()) faulty = std::make_unique<ClassroomServerProcess>(r.options);
    shared_->state().BaseUrl = faulty ? faulty->baseUrl() : std::string("http://127.0.0.1:1/");
    ASSERT_TRUE(loadTestPage(("<input type='radio' name='id' value='7' checked>")));
    int repaintsDuringWait = 0;
    if (faulty) {
      // 700 ms into the 2-second stall, a repaint proves the window still handles events. A second
      // press checks that only one entry request reaches the server.
      QTimer::singleShot(700, [&] {
        // The window still answers while the request waits.
        course_->bsSkinButton2->invalidate();
        QApplication::processEvents();
        ++repaintsDuringWait;
        ClickOn(course_->bsSkinButton1);  // ignored: the first press waits
      });
    }
    const std::size_t before = shown_.size();
    ClickOn(course_->bsSkinButton1);
    ASSERT_EQ(shown_.size(), before + 1);
    EXPECT_TRUE(lastMessageIs(app::texts::kClassEntryFailed, skin::TMsgDlgType::mtError))
        << shown_.back().text;
    EXPECT_TRUE(course_->visible());
    EXPECT_FALSE(course_->MayClose);
    if (faulty) {
      EXPECT_EQ(repaintsDuringWait, 1);
      int entries = 0;
      for (const auto& l : faulty->log())
        if (l.target.find("p0=2") != std::string::npos) ++entries;
      EXPECT_EQ(entries, 1);
    }
    // The wait cursor is restored after a failure as well as after a success.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// After FormShow the window refuses to close. 退出系统 asks the console to close once and sets
// MayClose, so a later close() hides the window.
TEST_F(CourseFormTest, TheExitButtonAllowsTheCloseAndAsksTheConsole) {
  course_->FormShow();
  EXPECT_FALSE(course_->MayClose);
  ClickOn(course_->bsSkinButton2);
  EXPECT_EQ(consoleCloses_, 1);
  EXPECT_TRUE(course_->MayClose);
  course_->close();
  EXPECT_FALSE(course_->visible());
}

}  // namespace
