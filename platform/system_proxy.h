// The system's proxy setting, read from the proxy variables of the
// environment (http_proxy, https_proxy, ftp_proxy and their upper-case
// forms) or, when none is set, from the desktop's network settings, and
// given in the shape desktop clients expect: an access type and a proxy
// list text.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Access types of the proxy record.
inline constexpr std::uint32_t kProxyAccessDirect = 1;  // no proxy configured
inline constexpr std::uint32_t kProxyAccessProxy = 3;   // a proxy list is configured

// Size of the record buffer the setting is queried into; a setting that does
// not fit makes the query fail.
inline constexpr std::size_t kProxyQueryBufferSize = 4096;

struct SystemProxyInfo {
  std::uint32_t accessType = kProxyAccessDirect;
  // "host:port" when one proxy serves every protocol, otherwise
  // "http=host:port https=host:port ftp=host:port" (only the protocols that
  // have one), separated by single blanks.
  std::string proxyList;
};

// Reads one environment variable; empty optional when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

// Queries the proxy setting from the process environment. Returns nothing
// when the query fails (a setting too large for kProxyQueryBufferSize).
std::optional<SystemProxyInfo> QuerySystemProxy();

// The same, with the variables read through `env` (tests give their own).
std::optional<SystemProxyInfo> QuerySystemProxy(const EnvironmentReader& env);

// How long the desktop's proxy setting is waited for. The resolver asks the
// desktop's settings store and may start helper programs (KDE's reads each
// value with a program of its own); a helper that hangs must not hold the
// login longer than this.
inline constexpr std::chrono::milliseconds kDesktopProxyDeadline{3000};

// The proxy setting for requests to `url` ("http://host:port/"). When any
// proxy variable of the environment is set, the same as QuerySystemProxy().
// Otherwise the desktop's setting for that address, as libproxy resolves it
// (GNOME or KDE network settings, a PAC file): the first HTTP proxy of the
// answer as a one-for-all list "host:port", or direct when the answer starts
// with a direct connection or holds no HTTP proxy this client can use. The
// desktop is asked on a thread of its own; the call returns after at most
// `deadline` (direct when the answer did not come), calling `whileWaiting`
// every few dozen milliseconds meanwhile so that windows keep repainting.
std::optional<SystemProxyInfo> QuerySystemProxyFor(
    const std::string& url, std::chrono::milliseconds deadline = kDesktopProxyDeadline,
    const std::function<void()>& whileWaiting = {});

// "host:port" of the HTTP proxy an answer of the desktop's resolver names,
// or empty for a direct connection. The answer is untrusted text: entries
// are taken in order; "direct://" ends the search; only an entry of the form
// "http://[user[:password]@]host[:port][/]" with a host name or IPv4 address
// (letters, digits, "-", "." and "_") and a port from 1 to 65535 (80 when
// left out) is used, without its credentials; anything else is skipped.
std::string DesktopProxyHostPort(const std::vector<std::string>& answer);

// "host:port" of one proxy variable's value such as "http://user:pw@host:3128/",
// or empty when the value names no host. A value without a port takes the
// default port of its scheme (80 for http or no scheme, 443 for https).
std::string ProxyHostPort(const std::string& variableValue);

}  // namespace platform
