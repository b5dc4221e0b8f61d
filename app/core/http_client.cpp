// libcurl behind the client's HTTP requests.
#include "app/core/http_client.h"

#include "app/core/curl_library.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// One pump shared by every client that sets none of its own; perform copies it before each call.
HttpClient::EventPump& defaultPump() {
  static HttpClient::EventPump pump;
  return pump;
}

// Accepts ASCII letters, digits, '-', '.', '_' and any byte from 0x80 up, so UTF-8 names pass this
// check.
bool validHostByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c >= 0x80;
}

bool validHost(const std::string& host) {
  if (host.empty()) return false;
  // A bracketed literal needs at least one byte between the brackets, each a hex digit, ':' or
  // '.'; "[]" and "[x" fail.
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
  }
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return validHostByte(static_cast<unsigned char>(c)); });
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
  for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool ParseRequestAddress(const std::string& url, RequestAddress& out, HttpFailure& failure,
                         std::string& reason) {
  // A backslash is sent as "/": no byte of a UTF-8 character is a backslash,
  // so every one of them is a separator meant as a slash.
  std::string u = url;
  std::replace(u.begin(), u.end(), '\\', '/');
  if (!startsWithNoCase(u, "http://")) {
    failure = HttpFailure::BadAddress;
    reason = "not an http:// address: \"" + url + "\"";
    return false;
  }
  std::string rest = u.substr(7);
  std::size_t end = rest.find_first_of("/?");
  std::string authority = rest.substr(0, end);
  out.target = end == std::string::npos ? "/" : rest.substr(end);
  if (out.target.front() == '?') out.target.insert(0, "/");
  // Control bytes below 0x20 and DEL are refused rather than escaped, since the request line
  // carries the target as it stands.
  const auto control = std::find_if(out.target.begin(), out.target.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
  });
  if (control != out.target.end()) {
    failure = HttpFailure::BadAddress;
    reason = "the request target holds the control character " +
             std::to_string(static_cast<unsigned char>(*control)) + " at byte " +
             std::to_string(control - out.target.begin());
    return false;
  }

  std::string host = authority;
  std::string port;
  // Only a colon after the last ']' starts a port, so "[::1]" keeps its colons and "[::1]:81"
  // splits into "[::1]" and "81".
  std::size_t colon = authority.rfind(':');
  std::size_t bracket = authority.rfind(']');
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  out.port = 80;
  if (!port.empty()) {
    // At most five digits keeps stoi from overflowing; the range check then rejects 0 and values
    // such as 99999.
    if (port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      failure = HttpFailure::BadAddress;
      reason = "port \"" + port + "\" is not a number";
      return false;
    }
    out.port = std::stoi(port);
    if (out.port < 1 || out.port > 65535) {
      failure = HttpFailure::BadAddress;
      reason = "port " + port + " is out of range";
      return false;
    }
  }
  if (!validHost(host)) {
    failure = HttpFailure::Resolve;
    reason = host.empty() ? "the address names no host" : "cannot resolve host \"" + host + "\"";
    return false;
  }
  out.host = host;
  return true;
}

