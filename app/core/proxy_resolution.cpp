// Proxy resolution from the system setting and the proxy test.
#include "app/core/proxy_resolution.h"

#include "app/core/reply_text.h"
#include "app/core/server_protocol.h"
#include "platform/system_proxy.h"

namespace app {

// Returns an empty text both when the desktop query yields nothing within the deadline and when it
// reports an access type other than a proxy, so callers then see no proxy host.
std::string GetProxyInformation(const std::string& url) {
  const HttpClient::EventPump pump = HttpClient::defaultEventPump();
  std::optional<platform::SystemProxyInfo> info =
      platform::QuerySystemProxyFor(url, platform::kDesktopProxyDeadline, pump);
  if (!info || info->accessType != platform::kProxyAccessProxy) return {};
  return info->proxyList;
}

// Example: "http=p1:8080 https=p2:443" with protocol "http" drops everything up to "http=", takes
// "p1" as the host up to the first colon, then parses "8080" up to the next space as the port. A
// list without that key is read from its start, so "proxy:3128" gives host "proxy" and port 3128.
ProxyServerAddress ProxyServerFromList(const std::string& proxyList, const std::string& protocol) {
  ProxyServerAddress result;
  if (proxyList.empty()) return result;
  std::string rest = proxyList;
  const std::string key = protocol + "=";
  if (std::size_t at = rest.find(key); at != std::string::npos) rest = rest.substr(at + key.size());
  // With no colon the host stays empty and the whole first word is read as the port.
  if (std::size_t colon = rest.find(':'); colon != std::string::npos) {
    result.host = rest.substr(0, colon);
    rest = rest.substr(colon + 1);
  }
  // A port that does not parse, or an empty one, becomes 0.
  result.port = ParseInteger(rest.substr(0, rest.find(' '))).value_or(0);
  return result;
}

ProxyServerAddress GetProxyServer(const std::string& protocol, const std::string& url) {
  return ProxyServerFromList(GetProxyInformation(url), protocol);
}

std::optional<UserMessage> ApplyProxyChoice(int mode, const ProxyBoxes& boxes, LoginState& state,
                                            ProxyChoiceFor purpose,
                                            const ProxyServerAddress& systemProxy) {
  using Kind = UserMessage::Kind;
  using Focus = UserMessage::Focus;
  switch (mode) {
    case kProxyModeNone:
      // No proxy: all four values are cleared, so ProxySettingsOf gives an empty host, which means
      // a direct connection.
      state.ProxyServer.clear();
      state.ProxyPort = 0;
      state.ProxyUser.clear();
      state.ProxyPassword.clear();
      return std::nullopt;
    case kProxyModeHttp: {
      std::string address = TrimBlanks(boxes.address);
      std::string port = TrimBlanks(boxes.port);
      // The checks run in this order (address, port, then number), and each returns before any
      // state field is written, which keeps the state unchanged on a warning.
      if (address.empty())
        return UserMessage{Kind::Warning, texts::kEnterProxyAddress, Focus::ProxyAddressBox};
      if (port.empty()) {
        return UserMessage{Kind::Warning, texts::kEnterProxyPort, Focus::ProxyPortBox};
      }
      std::optional<std::int32_t> number = ParseInteger(port);
      if (!number) {
        return UserMessage{Kind::Warning, texts::kProxyPortNotNumber, Focus::ProxyPortBox};
      }
      state.ProxyServer = address;
      state.ProxyPort = *number;
      // User and password are taken untrimmed, exactly as typed.
      state.ProxyUser = boxes.user;
      state.ProxyPassword = boxes.password;
      return std::nullopt;
    }
    case kProxyModeSystem:
      // The proxy test asks for no system setting, so in this mode it keeps whatever proxy values
      // the state already holds.
      if (purpose == ProxyChoiceFor::Login) {
        state.ProxyServer = systemProxy.host;
        state.ProxyPort = systemProxy.port;
        state.ProxyUser.clear();
        state.ProxyPassword.clear();
      }
      return std::nullopt;
    default:  // nothing selected: the values stay as they are
      return std::nullopt;
  }
}

ProxySettings ProxySettingsOf(const LoginState& state) {
  return ProxySettings{state.ProxyServer, state.ProxyPort, state.ProxyUser, state.ProxyPassword};
}

UserMessage RunProxyTest(const std::string& serverBoxText, int mode, const ProxyBoxes& boxes,
                         LoginState& state, HttpClient& loginClient, HttpResult* outcome) {
  if (TrimBlanks(serverBoxText).empty()) {
    return UserMessage{UserMessage::Kind::Warning, texts::kEnterServer,
                       UserMessage::Focus::ServerBox};
  }
  // No systemProxy is passed: with the Test purpose it is never read.
  if (auto stop = ApplyProxyChoice(mode, boxes, state, ProxyChoiceFor::Test)) return *stop;
  loginClient.setProxy(ProxySettingsOf(state));
  // The lifetime is taken before Get, because an event handler run during the wait may destroy the
  // client.
  const auto alive = loginClient.lifetime();
  HttpResult r = loginClient.Get(ProxyTestUrl(serverBoxText));
  // The login window went away while the test waited: `outcome` may have
  // gone with it.
  if (alive.expired()) return UserMessage{UserMessage::Kind::Error, texts::kProxyTestFailed};
  // The success flag is read before `r` is moved into `outcome`.
  bool ok = r.ok();
  if (outcome != nullptr) *outcome = std::move(r);
  if (!ok) return UserMessage{UserMessage::Kind::Error, texts::kProxyTestFailed};
  return UserMessage{UserMessage::Kind::Information, texts::kProxyTestSucceeded};
}

}  // namespace app
