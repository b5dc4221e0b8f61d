// The proxy list text built from the proxy variables, and the desktop's
// proxy setting read through the resolver library from settings written
// into a temporary home.
#include "platform/system_proxy.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>

namespace platform {
namespace {

std::optional<SystemProxyInfo> query(std::map<std::string, std::string> vars) {
  return QuerySystemProxy([vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  });
}

TEST(SystemProxyTest, BuildsTheProxyList) {
  struct Row {
    std::map<std::string, std::string> vars;
    std::uint32_t access;
    const char* list;
  };
  const Row rows[] = {
      {{}, kProxyAccessDirect, ""},
      {{{"http_proxy", "  "}}, kProxyAccessDirect, ""},
      {{{"http_proxy", "http://p:3128/"}}, kProxyAccessProxy, "http=p:3128"},
      {{{"HTTP_PROXY", "p:3128"}}, kProxyAccessProxy, "http=p:3128"},
      {{{"http_proxy", "lower:1"}, {"HTTP_PROXY", "upper:2"}}, kProxyAccessProxy, "http=lower:1"},
      {{{"http_proxy", "http://u:secret@p:8080"},
        {"https_proxy", "p:8080"},
        {"ftp_proxy", "p:8080"}},
       kProxyAccessProxy,
       "p:8080"},
      {{{"http_proxy", "a:1"}, {"https_proxy", "b:2"}, {"FTP_PROXY", "c:3"}},
       kProxyAccessProxy,
       "http=a:1 https=b:2 ftp=c:3"},
      {{{"https_proxy", "https://s"}}, kProxyAccessProxy, "https=s:443"},
      {{{"http_proxy", "http://p"}}, kProxyAccessProxy, "http=p:80"},
      {{{"http_proxy", "http://[::1]:3128"}}, kProxyAccessProxy, "http=[::1]:3128"},
      {{{"http_proxy", "http:///"}}, kProxyAccessDirect, ""},
  };
  for (const Row& r : rows) {
    auto info = query(r.vars);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->accessType, r.access) << r.list;
    EXPECT_EQ(info->proxyList, r.list);
  }
}

TEST(SystemProxyTest, ASettingTooLargeForTheBufferFails) {
  auto ok = query({{"http_proxy", std::string(3000, 'a') + ":1"}});
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->accessType, kProxyAccessProxy);
  EXPECT_FALSE(query({{"http_proxy", std::string(kProxyQueryBufferSize, 'a') + ":1"}}));
}

TEST(DesktopProxyTest, TakesOnlyAnHttpProxyTheClientCanUse) {
  struct Row {
    std::vector<std::string> answer;
    const char* hostPort;
  };
  const Row rows[] = {
      {{}, ""},
      {{"direct://"}, ""},
      {{"http://cache.school.lan:3128"}, "cache.school.lan:3128"},
      {{"HTTP://10.0.0.1:8080/"}, "10.0.0.1:8080"},
      {{"http://proxy"}, "proxy:80"},
      {{"http://user:secret@proxy:3128"}, "proxy:3128"},  // credentials dropped
      {{"direct://", "http://later:1"}, ""},              // the first usable entry decides
      {{"socks://s:1080", "http://p:3128"}, "p:3128"},
      {{"https://p:443", "ftp://p:21", "direct://"}, ""},
      // Text no host name holds, ports out of range, a list, an address
      // the list format cannot carry: skipped.
      {{"http://p:3128\r\nX-Injected: 1"}, ""},
      {{"http://p:3128\r\n"}, ""},
      {{"http://p q:3128"}, ""},
      {{"http://p:0", "http://p:65536", "http://p:+80", "http://p:", "http://:80"}, ""},
      {{"http://p:3128;http://q:1"}, ""},
      {{"http://p:3128/path"}, ""},
      {{"http://[::1]:3128"}, ""},
      {{"http://-p:1", "http://.p:1"}, ""},
      {{"http://" + std::string(300, 'a') + ":1", "http://ok:2"}, "ok:2"},
      {{std::string("http://p\0q:1", 12)}, ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DesktopProxyHostPort(r.answer), r.hostPort)
        << (r.answer.empty() ? std::string("(empty)") : r.answer.front());
  }
}

// The desktop is read in a child process with an environment of its own
// (the library reads the environment, and a thread left behind by a hung
// helper must not outlive the test's changes to it).
struct ChildQuery {
  bool finished = false;
  std::uint32_t accessType = 0;
  std::string proxyList;
  int pumps = 0;
  std::chrono::milliseconds took{0};
};

