// The classroom server itself: its options, config file, pages, text
// replies, request log and shutdown.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/core/http_client.h"
#include "classroom_server_process.h"

namespace {

using app::HttpClient;
using app::HttpFailure;
using app::HttpResult;
using testsupport::ClassroomServerProcess;
using testsupport::ClassroomServerProgram;
using testsupport::RunProgram;
using testsupport::ScratchDir;

// Sends one GET below the server's base address and returns the body. A failed request is recorded
// as a non-fatal failure naming the path and the reason, and the body is returned anyway, so the
// caller's own comparison fails too instead of the test stopping.
std::string get(const ClassroomServerProcess& server, const std::string& path) {
  HttpClient client;
  HttpResult r = client.Get(server.baseUrl() + path);
  EXPECT_TRUE(r.ok()) << path << ": " << r.reason;
  return r.body;
}

// Usage errors exit with 2: a port that is not a number, an unknown fault name, an unknown option.
// A config file that exists but is rejected exits with 1, which keeps the two kinds of failure
// apart.
TEST(ClassroomServerTest, OptionsAndHelp) {
  auto [code, out] = RunProgram(ClassroomServerProgram(), {"--help"}, 10);
  EXPECT_EQ(code, 0);
  for (const char* word : {"--port", "--log", "--config", "--charset", "--fault",
                           "--proxy-test-port", "127.0.0.1", "configds"}) {
    EXPECT_NE(out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(RunProgram(ClassroomServerProgram(), {"--port", "x"}, 10).first, 2);
  EXPECT_EQ(RunProgram(ClassroomServerProgram(), {"--fault", "fire"}, 10).first, 2);
  EXPECT_EQ(RunProgram(ClassroomServerProgram(), {"--bogus", "1"}, 10).first, 2);
  ScratchDir dir;
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before the program reads it.
  std::ofstream(dir.path() + "/bad.conf") << "classroom 1 pw\n";
  EXPECT_EQ(RunProgram(ClassroomServerProgram(), {"--config", dir.path() + "/bad.conf"}, 10).first,
            1);
}

TEST(ClassroomServerTest, LoginRepliesFollowTheConfigFile) {
  ScratchDir dir;
  const std::string conf = dir.path() + "/rooms.conf";
  std::ofstream(conf) << "# test rooms\nclassroom 55 secret 5\nclassroom 56 x 6 unconfigured\n"
                         "course 5 40 simZ zdb 测试班\n";
  ClassroomServerProcess server({"--config", conf});
  const std::string login = "KVRCS/LoginAction.do?p0=1&p1=";
  // A right password for room 55 replies with the last field of its line, 5.
  EXPECT_EQ(get(server, login + "55&p2=secret"), "5");
  EXPECT_EQ(get(server, login + "55&p2=wrong"), "进入口令错误，请重新输入！");
  // The extra trailing word on room 56's line turns the reply into "configds" instead of its id 6.
  EXPECT_EQ(get(server, login + "56&p2=x"), "configds");
  // With a config file, room 101 is unknown, although the default server accepts it with "abc" in
  // the GBK test below. The file replaces the built-in rooms.
  EXPECT_EQ(get(server, login + "101&p2=abc"), "教室号码 101 不存在，请核对后重新输入。");
  EXPECT_EQ(get(server, "KVRCS/LoginAction.do?p0=2&p1=40&p2=5&databasename=zdb"), "1");
  EXPECT_EQ(get(server, "KVRCS/LoginAction.do?p0=3&p1=40&p2=5"), "0");
  // The course line puts course 40 into classroom id 5, so this list carries "40#zdb" as the radio
  // value and simZ as its docbase.
  const std::string list = get(server, "KVRCS/kavro_courselist.jsp?classroomid=5&classroomdesc=55");
  EXPECT_NE(list.find("value=\"40#zdb\""), std::string::npos);
  EXPECT_NE(list.find("name=\"docbase40\" value=\"simZ\""), std::string::npos);
}

TEST(ClassroomServerTest, TheCourseListFollowsThePageContract) {
  ClassroomServerProcess server;
  const std::string page =
      get(server, "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101");
  EXPECT_NE(page.find("<title>课程列表</title>"), std::string::npos);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  // Each class: its "id" radio, then its docbase and course type inputs, before the next "id".
  std::size_t id12 = page.find("name=\"id\" id=\"c12\" value=\"12#simdb\"");
  std::size_t doc12 = page.find("name=\"docbase12\" value=\"simA\"");
  std::size_t type12 = page.find("name=\"coursetypeid12\"");
  std::size_t id13 = page.find("name=\"id\" id=\"c13\" value=\"13\"");
  ASSERT_NE(id12, std::string::npos);
  ASSERT_NE(id13, std::string::npos);
  // If doc12 or type12 is missing, find returns npos, the largest size_t, so these ordering checks
  // fail without a separate ASSERT.
  EXPECT_LT(id12, doc12);
  EXPECT_LT(doc12, id13);
  EXPECT_LT(type12, id13);
  EXPECT_NE(page.find("type=\"radio\" name=\"id\""), std::string::npos);
}

// The hostile page of the tests: every class value carries header lines
// after a CR LF, written as character references so the page keeps them;
// and a reply that trickles one byte at a time.
TEST(ClassroomServerTest, FaultSwitchesForHostilePagesAndReplies) {
  {
    // The inner scope stops this server before the trickling one starts.
    ClassroomServerProcess server({"--inject-class-values"});
    const std::string page =
        get(server, "KVRCS/kavro_courselist.jsp?classroomid=1&classroomdesc=101");
    EXPECT_NE(page.find("value=\"12#simdb&#13;&#10;X-Injected: database\""), std::string::npos)
        << page;
    EXPECT_NE(page.find("name=\"docbase12\" value=\"simA&#13;&#10;X-Injected: docbase\""),
              std::string::npos);
  }
  // At 50 ms per byte, at most about 12 bytes arrive within the 600 ms total limit. The client
  // must end with a deadline failure, not a short body.
  ClassroomServerProcess trickle({"--fault", "trickle", "--trickle-ms", "50"});
  HttpClient client;
  app::HttpLimits limits;
  limits.total = std::chrono::milliseconds(600);
  client.setLimits(limits);
  const HttpResult r = client.Get(trickle.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
  EXPECT_EQ(r.failure, app::HttpFailure::Deadline) << r.reason;
}

TEST(ClassroomServerTest, ServesTheTeacherPagesOfEachClass) {
  ClassroomServerProcess server;
  const std::string q = "?courseid=12&databasename=simdb";
  const std::string left = get(server, "simA/teacher/left.jsp" + q);
  EXPECT_NE(left.find("<title>功能列表</title>"), std::string::npos);
  // Ampersands inside href values must be written as &amp;.
  EXPECT_NE(left.find("href=\"teacher_default.jsp?courseid=12&amp;databasename=simdb\""),
            std::string::npos);
  EXPECT_NE(left.find("href=\"left.jsp?courseid=12&amp;databasename=simdb&amp;menu=2\""),
            std::string::npos);
  const std::string start = get(server, "simA/teacher/teacher_default.jsp" + q);
  EXPECT_NE(start.find("name=\"exportpath\""), std::string::npos);
  EXPECT_NE(start.find("location.href='http://selectdialog/exportpath/'"), std::string::npos);
  EXPECT_NE(get(server, "simA/teacher/teacher_config_companyonline.jsp" + q)
                .find("<title>在线公司设置</title>"),
            std::string::npos);
  EXPECT_NE(get(server, "simA/teacher/frames.jsp" + q).find("<frame name=\"groups\""),
            std::string::npos);
  EXPECT_NE(get(server, "KVRCS/teacher/database_config.jsp").find("<title>数据库配置</title>"),
            std::string::npos);
  EXPECT_NE(get(server, "simA/teacher/teacher_report.jsp" + q).find("经营报表"), std::string::npos);
  // Values from the address are escaped into the page.
  EXPECT_EQ(get(server, "simA/teacher/teacher_default.jsp?courseid=<b>").find("<b>"),
            std::string::npos);

  HttpClient client;
  // The client is used directly here so the status code can be read. An unknown docbase and an
  // unknown page name both give 404.
  EXPECT_EQ(client.Get(server.baseUrl() + "nosuch/teacher/left.jsp").status, 404);
  EXPECT_EQ(client.Get(server.baseUrl() + "simA/teacher/missing.jsp").status, 404);
}

TEST(ClassroomServerTest, TextRepliesInGbk) {
  ClassroomServerProcess server({"--charset", "gbk"});
  // 进入口令错误 in GBK.
  EXPECT_EQ(get(server, "KVRCS/LoginAction.do?p0=1&p1=101&p2=no")
                .rfind("\xBD\xF8\xC8\xEB\xBF\xDA\xC1\xEE\xB4\xED\xCE\xF3", 0),
            0u);
  // The reply to a right login is the same plain "1" whatever the charset.
  EXPECT_EQ(get(server, "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc"), "1");
}

TEST(ClassroomServerTest, LogsEveryRequestWithItsExactTarget) {
  ClassroomServerProcess server;
  HttpClient client;
  // The target mixes raw non-ASCII bytes and quotes, to show the log keeps it byte for byte.
  // substr(1) drops the slash because the base address already ends in one.
  const std::string target = "/KVRCS/LoginAction.do?p0=1&p1=\xB0\xA1&p2=\"q\"";
  client.Get(server.baseUrl() + target.substr(1));
  client.Get(server.baseUrl() + "missing");
  auto log = server.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].target, target);
  EXPECT_EQ(log[0].port, server.port());
  // Requests are logged in order, including one that matches no page, and with the leading slash.
  EXPECT_EQ(log[1].target, "/missing");
  EXPECT_EQ(log[1].header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST(ClassroomServerTest, TheSlowPageTakesItsTime) {
  ClassroomServerProcess server({"--slow-seconds", "1"});
  auto start = std::chrono::steady_clock::now();
  std::string page = get(server, "simA/teacher/slow.jsp?courseid=12");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The margin below one second allows for timer granularity.
  EXPECT_GE(seconds, 0.9);
  EXPECT_NE(page.find("结算步骤 20 / 20"), std::string::npos);
}

TEST(ClassroomServerTest, StopsPromptlyEvenDuringAStall) {
  auto server = std::make_unique<ClassroomServerProcess>(
      std::vector<std::string>{"--fault", "stall", "--stall-seconds", "60"});
  HttpResult result;
  std::thread request([&] {
    HttpClient client;
    result = client.Get(server->baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
  });
  // The pause gives the request time to reach the server and enter the stall before shutdown.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto start = std::chrono::steady_clock::now();
  // Destroying the process object stops the server. Within 3 seconds the stalled request must end
  // as a broken connection, well short of the 60-second stall.
  server.reset();
  request.join();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 3.0);
  EXPECT_EQ(result.failure, HttpFailure::Broken) << result.reason;
}

// A test program that stops at once (at a sanitizer's report, a crash) runs
// no destructor: its server ends with it all the same, so that nothing holds
// the program's output open and the test runner hears the end at once.
TEST(ClassroomServerTest, EndsWithATestProgramThatStopsAbruptly) {
  // The parent owns this folder and removes it. The child only points TMPDIR at it before starting
  // its server.
  ScratchDir scratch;  // the server's folder, left behind by the program
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  // The child starts a server and leaves through _exit, which runs no destructor. It exits with 3
  // if the pid and port were written, 4 otherwise.
  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    ::close(out[0]);
    ::setenv("TMPDIR", scratch.path().c_str(), 1);
    auto* server = new ClassroomServerProcess;  // never destroyed
    const std::string line = std::to_string(server->pid()) + " " + std::to_string(server->port());
    ::_exit(::write(out[1], line.data(), line.size()) > 0 ? 3 : 4);
  }
  ::close(out[1]);
  // The program's output, read as the runner reads it: to its end.
  std::string said;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    // A timeout or a poll error just retries until the 15-second deadline.
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[64];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n > 0) said.append(buf, static_cast<std::size_t>(n));
    // A read of 0 bytes is end of file. A failed read (negative) keeps the loop going.
    ended = n == 0;
  }
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
  int pid = 0, port = 0;
  // The child wrote "pid port". If nothing was read, pid stays 0 and the next check fails with the
  // raw text.
  std::istringstream(said) >> pid >> port;
  ASSERT_GT(pid, 0) << said;
  EXPECT_TRUE(ended) << "the server still holds the program's output";
  // A server that still holds the pipe is killed so it does not outlive the test.
  if (!ended) ::kill(pid, SIGKILL);
  HttpClient client;
  // Nothing answers on the server's port any more, which shows the server ended with the program.
  EXPECT_FALSE(client.Get("http://127.0.0.1:" + std::to_string(port) + "/").ok());
}

TEST(ClassroomServerTest, AlsoListensOnTheProxyTestPortWhenAsked) {
  std::unique_ptr<ClassroomServerProcess> server;
  try {
    // The proxy test port is fixed, so a start that fails with an exception here skips the test
    // rather than failing it.
    server = std::make_unique<ClassroomServerProcess>(
        std::vector<std::string>{"--proxy-test-port", "8081"});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "port 8081 is taken on this machine: " << e.what();
  }
  HttpClient client;
  HttpResult r = client.Get("http://127.0.0.1:8081/");
  ASSERT_TRUE(r.ok()) << r.reason;
  // The page served on the extra port names that port.
  EXPECT_NE(r.body.find("8081"), std::string::npos);
}

}  // namespace
