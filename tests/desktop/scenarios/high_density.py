"""The client on a dense screen (2560x1600): the login window measured at
ratio 1, then at ratio 2 from QT_SCALE_FACTOR it covers twice as many device
pixels each way, in the middle of the screen as at 1, its caption drawn at
device resolution (not the ratio-1 picture enlarged); the pointer finds its
controls at their doubled places (高级设置 unfolds, 黑晶 is chosen in the
skin list and re-skins the window, the boxes take the classroom), Enter logs
in and the course window comes at ratio 2 too. An Xft.dpi of 192 alone gives
ratio 2 as well, and QT_SCALE_FACTOR=3 ratio 3, drawn at that resolution."""

import time

from client_windows import LOGIN, choose_by_mouse, enter_class, login_window, type_classroom, \
    unfold_advanced
from kavro_desktop import Rect, wait_until

SCREEN_W, SCREEN_H = 2560, 1600
DESKTOP = {"screen": (SCREEN_W, SCREEN_H)}
BLACK_CRYSTAL = 4
# The function list's link to its second menu, and there the page with the
# long title (from the function area's top left corner, which is the
# console's client area's).
SECOND_MENU = (60, 337)
LONG_TITLE_PAGE = (60, 226)
# The caption buttons at the right end of the console's caption.
CAPTION_BUTTONS_W = 80


def caption_text(g, ratio):
    """Where a caption's text is, in device pixels of the screen."""
    return Rect(g.x + 4 * ratio, g.y + 2 * ratio, 60 * ratio, 20 * ratio)


def caption_strip(g, ratio):
    """The middle half of the caption bar, below its top edge."""
    return Rect(g.x + g.w // 4, g.y + 4 * ratio, g.w // 2, 16 * ratio)


def expect_drawn_at(s, window, ratio, name, short_caption=True):
    """The window's caption text is drawn at ``ratio``: a picture drawn at 1
    and enlarged is made of ratio x ratio squares of one colour on the
    window's grid, a caption drawn at the screen's resolution has
    anti-aliased edges across many of them. Right of a short caption, the
    bar shows the skin's picture alone."""
    s.park_pointer()
    shot = s.settled_screenshot(name)
    g = window.geometry()
    mixed = shot.mixed_blocks(caption_text(g, ratio), ratio, (g.x, g.y))
    s.expect(mixed >= 30, f"{name}: the caption is a ratio-1 picture enlarged "
                          f"({mixed} squares of {ratio}x{ratio} mix colours)")
    if not short_caption:
        return shot
    # The skin's caption picture, right of the text, is scaled pixel by
    # pixel: whole squares, nothing blurred or shifted off the grid.
    bar = Rect(g.x + g.w // 2, g.y + 2 * ratio, g.w // 3, 16 * ratio)
    blurred = shot.mixed_blocks(bar, ratio, (g.x, g.y))
    s.expect(blurred == 0, f"{name}: the caption bar is not scaled in whole squares "
                           f"({blurred} squares of {ratio}x{ratio} mix colours)")
    return shot


def expect_scaled(s, window, logical, ratio, name):
    g = window.geometry()
    s.expect((g.w, g.h) == (ratio * logical.w, ratio * logical.h),
             f"{name}: the login window is {g.w}x{g.h} device pixels, not {ratio} times "
             f"{logical.w}x{logical.h}")
    (cx, cy) = g.center()
    s.expect(abs(cx - SCREEN_W // 2) <= ratio and abs(cy - SCREEN_H // 2) <= ratio and
             g.x >= 0 and g.y >= 0, f"{name}: the login window {g} is not in the middle of "
                                   f"the {SCREEN_W}x{SCREEN_H} screen")


def long_caption_on_console(s, console):
    """The console at ratio 2: a page whose title is 10 000 characters,
    opened from the function list's second menu, becomes its caption; the
    caption's text ends before the caption buttons, which stay as they were,
    and is drawn at ratio 2."""
    s.wait_request("left.jsp", timeout=30)
    s.wait_request("teacher_default.jsp", timeout=30)
    s.park_pointer()
    before = s.settled_screenshot("ratio-2-console", 30)
    console.click_client(*SECOND_MENU)
    time.sleep(1)
    console.click_client(*LONG_TITLE_PAGE)
    wait_until(lambda: console.title().startswith("很长的标题Title很长的标题"), 20,
               "the page of the long title to name the console")
    s.park_pointer()
    after = expect_drawn_at(s, console, 2, "ratio-2-long-caption", short_caption=False)
    g = console.geometry()
    buttons = Rect(g.x + g.w - CAPTION_BUTTONS_W * 2, g.y, CAPTION_BUTTONS_W * 2, 22 * 2)
    changed = after.changed_fraction(before, buttons, step=1, tolerance=8)
    s.expect(changed < 0.01, f"the long caption reaches the caption buttons: {changed:.1%} "
                             "of their pixels changed")
    s.expect(s.client.alive(), "the client ended on the long caption")


def run(s):
    s.start_client()
    logical = login_window(s).geometry()
    s.stop_client()

    # Ratio 2 from QT_SCALE_FACTOR, the whole way to the course window.
    s.start_client(env={"QT_SCALE_FACTOR": "2"})
    login = login_window(s, ratio=2)
    expect_scaled(s, login, logical, 2, "QT_SCALE_FACTOR=2")
    shot = expect_drawn_at(s, login, 2, "ratio-2")
    light = shot.mean_luminance(caption_strip(login.geometry(), 2))
    unfold_advanced(s, login)
    choose_by_mouse(s, login, LOGIN["skin"], BLACK_CRYSTAL, 6)
    login.skin = BLACK_CRYSTAL
    shot = expect_drawn_at(s, login, 2, "ratio-2-black-crystal")
    dark = shot.mean_luminance(caption_strip(login.geometry(), 2))
    s.expect(light > 150 and dark < 100,
             f"the caption did not turn dark: luminance {light:.0f} before, {dark:.0f} after")
    type_classroom(s, login)
    s.key("Return")
    s.wait_request("LoginAction.do?p0=1", timeout=10)
    course = s.wait_window("^课程列表", 30, skin=BLACK_CRYSTAL, ratio=2)
    s.assert_topmost(course)
    expect_drawn_at(s, course, 2, "ratio-2-course")
    long_caption_on_console(s, enter_class(s, course))
    s.stop_client()

    # Ratio 2 from the desktop's font resolution alone.
    s.set_xft_dpi(192)
    s.start_client()
    login = login_window(s, ratio=2)
    expect_scaled(s, login, logical, 2, "Xft.dpi 192")
    expect_drawn_at(s, login, 2, "xft-dpi-192")
    s.stop_client()
    s.set_xft_dpi(None)

    # Ratio 3.
    s.start_client(env={"QT_SCALE_FACTOR": "3"})
    login = login_window(s, ratio=3)
    expect_scaled(s, login, logical, 3, "QT_SCALE_FACTOR=3")
    expect_drawn_at(s, login, 3, "ratio-3")
    s.expect(s.client.alive(), "the client ended at ratio 3")
