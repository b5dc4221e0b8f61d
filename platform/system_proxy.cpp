// System proxy query over the proxy variables of the environment, and over
// the desktop's network settings through libproxy.
#include "platform/system_proxy.h"

#include <proxy.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::string lowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Space the record takes besides the list text: the access type, two text
// addresses and the empty bypass list.
constexpr std::size_t kRecordOverhead = 4 + 4 + 2 * sizeof(void*) + 1;

// Bounds on the resolver's answer: entries looked at, and bytes of one
// entry kept (a longer entry is no proxy address this client can use).
constexpr std::size_t kMaxAnswerEntries = 16;
constexpr std::size_t kMaxAnswerEntryLength = 512;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' ||
         c == '.' || c == '_';
}

// "host:port" of one "http://..." entry, or empty when it is not one this
// client can use.
std::string httpProxyHostPort(const std::string& entry) {
  constexpr std::string_view kScheme = "http://";
  if (entry.size() <= kScheme.size() || lowerAscii(entry.substr(0, kScheme.size())) != kScheme)
    return {};
  std::string rest = entry.substr(kScheme.size());
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  // Credentials are not ours to use: the browser-settings mode sends none.
  if (std::size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  std::string host = rest;
  std::string port = "80";
  if (std::size_t colon = rest.find(':'); colon != std::string::npos) {
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
  }
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return {};
  for (char c : host) {
    if (!isHostCharacter(c)) return {};
  }
  if (port.empty() || port.size() > 5) return {};
  unsigned number = 0;
  for (char c : port) {
    if (!isDigit(c)) return {};
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  if (number < 1 || number > 65535) return {};
  return host + ":" + std::to_string(number);
}

// One question to the desktop's resolver, shared by the thread that asks
// and the caller that waits (who may stop waiting first).
struct DesktopQuery {
  std::mutex mutex;
  std::condition_variable answered;
  bool done = false;
  std::vector<std::string> answer;
};

// Resolver threads still running. A helper that hangs keeps its thread;
// while one does, no further thread is started, so hung helpers cannot pile
// up over repeated logins.
std::atomic<int> desktopThreads{0};

std::vector<std::string> askDesktop(const std::string& url) {
  std::vector<std::string> answer;
  // A factory per question: the library's factory is not for several
  // threads, and this thread may outlive the caller.
  if (pxProxyFactory* factory = px_proxy_factory_new()) {
    if (char** proxies = px_proxy_factory_get_proxies(factory, url.c_str())) {
      for (std::size_t i = 0; proxies[i] != nullptr && i < kMaxAnswerEntries; ++i) {
        const std::size_t length = ::strnlen(proxies[i], kMaxAnswerEntryLength + 1);
        // An entry too long to be an address is kept as something no
        // parser accepts, so that the order of the entries stays.
        answer.emplace_back(length > kMaxAnswerEntryLength ? std::string("?")
                                                           : std::string(proxies[i], length));
      }
      px_proxy_factory_free_proxies(proxies);
    }
    px_proxy_factory_free(factory);
  }
  return answer;
}

// The desktop's answer for `url`, or nothing when it did not come in time.
std::optional<std::vector<std::string>> desktopAnswer(const std::string& url,
                                                      std::chrono::milliseconds deadline,
                                                      const std::function<void()>& whileWaiting) {
  if (deadline <= std::chrono::milliseconds::zero()) return std::nullopt;
  int idle = 0;
  if (!desktopThreads.compare_exchange_strong(idle, 1)) return std::nullopt;
  auto query = std::make_shared<DesktopQuery>();
  try {
    std::thread([query, url] {
      std::vector<std::string> answer = askDesktop(url);
      // Cleared before the caller hears: its next question may follow at once.
      desktopThreads.store(0);
      {
        std::lock_guard<std::mutex> lock(query->mutex);
        query->answer = std::move(answer);
        query->done = true;
      }
      query->answered.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    desktopThreads.store(0);
    return std::nullopt;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + deadline;
  constexpr std::chrono::milliseconds kSlice{40};
  while (true) {
    {
      std::unique_lock<std::mutex> lock(query->mutex);
      const Clock::time_point sliceEnd = std::min(end, Clock::now() + kSlice);
      if (query->answered.wait_until(lock, sliceEnd, [&] { return query->done; }))
        return std::move(query->answer);
    }
    if (Clock::now() >= end) return std::nullopt;
    if (whileWaiting) whileWaiting();
  }
}

}  // namespace

std::string DesktopProxyHostPort(const std::vector<std::string>& answer) {
  std::size_t looked = 0;
  for (const std::string& entry : answer) {
    if (++looked > kMaxAnswerEntries) break;
    if (lowerAscii(entry) == "direct://") return {};
    if (std::string hostPort = httpProxyHostPort(entry); !hostPort.empty()) return hostPort;
  }
  return {};
}

std::string ProxyHostPort(const std::string& variableValue) {
  std::string v = trimmed(variableValue);
  std::string defaultPort = "80";
  std::size_t scheme = v.find("://");
  if (scheme != std::string::npos) {
    if (lowerAscii(v.substr(0, scheme)) == "https") defaultPort = "443";
    v = v.substr(scheme + 3);
  }
  v = v.substr(0, v.find_first_of("/?#"));
  std::size_t at = v.rfind('@');
  if (at != std::string::npos) v = v.substr(at + 1);
  if (v.empty()) return {};
  std::string host = v;
  std::string port;
  if (v.front() == '[') {  // bracketed IPv6 address
    std::size_t close = v.find(']');
    if (close == std::string::npos) return {};
    host = v.substr(0, close + 1);
    if (close + 1 < v.size() && v[close + 1] == ':') port = v.substr(close + 2);
  } else if (std::size_t colon = v.rfind(':'); colon != std::string::npos) {
    host = v.substr(0, colon);
    port = v.substr(colon + 1);
  }
  if (host.empty() || host == "[]") return {};
  if (port.empty()) port = defaultPort;
  return host + ":" + port;
}

std::optional<SystemProxyInfo> QuerySystemProxy(const EnvironmentReader& env) {
  // Lower-case names first, as command-line tools read them.
  auto variable = [&](const std::string& lower) -> std::string {
    std::string upper = lower;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (const std::string& name : {lower, upper}) {
      if (auto v = env(name); v && !trimmed(*v).empty()) return ProxyHostPort(*v);
    }
    return {};
  };
  std::vector<std::pair<std::string, std::string>> entries;
  for (const char* protocol : {"http", "https", "ftp"}) {
    std::string hostPort = variable(std::string(protocol) + "_proxy");
    if (!hostPort.empty()) entries.emplace_back(protocol, hostPort);
  }
  SystemProxyInfo info;
  if (entries.empty()) return info;
  bool oneForAll = entries.size() == 3 && entries[0].second == entries[1].second &&
                   entries[1].second == entries[2].second;
  if (oneForAll) {
    info.proxyList = entries[0].second;
  } else {
    for (const auto& [protocol, hostPort] : entries) {
      if (!info.proxyList.empty()) info.proxyList += ' ';
      info.proxyList += protocol + "=" + hostPort;
    }
  }
  if (info.proxyList.size() + 1 + kRecordOverhead > kProxyQueryBufferSize) return std::nullopt;
  info.accessType = kProxyAccessProxy;
  return info;
}

std::optional<SystemProxyInfo> QuerySystemProxy() {
  return QuerySystemProxy([](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  });
}

std::optional<SystemProxyInfo> QuerySystemProxyFor(const std::string& url,
                                                   std::chrono::milliseconds deadline,
                                                   const std::function<void()>& whileWaiting) {
  // The variables keep the meaning they always had: set, they decide.
  std::optional<SystemProxyInfo> fromEnvironment = QuerySystemProxy();
  if (!fromEnvironment || fromEnvironment->accessType == kProxyAccessProxy)
    return fromEnvironment;
  SystemProxyInfo info;
  if (std::optional<std::vector<std::string>> answer = desktopAnswer(url, deadline, whileWaiting)) {
    info.proxyList = DesktopProxyHostPort(*answer);
    if (!info.proxyList.empty()) info.accessType = kProxyAccessProxy;
  }
  return info;
}

}  // namespace platform
