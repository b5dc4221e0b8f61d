"""The console after a class is entered by mouse: maximised (the window
manager knows it) with its three pages; a link of the function list opens
in the main pane; the page's folder request is answered in the folder
dialog by mouse and the folder lands in the page's box."""

import time
import urllib.parse

from client_windows import FUNCTION_LINKS, START_PAGE, click_screen, console_client_top, \
    console_splitters, enter_class, log_in, login_window, main_pane_origin
from kavro_desktop import wait_until


def run(s):
    s.start_client()
    console = enter_class(s, log_in(s, login_window(s)))
    for page in ("left.jsp", "teacher_default.jsp", "teacher_config_companyonline.jsp"):
        s.wait_request(page, timeout=30)
    shot = s.settled_screenshot("console", 30)
    g, area = console.geometry(), s.work_area()
    s.expect(g.w >= area.w - 2 and g.h >= area.h - 2,
             f"the console does not fill the work area {area}: {g}")
    v, h = console_splitters(shot, console)
    s.expect(v is not None and h is not None, f"the console's panes are not laid out: {v}, {h}")
    state = console.net_wm_state()
    s.expect({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= state,
             f"the window manager does not know the console is maximised: {sorted(state)}")

    # A link of the function list opens in the main pane.
    x0, y0 = console.geometry().x + console.client_origin()[0], console_client_top(console)
    for title, page in (("市场环境设置", "teacher_market.jsp"), ("教师首页", "teacher_default.jsp")):
        seen = len(s.requests())
        click_screen(s, x0 + FUNCTION_LINKS[title][0], y0 + FUNCTION_LINKS[title][1])
        s.wait_request(page, after=seen)
        wait_until(lambda: console.title().startswith(title), 10,
                   f"the console's caption to show {title}, opened from the function list")

    # The folder request, answered by mouse.
    shot = s.settled_screenshot("start-page-again", 30)
    px, py = main_pane_origin(shot, console)
    click_screen(s, px + START_PAGE["browse"][0], py + START_PAGE["browse"][1])
    dialog = s.wait_window("^Select folder", 10)
    s.assert_topmost(dialog)
    s.settled_screenshot("folder-dialog", 10)
    dialog.click(78, 86)                    # the home folder in the tree
    time.sleep(0.3)
    dialog.click(59, dialog.geometry().h - 27)  # 确定
    dialog.wait_gone(5)
    seen = len(s.requests())
    click_screen(s, px + START_PAGE["folder_box"][0], py + START_PAGE["folder_box"][1])
    s.key("Return")
    target = s.wait_request("exportpath=", after=seen)
    folder = urllib.parse.parse_qs(urllib.parse.urlsplit(target).query).get("exportpath", [""])[0]
    s.expect(folder.rstrip("/") == s.home, f"the page's folder box holds {folder!r}, not {s.home!r}")
