"""The checks of a login through the test's HTTP proxy."""


def expect_proxied_login(s, port):
    """The login request went through the proxy to the server, the course
    window opened, and kavro.ini keeps the proxy the window showed."""
    s.wait_proxy_request("LoginAction.do?p0=1")
    s.wait_request("LoginAction.do?p0=1")
    s.wait_window("^课程列表", 30)
    ini = s.read_ini()
    s.expect(ini.get("proxymode") == "1", f"kavro.ini keeps proxymode={ini.get('proxymode')}")
    s.expect(ini.get("proxyserver") == "127.0.0.1" and ini.get("proxyport") == str(port),
             f"kavro.ini keeps the proxy {ini.get('proxyserver')}:{ini.get('proxyport')}")