ChildQuery queryInChild(const std::map<std::string, std::string>& env,
                        std::chrono::milliseconds deadline) {
  int fds[2];
  // Close-on-exec: the helpers the library starts must not hold the pipe.
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::clearenv();
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    int pumps = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<SystemProxyInfo> info =
        QuerySystemProxyFor("http://server.school.lan:8080/", deadline, [&] { ++pumps; });
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    const std::string out = std::to_string(info ? info->accessType : 0) + "\n" +
                            std::to_string(pumps) + "\n" + std::to_string(took.count()) + "\n" +
                            (info ? info->proxyList : std::string());
    [[maybe_unused]] ssize_t n = ::write(fds[1], out.data(), out.size());
    ::_exit(0);  // a hung helper's thread is left to the end of the process
  }
  ::close(fds[1]);
  ChildQuery r;
  std::string text;
  char buffer[4096];
  pollfd p{fds[0], POLLIN, 0};
  while (::poll(&p, 1, 20000) > 0) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) {
      r.finished = true;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  if (!r.finished) ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  std::size_t a = text.find('\n');
  std::size_t b = text.find('\n', a + 1);
  std::size_t c = text.find('\n', b + 1);
  if (c == std::string::npos) {
    r.finished = false;
    return r;
  }
  r.accessType = static_cast<std::uint32_t>(std::stoul(text.substr(0, a)));
  r.pumps = std::stoi(text.substr(a + 1, b - a - 1));
  r.took = std::chrono::milliseconds(std::stoll(text.substr(b + 1, c - b - 1)));
  r.proxyList = text.substr(c + 1);
  return r;
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A GNOME session whose network settings are held by the keyfile backend in
// a temporary home.
std::map<std::string, std::string> gnomeSession(const QTemporaryDir& home,
                                                const std::string& settings) {
  const std::string config = home.path().toStdString() + "/config";
  ::mkdir(config.c_str(), 0700);
  ::mkdir((config + "/glib-2.0").c_str(), 0700);
  ::mkdir((config + "/glib-2.0/settings").c_str(), 0700);
  writeFile(config + "/glib-2.0/settings/keyfile", settings);
  return {{"HOME", home.path().toStdString()},
          {"XDG_CONFIG_HOME", config},
          {"GSETTINGS_BACKEND", "keyfile"},
          {"DESKTOP_SESSION", "gnome"},
          {"PATH", "/usr/bin:/bin"}};
}

TEST(DesktopProxyTest, ReadsTheDesktopsNetworkSettings) {
  const std::string http = "\n[system/proxy/http]\nhost='cache.school.lan'\nport=3128\n";
  struct Row {
    const char* what;
    std::string settings;
    const char* httpProxyVariable;  // null: not set
    std::uint32_t access;
    const char* list;
  };
  const Row rows[] = {
      {"a manual proxy", "[system/proxy]\nmode='manual'\n" + http, nullptr, kProxyAccessProxy,
       "cache.school.lan:3128"},
      {"the server's host left out of the proxy",
       "[system/proxy]\nmode='manual'\nignore-hosts=['server.school.lan']\n" + http, nullptr,
       kProxyAccessDirect, ""},
      {"no proxy", "[system/proxy]\nmode='none'\n" + http, nullptr, kProxyAccessDirect, ""},
      {"a host no HTTP client can use",
       "[system/proxy]\nmode='manual'\n\n[system/proxy/http]\n"
       "host='p\\r\\nHost: evil'\nport=3128\n",
       nullptr, kProxyAccessDirect, ""},
      // The environment's variables decide when set, as they always did.
      {"a proxy variable set", "[system/proxy]\nmode='manual'\n" + http,
       "http://env.school.lan:8000/", kProxyAccessProxy, "http=env.school.lan:8000"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    std::map<std::string, std::string> env = gnomeSession(home, r.settings);
    if (r.httpProxyVariable != nullptr) env["http_proxy"] = r.httpProxyVariable;
    const ChildQuery q = queryInChild(env, std::chrono::seconds(10));
    ASSERT_TRUE(q.finished);
    EXPECT_EQ(q.accessType, r.access);
    EXPECT_EQ(q.proxyList, r.list);
  }
}

TEST(DesktopProxyTest, AHungHelperDoesNotHoldTheCaller) {
  // KDE's settings are read by a helper program; this one never answers.
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::string bin = home.path().toStdString() + "/bin";
  ::mkdir(bin.c_str(), 0700);
  for (const char* helper : {"kreadconfig5", "kreadconfig"}) {
    writeFile(bin + "/" + helper, "#!/bin/sh\nexec sleep 20\n");
    ::chmod((bin + "/" + helper).c_str(), 0700);
  }
  const std::string config = home.path().toStdString() + "/config";
  ::mkdir(config.c_str(), 0700);
  writeFile(config + "/kioslaverc",
            "[Proxy Settings]\nProxyType=1\nhttpProxy=http://cache.school.lan 3128\n");
  const std::map<std::string, std::string> env = {{"HOME", home.path().toStdString()},
                                                  {"XDG_CONFIG_HOME", config},
                                                  {"KDE_FULL_SESSION", "true"},
                                                  {"PATH", bin + ":/usr/bin:/bin"}};
  ChildQuery r = queryInChild(env, std::chrono::milliseconds(400));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.accessType, kProxyAccessDirect);
  EXPECT_LT(r.took, std::chrono::seconds(5)) << r.took.count();  // the helper sleeps 20 s
  EXPECT_GE(r.pumps, 1);                       // windows were served meanwhile
}

}  // namespace
}  // namespace platform
