"""What a teacher page asks of the main pane, by mouse and keyboard: a
report downloaded from a link, its progress in the status bar and the file
in the download folder; the page's alert in the skinned message window,
answered by mouse; F5 reloads the pane, Alt+Left goes back, Ctrl+F opens
the find bar."""

import os
import time

from client_windows import FUNCTION_LINKS, click_screen, console_client_top, open_console
from kavro_desktop import wait_until

# Places on the demo start page, from the main pane's top left corner.
REPORT_LINK = (60, 413)
NOTICE_BUTTON = (122, 413)


def run(s):
    console, _, (px, py) = open_console(s)

    # The report: asked about by nobody (the teacher clicked it), saved in
    # the download folder, the notice at its end offers the folder.
    seen = len(s.requests())
    click_screen(s, px + REPORT_LINK[0], py + REPORT_LINK[1])
    s.wait_request("hostile/name", after=seen)
    notice = s.wait_window("^信息", 15)
    s.settled_screenshot("download-notice", 10)
    folder = os.path.join(s.home, "Downloads")
    path = os.path.join(folder, "成绩.xls")
    wait_until(lambda: os.path.exists(path), 10, f"the report in {folder}")
    s.expect(not [f for f in os.listdir(folder) if f.startswith(".")],
             f"a partial file is left in {folder}: {os.listdir(folder)}")
    s.key("Escape")  # the folder is not opened
    notice.wait_gone(5)

    # The page's alert, answered by mouse on 确定.
    click_screen(s, px + NOTICE_BUTTON[0], py + NOTICE_BUTTON[1])
    alert = s.wait_window("^信息", 10)
    s.assert_topmost(alert)
    s.settled_screenshot("alert", 10)
    g = alert.geometry()
    alert.click(g.w // 2, g.h - 22)
    alert.wait_gone(5)
    wait_until(lambda: console.title().startswith("已提醒"), 10, "the page to go on after the alert")

    # F5 reloads the pane.
    click_screen(s, px + 400, py + 60)
    seen = len(s.requests())
    s.key("F5")
    s.wait_request("teacher_default.jsp", after=seen)

    # A page of the function list, then Alt+Left back to the start page.
    x0 = console.geometry().x + console.client_origin()[0]
    click_screen(s, x0 + FUNCTION_LINKS["市场环境设置"][0],
                 console_client_top(console) + FUNCTION_LINKS["市场环境设置"][1])
    wait_until(lambda: console.title().startswith("市场环境设置"), 10, "the market page")
    click_screen(s, px + 400, py + 60)
    s.key("alt+Left")
    wait_until(lambda: console.title().startswith("教师首页"), 10,
               "Alt+Left to go back to the start page")

    # Ctrl+F: the find bar at the pane's bottom, Escape closes it.
    click_screen(s, px + 400, py + 60)
    s.key("ctrl+f")
    time.sleep(0.5)
    s.xdotool("type", "--delay", "50", "班级")
    time.sleep(1)
    s.settled_screenshot("find-bar", 10)
    s.key("Escape")
