// The login window against the classroom server, in a working folder of
// its own (the settings file is kavro.ini there): its controls, the first
// start, the box checks with their messages and focus, refused, accepted
// and configuration logins, the advanced settings, the proxy choices and
// test, and the faults of the request.
#include "app/client/login_form.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/client/client_shared.h"
// Both window tables in one file: their row types must keep names of their
// own, or the program holds two types of one name (every unoptimised build
// then crashed while building the windows).
#include "app/client/control_table.h"
#include "app/client/course_form.h"
#include "app/client/login_form_parts.h"
#include "app/core/server_protocol.h"
#include "app/core/user_message.h"
#include "app/crash/crash_reporter.h"
#include "classroom_server_process.h"
#include "login_form_test_support.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/web_browser.h"
#include "platform/browser_settings.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_combo_box.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_menu_button.h"
#include "skin/controls/skin_page_control.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/skin_password_edit.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/skin_message.h"
#include "support/qt_wait.h"
#include "test_http_peer.h"
#include "ui/application.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/canvas.h"
#include "ui/message.h"
#include "ui/monitor.h"

namespace {

using testsupport::ClassroomServerProcess;
using testsupport::ScratchDir;

constexpr int kLoadMs = 20000;

using windowtest::ClickOn;
using windowtest::HasFocus;
using windowtest::TypeInto;

// Runs `act` once from the event loop as soon as `ready` holds (polled
// every 20 ms): the way to act inside a modal window the test opened.
void When(std::function<bool()> ready, std::function<void()> act) {
  // The timer has no parent and polls every 20 ms; it is freed through deleteLater only after
  // `ready` has held once, so until then it keeps firing, including inside any nested event loop a
  // modal window runs.
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, ready = std::move(ready), act]() mutable {
    // Not ready yet: return and let the next tick try again.
    if (!ready()) return;
    // Stop before `act` runs, because `act` may open or close a modal window whose event loop
    // would otherwise deliver further ticks and run `act` a second time.
    timer->stop();
    timer->deleteLater();
    act();
  });
  timer->start();
}

// Returns an empty string when the file cannot be opened, so a `find` on the result gives npos and
// the EXPECT_NE checks fail instead of reading anything.
std::string FileText(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

class LoginFormTest : public ::testing::Test {
 protected:
  // One shared setup object and one classroom server process serve every test in the suite;
  // teardown deletes them in the reverse order of creation.
  static void SetUpTestSuite() {
    suite_ = new windowtest::SuiteSetUp;
    server_ = new ClassroomServerProcess;
  }
  static void TearDownTestSuite() {
    delete server_;
    delete suite_;
  }

  // Remember the working folder so TearDown can restore it; while a test runs, relative paths
  // resolve inside the scratch folder.
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(work_.path());
    shared_ = windowtest::MakeTestClient(work_.path());
    // The course window is built before the login window, and both are registered in the shared
    // windows table, so the login step can reach the course window it opens.
    course_ = std::make_unique<app::TCourseForm>(*shared_);
    login_ = std::make_unique<app::TLoginForm>(*shared_);
    shared_->windows.CourseForm = course_.get();
    shared_->windows.LoginForm = login_.get();
    // The browser settings go to a file in the scratch folder, which lets tests check whether and
    // when it is written.
    login_->setBrowserSettingsPath(browserSettingsPath());
    // Closing the console only counts the request, so the exit-button tests can check the count
    // while the process keeps running.
    shared_->closeConsole = [this] { ++consoleCloses_; };
    messages_.attach(*shared_);
  }
  void TearDown() override {
    // Both forms hold a reference to `*shared_`, so they are destroyed before it, and the login
    // form before the course form it may refer to.
    login_.reset();
    course_.reset();
    shared_.reset();
    std::filesystem::current_path(oldDir_);
  }

  std::string iniPath() const { return work_.path() + "/kavro.ini"; }
  std::string browserSettingsPath() const { return work_.path() + "/browser-settings.ini"; }

  // The ASSERT only ends this helper, not the calling test, which then continues even if the
  // window never became active.
  void showLogin() {
    login_->show();
    login_->activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login_->widget()));
  }
  // Shows the login window as a start with that skin stored in kavro.ini.
  void showLoginInSkin(int skinIndex) {
    {
      // The inner scope closes and flushes the stream before showLogin reads kavro.ini; only the
      // skin key is written, so every other setting keeps its default.
      std::ofstream ini(iniPath());
      ini << "[teacher]\nskin=" << skinIndex << "\n";
    }
    showLogin();
  }
  void typeLogin(const std::string& server, const std::string& port, const std::string& classroom,
                 const std::string& password) {
    windowtest::TypeLogin(*login_, server, port, classroom, password);
  }
  // The port the suite's server process listens on, as text for the port box.
  std::string serverPort() const { return std::to_string(server_->port()); }
  bool lastMessageIs(const std::string& text, skin::TMsgDlgType kind) const {
    return messages_.lastIs(text, kind);
  }
  // Closes the course window once it shows the page at `url`, after `check`.
  void closeCourseOn(
      const std::string& url, std::function<void()> check = [] {}) {
    // The condition waits for the page to have finished loading (not Busy) at exactly `url`, so a
    // page still loading or a different page does not trigger the close.
    When(
        [this, url] {
          return course_->widget()->isVisible() && course_->WB().LocationURL() == url &&
                 !course_->WB().Busy();
        },
        [this, check] {
          // `check` runs while the course window is still showing, which lets callers inspect
          // state at that moment. Setting MayClose first lets the course window accept the close,
          // and the blocking call in the test can then return.
          check();
          courseSeen_ = true;
          course_->MayClose = true;
          course_->close();
        });
  }

  static windowtest::SuiteSetUp* suite_;
  static ClassroomServerProcess* server_;
  ScratchDir work_;
  std::filesystem::path oldDir_;
  std::unique_ptr<app::ClientShared> shared_;
  std::unique_ptr<app::TCourseForm> course_;
  std::unique_ptr<app::TLoginForm> login_;
  windowtest::Messages messages_;
  // Bound to `messages_.shown`; it is declared after `messages_`, so it refers to a member that is
  // already constructed.
  std::vector<windowtest::Messages::Shown>& shown_ = messages_.shown;
  int consoleCloses_ = 0;
  // Set only by the act of closeCourseOn, so it shows that the course window really reached the
  // expected page.
  bool courseSeen_ = false;
};

