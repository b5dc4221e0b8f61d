// The login, class-entry, logout and proxy-test requests against the
// classroom server: what they send, what they make of the replies, and what
// they leave in the login state and the settings file.
#include "app/core/login_request.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/core/console_session.h"
#include "app/core/server_protocol.h"
#include "classroom_server_process.h"
#include "test_http_peer.h"

namespace app {
namespace {

using testsupport::ClassroomServerProcess;
using testsupport::ScratchDir;
using testsupport::TestHttpPeer;

// Each test starts a classroom server process and drives SubmitLogin, SendClassEntry, Logout or
// RunProxyTest against it. It then checks the outcome step, the message, the request targets in
// the server's log and whether the settings file was written. inputFor builds the typed login
// boxes and pads the port with blanks, which the accepted login shows are trimmed before both the
// request and the save. Fixture ties a scratch settings file, a console session and a separate
// login client together, and TestHttpPeer instances act as relaying or authentication-demanding
// proxies. Event pumps that free objects during a wait check that an abandoned request touches
// nothing afterwards.
LoginInput inputFor(const ClassroomServerProcess& server, const std::string& classroom,
                    const std::string& password) {
  LoginInput in;
  in.server = "127.0.0.1";
  in.port = " " + std::to_string(server.port()) + " ";
  in.classroom = classroom;
  in.password = password;
  in.skin = 2;
  return in;
}

// Settings go to kavro.ini in a fresh scratch directory, so settingsWritten tells whether this
// login saved anything at all.
struct Fixture {
  ScratchDir dir;
  SettingsFile settings{dir.path() + "/kavro.ini"};
  ConsoleSession console;
  HttpClient loginClient;
  bool settingsWritten() const { return std::filesystem::exists(settings.path()); }
  // The login sends its own request through loginClient while the console's state and client are
  // handed over, so the tests can see which client ends up with each cookie and proxy.
  LoginOutcome login(const LoginInput& in) {
    return SubmitLogin(in, console.state(), console.client(), loginClient, settings);
  }
};

TEST(SubmitLoginTest, AnAcceptedLoginSetsTheStateAndSavesTheSettings) {
  ClassroomServerProcess server;
  Fixture f;
  // Classroom and password are padded with blanks; the logged target below shows both sent trimmed
  // as p1 and p2.
  LoginOutcome out = f.login(inputFor(server, " 101 ", " abc "));
  ASSERT_EQ(out.step, LoginOutcome::Step::Accepted) << out.request.reason;
  const LoginState& s = f.console.state();
  // ClassroomId takes the number the default server replies with, 1, which also appears as
  // classroomid=1 in the course list address.
  EXPECT_EQ(s.ClassroomId, 1);
  EXPECT_EQ(s.ClassroomCode, "101");
  EXPECT_EQ(s.ContextPath, "KVRCS");
  EXPECT_EQ(s.BaseUrl, server.baseUrl());
  EXPECT_EQ(out.pageUrl,
            server.baseUrl() + "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101");
  // Only the login request reaches the server; its p0=1 differs from the p0=2 of class entry and
  // the p0=3 of logout in the other tests.
  ASSERT_EQ(server.log().size(), 1u);
  EXPECT_EQ(server.log()[0].target, "/KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
  // The saved port is the trimmed text, without the blanks inputFor added.
  LoginSettings saved = f.settings.Read();
  EXPECT_EQ(saved.skin, 2);
  EXPECT_EQ(saved.port, std::to_string(server.port()));
  EXPECT_EQ(saved.classroom, "101");
}

TEST(SubmitLoginTest, RepliesThatAreNotANumberSaveNothing) {
  struct Row {
    std::vector<std::string> options;
    LoginOutcome::Step step;
    std::string message;
    int classroomId;
  };
  // Only a reply that reads as a whole integer is accepted. The escaped option reaches the reply
  // as a real CR LF, so "12\r\n" is refused with the raw reply as its message, as is uppercase
  // CONFIGDS. Lowercase configds leads to the database configuration page, and " 12" with a
  // leading blank is accepted as classroom 12. The default and gbk-charset servers both yield the
  // same message text.
  const Row rows[] = {
      {{"--login-reply", "12\\r\\n"}, LoginOutcome::Step::Refused, "12\r\n", -1},
      {{"--login-reply", "CONFIGDS"}, LoginOutcome::Step::Refused, "CONFIGDS", -1},
      {{"--login-reply", "configds"}, LoginOutcome::Step::Configure, "", -1},
      {{}, LoginOutcome::Step::Refused, "进入口令错误，请重新输入！", -1},
      {{"--charset", "gbk"}, LoginOutcome::Step::Refused, "进入口令错误，请重新输入！", -1},
      {{"--login-reply", " 12"}, LoginOutcome::Step::Accepted, "", 12},
  };
  for (const Row& row : rows) {
    // A new server per row, since each row changes how it replies.
    ClassroomServerProcess server(row.options);
    Fixture f;
    LoginOutcome out = f.login(inputFor(server, "101", "wrong"));
    // The last option names the row in failure output; a row with no options is called default.
    const std::string name = row.options.empty() ? "default" : row.options.back();
    EXPECT_EQ(out.step, row.step) << name;
    EXPECT_EQ(f.console.state().ClassroomId, row.classroomId) << name;
    // Accepted rows save settings; every other step must leave the file unwritten.
    if (row.step == LoginOutcome::Step::Accepted) {
      EXPECT_TRUE(f.settingsWritten()) << name;
      continue;
    }
    EXPECT_FALSE(f.settingsWritten()) << name;
    if (row.step == LoginOutcome::Step::Refused) {
      EXPECT_EQ(out.message.kind, UserMessage::Kind::Information) << name;
      EXPECT_EQ(out.message.text, row.message) << name;
    } else {
      // The Configure step carries the database_config page instead of a message.
      EXPECT_EQ(out.pageUrl, server.baseUrl() + "KVRCS/teacher/database_config.jsp");
    }
  }
}

TEST(SubmitLoginTest, ChecksAndFailures) {
  ClassroomServerProcess server;
  Fixture f;
  LoginInput blankServer = inputFor(server, "101", "abc");
  blankServer.server = "   ";
  // A blank server box stops the login before any request and moves the focus to the server box.
  LoginOutcome a = f.login(blankServer);
  EXPECT_EQ(a.step, LoginOutcome::Step::Stopped);
  EXPECT_EQ(a.message.text, texts::kEnterServer);
  EXPECT_EQ(a.message.focus, UserMessage::Focus::ServerBox);

  LoginOutcome b = f.login(inputFor(server, "  ", "abc"));
  EXPECT_EQ(b.message.text, texts::kEnterClassroom);
  EXPECT_EQ(b.message.focus, UserMessage::Focus::ClassroomBox);

  // An HTTP proxy with no port is caught by the checks too; the empty server log and empty BaseUrl
  // after it show that none of these three checks sent anything or set the state.
  LoginInput noPort = inputFor(server, "101", "abc");
  noPort.proxyMode = kProxyModeHttp;
  noPort.proxy = {"127.0.0.1", "", "", ""};
  LoginOutcome c = f.login(noPort);
  EXPECT_EQ(c.message.text, texts::kEnterProxyPort);
  EXPECT_EQ(c.message.focus, UserMessage::Focus::ProxyPortBox);
  EXPECT_TRUE(server.log().empty());
  EXPECT_TRUE(f.console.state().BaseUrl.empty());

  LoginInput leadingBlank = inputFor(server, "101", "abc");
  leadingBlank.server = " 127.0.0.1";
  LoginOutcome d = f.login(leadingBlank);
  EXPECT_EQ(d.step, LoginOutcome::Step::Failed);
  EXPECT_EQ(d.message.kind, UserMessage::Kind::Error);
  EXPECT_EQ(d.message.text, "连接到服务器失败");
  EXPECT_EQ(d.request.failure, HttpFailure::Resolve);
  EXPECT_EQ(f.console.state().BaseUrl, "http:// 127.0.0.1:" + std::to_string(server.port()) + "/");
  EXPECT_FALSE(f.settingsWritten());
}

TEST(SubmitLoginTest, WithoutTheHttpLibraryTheLoginFailsToConnect) {
  ClassroomServerProcess server;
  Fixture f;
  // Naming a library file that does not exist makes the request fail before any connection; the
  // reason carries that file name and the server logs nothing.
  f.loginClient.setLibraryFile("libcurl-missing-for-test.so.4");
  LoginOutcome out = f.login(inputFor(server, "101", "abc"));
  EXPECT_EQ(out.step, LoginOutcome::Step::Failed);
  EXPECT_EQ(out.message.text, "连接到服务器失败");
  EXPECT_NE(out.request.reason.find("libcurl-missing-for-test.so.4"), std::string::npos)
      << out.request.reason;
  EXPECT_TRUE(server.log().empty());
  EXPECT_FALSE(f.settingsWritten());
}

TEST(SubmitLoginTest, TheChosenProxyCarriesTheLoginAndGoesToTheConsoleClient) {
  ClassroomServerProcess server;
  TestHttpPeer proxy(TestHttpPeer::Mode::Relay);
  Fixture f;
  LoginInput in = inputFor(server, "7", "pw");
  in.proxyMode = kProxyModeHttp;
  // Both proxy boxes are padded, with a leading blank before the port.
  in.proxy = {" 127.0.0.1 ", " " + std::to_string(proxy.port()), "u", "p"};
  LoginOutcome out = f.login(in);
  ASSERT_EQ(out.step, LoginOutcome::Step::Accepted) << out.request.reason;
  // The relay saw exactly one request head, so the login went through it.
  EXPECT_EQ(proxy.requestHeads().size(), 1u);
  // Once the login is accepted, the console's client holds the trimmed proxy for its later
  // requests.
  EXPECT_EQ(f.console.client().proxy().host, "127.0.0.1");
  EXPECT_EQ(f.console.client().proxy().port, proxy.port());
  EXPECT_EQ(f.console.client().proxy().user, "u");
  EXPECT_EQ(f.settings.Read().proxyServer, "127.0.0.1");  // read back stripped
}

TEST(SubmitLoginTest, ASettingsFileThatCannotBeWrittenKeepsTheLogin) {
  ClassroomServerProcess server;
  ScratchDir dir;
  // The folder does not exist, so the save fails only after the server has accepted the login.
  SettingsFile settings(dir.path() + "/no/such/folder/kavro.ini");
  ConsoleSession console;
  HttpClient loginClient;
  LoginOutcome out = SubmitLogin(inputFor(server, "101", "abc"), console.state(), console.client(),
                                 loginClient, settings);
  EXPECT_EQ(out.step, LoginOutcome::Step::SaveFailed);
  // The teacher is told which file could not be written, as an error.
  EXPECT_EQ(out.message.kind, app::UserMessage::Kind::Error);
  EXPECT_EQ(out.message.text, "Unable to write to " + settings.path());
  // saveError starts with the same text as the message and may add more after it.
  EXPECT_EQ(out.saveError.rfind("Unable to write to " + settings.path(), 0), 0u) << out.saveError;
  // The login state is still set even though the save failed.
  EXPECT_EQ(console.state().ClassroomId, 1);
  EXPECT_EQ(out.pageUrl, app::CourseListUrl(console.state()));  // the login goes on
}

TEST(ClassEntryTest, EntersTheChosenClassThroughTheConsoleClient) {
  ClassroomServerProcess server;
  Fixture f;
  ASSERT_EQ(f.login(inputFor(server, "101", "abc")).step, LoginOutcome::Step::Accepted);
  LoginState& s = f.console.state();
  s.CourseId = 12;  // the course page gave 12#simdb
  s.DatabaseName = "simdb";
  // Class entry goes through the console's client, not the login client.
  ClassEntryOutcome ok = SendClassEntry(s, f.console.client());
  EXPECT_EQ(ok.step, ClassEntryOutcome::Step::Accepted) << ok.request.reason;

  s.CourseId = 99;
  ClassEntryOutcome refused = SendClassEntry(s, f.console.client());
  EXPECT_EQ(refused.step, ClassEntryOutcome::Step::Refused);
  EXPECT_EQ(refused.message.text, "所选班级不存在或尚未开放。");

  // Three requests are logged: the login, then the two entries. The Cookie on log[2] carries
  // course 12, so the console client keeps that cookie for the next entry.
  auto log = server.log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].target, "/KVRCS/LoginAction.do?p0=2&p1=12&p2=1&databasename=simdb");
  // The login window's cookie stays with the login window's client.
  EXPECT_EQ(log[1].header("Cookie"), "");
  EXPECT_EQ(log[2].header("Cookie"), "KVRCLASS=12");

