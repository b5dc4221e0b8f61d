// The whole teacher flow through the real client: the program object the
// entry runs (the seven windows, the login window modally, then the loop
// with the console), against the real classroom server, in a temporary
// working folder and HOME, driven by input events on its windows. Every
// test is a process of its own (the client's only way out is the console's
// close step, which ends the process): it ends through that step with exit
// code 0 when all its checks held, and with 1 otherwise.
#include <unistd.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/client/course_form.h"
#include "app/client/login_form.h"
#include "app/client/main_form.h"
#include "app/core/server_protocol.h"
#include "app/core/user_message.h"
#include "app/program/teacher_program.h"
#include "classroom_server_process.h"
#include "client/login_form_test_support.h"
#include "platform/browser/web_browser.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_combo_box.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_ex_panel.h"
#include "skin/controls/skin_label.h"
#include "skin/controls/skin_password_edit.h"
#include "skin/controls/skin_speed_button.h"
#include "skin/controls/skin_std_label.h"
#include "skin/controls/skin_tool_bar.h"
#include "skin/data/skin_data.h"
#include "skin/dialogs/dir_tree_view.h"
#include "skin/dialogs/message_layout.h"
#include "skin/dialogs/select_directory_dialog.h"
#include "skin/dialogs/skin_message.h"
#include "skin/frame/form_frame.h"
#include "ui/application.h"
#include "ui/form.h"

namespace {

using testsupport::ClassroomServerProcess;
using testsupport::ScratchDir;

// A message the client showed: its text and the kind its caption names.
struct ShownMessage {
  std::string text;
  std::string caption;
};

std::string CaptionOf(skin::TMsgDlgType kind) { return skin::MessageKind(kind).caption; }

// Runs the steps of a flow one after another from the event loop: each
// waits until it is ready (polled every 20 ms, at most its time limit),
// then acts. A step that never gets ready fails the test and ends it.
class Flow {
 public:
  void step(std::string what, std::function<bool()> ready, std::function<void()> act,
            int limitMs = 30000) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act), limitMs});
  }
  void then(std::string what, std::function<void()> act) {
    step(
        std::move(what), [] { return true; }, std::move(act));
  }
  void start() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }

 private:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    int limitMs;
  };
  void tick() {
    // While an action runs, the next step waits, unless the action opened a
    // modal window (the course window, a message): the flow goes on inside
    // that window's loop, as the teacher would.
    if (steps_.empty() || posted_) return;
    if (running_ && QApplication::activeModalWidget() == modalAtAct_) return;
    Step& s = steps_.front();
    waited_ += 20;
    if (!s.ready()) {
      if (waited_ > s.limitMs) {
        ADD_FAILURE() << "step never got ready: " << s.what;
        std::fflush(stdout);
        std::_Exit(1);
      }
      return;
    }
    auto current = std::make_shared<Step>(std::move(s));
    steps_.pop_front();
    waited_ = 0;
    // The action runs from a call of its own: a timer does not fire again
    // while its own handler runs, so an action that opens a modal window
    // from inside this tick would stop the flow.
    posted_ = true;
    QTimer::singleShot(0, [this, current] {
      posted_ = false;
      const bool wasRunning = running_;
      QWidget* const outerModal = modalAtAct_;
      running_ = true;
      modalAtAct_ = QApplication::activeModalWidget();
      current->act();
      running_ = wasRunning;
      modalAtAct_ = outerModal;
    });
  }
  std::deque<Step> steps_;
  QTimer timer_;
  int waited_ = 0;
  bool running_ = false;
  bool posted_ = false;
  QWidget* modalAtAct_ = nullptr;  // the modal window when the running action began
};

using windowtest::ClickOn;
using windowtest::HasFocus;

// Whether a window is on the screen.
bool Shown(const ui::Form* form) { return form->widget()->isVisible(); }

class TeacherFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path();
    for (const char* sub : {"/work", "/home", "/state", "/data", "/config", "/cache"})
      QDir().mkpath(QString::fromStdString(root_ + sub));
    setenv("HOME", (root_ + "/home").c_str(), 1);
    setenv("XDG_STATE_HOME", (root_ + "/state").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ + "/cache").c_str(), 1);
    ASSERT_EQ(chdir((root_ + "/work").c_str()), 0);
    QCoreApplication::setApplicationName(QStringLiteral("kavro-teacher"));
    // The whole test must end through the console's close step.
    QTimer::singleShot(240000, [] {
      ADD_FAILURE() << "the flow did not end";
      std::fflush(stdout);
      std::_Exit(1);
    });
  }

  std::string iniPath() const { return root_ + "/work/kavro.ini"; }
  std::string iniText() const {
    QFile f(QString::fromStdString(iniPath()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  void writeIni(const std::string& text) {
    QFile f(QString::fromStdString(iniPath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }

  // Makes the client as the program entry does and hooks its messages and
  // its process end.
  void makeClient() {
    app::ClientShared::Options options;
    options.installSignalHandlers = false;
    program_ = std::make_unique<app::TeacherProgram>(options);
    program_->createWindows();
    login = program_->windows().LoginForm;
    course = program_->windows().CourseForm;
    console = program_->windows().MainForm;
    program_->shared().message().OnShown = [this](skin::TbsMessageForm& f) {
      shown.push_back({f.messageLabel()->caption(), f.caption()});
      const bool question = f.button(skin::mbNo) != nullptr;
      f.button(question && !confirmExit ? skin::mbNo : skin::mbYes)->click();
    };
    console->EndProcess = [this](int code) {
      ended = true;
      EXPECT_EQ(code, 0);
      afterExit();
      // The servers go first: a server left running would keep this
      // process's output open after it has ended.
      servers_.clear();
      std::fflush(stdout);
      std::_Exit(::testing::Test::HasFailure() ? 1 : code);
    };
  }

  // Runs the client: the flow's steps run from its event loop.
  void run() {
    flow.start();
    program_->run();
    ADD_FAILURE() << "the message loop ended without the console's close step";
  }

  // The flow's last steps: the exit button of the login window (or the
  // console's own close), confirmed.
  void exitFromLogin() {
    flow.then("press 退出系统 and confirm", [this] {
      confirmExit = true;
      ClickOn(login->bsSkinButton2);
    });
  }

  bool lastMessageIs(const std::string& text, skin::TMsgDlgType kind) const {
    return !shown.empty() && shown.back().text == text && shown.back().caption == CaptionOf(kind);
  }

  // The teacher types a login to the classroom server on `port` of this
  // machine and presses "进入教室".
  void enterClassroom(int port, const std::string& classroom, const std::string& password) {
    windowtest::TypeLogin(*login, "127.0.0.1", std::to_string(port), classroom, password);
    ClickOn(login->bsSkinButton1);
  }
  // A flow's first step: that login, as soon as the login window is up.
  void enterClassroomAtStart(int port, const std::string& classroom, const std::string& password) {
    flow.step(
        "login window shown", [this] { return Shown(login); },
        [this, port, classroom, password] { enterClassroom(port, classroom, password); });
  }
  bool courseListShown() const {
    return Shown(course) && course->WB().LocationName() == "课程列表" && !course->WB().Busy();
  }

  std::vector<testsupport::LoggedRequest> requestsWith(const ClassroomServerProcess& server,
                                                       const std::string& part) const {
    std::vector<testsupport::LoggedRequest> found;
    for (const auto& r : server.log())
      if (r.target.find(part) != std::string::npos) found.push_back(r);
    return found;
  }

  // Starts a classroom server that lives until the process ends.
  ClassroomServerProcess& startServer(std::vector<std::string> options = {}) {
    servers_.push_back(std::make_unique<ClassroomServerProcess>(std::move(options)));
    return *servers_.back();
  }

  std::vector<std::unique_ptr<ClassroomServerProcess>> servers_;
  ScratchDir scratch_;
  std::string root_;
  std::unique_ptr<app::TeacherProgram> program_;
  app::TLoginForm* login = nullptr;
  app::TCourseForm* course = nullptr;
  app::TMainForm* console = nullptr;
  Flow flow;
  std::vector<ShownMessage> shown;
  bool confirmExit = false;
  bool ended = false;
  std::function<void()> afterExit = [] {};
};

TEST_F(TeacherFlow, FirstStartShowsDefaultsAndExitBeforeAnyLoginEndsWithZero) {
  makeClient();
  EXPECT_EQ(program_->shared().state().CourseId, -1);
  EXPECT_EQ(program_->shared().state().ClassroomId, -1);
  EXPECT_TRUE(program_->shared().state().BaseUrl.empty());
  EXPECT_TRUE(program_->shared().skinData().Empty());
  flow.step(
      "login window shown", [this] { return Shown(login); },
      [this] {
        EXPECT_FALSE(Shown(console));
        EXPECT_EQ(program_->shared().storedSkinIndex(), 0);
        EXPECT_FALSE(program_->shared().skinData().Empty());
        EXPECT_EQ(login->bsSkinComboBox2->ItemIndex(), 0);
        EXPECT_EQ(login->bsSkinComboBox3->ItemIndex(), 0);
        EXPECT_EQ(login->bsSkinEdit5->Text(), "80");
        EXPECT_EQ(login->bsSkinComboBox1->Text(), "");
        EXPECT_EQ(login->bsSkinEdit1->Text(), "");
        EXPECT_EQ(login->bsSkinPasswordEdit1->Text(), "");
        EXPECT_FALSE(login->bsSkinEdit2->enabled());
        EXPECT_EQ(login->caption(), "进入教室");
      });
  // Declining first: the login window stays, and now accepts a close.
  flow.then("press 退出系统 and decline", [this] {
    confirmExit = false;
    ClickOn(login->bsSkinButton2);
  });
  flow.step(
      "the question was asked and declined", [this] { return !shown.empty(); },
      [this] {
        EXPECT_EQ(shown.back().text, "确定退出吗？");
        EXPECT_EQ(shown.back().caption, CaptionOf(skin::TMsgDlgType::mtConfirmation));
        EXPECT_TRUE(Shown(login));
        EXPECT_TRUE(login->MayClose);
        EXPECT_FALSE(ended);
      });
  exitFromLogin();
  afterExit = [this] { EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(iniPath()))); };
  run();
}

TEST_F(TeacherFlow, EveryBoxCheckShowsItsWarningAndMovesTheFocus) {
  makeClient();
  struct Row {
    const char* server;
    const char* classroom;
    int proxyMode;
    const char* proxyAddress;
    const char* proxyPort;
    const char* message;
    std::function<ui::WinControl*()> focus;
  };
  const std::vector<Row> rows = {
      {"   ", "101", 0, "", "", app::texts::kEnterServer,
       [this] { return login->bsSkinComboBox1; }},
      {"127.0.0.1", "  ", 0, "", "", app::texts::kEnterClassroom,
       [this] { return login->bsSkinEdit1; }},
      {"127.0.0.1", "101", 1, "", "", app::texts::kEnterProxyAddress,
       [this] { return login->bsSkinEdit2; }},
      {"127.0.0.1", "101", 1, "proxy.local", "", app::texts::kEnterProxyPort,
       [this] { return login->bsSkinEdit3; }},
      {"127.0.0.1", "101", 1, "proxy.local", "80x", app::texts::kProxyPortNotNumber,
       [this] { return login->bsSkinEdit3; }},
  };
  flow.step(
      "login window shown", [this] { return Shown(login); }, [] {});
  for (const Row& row : rows) {
    flow.then(std::string("fill in for ") + row.message, [this, row] {
      login->bsSkinComboBox1->setComboText(row.server);
      login->bsSkinEdit1->setEditText(row.classroom);
      login->bsSkinComboBox3->setItemIndex(row.proxyMode);
      login->bsSkinComboBox3Change();
      login->bsSkinEdit2->setEditText(row.proxyAddress);
      login->bsSkinEdit3->setEditText(row.proxyPort);
      shown.clear();
      ClickOn(login->bsSkinButton1);
    });
    flow.step(
        std::string("warning ") + row.message, [this] { return !shown.empty(); },
        [this, row] {
          EXPECT_TRUE(lastMessageIs(row.message, skin::TMsgDlgType::mtWarning))
              << row.message << " / " << shown.back().text;
          EXPECT_EQ(shown.size(), 1u);
          EXPECT_FALSE(login->MayClose);
        });
    flow.step(
        std::string("focus after ") + row.message,
        [this, row] { return HasFocus(*login, row.focus()); }, [] {}, 3000);
  }
  exitFromLogin();
  afterExit = [this] { EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(iniPath()))); };
  run();
}