windowtest::SuiteSetUp* LoginFormTest::suite_ = nullptr;
ClassroomServerProcess* LoginFormTest::server_ = nullptr;

// The section a skinned control draws from ("" for none).
std::string SectionOf(ui::Control* c) {
  // Each of the three skin layer bases is tried in turn; a control that derives from none of them,
  // such as the pictures, yields "".
  if (auto* w = dynamic_cast<skin::SkinControlLayer<ui::WinControl>*>(c)) return w->SkinDataName();
  if (auto* g = dynamic_cast<skin::SkinControlLayer<ui::GraphicControl>*>(c))
    return g->SkinDataName();
  if (auto* h = dynamic_cast<skin::SkinControlLayer<ui::WidgetHost>*>(c)) return h->SkinDataName();
  return "";
}

// Wrapped as a template function so that a plain function pointer per class fits in the `is` field
// of the rows table.
template <class T>
bool Is(ui::Control* c) {
  return dynamic_cast<T*>(c) != nullptr;
}

// Each row gives a control's name, class, container, bounds and skin section. An empty container
// means the form itself is the parent, and an empty section means the control is not skinned.
TEST_F(LoginFormTest, ControlsSitInTheirContainersWithTheirClassesAndSections) {
  app::TLoginForm& f = *login_;
  EXPECT_EQ(f.caption(), "进入教室");
  EXPECT_EQ(f.clientWidth(), 392);
  EXPECT_EQ(f.clientHeight(), 246);
  EXPECT_EQ(f.formStyle(), ui::FormStyle::fsStayOnTop);
  EXPECT_EQ(f.position(), ui::Position::poScreenCenter);
  EXPECT_EQ(f.font().name, "新宋体");
  EXPECT_EQ(f.font().height, 12);

  struct Row {
    const char* name;
    bool (*is)(ui::Control*);
    const char* container;  // "" for the window
    int left, top, width, height;
    const char* section;
  };
  using namespace skin;
  const Row rows[] = {
      {"PageControl1", Is<TbsSkinPageControl>, "", 0, 0, 392, 189, "tab"},
      {"bsSkinTextLabel3", Is<TbsSkinTextLabel>, "bsSkinTabSheet1", 14, 22, 110, 13, "stdlabel"},
      {"bsSkinComboBox1", Is<TbsSkinComboBox>, "bsSkinTabSheet1", 128, 18, 141, 20, "combobox"},
      {"bsSkinTextLabel1", Is<TbsSkinTextLabel>, "bsSkinTabSheet1", 15, 76, 110, 13, "stdlabel"},
      {"bsSkinEdit1", Is<TbsSkinEdit>, "bsSkinTabSheet1", 130, 72, 141, 18, "edit"},
      {"bsSkinTextLabel2", Is<TbsSkinTextLabel>, "bsSkinTabSheet1", 15, 130, 109, 13, "stdlabel"},
      {"bsSkinPasswordEdit1", Is<TbsSkinPasswordEdit>, "bsSkinTabSheet1", 130, 126, 141, 21,
       "edit"},
      {"Image2", Is<app::WindowPicture>, "bsSkinTabSheet1", 20, 4, 44, 42, ""},
      {"Image3", Is<app::WindowPicture>, "bsSkinTabSheet1", 20, 56, 46, 47, ""},
      {"Image1", Is<app::WindowPicture>, "bsSkinTabSheet1", 20, 109, 46, 51, ""},
      {"bsSkinMenuButton1", Is<TbsSkinMenuButton>, "", 7, 207, 87, 25, "toolmenubutton"},
      {"bsSkinButton1", Is<TbsSkinButton>, "", 191, 208, 85, 25, "toolbutton"},
      {"bsSkinButton2", Is<TbsSkinButton>, "", 287, 208, 85, 25, "toolbutton"},
      {"bsSkinGroupBox2", Is<TbsSkinGroupBox>, "", 6, 256, 369, 63, "groupbox"},
      {"bsSkinStdLabel1", Is<TbsSkinStdLabel>, "bsSkinGroupBox2", 11, 28, 35, 29, "stdlabel"},
      {"bsSkinComboBox2", Is<TbsSkinComboBox>, "bsSkinGroupBox2", 48, 28, 99, 25, "combobox"},
      {"bsSkinStdLabel7", Is<TbsSkinStdLabel>, "bsSkinGroupBox2", 184, 36, 47, 13, "stdlabel"},
      {"bsSkinEdit5", Is<TbsSkinEdit>, "bsSkinGroupBox2", 236, 31, 65, 18, "edit"},
      {"bsSkinGroupBox1", Is<TbsSkinGroupBox>, "", 6, 325, 369, 130, "groupbox"},
      {"bsSkinStdLabel2", Is<TbsSkinStdLabel>, "bsSkinGroupBox1", 10, 32, 36, 13, "stdlabel"},
      {"bsSkinComboBox3", Is<TbsSkinComboBox>, "bsSkinGroupBox1", 48, 28, 120, 20, "combobox"},
      {"bsSkinSpeedButton1", Is<TbsSkinButton>, "bsSkinGroupBox1", 236, 29, 65, 25, "toolbutton"},
      {"bsSkinStdLabel3", Is<TbsSkinStdLabel>, "bsSkinGroupBox1", 10, 63, 36, 13, "stdlabel"},
      {"bsSkinEdit2", Is<TbsSkinEdit>, "bsSkinGroupBox1", 48, 60, 121, 18, "edit"},
      {"bsSkinStdLabel6", Is<TbsSkinStdLabel>, "bsSkinGroupBox1", 199, 63, 36, 13, "stdlabel"},
      {"bsSkinEdit3", Is<TbsSkinEdit>, "bsSkinGroupBox1", 236, 60, 65, 18, "edit"},
      {"bsSkinStdLabel4", Is<TbsSkinStdLabel>, "bsSkinGroupBox1", 10, 91, 36, 13, "stdlabel"},
      {"bsSkinEdit4", Is<TbsSkinEdit>, "bsSkinGroupBox1", 48, 89, 121, 18, "edit"},
      {"bsSkinStdLabel5", Is<TbsSkinStdLabel>, "bsSkinGroupBox1", 199, 91, 36, 13, "stdlabel"},
      {"bsSkinPasswordEdit2", Is<TbsSkinPasswordEdit>, "bsSkinGroupBox1", 236, 85, 66, 21, "edit"},
  };
  // SCOPED_TRACE puts the row's name on any failure. An ASSERT in the loop ends the whole test at
  // the first missing control or parent.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto* c = dynamic_cast<ui::Control*>(f.findComponent(r.name));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(r.is(c));
    ASSERT_NE(c->parent(), nullptr);
    if (*r.container == '\0') {
      EXPECT_EQ(c->parent(), &f);
    } else {
      EXPECT_EQ(c->parent()->name(), r.container);
    }
    // The bounds are compared with the row's left, top, width and height; for example,
    // PageControl1 must be 392 by 189 at 0,0.
    EXPECT_EQ(c->boundsRect(), gfx::Rect::fromSize(r.left, r.top, r.width, r.height));
    EXPECT_EQ(SectionOf(c), r.section);
    // Only skinned controls are checked to receive the shared skin data, so a skin change reaches
    // every one of them.
    if (*r.section != '\0') {
      auto* receiver = dynamic_cast<skin::SkinChangeReceiver*>(c);
      ASSERT_NE(receiver, nullptr);
      EXPECT_EQ(receiver->receiverSkinData(), &shared_->skinData());
    }
  }

  // The tab, the captions and the settings that differ from the classes'.
  auto* sheet = dynamic_cast<skin::TbsSkinTabSheet*>(f.findComponent("bsSkinTabSheet1"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->PageControl(), f.PageControl1);
  EXPECT_EQ(sheet->caption(), "进入虚拟教室");
  EXPECT_EQ(f.PageControl1->align(), ui::Align::alTop);
  EXPECT_EQ(f.PageControl1->TabHeight(), 20);
  EXPECT_FALSE(f.PageControl1->UseSkinFont());
  EXPECT_EQ(f.PageControl1->DefaultFont().name, "Arial");
  EXPECT_EQ(f.PageControl1->DefaultFont().height, 14);
  for (const char* name : {"bsSkinTextLabel1", "bsSkinTextLabel2", "bsSkinTextLabel3"}) {
    auto* l = dynamic_cast<skin::TbsSkinTextLabel*>(f.findComponent(name));
    EXPECT_EQ(l->Alignment(), skin::LabelAlignment::Right) << name;
    EXPECT_FALSE(l->AutoSize()) << name;
  }
  EXPECT_EQ(dynamic_cast<skin::TbsSkinTextLabel*>(f.findComponent("bsSkinTextLabel1"))->Lines(),
            std::vector<std::string>{"教室号码"});
  EXPECT_EQ(dynamic_cast<skin::TbsSkinStdLabel*>(f.findComponent("bsSkinStdLabel1"))->caption(),
            "界面\n风格");
  EXPECT_FALSE(
      dynamic_cast<skin::TbsSkinStdLabel*>(f.findComponent("bsSkinStdLabel7"))->AutoSize());
  // All three combo boxes share the list settings; the checks below differ only in style and
  // items.
  for (skin::TbsSkinComboBox* c : {f.bsSkinComboBox1, f.bsSkinComboBox2, f.bsSkinComboBox3}) {
    EXPECT_TRUE(c->UseSkinSize());
    EXPECT_TRUE(c->ListBoxUseSkinFont());
    EXPECT_TRUE(c->ListBoxUseSkinItemHeight());
    EXPECT_EQ(c->ListBoxDefaultItemHeight(), 20);
    EXPECT_EQ(c->DropDownCount(), 8);
  }
  EXPECT_EQ(f.bsSkinComboBox1->Style(), skin::TbsSkinCustomComboBoxStyle::bscbEditStyle);
  EXPECT_EQ(f.bsSkinComboBox1->count(), 0);
  EXPECT_EQ(f.bsSkinComboBox2->Style(), skin::TbsSkinCustomComboBoxStyle::bscbFixedStyle);
  EXPECT_EQ(f.bsSkinComboBox2->Items(),
            (std::vector<std::string>{"淡蓝", "浅绿", "艳紫", "橙黄", "黑晶", "素雅"}));
  EXPECT_EQ(f.bsSkinComboBox3->Items(),
            (std::vector<std::string>{"不使用代理", "HTTP代理", "使用浏览器设置"}));
  // Index 0, the first proxy entry in the list, disables the proxy boxes and the test button
  // (checked below).
  EXPECT_EQ(f.bsSkinComboBox3->ItemIndex(), 0);
  for (skin::TbsSkinPasswordEdit* p : {f.bsSkinPasswordEdit1, f.bsSkinPasswordEdit2})
    EXPECT_EQ(p->PasswordKind(), skin::TbsPasswordKind::pkRoundRect);
  for (skin::TbsSkinGroupBox* g : {f.bsSkinGroupBox1, f.bsSkinGroupBox2}) {
    EXPECT_TRUE(g->CaptionMode());
    EXPECT_EQ(g->BorderStyle(), skin::TbsSkinBorderStyle::bvNone);
  }
  EXPECT_EQ(f.bsSkinGroupBox1->caption(), "代理设置");
  EXPECT_EQ(f.bsSkinButton1->caption(), "进入教室");
  EXPECT_EQ(f.bsSkinMenuButton1->caption(), "高级设置");
  // Tag 0 goes with the folded window; the toggle test expects 1 once the window opens to 500
  // pixels.
  EXPECT_EQ(f.bsSkinMenuButton1->tag(), 0);
  EXPECT_EQ(f.bsSkinMenuButton1->SkinPopupMenu(), nullptr);
  EXPECT_EQ(f.bsSkinEdit5->Text(), "80");
  EXPECT_FALSE(f.bsSkinSpeedButton1->enabled());
  for (skin::TbsSkinEdit* e : {f.bsSkinEdit2, f.bsSkinEdit3, f.bsSkinEdit4})
    EXPECT_FALSE(e->enabled());
  // Tab order among the three rows of the tab.
  EXPECT_LT(f.bsSkinComboBox1->tabOrder(), f.bsSkinEdit1->tabOrder());
  EXPECT_LT(f.bsSkinEdit1->tabOrder(), f.bsSkinPasswordEdit1->tabOrder());
  // The three pictures are carried by the program at their sizes.
  for (const char* name : {"Image1", "Image2", "Image3"}) {
    auto* p = dynamic_cast<app::WindowPicture*>(f.findComponent(name));
    // The stored picture's size must equal the control's width and height, so the picture is not
    // scaled when drawn.
    EXPECT_EQ(p->picture().size(), QSize(p->width(), p->height())) << name;
  }
}

