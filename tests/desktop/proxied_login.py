"""A login through the test's HTTP proxy: the start up to the open 类型
list, and the end once the window shows HTTP代理 as its proxy type."""

from client_windows import LOGIN, login_window, open_list, type_classroom, type_into, \
    unfold_advanced


def log_in_through_proxy(s, login, port):
    """Types the proxy's address and port and the demo classroom, presses
    进入教室; the login request must go through the proxy to the server, the
    course window open, and kavro.ini keep the proxy the window showed."""
    type_into(s, login, LOGIN["proxy_server"], "127.0.0.1")
    type_into(s, login, LOGIN["proxy_port"], str(port))
    type_classroom(s, login)
    login.click_client(*LOGIN["enter"])
    s.wait_proxy_request("LoginAction.do?p0=1")
    s.wait_request("LoginAction.do?p0=1")
    s.wait_window("^课程列表", 30)
    ini = s.read_ini()
    s.expect(ini.get("proxymode") == "1", f"kavro.ini keeps proxymode={ini.get('proxymode')}")
    s.expect(ini.get("proxyserver") == "127.0.0.1" and ini.get("proxyport") == str(port),
             f"kavro.ini keeps the proxy {ini.get('proxyserver')}:{ini.get('proxyport')}")


def open_proxy_type_list(s):
    """Starts the proxy and the client, unfolds the advanced settings and
    opens the 类型 list by mouse, the pointer then parked off it; returns
    the proxy's port, the login window and the list window."""
    port = s.start_proxy()
    s.start_client()
    login = login_window(s)
    unfold_advanced(s, login)
    lst = open_list(s, login, LOGIN["proxy_mode"])
    s.park_pointer()
    return port, login, lst