// The faults of a login request: each its fixed message, the window usable.
struct FaultRow {
  const char* name;
  std::vector<std::string> serverOptions;  // empty name: no server at all
  std::string message;                     // the server's own text when empty
  skin::TMsgDlgType kind;
};

class LoginFaults : public TeacherFlow {
 protected:
  void runFault(const FaultRow& row, bool serverRuns) {
    int port = 1;  // nothing listens there
    if (serverRuns) port = startServer(row.serverOptions).port();
    makeClient();
    enterClassroomAtStart(port, "101", "abc");
    flow.step(
        std::string("message for ") + row.name, [this] { return !shown.empty(); },
        [this, row, port] {
          EXPECT_TRUE(lastMessageIs(row.message, row.kind))
              << row.name << ": " << shown.back().text << " / " << shown.back().caption;
          EXPECT_FALSE(login->MayClose);
          EXPECT_FALSE(Shown(course));
          EXPECT_TRUE(Shown(login));
          EXPECT_EQ(program_->shared().state().BaseUrl,
                    "http://127.0.0.1:" + std::to_string(port) + "/")
              << row.name;
        });
    exitFromLogin();
    afterExit = [this] { EXPECT_EQ(iniText(), ""); };
    run();
  }
};

TEST_F(LoginFaults, RefusedConnection) {
  runFault({"refused", {}, app::texts::kLoginFailed, skin::TMsgDlgType::mtError}, false);
}
TEST_F(LoginFaults, ResetMidReply) {
  runFault({"reset", {"--fault", "reset"}, app::texts::kLoginFailed, skin::TMsgDlgType::mtError},
           true);
}
TEST_F(LoginFaults, Redirect) {
  runFault(
      {"redirect", {"--fault", "redirect"}, app::texts::kLoginFailed, skin::TMsgDlgType::mtError},
      true);
}
TEST_F(LoginFaults, OversizedReply) {
  runFault({"huge", {"--fault", "huge"}, app::texts::kLoginFailed, skin::TMsgDlgType::mtError},
           true);
}
TEST_F(LoginFaults, RefusedLoginShowsTheServersMessageAndWritesNothing) {
  runFault({"message",
            {"--login-reply", "教室号码或口令不正确"},
            "教室号码或口令不正确",
            skin::TMsgDlgType::mtInformation},
           true);
}
TEST_F(LoginFaults, GbkMessageIsShownReadable) {
  runFault({"gbk",
            {"--charset", "gbk", "--login-reply", "口令错误"},
            "口令错误",
            skin::TMsgDlgType::mtInformation},
           true);
}