// Walks from the focused widget up through its parents, giving "Class(name) < Parent(name) < …",
// and is used only as a failure message; it returns an empty string when nothing has the focus.
std::string DescribeFocus() {
  std::string out;
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
    out += std::string(w->metaObject()->className()) + "(" + w->objectName().toStdString() + ") < ";
  return out;
}

// Tab and Shift+Tab, pressed where the teacher types, walk the three rows of
// the tab in their order, the server box's own editor included.
TEST_F(LoginFormTest, TabWalksServerClassroomAndPasswordInOrder) {
  showLogin();
  app::TLoginForm& f = *login_;
  // The widget itself or any descendant counts as focused, because an editable combo box passes
  // the focus to its inner line editor.
  const auto focusedIs = [](ui::WinControl* c) {
    QWidget* w = QApplication::focusWidget();
    return w != nullptr && (w == c->widget() || c->widget()->isAncestorOf(w));
  };
  // Keys go to whatever widget holds the focus; processEvents lets the focus move before the next
  // check.
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, key, mods);
    QApplication::processEvents();
  };
  f.bsSkinComboBox1->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(focusedIs(f.bsSkinComboBox1));
  press(Qt::Key_Tab);
  EXPECT_TRUE(focusedIs(f.bsSkinEdit1)) << DescribeFocus();
  press(Qt::Key_Tab);
  EXPECT_TRUE(focusedIs(f.bsSkinPasswordEdit1));
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(focusedIs(f.bsSkinEdit1));
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(focusedIs(f.bsSkinComboBox1));
  // What is typed after a Tab lands in the box the focus went to.
  press(Qt::Key_Tab);
  // The characters go to the focus widget, so "42" ending up in the classroom box shows that the
  // Tab moved the real keyboard focus there.
  QTest::keyClicks(QApplication::focusWidget(), "42");
  EXPECT_EQ(f.bsSkinEdit1->Text(), "42");
}