  // Nothing is expected to listen on loopback port 1, so the connection fails and class entry
  // reports its own error text.
  s.BaseUrl = "http://127.0.0.1:1/";
  ClassEntryOutcome failed = SendClassEntry(s, f.console.client());
  EXPECT_EQ(failed.step, ClassEntryOutcome::Step::Failed);
  EXPECT_EQ(failed.message.kind, UserMessage::Kind::Error);
  EXPECT_EQ(failed.message.text, "连接到服务器失败.!");
}

// The wait dispatches window events; a timer among them ends the console
// (its state and client) or closes the login window (its client) while the
// server stalls. The request then returns without touching either: under
// the address sanitizer any read of the freed state fails the test.
TEST(ClassEntryTest, AConsoleEndedByATimerDuringTheWaitIsNotUsedAfterward) {
  // The server stalls for 20 seconds, far past the 500 ms after which the pump frees the console.
  ClassroomServerProcess server({"--fault", "stall", "--stall-seconds", "20"});
  auto console = std::make_unique<ConsoleSession>();
  console->state().BaseUrl = server.baseUrl();
  console->state().ContextPath = "KVRCS";
  console->state().CourseId = 12;
  const auto start = std::chrono::steady_clock::now();
  auto timerFired = [&] {
    return std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(500);
  };
  // The pump runs repeatedly during the wait. After 500 ms it destroys the console, which also
  // frees the state and client that SendClassEntry was given; the null check keeps later calls
  // from resetting it again.
  console->client().setEventPump([&] {
    if (console && timerFired()) console.reset();
  });
  ClassEntryOutcome entry = SendClassEntry(console->state(), console->client());
  // The request reports Abandoned rather than Failed, and the null console confirms that the timer
  // did fire.
  EXPECT_EQ(entry.step, ClassEntryOutcome::Step::Abandoned);
  EXPECT_EQ(console, nullptr);

  // The login window closed during the login: its state and the console stay untouched.
  ScratchDir dir;
  SettingsFile settings(dir.path() + "/kavro.ini");
  ConsoleSession kept;
  // The login client and the state live on the heap so the pump can free both after one second
  // while SubmitLogin still holds references to them.
  auto loginClient = std::make_unique<HttpClient>();
  auto state = std::make_unique<LoginState>();
  loginClient->setEventPump([&] {
    if (loginClient &&
        std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(1000)) {
      state.reset();
      loginClient.reset();
    }
  });
  // The reference is taken before the call because loginClient is reset during it.
  HttpClient& login = *loginClient;
  LoginOutcome out =
      SubmitLogin(inputFor(server, "101", "abc"), *state, kept.client(), login, settings);
  // Nothing is saved, and the call returns long before the 20 second stall would end.
  EXPECT_EQ(out.step, LoginOutcome::Step::Abandoned);
  EXPECT_FALSE(std::filesystem::exists(settings.path()));
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 8.0);
}