TEST_F(TeacherFlow, AStalledReplyKeepsTheWindowRepaintingAndTakingInput) {
  ClassroomServerProcess& server = startServer({"--fault", "stall", "--stall-seconds", "4"});
  makeClient();
  int ticks = 0;
  flow.step(
      "login window shown", [this] { return Shown(login); },
      [&, this] {
        // While the request waits, a timer of the window keeps running and a
        // second press is ignored.
        auto* probe = new QTimer(login->widget());
        QObject::connect(probe, &QTimer::timeout, [&ticks] { ++ticks; });
        probe->start(100);
        QTimer::singleShot(1500, [this] { ClickOn(login->bsSkinButton1); });
        enterClassroom(server.port(), "101", "abc");
      });
  flow.step(
      "the stalled request ends in one message", [this] { return !shown.empty(); },
      [&, this] {
        EXPECT_GE(ticks, 10);
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(requestsWith(server, "p0=1").size(), 1u);
      });
  exitFromLogin();
  run();
}

TEST_F(TeacherFlow, ConfigurationModeHidesTheClassEntryAndReturnsToTheLoginWindow) {
  ClassroomServerProcess& server = startServer({"--login-reply", "configds"});
  makeClient();
  enterClassroomAtStart(server.port(), "900", "x");
  flow.step(
      "course window on the configuration page",
      [this] {
        return Shown(course) && !course->WB().Busy() && !course->WB().LocationURL().empty();
      },
      [&, this] {
        EXPECT_FALSE(course->bsSkinButton1->visible());
        EXPECT_TRUE(course->bsSkinButton2->visible());
        EXPECT_FALSE(login->MayClose);
        // Declining the exit from the course window keeps it open.
        confirmExit = false;
        ClickOn(course->bsSkinButton2);
      });
  flow.step(
      "exit declined", [this] { return !shown.empty(); },
      [this] {
        EXPECT_EQ(shown.back().text, "确定退出吗？");
        EXPECT_TRUE(Shown(course));
        EXPECT_TRUE(course->MayClose);
        course->close();  // it accepts a close now
      });
  flow.step(
      "back at the login window", [this] { return !Shown(course); },
      [this] {
        EXPECT_TRUE(Shown(login));
        EXPECT_FALSE(login->MayClose);
        EXPECT_FALSE(Shown(console));
      });
  exitFromLogin();
  afterExit = [this] { EXPECT_EQ(iniText(), ""); };
  run();
}