// After the password, Tab goes on to the buttons of the button row; Space
// and Enter press the one that has the focus.
TEST_F(LoginFormTest, TabReachesTheButtonRowWhereSpaceAndEnterPress) {
  showLogin();
  app::TLoginForm& f = *login_;
  // Keys are sent to the window, not to a control, so they reach the control that holds the focus,
  // as real key presses do.
  QWindow* window = f.widget()->windowHandle();
  f.bsSkinPasswordEdit1->setFocus();
  WAIT_TRUE(HasFocus(f, f.bsSkinPasswordEdit1), 2000);
  QTest::keyClick(window, Qt::Key_Tab);
  WAIT_TRUE(f.bsSkinMenuButton1->focused(), 2000);
  QTest::keyClick(window, Qt::Key_Tab);
  WAIT_TRUE(f.bsSkinButton1->focused(), 2000);
  // The server box is empty: the press warns and moves the focus there.
  QTest::keyClick(window, Qt::Key_Space);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(lastMessageIs("请填入服务器!", skin::TMsgDlgType::mtWarning));
  WAIT_TRUE(HasFocus(f, f.bsSkinComboBox1), 2000);
  f.bsSkinButton1->setFocus();
  WAIT_TRUE(f.bsSkinButton1->focused(), 2000);
  // Return on the focused enter button gives the same warning again, bringing the count to 2.
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(shown_.size(), 2u);
  // Shift+Tab goes back along the row.
  f.bsSkinButton1->setFocus();
  WAIT_TRUE(f.bsSkinButton1->focused(), 2000);
  QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
  WAIT_TRUE(f.bsSkinMenuButton1->focused(), 2000);
  f.bsSkinButton1->setFocus();
  WAIT_TRUE(f.bsSkinButton1->focused(), 2000);
  // From the enter button, Tab reaches the exit button; Return on it asks the console to close and
  // makes the window closable.
  QTest::keyClick(window, Qt::Key_Tab);
  WAIT_TRUE(f.bsSkinButton2->focused(), 2000);
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(consoleCloses_, 1);
  EXPECT_TRUE(f.MayClose);
}

// The teacher types the password and presses Enter: that logs in, as the
// enter button does; Enter in the other boxes does the same.
TEST_F(LoginFormTest, EnterInThePasswordBoxLogsIn) {
  showLogin();
  // With the suite server, classroom 101 and password abc are accepted with classroom id 1;
  // typeLogin leaves the focus in the password box.
  typeLogin("127.0.0.1", serverPort(), "101", "abc");
  ASSERT_TRUE(HasFocus(*login_, login_->bsSkinPasswordEdit1));
  const std::string list =
      server_->baseUrl() + "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101";
  // Armed before the key press, because the press does not return until the course window has been
  // shown and closed.
  closeCourseOn(list);
  QTest::keyClick(login_->widget()->windowHandle(), Qt::Key_Return);
  EXPECT_TRUE(courseSeen_);
  // gtest streams the message only when the expectation fails, so front() is read only when shown_
  // is not empty.
  EXPECT_TRUE(shown_.empty()) << shown_.front().text;
  EXPECT_EQ(shared_->state().ClassroomId, 1);
  EXPECT_FALSE(login_->visible());
}

TEST_F(LoginFormTest, EnterInTheClassroomBoxLogsInAndAWrongPasswordIsRefused) {
  showLogin();
  // The wrong password leads the server to refuse; Return in the classroom box starts the same
  // login step as in the password box.
  typeLogin("127.0.0.1", serverPort(), "101", "wrong");
  login_->bsSkinEdit1->setFocus();
  WAIT_TRUE(HasFocus(*login_, login_->bsSkinEdit1), 2000);
  QTest::keyClick(login_->widget()->windowHandle(), Qt::Key_Return);
  // The refusal appears as an information message, not a warning, and the window stays open for
  // another try.
  EXPECT_TRUE(lastMessageIs("进入口令错误，请重新输入！", skin::TMsgDlgType::mtInformation));
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(login_->visible());
}

