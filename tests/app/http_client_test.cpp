// The HTTP client against the classroom server and the test peer on
// 127.0.0.1: the bytes it sends, cookies per client, proxies, and every way a
// request can fail, each within its time limit.
#include "app/core/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/core/curl_library.h"
#include "classroom_server_process.h"
#include "test_http_peer.h"

namespace app {
namespace {

using testsupport::ClassroomServerProcess;
using testsupport::TestHttpPeer;
using Clock = std::chrono::steady_clock;

// A complete reply whose Content-Length of 2 matches the body "12", so the client can tell where
// the body ends; tests that use it expect a body of exactly "12".
const std::string kAnswer12 = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n12";

std::string local(int port, const std::string& target) {
  return "http://127.0.0.1:" + std::to_string(port) + target;
}

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // A zeroed address with port 0 lets bind pick a free port, which getsockname then reads back;
  // closing the socket leaves that port with no listener.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  // sin_port is in network byte order; ntohs turns it into the plain number that local() expects.
  return ntohs(a.sin_port);
}

// Uses the steady clock, so changes to the wall clock cannot stretch or shrink the measured time.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The backslashes in the target come out as slashes ("\\KVRCS" becomes "/KVRCS", "a\\b" becomes
// "a/b"), while the blank and the non-ASCII text go out unescaped; the head must hold exactly
// Host, User-Agent and Accept in that order.
TEST(HttpClientTest, SendsTheRequestByteForByte) {
  TestHttpPeer peer(TestHttpPeer::Mode::Answer, kAnswer12);
  HttpClient client;
  HttpResult r = client.Get(local(peer.port(), "\\KVRCS/LoginAction.do?p0=1&p1=7&p2=a\\b 教室"));
  ASSERT_TRUE(r.ok()) << r.reason;
  EXPECT_EQ(r.body, "12");
  ASSERT_EQ(peer.requestHeads().size(), 1u);
  EXPECT_EQ(peer.requestHeads()[0],
            "GET /KVRCS/LoginAction.do?p0=1&p1=7&p2=a/b 教室 HTTP/1.1\r\n"
            "Host: 127.0.0.1:" +
                std::to_string(peer.port()) +
                "\r\n"
                "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
                "Accept: text/html, */*\r\n\r\n");
}

// Through a proxy the request line carries the full URL, and Host drops the port when it is the
// default (first request) but keeps ":8081" otherwise.
TEST(HttpClientTest, ThroughAProxyTheTargetIsAbsoluteAndNoCredentialsAreSent) {
  TestHttpPeer proxy(TestHttpPeer::Mode::Answer, kAnswer12);
  HttpClient client;
  // Credentials are set here, yet the expected heads below contain no header beyond Host,
  // User-Agent and Accept.
  client.setProxy({"127.0.0.1", proxy.port(), "teacher", "secret"});
  // The proxy resolves the host, so these names never reach a resolver here.
  ASSERT_TRUE(client.Get("http://server.classroom/KVRCS/a.do?p=1").ok());
  ASSERT_TRUE(client.Get("http://server.classroom:8081/").ok());
  auto heads = proxy.requestHeads();
  ASSERT_EQ(heads.size(), 2u);
  const std::string tail =
      "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\nAccept: text/html, */*\r\n\r\n";
  EXPECT_EQ(heads[0],
            "GET http://server.classroom/KVRCS/a.do?p=1 HTTP/1.1\r\n"
            "Host: server.classroom\r\n" +
                tail);
  EXPECT_EQ(heads[1],
            "GET http://server.classroom:8081/ HTTP/1.1\r\n"
            "Host: server.classroom:8081\r\n" +
                tail);
}

// A line break in the target would end the request line: what follows
// would go out as headers, or through a proxy as a second request to any
// host. Such a request fails before a byte is sent, directly and through a
// proxy alike.
TEST(HttpClientTest, ATargetWithAControlCharacterIsRefusedAndNothingIsSent) {
  TestHttpPeer peer(TestHttpPeer::Mode::Answer, kAnswer12);
  const std::string smuggled =
      "7#db2\r\nX-Injected: 1\r\n\r\nGET http://elsewhere/ HTTP/1.1\r\nHost: elsewhere";
  // Each target holds one byte below 0x20 or the byte 0x7f; the NUL case is built with an explicit
  // length of 7 because a plain literal would end at the zero byte.
  const std::string targets[] = {
      "/KVRCS/LoginAction.do?p0=2&p1=7&p2=3&databasename=" + smuggled,
      "/db\r\nX: 1/LoginAction.do",
      "/a?b=\n",
      "/a?b=\t",
      std::string("/a?b=\0c", 7),
      "/a?b=\x7f",
      "/a?b=\x1f",
  };
  // The proxy is the same peer, so any byte that escaped in either mode would show up in its
  // recorded heads.
  for (bool viaProxy : {false, true}) {
    HttpClient client;
    if (viaProxy) client.setProxy({"127.0.0.1", peer.port(), "", ""});
    for (const std::string& target : targets) {
      SCOPED_TRACE(target);
      HttpResult r = client.Get(local(peer.port(), target));
      EXPECT_EQ(r.failure, HttpFailure::BadAddress);
      EXPECT_NE(r.reason.find("control character"), std::string::npos) << r.reason;
    }
  }
  // None of the 14 attempts (7 targets, each direct and through the proxy) reached the peer.
  EXPECT_TRUE(peer.requestHeads().empty());
  // Bytes from 0x80 up, blanks and every printable character still go out as built.
  HttpClient client;
  ASSERT_TRUE(client.Get(local(peer.port(), "/a?b= ~\x80\xff")).ok());
  ASSERT_EQ(peer.requestHeads().size(), 1u);
  // rfind with position 0 only matches at the start, so this checks that the request line is a
  // prefix of the head.
  EXPECT_EQ(peer.requestHeads()[0].rfind("GET /a?b= ~\x80\xff HTTP/1.1\r\n", 0), 0u);
}

// A server that sends a byte now and then never stalls; the whole request
// still ends within its limit, with the event pump running all along.
TEST(HttpClientTest, ATricklingReplyEndsAtTheTotalLimit) {
  // A byte every 100 ms keeps the 1000 ms stall limit from ever firing, so only the 2000 ms total
  // limit can end the request.
  ClassroomServerProcess server({"--fault", "trickle", "--trickle-ms", "100"});
  HttpClient client;
  HttpLimits limits;
  limits.stall = std::chrono::milliseconds(1000);
  limits.total = std::chrono::milliseconds(2000);
  client.setLimits(limits);
  int pumps = 0;
  client.setEventPump([&] { ++pumps; });
  const Clock::time_point start = Clock::now();
  HttpResult r = client.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
  const double took = secondsSince(start);
  EXPECT_EQ(r.failure, HttpFailure::Deadline) << r.reason;
  EXPECT_TRUE(r.body.empty());
  EXPECT_GE(took, 1.9);
  EXPECT_LT(took, 3.5);
  // At least 5 pump calls over roughly two seconds of waiting.
  EXPECT_GE(pumps, 5);
  // The limit every request has unless told otherwise.
  EXPECT_EQ(HttpLimits{}.total, std::chrono::seconds(30));
}

TEST(HttpClientTest, TheServerLogShowsExactlyWhatWasSent) {
  ClassroomServerProcess server;
  HttpClient client;
  ASSERT_TRUE(client.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc").ok());
  auto log = server.log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].target, "/KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
  EXPECT_EQ(log[0].version, "HTTP/1.1");
  // The server's HTTP library keeps headers sorted by name.
  using H = std::vector<std::pair<std::string, std::string>>;
  // The list must match exactly, so any extra header such as Cookie or Connection would fail this
  // check.
  EXPECT_EQ(log[0].headers, (H{{"Accept", "text/html, */*"},
                               {"Host", "127.0.0.1:" + std::to_string(server.port())},
                               {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}}));
}

TEST(HttpClientTest, EachClientKeepsItsOwnCookies) {
  ClassroomServerProcess server;
  HttpClient login;
  HttpClient console;
  const std::string url = server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc";
  ASSERT_TRUE(login.Get(url).ok());    // the server sets KVRSESSION=1
  ASSERT_TRUE(console.Get(url).ok());  // and KVRSESSION=2 for this one
  ASSERT_TRUE(login.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=3&p1=-1&p2=1").ok());
  ASSERT_TRUE(console.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=3&p1=-1&p2=1").ok());
  HttpClient fresh;
  ASSERT_TRUE(fresh.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=3&p1=-1&p2=1").ok());
  // The server scopes its session to the application's context path.
  ASSERT_TRUE(login.Get(server.baseUrl() + "simA/LoginAction.do?p0=3&p1=-1&p2=1").ok());
  auto log = server.log();
  // The log is in request order: indexes 0 and 1 are the two logins, 2 and 3 their follow-ups, 4
  // the fresh client, 5 the request under the other path.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0].header("Cookie"), "");
  EXPECT_EQ(log[1].header("Cookie"), "");
  EXPECT_EQ(log[2].header("Cookie"), "KVRSESSION=1");
  EXPECT_EQ(log[3].header("Cookie"), "KVRSESSION=2");
  EXPECT_EQ(log[4].header("Cookie"), "");
  EXPECT_EQ(log[5].header("Cookie"), "");
}

TEST(HttpClientTest, CookiesGoBackOnlyToTheirPathAndWhileTheyLast) {
  // The third cookie's expiry date lies in the past, so it is already expired when it arrives.
  TestHttpPeer peer(TestHttpPeer::Mode::Answer,
                    "HTTP/1.1 200 OK\r\n"
                    "Set-Cookie: JSESSIONID=A1; Path=/KVRCS\r\n"
                    "Set-Cookie: OTHER=B2; Path=/other\r\n"
                    "Set-Cookie: OLD=C3; Path=/KVRCS; Expires=Thu, 01 Jan 1970 00:00:00 GMT\r\n"
                    "Content-Length: 2\r\nConnection: close\r\n\r\n12");
  HttpClient client;
  ASSERT_TRUE(client.Get(local(peer.port(), "/KVRCS/LoginAction.do?p0=1&p1=101&p2=abc")).ok());
  // Bytes that may not stand in an address still go out as they were built.
  const std::string odd = "/KVRCS/LoginAction.do?p0=3&p2=a\\b 教室#x%zz\"<>";
  ASSERT_TRUE(client.Get(local(peer.port(), odd)).ok());
  ASSERT_TRUE(client.Get(local(peer.port(), "/simA/teacher/left.jsp")).ok());
  ASSERT_TRUE(client.Get(local(peer.port(), "/")).ok());
  auto heads = peer.requestHeads();
  ASSERT_EQ(heads.size(), 4u);
  // Searching for the CRLF before "Cookie: " avoids matching inside the request line; 10 is the
  // length of "\r\nCookie: " and the value runs to the next CRLF, or is empty when no Cookie
  // header exists.
  auto cookieOf = [](const std::string& head) {
    std::size_t at = head.find("\r\nCookie: ");
    if (at == std::string::npos) return std::string();
    std::size_t from = at + 10;
    return head.substr(from, head.find("\r\n", from) - from);
  };
  EXPECT_EQ(cookieOf(heads[0]), "");
  // Only the backslash changes; '#', "%zz", the quote and the angle brackets stay as they were.
  EXPECT_EQ(heads[1].substr(0, heads[1].find("\r\n")),
            "GET /KVRCS/LoginAction.do?p0=3&p2=a/b 教室#x%zz\"<> HTTP/1.1");
  EXPECT_EQ(cookieOf(heads[1]), "JSESSIONID=A1");  // not OTHER, not the expired OLD
  // Neither "/simA/teacher/left.jsp" nor "/" lies under /KVRCS, so neither gets JSESSIONID.
  EXPECT_EQ(cookieOf(heads[2]), "");
  EXPECT_EQ(cookieOf(heads[3]), "");
}

TEST(HttpClientTest, DestroyingTheClientWhileItWaitsEndsTheRequestAtOnce) {
  ClassroomServerProcess server({"--fault", "stall", "--stall-seconds", "20"});
  auto owner = std::make_unique<HttpClient>();
  // A raw pointer is kept because owner becomes null while Get is still running on this client.
  HttpClient* client = owner.get();
  // Taken before the request so the test can later see the client is gone without touching it.
  const auto lifetime = client->lifetime();
  // A timer that fires half a second into the wait closes the owner.
  const Clock::time_point start = Clock::now();
  client->setEventPump([&] {
    if (owner && Clock::now() - start >= std::chrono::milliseconds(500)) owner.reset();
  });
  HttpResult r = client->Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
  EXPECT_EQ(r.failure, HttpFailure::Abandoned) << r.reason;
  EXPECT_TRUE(lifetime.expired());
  // Far below the server's 20 second stall, so the request ended when the client was destroyed,
  // not when the server moved.
  EXPECT_LT(secondsSince(start), 5.0);
}

TEST(HttpClientTest, RelaysThroughAForwardProxy) {
  ClassroomServerProcess server;
  TestHttpPeer proxy(TestHttpPeer::Mode::Relay);
  HttpClient client;
  client.setProxy({"127.0.0.1", proxy.port(), "", ""});
  const std::string url = server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=7&p2=pw";
  HttpResult r = client.Get(url);
  ASSERT_TRUE(r.ok()) << r.reason;
  EXPECT_EQ(r.body, "7");
  ASSERT_EQ(proxy.requestHeads().size(), 1u);
  // The proxy sees the full URL as the target, while the server behind it logs only the path and
  // query.
  EXPECT_EQ(proxy.requestHeads()[0].rfind("GET " + url + " HTTP/1.1\r\n", 0), 0u);
  ASSERT_EQ(server.log().size(), 1u);
  EXPECT_EQ(server.log()[0].target, "/KVRCS/LoginAction.do?p0=1&p1=7&p2=pw");
}

TEST(HttpClientTest, TheEnvironmentsProxyIsNotUsed) {
  ClassroomServerProcess server;
  const char* saved = std::getenv("http_proxy");
  // Copied because setenv may invalidate the pointer getenv returned.
  std::string keep = saved ? saved : "";
  ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(closedPort())).c_str(), 1);
  HttpClient client;
  HttpResult r = client.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=3&p1=-1&p2=-1");
  // The old value is put back before any check, so a failing expectation still leaves the
  // environment as it was.
  if (saved)
    ::setenv("http_proxy", keep.c_str(), 1);
  else
    ::unsetenv("http_proxy");
  EXPECT_TRUE(r.ok()) << r.reason;
}

// One fault case: a label for messages, the options the server starts with, and the failure the
// client must report.
struct FaultRow {
  const char* name;
  std::vector<std::string> serverOptions;
  HttpFailure failure;
};

TEST(HttpClientTest, EveryServerFaultFailsWithItsReasonInTime) {
  const FaultRow rows[] = {
      {"302", {"--fault", "redirect"}, HttpFailure::Redirect},
      {"200 with Location", {"--fault", "location"}, HttpFailure::Redirect},
      {"reset mid-body", {"--fault", "reset"}, HttpFailure::Broken},
      {"stall", {"--fault", "stall", "--stall-seconds", "20"}, HttpFailure::Stalled},
      {"over the size cap", {"--fault", "huge"}, HttpFailure::TooLarge},
  };
  for (const FaultRow& row : rows) {
    ClassroomServerProcess server(row.serverOptions);
    HttpClient client;
    HttpLimits limits;
    // A one second stall limit lets the stall row end long before the server's 20 seconds.
    limits.stall = std::chrono::milliseconds(1000);
    client.setLimits(limits);
    Clock::time_point start = Clock::now();
    HttpResult r = client.Get(server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=101&p2=abc");
    EXPECT_EQ(r.failure, row.failure) << row.name << ": " << r.reason;
    // Every failure must carry a reason and no partial body.
    EXPECT_FALSE(r.reason.empty()) << row.name;
    EXPECT_TRUE(r.body.empty()) << row.name;
    EXPECT_LT(secondsSince(start), 5.0) << row.name;
  }
}

TEST(HttpClientTest, NetworkFailuresFailWithTheirReason) {
  HttpClient client;
  Clock::time_point start = Clock::now();
  HttpResult refused = client.Get(local(closedPort(), "/KVRCS/LoginAction.do"));
  EXPECT_EQ(refused.failure, HttpFailure::Connect) << refused.reason;
  HttpResult blank = client.Get("http:// 127.0.0.1:80/KVRCS/LoginAction.do");
  EXPECT_EQ(blank.failure, HttpFailure::Resolve);
  EXPECT_NE(blank.reason.find("\" 127.0.0.1\""), std::string::npos) << blank.reason;
  // With no scheme or host the address is refused outright.
  HttpResult noHost = client.Get("/LoginAction.do?p0=3&p1=-1&p2=-1");
  EXPECT_EQ(noHost.failure, HttpFailure::BadAddress);
  EXPECT_LT(secondsSince(start), 5.0);

  TestHttpPeer auth(TestHttpPeer::Mode::DemandAuth);
  client.setProxy({"127.0.0.1", auth.port(), "teacher", "secret"});
  HttpResult denied = client.Get("http://127.0.0.1:1/");
  EXPECT_EQ(denied.failure, HttpFailure::ProxyAuth) << denied.reason;
  EXPECT_EQ(denied.status, 407);
  // The proxy demands authentication, yet the client does not retry with the configured
  // credentials and sends no Authorization header.
  ASSERT_EQ(auth.requestHeads().size(), 1u);  // no second try with credentials
  EXPECT_EQ(auth.requestHeads()[0].find("Authorization"), std::string::npos);

  // Port 0 on the proxy cannot be connected to, so the request fails at connect.
  client.setProxy({"127.0.0.1", 0, "", ""});
  EXPECT_EQ(client.Get("http://127.0.0.1:1/").failure, HttpFailure::Connect);
}

TEST(HttpClientTest, AConnectionThatIsNeverAcceptedTimesOut) {
  // A listener whose queue is full and that never accepts drops new
  // connection attempts, like a host that does not answer.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // A backlog of 0 keeps the accept queue as small as the system allows.
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    // Non-blocking so each connect returns at once instead of waiting for the listener, which
    // never accepts.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    fillers.push_back(fd);
  }
  HttpClient client;
  HttpLimits limits;
  limits.connect = std::chrono::milliseconds(800);
  client.setLimits(limits);
  Clock::time_point start = Clock::now();
  HttpResult r = client.Get(local(ntohs(a.sin_port), "/"));
  double seconds = secondsSince(start);
  // Closed only after the time is taken, so teardown does not count toward the measured wait.
  for (int fd : fillers) ::close(fd);
  ::close(listener);
  EXPECT_EQ(r.failure, HttpFailure::ConnectTimeout) << r.reason;
  EXPECT_GE(seconds, 0.7);
  // Between 0.7 and 3.0 seconds, around the 800 ms connect limit.
  EXPECT_LT(seconds, 3.0);
}

TEST(HttpClientTest, StatusOutside2xxFails) {
  ClassroomServerProcess server;
  HttpClient client;
  HttpResult r = client.Get(server.baseUrl() + "KVRCS/no_such_page.jsp");
  EXPECT_EQ(r.failure, HttpFailure::Status);
  EXPECT_EQ(r.status, 404);
}

TEST(HttpClientTest, TheBodyLimitCountsEveryByte) {
  ClassroomServerProcess server({"--login-reply", "12", "--slow-seconds", "0"});
  HttpClient client;
  HttpLimits limits;
  // The login reply is the two bytes "12", so a cap of 2 is met exactly and must pass.
  limits.maxBody = 2;
  client.setLimits(limits);
  const std::string login = server.baseUrl() + "KVRCS/LoginAction.do?p0=1&p1=1&p2=1";
  HttpResult exact = client.Get(login);
  EXPECT_TRUE(exact.ok()) << exact.reason;
  EXPECT_EQ(exact.body, "12");
  limits.maxBody = 1;
  client.setLimits(limits);
  // With a cap of 1 the same two byte reply is over the limit.
  EXPECT_EQ(client.Get(login).failure, HttpFailure::TooLarge);
  // A chunked page has no length up front: the cap applies as it arrives.
  limits.maxBody = 1000;
  client.setLimits(limits);
  // The slow page is expected to exceed 1000 bytes, and its chunked body is counted as it arrives.
  EXPECT_EQ(client.Get(server.baseUrl() + "simA/teacher/slow.jsp?courseid=12").failure,
            HttpFailure::TooLarge);
}

TEST(HttpClientTest, WaitingDispatchesEventsAndRefusesReentry) {
  ClassroomServerProcess server({"--slow-seconds", "2"});
  HttpClient client;
  int pumps = 0;
  HttpResult nested;
  client.setEventPump([&] {
    // The first pump call runs inside the outer Get, so this nested Get on the same client must be
    // refused as Busy.
    if (++pumps == 1) nested = client.Get(server.baseUrl());
  });
  Clock::time_point start = Clock::now();
  HttpResult r = client.Get(server.baseUrl() + "simA/teacher/slow.jsp?courseid=12");
  double seconds = secondsSince(start);
  ASSERT_TRUE(r.ok()) << r.reason;
  EXPECT_NE(r.body.find("</html>"), std::string::npos);
  // One dispatch per 250 ms of waiting at most, and they keep coming.
  EXPECT_GE(seconds, 2.0);
  EXPECT_GE(pumps, 4);
  // With 2.1 seconds of waiting the bound is 2.1 / 0.25 + 1 = 9 calls, allowing one dispatch per
  // 250 ms plus one.
  EXPECT_LE(pumps, static_cast<int>(seconds / 0.25) + 1);
  EXPECT_EQ(nested.failure, HttpFailure::Busy);

  // Without a pump of its own a client uses the framework's.
  int framework = 0;
  // Set as a class-wide default and cleared again after use so later tests do not see it.
  HttpClient::setDefaultEventPump([&] { ++framework; });
  HttpClient other;
  ASSERT_TRUE(other.Get(server.baseUrl() + "simA/teacher/slow.jsp?courseid=12").ok());
  HttpClient::setDefaultEventPump(nullptr);
  EXPECT_GE(framework, 3);

  // An event handler that throws ends the request; the client still works.
  client.setEventPump([] { throw std::runtime_error("handler failed"); });
  // The handler's exception leaves Get unchanged, so the caller sees the same std::runtime_error.
  EXPECT_THROW(client.Get(server.baseUrl() + "simA/teacher/slow.jsp?courseid=12"),
               std::runtime_error);
  // Clearing the throwing pump before the next request; the following successful Get shows the
  // client was left usable.
  client.setEventPump(nullptr);
  HttpResult after = client.Get(server.baseUrl());
  EXPECT_TRUE(after.ok()) << after.reason;
}

// Each bad library fails twice in a row with the same reason, so a failed load is not later
// reported as a success.
TEST(CurlLibraryTest, ALibraryThatCannotServeFailsWithItsReasonEveryTime) {
  struct Case {
    const char* file;
    const char* reason;  // a part of the reason given
  };
  const Case cases[] = {
      {"libcurl-missing-for-test.so.4", "libcurl-missing-for-test.so.4"},
      {"/nonexistent/libcurl.so.4", "/nonexistent/libcurl.so.4"},
      // A library that loads but is no libcurl.
      {"libz.so.1", "has no curl_global_init"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (int attempt = 0; attempt < 2; ++attempt) {
      std::string error;
      EXPECT_EQ(LoadCurlLibrary(c.file, &error), nullptr);
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
  std::string error;
  const CurlLibrary* curl = LoadCurlLibrary(kCurlLibraryFile, &error);
  ASSERT_NE(curl, nullptr) << error;
  // Loading the same file again returns the same pointer, so a successful load is shared.
  EXPECT_EQ(LoadCurlLibrary(kCurlLibraryFile, &error), curl);
}

TEST(HttpClientTest, WithoutTheLibraryARequestFailsAndSendsNothing) {
  TestHttpPeer peer(TestHttpPeer::Mode::Answer, kAnswer12);
  HttpClient client;
  // The library file is set on this client only, so the request fails before any connection is
  // made.
  client.setLibraryFile("libcurl-missing-for-test.so.4");
  for (int attempt = 0; attempt < 2; ++attempt) {
    HttpResult r = client.Get(local(peer.port(), "/a"));
    EXPECT_EQ(r.failure, HttpFailure::Other);
    EXPECT_NE(r.reason.find("libcurl-missing-for-test.so.4"), std::string::npos) << r.reason;
    EXPECT_TRUE(r.body.empty());
  }
  // Neither attempt reached the peer.
  EXPECT_TRUE(peer.requestHeads().empty());
  // Another client with the real library is not affected.
  HttpClient working;
  HttpResult r = working.Get(local(peer.port(), "/a"));
  EXPECT_TRUE(r.ok()) << r.reason;
  EXPECT_EQ(r.body, "12");
}

}  // namespace
}  // namespace app