TEST(LogoutTest, SendsTheCurrentIdsAndIgnoresFailures) {
  ClassroomServerProcess server;
  LoginState s;
  s.BaseUrl = server.baseUrl();
  s.ContextPath = "simA";
  s.ClassroomId = 1;
  // With ClassroomId 1 and no course the logout sends p1=-1; the reading course id goes out as its
  // decimal value -9999.
  EXPECT_TRUE(Logout(s).ok());
  s.CourseId = kCourseIdReading;
  EXPECT_TRUE(Logout(s).ok());
  auto log = server.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].target, "/simA/LoginAction.do?p0=3&p1=-1&p2=1");
  EXPECT_EQ(log[1].target, "/simA/LoginAction.do?p0=3&p1=-9999&p2=1");
  EXPECT_EQ(log[1].header("Cookie"), "");  // a fresh client each time

  // A default state has an empty BaseUrl, so the logout address has no scheme or host and is
  // rejected as BadAddress.
  HttpResult beforeLogin = Logout(LoginState{});
  EXPECT_FALSE(beforeLogin.ok());
  EXPECT_EQ(beforeLogin.failure, HttpFailure::BadAddress);
}

// The teacher is leaving: a server that trickles its reply (or a stalled
// one) holds the exit no longer than the logout's own limit.
TEST(LogoutTest, GivesUpAfterItsTimeLimit) {
  // Both a reply trickled in 100 ms pieces and a full stall must end as Deadline.
  for (const char* fault : {"trickle", "stall"}) {
    SCOPED_TRACE(fault);
    ClassroomServerProcess server({"--fault", fault, "--trickle-ms", "100"});
    LoginState s;
    s.BaseUrl = server.baseUrl();
    s.ContextPath = "KVRCS";
    const auto start = std::chrono::steady_clock::now();
    HttpResult r = Logout(s);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failure, HttpFailure::Deadline) << r.reason;
    // Together with the upper bound, this shows the limit runs on total time; bytes arriving every
    // 100 ms do not keep the request alive.
    EXPECT_GE(took, 2.8);
    EXPECT_LT(took, 4.5);
  }
}

