"""HTTP代理 chosen by keyboard in the open 类型 list: Down moves the
highlight, Enter accepts it; the login goes out through the proxy, with
proxymode=1 kept."""

from proxied_login import log_in_through_proxy, open_proxy_type_list


def run(s):
    port, login, lst = open_proxy_type_list(s)
    s.key("Down", "Return")
    lst.wait_gone(5)
    log_in_through_proxy(s, login, port)
