"""HTTP代理 chosen by keyboard with the 类型 list closed: the list opened
and closed again with Escape (nothing chosen, the window stays), then Down
on the focused selector chooses the next item; the login goes out through
the proxy."""

from proxied_login import log_in_through_proxy, open_proxy_type_list


def run(s):
    port, login, lst = open_proxy_type_list(s)
    s.key("Escape")
    lst.wait_gone(5)
    s.expect(s.client.alive() and login.visible(), "Escape in the open list closed the window")
    s.key("Down")
    log_in_through_proxy(s, login, port)