// Percent-escapes in upper-case hex every byte outside printable ASCII, the space and "#<>\^`{|};
// a '%' stays only when two hex digits follow, so "%41" is kept and "%zz" becomes "%25zz".
std::string EscapedTarget(const std::string& target) {
  static const char* const kHex = "0123456789ABCDEF";
  auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  out.reserve(target.size());
  for (std::size_t i = 0; i < target.size(); ++i) {
    const auto c = static_cast<unsigned char>(target[i]);
    bool keep = c > 0x20 && c < 0x7f && std::strchr("\"#<>\\^`{|}", c) == nullptr;
    if (c == '%') keep = i + 2 < target.size() && isHex(target[i + 1]) && isHex(target[i + 2]);
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

void HttpClient::setDefaultEventPump(EventPump pump) { defaultPump() = std::move(pump); }

HttpClient::EventPump HttpClient::defaultEventPump() { return defaultPump(); }

// Nothing is loaded here; open loads the library at the first request.
HttpClient::HttpClient() : libraryFile_(kCurlLibraryFile) {}

HttpClient::~HttpClient() {
  if (curl_ == nullptr) return;  // never sent a request
  // Destroyed by an event handler while a request waits: the handle leaves
  // the multi handle here, since the waiting call no longer touches either.
  if (busy_ && easy_ != nullptr && multi_ != nullptr) {
    curl_->multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
  }
  if (easy_ != nullptr) curl_->easy_cleanup(static_cast<CURL*>(easy_));
  if (multi_ != nullptr) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

// Loads the library and makes the easy and multi handles at the first request and keeps them for
// later ones, so the cookie store lasts as long as this client; after a failed load the next
// request asks again and gets the cached error.
bool HttpClient::open(HttpResult& result) {
  if (curl_ == nullptr) {
    std::string error;
    curl_ = LoadCurlLibrary(libraryFile_, &error);
    if (curl_ == nullptr) {
      result.failure = HttpFailure::Other;
      result.reason = error;
      return false;
    }
  }
  if (easy_ == nullptr) {
    easy_ = curl_->easy_init();
    // An empty cookie file turns on the in-memory cookie store of this handle.
    if (easy_ != nullptr) curl_->easy_setopt(static_cast<CURL*>(easy_), CURLOPT_COOKIEFILE, "");
  }
  if (multi_ == nullptr) multi_ = curl_->multi_init();
  if (easy_ == nullptr || multi_ == nullptr) {
    result.failure = HttpFailure::Other;
    result.reason = "the HTTP library could not be started";
    return false;
  }
  return true;
}

// The state of one request, handed to the callbacks as their user pointer; it lives on Get's stack
// for the whole wait.
struct HttpClient::Transfer {
  RequestAddress address;
  std::size_t maxBody = 0;
  std::string body;
  bool sawLocation = false;
  bool tooLarge = false;
  Clock::time_point lastByte;
  std::weak_ptr<const void> alive;  // expires when the client is destroyed
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Any bytes count as progress for the stall check, even refused ones; returning fewer bytes than
// given makes curl end the transfer, which perform then reports as TooLarge.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  std::size_t n = size * count;
  t->lastByte = Clock::now();
  // Example: with maxBody 1000 and 900 bytes held, a 200-byte chunk is refused and none of it is
  // kept.
  if (t->body.size() + n > t->maxBody) {
    t->tooLarge = true;
    return 0;  // stops the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  std::size_t n = size * count;
  t->lastByte = Clock::now();
  std::string line(data, n);
  // Each call gets one header line with its line ending; prefixes are matched without regard to
  // case.
  if (startsWithNoCase(line, "http/")) {
    t->sawLocation = false;  // a new reply starts (after an interim one)
  } else if (startsWithNoCase(line, "location:")) {
    t->sawLocation = true;
  } else if (startsWithNoCase(line, "content-length:")) {
    // 15 is the length of "content-length:"; strtoull skips the leading spaces and reads 0 when
    // there are no digits, so a malformed length never refuses the reply here.
    std::string v = line.substr(15);
    unsigned long long length = std::strtoull(v.c_str(), nullptr, 10);
    if (length > t->maxBody) {
      t->tooLarge = true;
      return 0;
    }
  }
  return n;
}

}  // namespace

// Fails with Busy while another Get of this client waits, as when the event pump runs a handler
// that sends again.
HttpResult HttpClient::Get(const std::string& url) {
  HttpResult result;
  if (busy_) {
    result.failure = HttpFailure::Busy;
    result.reason = "the client is already waiting for a reply";
    return result;
  }
  if (!open(result)) return result;
  Transfer t;
  if (!ParseRequestAddress(url, t.address, result.failure, result.reason)) return result;
  t.maxBody = limits_.maxBody;
  t.alive = alive_;
  // busy_ is cleared on every return path, unless an event handler destroyed the client and the
  // flag no longer exists.
  struct Busy {
    bool& flag;
    const Transfer& t;
    Busy(bool& f, const Transfer& transfer) : flag(f), t(transfer) { flag = true; }
    ~Busy() {
      if (!t.alive.expired()) flag = false;
    }
  } busy(busy_, t);
  return perform(t);
}

HttpResult HttpClient::perform(Transfer& t) {
  HttpResult result;
  const CurlLibrary& curl = *curl_;
  CURL* easy = static_cast<CURL*>(easy_);
  CURLM* multi = static_cast<CURLM*>(multi_);
  const RequestAddress& a = t.address;
  const bool viaProxy = !proxy_.host.empty();
  if (viaProxy && (proxy_.port < 1 || proxy_.port > 65535)) {
    result.failure = HttpFailure::Connect;
    result.reason = "proxy port " + std::to_string(proxy_.port) + " is not valid";
    return result;
  }

  const std::string hostPort = a.host + (a.port == 80 ? "" : ":" + std::to_string(a.port));
  // The library connects to, and matches cookies against, an escaped copy of
  // the address; the request line carries the target as it was built.
  const std::string libraryUrl =
      "http://" + a.host + ":" + std::to_string(a.port) + EscapedTarget(a.target);
  // Through a proxy the target is the absolute address, otherwise path and query.
  const std::string target = viaProxy ? "http://" + hostPort + a.target : a.target;

  curl.easy_setopt(easy, CURLOPT_URL, libraryUrl.c_str());
  // PATH_AS_IS keeps ".." segments, and REQUEST_TARGET sends the unescaped target in place of the
  // path curl would send.
  curl.easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl.easy_setopt(easy, CURLOPT_REQUEST_TARGET, target.c_str());
  curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl.easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl.easy_setopt(easy, CURLOPT_USERAGENT, kHttpUserAgent);
  curl_slist* headers = nullptr;
  headers = curl.slist_append(headers, (std::string("Accept: ") + kHttpAccept).c_str());
  // A header with nothing after the colon removes that header from curl's request.
  headers = curl.slist_append(headers, "Proxy-Connection:");
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // Redirects are not followed; a 3xx reply becomes a Redirect failure below.
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Only the connect phase has a curl timeout; the stall and total limits are checked in the wait
  // loop.
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
  // Only the settings of this client decide the proxy, never the environment.
  curl.easy_setopt(easy, CURLOPT_NOPROXY, "");
  if (viaProxy) {
    curl.easy_setopt(easy, CURLOPT_PROXY, proxy_.host.c_str());
    curl.easy_setopt(easy, CURLOPT_PROXYPORT, static_cast<long>(proxy_.port));
    curl.easy_setopt(easy, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
  } else {
    curl.easy_setopt(easy, CURLOPT_PROXY, "");
  }
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl.easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  // The error buffer lives in t, so Detach unsets it before t goes out of scope.
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);

  // Whatever way the wait ends (an event handler may throw), the handle
  // leaves the multi handle and the header list is freed.
  struct Detach {
    const CurlLibrary& curl;  // loaded for the life of the process
    CURLM* multi;
    CURL* easy;
    curl_slist* headers;
    const Transfer& t;
    ~Detach() {
      curl.slist_free_all(headers);
      if (t.alive.expired()) return;  // the client's destructor freed the handles
      curl.multi_remove_handle(multi, easy);
      curl.easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
      curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    }
  };
  const Clock::time_point start = Clock::now();
  t.lastByte = start;
  Clock::time_point lastPump = start;
  bool stalled = false;
  bool overdue = false;
  bool lost = false;
  CURLcode code = CURLE_OK;
  bool finished = false;
  {
    // Each round performs, collects this handle's DONE message, checks the stall and total limits,
    // waits on the sockets, then runs the event pump at most once per kEventPumpInterval.
    curl.multi_add_handle(multi, easy);
    Detach detach{curl, multi, easy, headers, t};
    while (!finished) {
      int running = 0;
      if (curl.multi_perform(multi, &running) != CURLM_OK) {
        lost = true;
        break;
      }
      int left = 0;
      while (CURLMsg* msg = curl.multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
          code = msg->data.result;
          finished = true;
        }
      }
      if (finished) break;
      if (running == 0) {  // ended without a result: should not happen
        lost = true;
        break;
      }
      Clock::time_point now = Clock::now();
      if (now - t.lastByte >= limits_.stall) {
        stalled = true;
        break;
      }
      // A server that sends a byte now and then never stalls: the whole
      // request has its own limit.
      if (now - start >= limits_.total) {
        overdue = true;
        break;
      }
      // The wait lasts until the next pump or the deadline, clamped to 1..250 ms; example: 40 ms
      // to the pump and 5 s to the deadline give 40 ms.
      auto untilPump = kEventPumpInterval - (now - lastPump);
      auto untilDeadline = limits_.total - (now - start);
      auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::min<Clock::duration>(untilPump, untilDeadline))
                        .count();
      curl.multi_poll(multi, nullptr, 0, static_cast<int>(std::clamp<long long>(waitMs, 1, 250)),
                      nullptr);
      now = Clock::now();
      if (now - lastPump >= kEventPumpInterval) {
        lastPump = now;
        // A copy: the handler may replace the pump while it runs.
        EventPump pump = pump_ ? pump_ : defaultPump();
        if (pump) pump();
        if (t.alive.expired()) {
          // An event handler destroyed this client: nothing of it may be used.
          result.failure = HttpFailure::Abandoned;
          result.reason = "the client was destroyed while the request waited";
          return result;
        }
      }
    }
  }

  // The status is read even after a failure; fail clears the body, so only a successful reply
  // returns one.
  long status = 0;
  curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = status;
  auto fail = [&](HttpFailure f, std::string why) {
    result.failure = f;
    result.reason = std::move(why);
    result.body.clear();
    return result;
  };
  // The error buffer's message is used when curl wrote one, otherwise the generic text for code.
  const std::string detail = t.error[0] != '\0' ? t.error : curl.easy_strerror(code);
  // Checks run in order: lost transfer, stall, total deadline, body limit, curl's code, then
  // status; the first that holds decides the result.
  if (lost) return fail(HttpFailure::Other, "the HTTP library lost the transfer");
  if (stalled) {
    return fail(HttpFailure::Stalled,
                "no data for " + std::to_string(limits_.stall.count()) + " ms");
  }
  if (overdue) {
    return fail(HttpFailure::Deadline, "no complete reply within " +
                                           std::to_string(limits_.total.count()) + " ms");
  }
  // Checked before code because a refused body or Content-Length makes curl report a write error,
  // which would otherwise land in the default case.
  if (t.tooLarge) {
    return fail(HttpFailure::TooLarge,
                "reply body larger than " + std::to_string(limits_.maxBody) + " bytes");
  }
  switch (code) {
    case CURLE_OK:
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
      return fail(HttpFailure::Resolve, "cannot resolve host: " + detail);
    case CURLE_COULDNT_RESOLVE_PROXY:
      return fail(HttpFailure::Resolve, "cannot resolve proxy: " + detail);
    case CURLE_COULDNT_CONNECT:
      return fail(HttpFailure::Connect, "cannot connect: " + detail);
    // With only a connect timeout set, a curl timeout here is the connect one.
    case CURLE_OPERATION_TIMEDOUT:
      return fail(HttpFailure::ConnectTimeout, "connect timed out: " + detail);
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
      return fail(HttpFailure::Broken, "connection broken: " + detail);
    default:
      return fail(HttpFailure::Other, detail);
  }
  // 407 comes before the 3xx and non-2xx checks so a proxy's demand is reported as such.
  if (status == 407) return fail(HttpFailure::ProxyAuth, "the proxy demands authentication (407)");
  if (status >= 300 && status < 400) {
    return fail(HttpFailure::Redirect, "redirect (" + std::to_string(status) + ") not followed");
  }
  if (status < 200 || status >= 300) {
    return fail(HttpFailure::Status, "server answered " + std::to_string(status));
  }
  // A 2xx reply with a Location header counts as a redirect too; example: a 201 carrying Location
  // fails.
  if (t.sawLocation) {
    return fail(HttpFailure::Redirect, "reply " + std::to_string(status) + " carries a Location");
  }
  result.body = std::move(t.body);
  return result;
}

}  // namespace app