TEST_F(LoginFormTest, FirstStartWithoutASettingsFileShowsTheDefaultsInTheFirstSkin) {
  showLogin();
  app::TLoginForm& f = *login_;
  // No file is written on the first start; the defaults shown come from the window and the first
  // skin.
  EXPECT_FALSE(std::filesystem::exists(iniPath()));
  EXPECT_EQ(f.bsSkinComboBox2->ItemIndex(), 0);
  EXPECT_EQ(shared_->storedSkinIndex(), 0);
  EXPECT_FALSE(shared_->skinData().Empty());
  EXPECT_EQ(f.bsSkinComboBox3->ItemIndex(), 0);
  EXPECT_EQ(f.bsSkinEdit5->Text(), "80");
  EXPECT_EQ(f.bsSkinComboBox1->Text(), "");
  EXPECT_EQ(f.bsSkinEdit1->Text(), "");
  EXPECT_EQ(f.bsSkinPasswordEdit1->Text(), "");
  for (skin::TbsSkinEdit* e : {f.bsSkinEdit2, f.bsSkinEdit3, f.bsSkinEdit4}) {
    EXPECT_EQ(e->Text(), "");
    EXPECT_FALSE(e->enabled());
  }
  EXPECT_FALSE(f.bsSkinPasswordEdit2->enabled());
  EXPECT_FALSE(f.bsSkinSpeedButton1->enabled());
  // The teacher starts typing the server.
  WAIT_TRUE(HasFocus(f, f.bsSkinComboBox1), 2000);
  // Not closable before a login.
  EXPECT_FALSE(f.MayClose);
  // MayClose is false before any login, so the close is refused and the window stays visible.
  f.close();
  EXPECT_TRUE(f.visible());
}

TEST_F(LoginFormTest, StoredSettingsFillTheBoxesAndChooseTheSkinAndProxyMode) {
  {
    std::FILE* ini = std::fopen(iniPath().c_str(), "w");
    ASSERT_NE(ini, nullptr);
    // The server value has blanks around it; the box shows it trimmed. skin=5 picks the last of
    // the six skin names, and proxymode=1 enables the proxy boxes.
    std::fputs(
        "[teacher]\nskin=5\nproxymode=1\nproxyserver=proxy.school\nproxyport=3128\n"
        "proxyuser=li\nproxypass=s3\nserver= 10.0.0.5 \nport=8080\nclassroom=101\n",
        ini);
    std::fclose(ini);
  }
  showLogin();
  app::TLoginForm& f = *login_;
  EXPECT_EQ(f.bsSkinComboBox2->ItemIndex(), 5);
  EXPECT_EQ(shared_->storedSkinIndex(), 5);
  EXPECT_EQ(f.bsSkinComboBox3->ItemIndex(), 1);
  EXPECT_EQ(f.bsSkinEdit2->Text(), "proxy.school");
  EXPECT_EQ(f.bsSkinEdit3->Text(), "3128");
  EXPECT_EQ(f.bsSkinEdit4->Text(), "li");
  EXPECT_EQ(f.bsSkinPasswordEdit2->Text(), "s3");
  EXPECT_TRUE(f.bsSkinEdit2->enabled());
  EXPECT_TRUE(f.bsSkinSpeedButton1->enabled());
  EXPECT_EQ(f.bsSkinComboBox1->Text(), "10.0.0.5");
  EXPECT_EQ(f.bsSkinEdit5->Text(), "8080");
  EXPECT_EQ(f.bsSkinEdit1->Text(), "101");
}