TEST_F(TeacherFlow, LoginClassEntryConsoleAndExit) {
  ClassroomServerProcess& server = startServer();
  makeClient();
  std::string chosenFolder;
  flow.step(
      "login window shown", [this] { return Shown(login); },
      [&, this] {
        // Another skin, chosen in the selector, re-skins every window at once.
        login->bsSkinComboBox2->setItemIndex(4);
        login->bsSkinComboBox2Change();
        EXPECT_EQ(program_->shared().storedSkinIndex(), 4);
        enterClassroom(server.port(), " 7 ", "pw");
      });
  flow.step(
      "course list shown", [this] { return courseListShown(); },
      [&, this] {
        const app::LoginState& s = program_->shared().state();
        EXPECT_EQ(s.ClassroomId, 7);
        EXPECT_EQ(s.ClassroomCode, "7");
        EXPECT_EQ(s.ContextPath, "KVRCS");
        EXPECT_TRUE(login->MayClose);
        // The settings are saved at the accepted login, in their order.
        const std::string ini = iniText();
        EXPECT_NE(ini.find("[teacher]"), std::string::npos) << ini;
        EXPECT_NE(ini.find("skin=4"), std::string::npos) << ini;
        std::size_t at = 0;
        for (const std::string& key :
             {std::string("skin=4"), std::string("server=127.0.0.1"),
              "port=" + std::to_string(server.port()), std::string("classroom="),
              std::string("proxymode=0"), std::string("proxyserver="), std::string("proxyport="),
              std::string("proxyuser="), std::string("proxypass=")}) {
          const std::size_t found = ini.find(key, at);
          EXPECT_NE(found, std::string::npos) << key << " in order in " << ini;
          if (found != std::string::npos) at = found;
        }
        EXPECT_EQ(ini.find("pw"), std::string::npos) << "the password is never stored";
        EXPECT_EQ(course->caption(), "课程列表");
        EXPECT_TRUE(
            course->WB().evaluate("document.getElementById('c7').checked=true;1").isValid());
        ClickOn(course->bsSkinButton1);
      });
  flow.step(
      "console shown with its three panes",
      [this] {
        return Shown(console) && !Shown(login) && !Shown(course) &&
               !console->WB->LocationURL().empty() && !console->WB1->LocationURL().empty() &&
               !console->WB2->LocationURL().empty() && !console->WB1->Busy() &&
               !console->WB->Busy() && !console->WB2->Busy();
      },
      [&, this] {
        const app::LoginState& s = program_->shared().state();
        EXPECT_EQ(s.CourseId, 7);
        EXPECT_EQ(s.DatabaseName, "db2");
        EXPECT_EQ(s.DocBase, "simA");
        EXPECT_EQ(s.ContextPath, "simA");
        // The skinned frame keeps the maximised state of the console.
        EXPECT_EQ(console->bsFormFrame1->FrameState(), skin::FrameWindowState::Maximized);
        for (platform::WebBrowser* b : {console->WB, console->WB1, console->WB2})
          EXPECT_NE(b->LocationURL().find("/simA/teacher/"), std::string::npos) << b->LocationURL();
        EXPECT_EQ(requestsWith(server, "p0=2").size(), 1u);
        // Titles: the left pane's is the application title; it and the
        // main pane's both set the caption, whichever came last; the
        // bottom pane's is the panel's.
        EXPECT_EQ(ui::Application::instance().title(), console->WB->LocationName());
        EXPECT_TRUE(console->caption() == console->WB1->LocationName() ||
                    console->caption() == console->WB->LocationName())
            << console->caption();
        EXPECT_EQ(console->bsSkinExPanel1->caption(), console->WB2->LocationName());
        // A function-list link other than left.jsp opens in the main pane.
        console->WB->runScript(
            "for (const a of document.querySelectorAll('a'))"
            "  if (a.href.indexOf('left.jsp') < 0) { a.click(); break; }");
      });
  std::string leftUrl;
  flow.step(
      "the link opened in the main pane",
      [this] {
        return console->WB1->LocationURL().find("start") == std::string::npos &&
               !console->WB1->Busy();
      },
      [&, this] {
        EXPECT_NE(console->WB->LocationURL().find("left.jsp"), std::string::npos);
        leftUrl = console->WB->LocationURL();
        console->WB->runScript(
            "for (const a of document.querySelectorAll('a'))"
            "  if (a.href.indexOf('menu=2') >= 0) { a.click(); break; }");
      },
      15000);
  flow.step(
      "a left.jsp link stays in the left pane",
      [this] {
        return console->WB->LocationURL().find("menu=2") != std::string::npos &&
               !console->WB->Busy();
      },
      [&, this] {
        // Back to the start page, whose button asks for a folder.
        console->WB1->Navigate(app::TeacherStartUrl(program_->shared().state()));
      });
  flow.step(
      "start page again",
      [this] { return console->WB1->LocationName() == "教师首页" && !console->WB1->Busy(); },
      [&, this] {
        QDir().mkpath(QString::fromStdString(root_ + "/home/导出"));
        chosenFolder = root_ + "/home/导出";
        program_->shared().folderDialog().OnShown = [&](skin::TbsSelDirDlgForm& f) {
          f.tree()->SelectPath(chosenFolder);
          f.okButton()->click();
        };
        console->WB1->runScript("document.getElementById('browse').click()");
      });
  flow.step(
      "the chosen folder is written into the page",
      [this] {
        const QVariant v = console->WB1->evaluate("document.getElementById('exportpath').value");
        return v.isValid() && !v.toString().isEmpty();
      },
      [&, this] {
        EXPECT_EQ(console->WB1->evaluate("document.getElementById('exportpath').value")
                      .toString()
                      .toStdString(),
                  chosenFolder);
        EXPECT_EQ(console->WB1->LocationName(), "教师首页") << "the page stays";
        // Right clicks in the pages are swallowed; on the status bar they arrive.
        console->WB1->runScript(
            "window.rightClicks=0;document.addEventListener('mousedown',"
            "function(e){if(e.button==2)window.rightClicks++;},true);");
      });
  int statusRightClicks = 0;
  flow.then("right clicks", [&, this] {
    QWidget* page = console->WB1->view()->focusProxy();
    if (page == nullptr) page = console->WB1->view();
    QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    QTest::mouseDClick(page, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    console->bsSkinToolBar1->onMouseDown = [&](ui::Control&, ui::MouseButton b, unsigned, int,
                                               int) {
      if (b == ui::MouseButton::Right) ++statusRightClicks;
    };
    QWidget* bar = console->bsSkinToolBar1->widget();
    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, QPoint(bar->width() - 5, 5));
  });
  flow.step(
      "right clicks counted", [] { return true; },
      [&, this] {
        QTest::qWait(300);
        EXPECT_EQ(console->WB1->evaluate("window.rightClicks").toInt(), 0);
        EXPECT_EQ(statusRightClicks, 1);
        // The close step: confirmed, it logs out with the current ids.
        confirmExit = true;
        console->close();
      });
  afterExit = [&, this] {
    const auto logouts = requestsWith(server, "p0=3");
    ASSERT_EQ(logouts.size(), 1u);
    EXPECT_NE(logouts[0].target.find("p1=7&p2=7"), std::string::npos) << logouts[0].target;
    EXPECT_EQ(logouts[0].target.find("/simA/LoginAction.do"), 0u) << logouts[0].target;
  };
  run();
}

