"""First start: 黑晶 chosen by mouse in the skin list re-skins the login
window; HTTP代理 chosen by mouse in the 类型 list, the proxy's address and
port typed, the login goes out through the proxy and the choices are kept in
kavro.ini."""

from client_windows import LOGIN, PROXY_MODES, choose_by_mouse, login_window, unfold_advanced
from kavro_desktop import Rect
from proxied_login import log_in_through_proxy

BLACK_CRYSTAL = 4


def caption_strip(window):
    """The middle half of the window's caption bar, 16 pixels high."""
    g = window.geometry()
    return Rect(g.x + g.w // 4, g.y + 4, g.w // 2, 16)


def run(s):
    port = s.start_proxy()
    s.start_client()
    login = login_window(s)
    unfold_advanced(s, login)
    s.park_pointer()
    light = s.settled_screenshot("light-blue").mean_luminance(caption_strip(login))

    choose_by_mouse(s, login, LOGIN["skin"], BLACK_CRYSTAL, 6)
    login.skin = BLACK_CRYSTAL
    s.park_pointer()
    dark = s.settled_screenshot("black-crystal").mean_luminance(caption_strip(login))
    # The light blue caption is bright, the black crystal one dark.
    s.expect(light > 150 and dark < 100,
             f"the caption did not turn dark: luminance {light:.0f} before, {dark:.0f} after")

    choose_by_mouse(s, login, LOGIN["proxy_mode"], PROXY_MODES.index("HTTP代理"), 3)
    log_in_through_proxy(s, login, port)
    skin = s.read_ini().get("skin")
    s.expect(skin == str(BLACK_CRYSTAL), f"kavro.ini keeps skin={skin}")
