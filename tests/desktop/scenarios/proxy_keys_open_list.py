"""HTTP代理 chosen by keyboard in the open 类型 list: Down moves the
highlight, Enter accepts it; the proxy boxes take the address and port and
the login goes out through the proxy, with proxymode=1 kept."""

from client_windows import LOGIN, login_window, open_list, type_classroom, type_into, \
    unfold_advanced
from proxied_login import expect_proxied_login


def run(s):
    port = s.start_proxy()
    s.start_client()
    login = login_window(s)
    unfold_advanced(s, login)
    lst = open_list(s, login, LOGIN["proxy_mode"])
    s.park_pointer()
    s.key("Down", "Return")
    lst.wait_gone(5)
    type_into(s, login, LOGIN["proxy_server"], "127.0.0.1")
    type_into(s, login, LOGIN["proxy_port"], str(port))
    type_classroom(s, login)
    login.click_client(*LOGIN["enter"])
    expect_proxied_login(s, port)