TEST(ProxyTestTest, AsksForPort8081ThroughTheTypedProxy) {
  ClassroomServerProcess server;
  TestHttpPeer proxy(TestHttpPeer::Mode::Relay);
  proxy.mapPort(kProxyTestPort, server.port());  // the server's proxy-test port, here
  LoginState s;
  HttpClient loginClient;
  const ProxyBoxes boxes{"127.0.0.1", std::to_string(proxy.port()), "u", "p"};
  // The typed server is the target: the relay receives an absolute-form GET for port 8081 on it,
  // which the mapping passes on to the server.
  UserMessage m = RunProxyTest("127.0.0.1", kProxyModeHttp, boxes, s, loginClient);
  EXPECT_EQ(m.kind, UserMessage::Kind::Information);
  EXPECT_EQ(m.text, "测试代理服务器成功.");
  ASSERT_EQ(proxy.requestHeads().size(), 1u);
  EXPECT_EQ(proxy.requestHeads()[0].rfind("GET http://127.0.0.1:8081/ HTTP/1.1\r\n", 0), 0u);
  // The proxy test writes the proxy into both the state and the login client.
  EXPECT_EQ(s.ProxyServer, "127.0.0.1");
  EXPECT_EQ(loginClient.proxy().port, proxy.port());  // kept for the login request

  // A peer that demands proxy authentication makes the test fail; the optional outcome pointer
  // reports ProxyAuth.
  TestHttpPeer auth(TestHttpPeer::Mode::DemandAuth);
  HttpResult outcome;
  UserMessage denied =
      RunProxyTest("127.0.0.1", kProxyModeHttp,
                   {"127.0.0.1", std::to_string(auth.port()), "u", "p"}, s, loginClient, &outcome);
  EXPECT_EQ(denied.kind, UserMessage::Kind::Error);
  EXPECT_EQ(denied.text, "测试代理服务器失败!");
  EXPECT_EQ(outcome.failure, HttpFailure::ProxyAuth);
}

TEST(ProxyTestTest, ChecksTheServerBoxAndKeepsItsBlank) {
  LoginState s;
  HttpClient loginClient;
  // An all-blank server box gives a warning before any request is made.
  UserMessage empty = RunProxyTest("  ", kProxyModeNone, {}, s, loginClient);
  EXPECT_EQ(empty.kind, UserMessage::Kind::Warning);
  EXPECT_EQ(empty.text, texts::kEnterServer);
  HttpResult outcome;
  // A leading blank is kept in the address, so the request fails and its reason quotes the host
  // with the blank.
  UserMessage blank = RunProxyTest(" 127.0.0.1", kProxyModeNone, {}, s, loginClient, &outcome);
  EXPECT_EQ(blank.text, texts::kProxyTestFailed);
  EXPECT_NE(outcome.reason.find("\" 127.0.0.1\""), std::string::npos) << outcome.reason;
}

}  // namespace
}  // namespace app
