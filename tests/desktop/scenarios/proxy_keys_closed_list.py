"""HTTP代理 chosen by keyboard with the 类型 list closed: the list opened
and closed again with Escape (nothing chosen), then Down on the focused
selector chooses the next item; the login goes out through the proxy."""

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
    s.key("Escape")
    lst.wait_gone(5)
    s.expect(s.client.alive() and login.visible(), "Escape in the open list closed the window")
    s.key("Down")
    type_into(s, login, LOGIN["proxy_server"], "127.0.0.1")
    type_into(s, login, LOGIN["proxy_port"], str(port))
    type_classroom(s, login)
    login.click_client(*LOGIN["enter"])
    expect_proxied_login(s, port)
