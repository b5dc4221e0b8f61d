"""First start: 黑晶 chosen by mouse in the skin list re-skins the login
window; HTTP代理 chosen by mouse in the 类型 list, the proxy's address and
port typed, the login goes out through the proxy and the choices are kept in
kavro.ini."""

from client_windows import LOGIN, PROXY_MODES, choose_by_mouse, login_window, type_classroom, \
    type_into, unfold_advanced
from kavro_desktop import Rect

BLACK_CRYSTAL = 4


def run(s):
    port = s.start_proxy()
    s.start_client()
    login = login_window(s)
    unfold_advanced(s, login)
    s.park_pointer()
    g = login.geometry()
    caption = Rect(g.x + g.w // 4, g.y + 4, g.w // 2, 16)
    before = s.settled_screenshot("light-blue")
    light = before.mean_luminance(caption)

    choose_by_mouse(s, login, LOGIN["skin"], BLACK_CRYSTAL, 6)
    login.skin = BLACK_CRYSTAL
    s.park_pointer()
    after = s.settled_screenshot("black-crystal")
    g = login.geometry()
    caption = Rect(g.x + g.w // 4, g.y + 4, g.w // 2, 16)
    dark = after.mean_luminance(caption)
    # The light blue caption is bright, the black crystal one dark.
    s.expect(light > 150 and dark < 100,
             f"the caption did not turn dark: luminance {light:.0f} before, {dark:.0f} after")

    choose_by_mouse(s, login, LOGIN["proxy_mode"], PROXY_MODES.index("HTTP代理"), 3)
    type_into(s, login, LOGIN["proxy_server"], "127.0.0.1")
    type_into(s, login, LOGIN["proxy_port"], str(port))
    type_classroom(s, login)
    login.click_client(*LOGIN["enter"])

    s.wait_proxy_request("LoginAction.do?p0=1")
    s.wait_request("LoginAction.do?p0=1")
    s.wait_window("^课程列表", 30)
    ini = s.read_ini()
    s.expect(ini.get("skin") == str(BLACK_CRYSTAL), f"kavro.ini keeps skin={ini.get('skin')}")
    s.expect(ini.get("proxymode") == "1", f"kavro.ini keeps proxymode={ini.get('proxymode')}")
    s.expect(ini.get("proxyserver") == "127.0.0.1" and ini.get("proxyport") == str(port),
             f"kavro.ini keeps the proxy {ini.get('proxyserver')}:{ini.get('proxyport')}")