TEST_F(TeacherFlow, ClassEntryMessagesKeepTheCourseWindowOpen) {
  ClassroomServerProcess& server = startServer();
  makeClient();
  enterClassroomAtStart(server.port(), "7", "pw");
  flow.step(
      "course list shown", [this] { return courseListShown(); },
      [this] {
        shown.clear();
        ClickOn(course->bsSkinButton1);  // nothing chosen yet
      });
  flow.step(
      "asked to choose", [this] { return !shown.empty(); },
      [this] {
        EXPECT_TRUE(
            lastMessageIs("请在列表中选择一个登录的班级!", skin::TMsgDlgType::mtInformation))
            << shown.back().text;
        EXPECT_EQ(program_->shared().state().CourseId, -9999);
        EXPECT_TRUE(Shown(course));
        EXPECT_FALSE(course->MayClose);
        // A value that is no class number.
        course->WB().evaluate("var e=document.getElementById('c7');e.value='abc';e.checked=true;1");
        shown.clear();
        ClickOn(course->bsSkinButton1);
      });
  flow.step(
      "invalid number", [this] { return !shown.empty(); },
      [this] {
        EXPECT_EQ(shown.back().text, "所选班级的编号无效!");
        EXPECT_TRUE(Shown(course));
        confirmExit = true;
        ClickOn(course->bsSkinButton2);
      });
  afterExit = [&, this] {
    const auto logouts = requestsWith(server, "p0=3");
    ASSERT_EQ(logouts.size(), 1u);
    EXPECT_NE(logouts[0].target.find("p2=7"), std::string::npos) << logouts[0].target;
    EXPECT_EQ(requestsWith(server, "p0=2").size(), 0u);
  };
  run();
}