TEST_F(LoginFormTest, BoxChecksWarnAndMoveTheFocusWithoutSendingAnything) {
  showLogin();
  struct Row {
    const char* what;
    const char* server;
    const char* classroom;
    int proxyMode;
    const char* proxyAddress;
    const char* proxyPort;
    const char* message;
  };
  // Each row breaks exactly one check: a blank server, a blank classroom, an HTTP proxy with a
  // blank address, no port, or a port with a non-digit.
  const Row rows[] = {
      {"blank server", "   ", "101", 0, "", "", app::texts::kEnterServer},
      {"no classroom", "127.0.0.1", " ", 0, "", "", app::texts::kEnterClassroom},
      {"proxy without address", "127.0.0.1", "101", 1, " ", "3128", app::texts::kEnterProxyAddress},
      {"proxy without port", "127.0.0.1", "101", 1, "proxy", "", app::texts::kEnterProxyPort},
      {"proxy port not a number", "127.0.0.1", "101", 1, "proxy", "80x",
       app::texts::kProxyPortNotNumber},
  };
  // Parallel to `rows` by index: the box that must receive the focus after each warning; both port
  // rows send it to the proxy port box.
  ui::WinControl* focusOf[] = {login_->bsSkinComboBox1, login_->bsSkinEdit1, login_->bsSkinEdit2,
                               login_->bsSkinEdit3, login_->bsSkinEdit3};
  login_->bsSkinMenuButton1Click();  // the proxy boxes in view
  const std::size_t requestsBefore = server_->log().size();
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The server and classroom boxes are cleared before each row, so text from the previous row
    // cannot leak into it.
    login_->bsSkinComboBox1->setComboText("");
    login_->bsSkinEdit1->setEditText("");
    TypeInto(login_->bsSkinComboBox1, r.server);
    TypeInto(login_->bsSkinEdit1, r.classroom);
    login_->bsSkinComboBox3->setItemIndex(r.proxyMode);
    login_->bsSkinEdit2->setEditText(r.proxyAddress);
    login_->bsSkinEdit3->setEditText(r.proxyPort);
    // The focus is moved away first, so the later wait shows the check really moved it to the
    // faulty box.
    login_->bsSkinEdit5->setFocus();  // somewhere else
    const std::size_t before = shown_.size();
    ClickOn(login_->bsSkinButton1);
    ASSERT_EQ(shown_.size(), before + 1);
    EXPECT_TRUE(lastMessageIs(r.message, skin::TMsgDlgType::mtWarning)) << shown_.back().text;
    WAIT_TRUE(HasFocus(*login_, focusOf[i]), 2000);
    // An empty BaseUrl shows the check stopped before the address was built; the unchanged server
    // log and the missing kavro.ini below confirm that nothing was sent or saved.
    EXPECT_EQ(shared_->state().BaseUrl, "");
    ++i;
  }
  EXPECT_EQ(server_->log().size(), requestsBefore);
  EXPECT_FALSE(std::filesystem::exists(iniPath()));
  // No wait cursor is left behind after a check fails.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LoginFormTest, ARefusedLoginShowsTheServersMessageAndWritesNothing) {
  showLogin();
  typeLogin("127.0.0.1", serverPort(), "101", "wrong");
  ClickOn(login_->bsSkinButton1);
  EXPECT_TRUE(lastMessageIs("进入口令错误，请重新输入！", skin::TMsgDlgType::mtInformation));
  // Above this window, which stays on top of the others.
  EXPECT_TRUE(shown_.back().onTop);
  EXPECT_FALSE(std::filesystem::exists(iniPath()));
  EXPECT_FALSE(login_->MayClose);
  EXPECT_EQ(shared_->state().ClassroomId, -1);
  EXPECT_EQ(shared_->state().BaseUrl, "http://127.0.0.1:" + serverPort() + "/");
  EXPECT_FALSE(course_->widget()->isVisible());
  EXPECT_FALSE(std::filesystem::exists(browserSettingsPath()));
  // The window cannot be closed and keeps the boxes as typed.
  login_->close();
  EXPECT_TRUE(login_->visible());
  EXPECT_EQ(login_->bsSkinEdit1->Text(), "101");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LoginFormTest, AnAcceptedLoginSavesOpensTheCourseListThenClosesAndWritesTheBrowserSettings) {
  showLogin();
  // The skin choice is stored as soon as it is made, before any login.
  login_->bsSkinComboBox2->setItemIndex(2);  // the teacher's skin choice
  EXPECT_EQ(shared_->storedSkinIndex(), 2);
  // The blanks around port and classroom test trimming: the request and the state use "101", and
  // the port is saved trimmed.
  typeLogin("127.0.0.1", " " + serverPort() + " ", " 101 ", "abc");
  const std::string list =
      server_->baseUrl() + "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101";
  // The check runs while the course window shows: by then kavro.ini already exists, but the
  // browser settings file does not yet.
  closeCourseOn(list, [this] {
    EXPECT_TRUE(course_->bsSkinButton1->visible());
    EXPECT_TRUE(login_->MayClose);
    EXPECT_EQ(shared_->state().ClassroomId, 1);
    EXPECT_EQ(shared_->state().ClassroomCode, "101");
    // Saved before the course window opened; the browser settings come after.
    EXPECT_TRUE(std::filesystem::exists(iniPath()));
    EXPECT_FALSE(std::filesystem::exists(browserSettingsPath()));
  });
  ClickOn(login_->bsSkinButton1);
  EXPECT_TRUE(courseSeen_);
  EXPECT_TRUE(shown_.empty()) << shown_.front().text;
  EXPECT_FALSE(login_->visible());  // asked to close, and it could
  // Read gives "101" even though the file holds " 101 ", while the port is stored without blanks.
  const app::LoginSettings saved = login_->settingsFile().Read();
  EXPECT_EQ(saved.skin, 2);
  EXPECT_EQ(saved.server, "127.0.0.1");
  EXPECT_EQ(saved.port, serverPort());
  EXPECT_EQ(saved.classroom, "101");  // the profile call strips the blanks again
  EXPECT_EQ(saved.proxyMode, 0);
  EXPECT_NE(FileText(iniPath()).find("classroom= 101 "), std::string::npos);
  EXPECT_NE(FileText(iniPath()).find("port=" + serverPort() + "\n"), std::string::npos);
  // The browser settings are written after the course window closes; two of the values they hold
  // are checked here.
  const platform::BrowserSettings browser(browserSettingsPath());
  EXPECT_EQ(browser.dwordValue("SyncMode5"), 3u);
  EXPECT_EQ(browser.stringValue("DisableScriptDebuggerIE"), "yes");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LoginFormTest, BrowserSettingsThatCannotBeWrittenGoToTheErrorReporting) {
  showLogin();
  // A folder where the settings file should be: writing it fails.
  std::filesystem::create_directories(browserSettingsPath());
  typeLogin("127.0.0.1", serverPort(), "101", "abc");
  closeCourseOn(server_->baseUrl() + "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101");
  ClickOn(login_->bsSkinButton1);
  EXPECT_TRUE(courseSeen_);
  EXPECT_FALSE(login_->visible());
  ASSERT_EQ(shown_.size(), 1u);
  // The failure shows a single message with the error caption, and the crash log names the browser
  // settings.
  EXPECT_EQ(shown_[0].caption, skin::MessageKind(skin::TMsgDlgType::mtError).caption);
  EXPECT_NE(FileText(shared_->crash().logPath()).find("browser settings"), std::string::npos);
}

TEST_F(LoginFormTest, AClassroomWithoutADatabaseOpensTheConfigurationAndComesBack) {
  showLogin();
  // Classroom 900 on the suite server has no database, so the login leads to the configuration
  // page instead of the course list.
  typeLogin("127.0.0.1", serverPort(), "900", "x");
  closeCourseOn(server_->baseUrl() + "KVRCS/teacher/database_config.jsp", [this] {
    // On the configuration page the class-entry button is hidden and the second button is shown.
    EXPECT_FALSE(course_->bsSkinButton1->visible());
    EXPECT_TRUE(course_->bsSkinButton2->visible());
  });
  ClickOn(login_->bsSkinButton1);
  EXPECT_TRUE(courseSeen_);
  EXPECT_TRUE(shown_.empty());
  // Asked to close, but nothing allows it: the teacher is back here.
  EXPECT_TRUE(login_->visible());
  EXPECT_FALSE(login_->MayClose);
  EXPECT_FALSE(std::filesystem::exists(iniPath()));

  // A later login to a configured classroom shows the class-entry button again.
  courseSeen_ = false;
  login_->bsSkinEdit1->setEditText("");
  login_->bsSkinPasswordEdit1->setPasswordText("");
  TypeInto(login_->bsSkinEdit1, "101");
  TypeInto(login_->bsSkinPasswordEdit1, "abc");
  closeCourseOn(server_->baseUrl() + "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101",
                [this] { EXPECT_TRUE(course_->bsSkinButton1->visible()); });
  ClickOn(login_->bsSkinButton1);
  EXPECT_TRUE(courseSeen_);
}

// Whatever caption and borders a skin draws, the window opens at the folded
// height, centred, with the button row inside the client area.
TEST_F(LoginFormTest, OpensAtTheFoldedHeightInEverySkin) {
  // Each pass rewrites kavro.ini with the next skin index and shows the window again, then hides
  // it before the next pass.
  for (int skinIndex = 0; skinIndex < app::kStoredSkinCount; ++skinIndex) {
    SCOPED_TRACE(skinIndex);
    showLoginInSkin(skinIndex);
    EXPECT_EQ(shared_->storedSkinIndex(), skinIndex);
    EXPECT_EQ(login_->height(), 282);
    const gfx::Size screen = ui::PrimaryScreenSize();
    // The centred top with a tolerance of 1 for an odd remainder; for a 1080-pixel screen, (1080 −
    // 282) / 2 = 399.
    EXPECT_NEAR(login_->top(), (screen.height - 282) / 2, 1);
    const ui::Control* exitButton = login_->bsSkinButton2;
    // The exit button's bottom edge must be within the client height, so no skin's borders cut the
    // button row.
    EXPECT_LE(exitButton->top() + exitButton->height(), login_->clientHeight());
    login_->hide();
  }
}

