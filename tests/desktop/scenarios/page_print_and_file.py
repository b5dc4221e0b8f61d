"""What a page in the main pane asks for by a teacher's click, on a real
desktop: the print dialog names the page it prints, stands above the console
it belongs to and is wholly on the screen; the file chooser opens above the
console, and the file chosen there by keyboard reaches the page."""

import os
import re
import time

from client_windows import click_screen, console_client_top, open_console
from kavro_desktop import SCREEN_H, SCREEN_W, wait_until

# The function list's link to its second menu, and there the page of
# everything a page may ask (from the function area's top left corner).
SECOND_MENU = (60, 337)
ASKS_PAGE = (60, 152)
# The rows of that page, from the main pane's top left corner.
PRINT_ROW = (100, 140)
FILE_ROW = (100, 180)


def transient_for(s, window):
    out = s.xprop("-id", str(window.id), "WM_TRANSIENT_FOR")
    found = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(found.group(1), 16) if found else None


def expect_dialog_over(s, dialog, console, what):
    s.assert_topmost(dialog)
    s.expect(transient_for(s, dialog) == console.id,
             f"the {what} is not transient for the console")
    g = dialog.geometry()
    s.expect(g.x >= 0 and g.y >= 0 and g.x + g.w <= SCREEN_W and g.y + g.h <= SCREEN_H,
             f"the {what} is not wholly on the screen: {g}")


def run(s):
    console, _, (px, py) = open_console(s)
    x0 = console.geometry().x + console.client_origin()[0]
    top = console_client_top(console)
    click_screen(s, x0 + SECOND_MENU[0], top + SECOND_MENU[1])
    time.sleep(1)
    click_screen(s, x0 + ASKS_PAGE[0], top + ASKS_PAGE[1])
    wait_until(lambda: console.title().startswith("浏览器功能"), 15, "the page of asks")
    s.wait_settled(console.geometry(), 15, "the page to be drawn")

    # Print: the dialog says what it prints, whatever the function list shows.
    click_screen(s, px + PRINT_ROW[0], py + PRINT_ROW[1])
    dialog = s.wait_window("^打印“浏览器功能”", 15)
    expect_dialog_over(s, dialog, console, "print dialog")
    s.settled_screenshot("print-dialog", 10)
    s.key("Escape")
    dialog.wait_gone(5)

    # The file chooser: a file typed by name reaches the page.
    chosen = os.path.join(s.home, "report1.txt")
    with open(chosen, "w") as f:
        f.write("第1组 成绩\n")
    click_screen(s, px + FILE_ROW[0], py + FILE_ROW[1])
    chooser = s.wait_window("^选择文件", 15)
    expect_dialog_over(s, chooser, console, "file chooser")
    s.settled_screenshot("file-chooser", 10)
    s.xdotool("type", "--delay", "40", chosen)
    time.sleep(0.3)
    s.key("Return")
    chooser.wait_gone(5)
    wait_until(lambda: console.title().startswith("已选 1 report1.txt"), 10,
               "the page to receive the chosen file")
    s.settled_screenshot("file-chosen", 10)