// Settings files the teacher's machine may hold: each still opens on a
// usable login window wearing a skin.
TEST_F(TeacherFlow, SkinOutOfRangeOrGarbageSettingsOpenOnTheFirstSkin) {
  writeIni("[teacher]\nskin=9\nserver=10.0.0.8\nport=8080\nclassroom=101\n");
  makeClient();
  flow.step(
      "login window shown", [this] { return Shown(login); },
      [this] {
        EXPECT_FALSE(program_->shared().skinData().Empty());
        EXPECT_EQ(program_->shared().storedSkinIndex(), 0);
        EXPECT_EQ(login->bsSkinComboBox1->Text(), "10.0.0.8");
        EXPECT_EQ(login->bsSkinEdit5->Text(), "8080");
        EXPECT_EQ(login->bsSkinEdit1->Text(), "101");
      });
  exitFromLogin();
  run();
}

TEST_F(TeacherFlow, GarbageSettingsFileOpensOnDefaults) {
  std::string garbage = "\x01\xff[[teacher\nskin=-3\n\xfe\xfd=\n";
  garbage += std::string(5000, 'x');
  writeIni(garbage);
  makeClient();
  flow.step(
      "login window shown", [this] { return Shown(login); },
      [this] {
        EXPECT_EQ(program_->shared().storedSkinIndex(), 0);
        EXPECT_EQ(login->bsSkinEdit5->Text(), "80");
      });
  exitFromLogin();
  run();
}

TEST_F(TeacherFlow, ASettingsFileThatCannotBeWrittenIsReportedAndTheLoginGoesOn) {
  ClassroomServerProcess& server = startServer();
  // A folder where the settings file belongs: nobody, root included, can
  // write the file there.
  ASSERT_TRUE(std::filesystem::create_directory(iniPath()));
  makeClient();
  enterClassroomAtStart(server.port(), "101", "abc");
  flow.step(
      "the save failure is shown, then the course list opens",
      [this] { return !shown.empty() && Shown(course); },
      [this] {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.back().caption, CaptionOf(skin::TMsgDlgType::mtError));
        const std::string& text = shown.back().text;
        EXPECT_EQ(text.rfind("Unable to write to ", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with("kavro.ini")) << text;
        // The login stands, and the login window may be closed.
        EXPECT_TRUE(login->MayClose);
        EXPECT_EQ(program_->shared().state().ClassroomId, 1);
        EXPECT_TRUE(std::filesystem::is_directory(iniPath()));
        confirmExit = true;
        ClickOn(course->bsSkinButton2);
      });
  run();
}

}  // namespace