// The columns and rows of a picture (device pixels) that differ from `back`:
// the box of the ink drawn on it, empty when nothing was drawn.
QRect InkBox(const gfx::Bitmap& b, gfx::Color back) {
  const QImage& img = b.image();
  // Only the low 24 bits, the RGB part, are compared, so alpha differences are not counted as ink.
  const QRgb backPixel = back.toPixel();
  QRect box;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((row[x] & 0xffffff) != (backPixel & 0xffffff)) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// In every skin and at device pixel ratios 1, 1.5 and 2, each label shows
// its whole text: painted as the window paints it (a left-aligned
// "连接端口：" keeps its colon in 47 pixels), its ink is as wide as the
// widest line drawn alone without a place to fit, inside the label's width,
// and the lines' character cells are inside its height.
TEST_F(LoginFormTest, EveryLabelShowsItsWholeTextInEverySkinAtEveryDensity) {
  for (int skinIndex = 0; skinIndex < app::kStoredSkinCount; ++skinIndex) {
    SCOPED_TRACE(skinIndex);
    showLoginInSkin(skinIndex);
    ASSERT_EQ(shared_->storedSkinIndex(), skinIndex);
    for (const char* name : {"bsSkinTextLabel1", "bsSkinTextLabel2", "bsSkinTextLabel3",
                             "bsSkinStdLabel1", "bsSkinStdLabel2", "bsSkinStdLabel3",
                             "bsSkinStdLabel4", "bsSkinStdLabel5", "bsSkinStdLabel6",
                             "bsSkinStdLabel7"}) {
      auto* label = dynamic_cast<skin::SkinTextLabelBase*>(login_->findComponent(name));
      ASSERT_NE(label, nullptr) << name;
      std::vector<std::string> lines;
      // Text labels already keep separate lines; std label captions are split at each '\n', so
      // "界面\n风格" gives two lines.
      if (auto* text = dynamic_cast<skin::TbsSkinTextLabel*>(label)) {
        lines = text->Lines();
      } else {
        std::string caption = dynamic_cast<skin::TbsSkinStdLabel*>(label)->caption();
        for (std::size_t at; (at = caption.find('\n')) != std::string::npos;) {
          lines.push_back(caption.substr(0, at));
          caption.erase(0, at + 1);
        }
        lines.push_back(caption);
      }
      gfx::Font font = label->TextFont();
      // The background must differ from the text colour, or the ink would be invisible to InkBox.
      const gfx::Color back = font.color == gfx::kWhite ? gfx::kBlack : gfx::kWhite;
      const QFontMetrics m(gfx::ToQFont(font));
      // Each line takes ascent plus descent pixels, and the sum over all lines must fit the
      // label's height.
      EXPECT_LE(static_cast<int>(lines.size()) * (m.ascent() + m.descent()), label->height())
          << name;
      for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // Each line alone, on a picture with room to spare.
        int widest = 0;
        for (const std::string& line : lines) {
          gfx::DensityScope density(ratio);
          // Three times the label's width plus 20 pixels leaves room, so the line is never clipped
          // and its ink is its natural width.
          gfx::Bitmap alone(label->width() * 3 + 20, label->height() + 20, ratio);
          alone.fill(back);
          gfx::Canvas canvas(alone);
          canvas.setFont(font);
          canvas.setBrushStyle(gfx::BrushStyle::Clear);
          canvas.textOut(0, 0, line);
          widest = std::max(widest, InkBox(alone, back).width());
        }
        ASSERT_GT(widest, 0) << name;
        // Compared in device pixels: a 47-pixel label at ratio 1.5 allows up to ceil(70.5) = 71.
        EXPECT_LE(widest, std::ceil(label->width() * ratio)) << name;
        // The label's own paint, at that density.
        gfx::DensityScope density(ratio);
        gfx::Bitmap painted(label->width(), label->height(), ratio);
        painted.fill(back);
        gfx::Canvas canvas(painted);
        // The canvas is passed in the paint message, so the label paints itself onto the picture
        // as the window would.
        ui::Message paint{ui::WM_PAINT, ui::ToParam(&canvas), 0, 0};
        label->windowProc(paint);
        // A disabled label's text is engraved: drawn twice, one pixel apart.
        const int engraved = label->enabled() ? 0 : static_cast<int>(std::lround(ratio));
        EXPECT_NEAR(InkBox(painted, back).width() - engraved, widest, 1) << name;
      }
    }
    login_->hide();
  }
}

TEST_F(LoginFormTest, AdvancedSettingsToggleTheHeightAndCentreWithHalvesToEven) {
  showLogin();
  const gfx::Size screen = ui::PrimaryScreenSize();
  // Centring by hand: (screen - window) / 2, a half going to the even neighbour.
  auto centre = [](int free) {
    const int half = free / 2;
    if (free % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
  };
  // Widths that leave an even and an odd number of free pixels.
  for (int extra : {0, 1}) {
    SCOPED_TRACE(extra);
    login_->setWidth(login_->width() + extra);
    // Each click toggles the window between 500 (open, tag 1) and 282 (folded, tag 0), and it is
    // centred again after every toggle.
    const int heights[] = {500, 282, 500, 282};
    for (int h : heights) {
      ClickOn(login_->bsSkinMenuButton1);
      EXPECT_EQ(login_->height(), h);
      EXPECT_EQ(login_->bsSkinMenuButton1->tag(), h == 500 ? 1 : 0);
      EXPECT_EQ(login_->left(), centre(screen.width - login_->width()));
      EXPECT_EQ(login_->top(), centre(screen.height - h));
    }
  }
}

TEST_F(LoginFormTest, OnlyTheHttpProxyEnablesTheTestButtonAndTheProxyBoxes) {
  showLogin();
  ClickOn(login_->bsSkinMenuButton1);
  app::TLoginForm& f = *login_;
  ui::Control* proxyControls[] = {f.bsSkinSpeedButton1, f.bsSkinEdit2, f.bsSkinEdit3, f.bsSkinEdit4,
                                  f.bsSkinPasswordEdit2};
  // The sequence goes from none to HTTP, from HTTP to the browser settings, back to HTTP, and ends
  // at none, so enabling and disabling are each seen from more than one state.
  for (int mode : {1, 2, 1, 0}) {
    SCOPED_TRACE(mode);
    // The focus starts elsewhere, so the focus landing in the proxy address box on choosing HTTP
    // proves the move.
    f.bsSkinComboBox1->setFocus();
    f.bsSkinComboBox3->setItemIndex(mode);  // as a choice from the list does
    for (ui::Control* c : proxyControls) EXPECT_EQ(c->enabled(), mode == 1) << c->name();
    if (mode == 1) {
      WAIT_TRUE(HasFocus(f, f.bsSkinEdit2), 2000);
    }
  }
}

TEST_F(LoginFormTest, TheProxyTestAsksPort8081OfTheServerThroughTheTypedProxy) {
  showLogin();
  ClickOn(login_->bsSkinMenuButton1);
  // The relay peer forwards requests for port 8081 to the suite server's port, standing in for a
  // proxy.
  testsupport::TestHttpPeer proxy(testsupport::TestHttpPeer::Mode::Relay);
  proxy.mapPort(8081, server_->port());
  TypeInto(login_->bsSkinComboBox1, "127.0.0.1");
  login_->bsSkinComboBox3->setItemIndex(1);
  TypeInto(login_->bsSkinEdit2, "127.0.0.1");
  TypeInto(login_->bsSkinEdit3, std::to_string(proxy.port()));
  ClickOn(login_->bsSkinSpeedButton1);
  EXPECT_TRUE(lastMessageIs(app::texts::kProxyTestSucceeded, skin::TMsgDlgType::mtInformation));
  ASSERT_EQ(proxy.requestHeads().size(), 1u);
  // rfind with position 0 checks a prefix: the test request goes through the proxy in absolute
  // form, to port 8081 of the server typed in the server box.
  EXPECT_EQ(proxy.requestHeads()[0].rfind("GET http://127.0.0.1:8081/ HTTP/1.1", 0), 0u);
  // The proxy address and port typed in the boxes are copied into the shared state when the test
  // runs.
  EXPECT_EQ(shared_->state().ProxyServer, "127.0.0.1");
  EXPECT_EQ(shared_->state().ProxyPort, proxy.port());

  // A proxy that is not there.
  login_->bsSkinEdit3->setEditText("1");
  ClickOn(login_->bsSkinSpeedButton1);
  EXPECT_TRUE(lastMessageIs(app::texts::kProxyTestFailed, skin::TMsgDlgType::mtError));
}

TEST_F(LoginFormTest, ARefusedConnectionShowsTheFixedErrorAndKeepsTheFocus) {
  showLogin();
  typeLogin("127.0.0.1", "1", "101", "abc");
  TypeInto(login_->bsSkinEdit1, "");
  // The step as the button runs it (a click on the window's surface itself
  // takes the focus in the window framework).
  login_->bsSkinButton1Click();
  // A refused connection gives the fixed login-failed text as an error, not a server message, and
  // the wait cursor is removed afterwards.
  EXPECT_TRUE(lastMessageIs(app::texts::kLoginFailed, skin::TMsgDlgType::mtError));
  WAIT_TRUE(HasFocus(*login_, login_->bsSkinEdit1), 2000);
  EXPECT_FALSE(login_->MayClose);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LoginFormTest, AStalledReplyKeepsTheWindowPaintingIgnoresASecondPressAndFails) {
  // This server holds each reply for 3 seconds, so the login request is still waiting when the
  // timer below fires.
  ClassroomServerProcess stalled({"--fault", "stall", "--stall-seconds", "3"});
  showLogin();
  typeLogin("127.0.0.1", std::to_string(stalled.port()), "101", "abc");
  int paintsDuringWait = 0;
  bool waitCursor = false;
  struct PaintCounter : QObject {
    int* count;
    explicit PaintCounter(int* c) : count(c) {}
    // Only counts paint events; returning false still delivers them to the button.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter(&paintsDuringWait);
  // Fires 800 ms into the wait: the nested event loop is still running, so the cursor, the repaint
  // and a second press can be checked.
  QTimer::singleShot(800, [&] {
    waitCursor = QApplication::overrideCursor() != nullptr &&
                 QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    login_->bsSkinButton1->widget()->installEventFilter(&counter);
    login_->bsSkinButton1->invalidate();
    ClickOn(login_->bsSkinButton1);  // ignored: the first press still waits
  });
  // Blocks until the stalled request fails, while the event loop keeps running for the timer.
  ClickOn(login_->bsSkinButton1);
  EXPECT_TRUE(waitCursor);
  EXPECT_GT(paintsDuringWait, 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(lastMessageIs(app::texts::kLoginFailed, skin::TMsgDlgType::mtError));
  int logins = 0;
  for (const auto& r : stalled.log())
    if (r.target.find("LoginAction.do") != std::string::npos) ++logins;
  // A single LoginAction.do request in the server's log, together with the single message, shows
  // the second press sent nothing.
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LoginFormTest, TheExitButtonAllowsTheCloseAndAsksTheConsole) {
  showLogin();
  // The exit button requests the console close (counted by the hook) and sets MayClose.
  ClickOn(login_->bsSkinButton2);
  EXPECT_EQ(consoleCloses_, 1);
  EXPECT_TRUE(login_->MayClose);
  // The teacher declined the exit: the window now accepts a close.
  login_->close();
  EXPECT_FALSE(login_->visible());
}

TEST_F(LoginFormTest, ALoginWindowDestroyedWhileItsRequestWaitsIsLeftAlone) {
  // This server holds each reply for 2 seconds, and the window is destroyed at 600 ms, while the
  // request is still waiting.
  ClassroomServerProcess stalled({"--fault", "stall", "--stall-seconds", "2"});
  showLogin();
  typeLogin("127.0.0.1", std::to_string(stalled.port()), "101", "abc");
  // Kept as a raw pointer, because login_ is reset by the timer while the click step is still
  // running.
  app::TLoginForm* login = login_.get();
  QTimer::singleShot(600, [this] {
    // The shared windows table is cleared before the form is destroyed, so it never refers to a
    // destroyed window.
    shared_->windows.LoginForm = nullptr;
    login_.reset();
  });
  login->bsSkinButton1Click();
  EXPECT_EQ(login_, nullptr);
  // Once the request ends, nothing is shown and no wait cursor is left behind.
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
