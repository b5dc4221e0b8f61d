"""The client's windows as a teacher meets them: where their controls are
(the places the forms give them, from the client area's top left corner) and
the steps several scenarios share (log in, choose a class, open the list of
a selector and pick an item, answer a question)."""

import time

from kavro_desktop import Failure, Window, find_line, wait_until

# The demo classroom of the classroom server and its password.
CLASSROOM, PASSWORD = "101", "abc"

# The login window's controls. The boxes sit on the page control's sheet,
# below its tabs (sheet origin 3,27 of the client area); the option boxes in
# their group boxes, shown once the advanced settings are unfolded.
_SHEET = (3, 27)
LOGIN = {
    "classroom": (_SHEET[0] + 130 + 70, _SHEET[1] + 72 + 9),
    "password": (_SHEET[0] + 130 + 70, _SHEET[1] + 126 + 10),
    "advanced": (7 + 33, 207 + 12),        # 高级设置 (its text, not its arrow)
    "enter": (191 + 42, 208 + 12),         # 进入教室
    "exit": (287 + 42, 208 + 12),          # 退出系统
    "skin": (6 + 48 + 40, 256 + 28 + 12),  # 界面风格 selector
    "proxy_mode": (6 + 48 + 50, 325 + 28 + 10),  # 类型 selector
    "proxy_server": (6 + 48 + 60, 325 + 60 + 9),
    "proxy_port": (6 + 236 + 32, 325 + 60 + 9),
}
PROXY_MODES = ["不使用代理", "HTTP代理", "使用浏览器设置"]

# The course window: the course page, then its two buttons.
COURSE = {
    "first_class": (54, 185),       # the radio button of the page's first class
    "enter_class": (163 + 42, 360 + 12),  # 登录班级
    "exit": (271 + 42, 360 + 12),         # 退出系统
}


def login_window(s, skin=0, timeout=60, ratio=1):
    """The login window once it is on the screen (``ratio``: the client's
    device pixels per pixel of its forms)."""
    return s.wait_window("^进入教室", timeout, skin=skin, ratio=ratio)


def unfold_advanced(s, login):
    """A click on 高级设置; waits until the window grew."""
    before = login.geometry().h
    login.click_client(*LOGIN["advanced"])
    login.wait_geometry(lambda g: g.h > before + 100, 10, "the advanced settings to unfold")


def open_list(s, window, point):
    """A click on a selector at ``point`` of the client area; returns the
    list window that opened (a new unnamed window below or above it)."""
    before = set(s.visible_windows())
    window.click_client(*point)

    def new_list():
        fresh = [w for w in s.visible_windows() if w not in before]
        return fresh[-1] if fresh else None
    return Window(s, wait_until(new_list, 5, "the selector's list to open"))


def list_item_point(list_window, index, count):
    """The middle of item ``index`` of an open list of ``count`` items, in
    the list window (its items share its height)."""
    g = list_window.geometry()
    return g.w // 2 - 10, g.h * (2 * index + 1) // (2 * count)


def choose_by_mouse(s, window, point, index, count):
    """Opens the selector at ``point``, moves the pointer over item
    ``index`` and clicks it; the list must close."""
    lst = open_list(s, window, point)
    x, y = list_item_point(lst, index, count)
    s.xdotool("mousemove", "--window", str(lst.id), str(x), str(y))
    time.sleep(0.3)
    lst.click(x, y)
    wait_until(lambda: not lst.visible(), 5, "the list to close after a click on an item")


def type_into(s, window, point, text):
    """A click into the box at ``point``, then the text typed."""
    window.click_client(*point)
    time.sleep(0.2)
    s.type_text(text)


def type_classroom(s, login, classroom=CLASSROOM, password=PASSWORD):
    type_into(s, login, LOGIN["classroom"], classroom)
    type_into(s, login, LOGIN["password"], password)


def log_in(s, login):
    """Types the demo classroom, presses 进入教室 and waits for the course
    window; returns it."""
    type_classroom(s, login)
    login.click_client(*LOGIN["enter"])
    s.wait_request("LoginAction.do?p0=1")
    return s.wait_window("^课程列表", 30, skin=login.skin, ratio=login.ratio)


def enter_class(s, course):
    """Chooses the page's first class by mouse and presses 登录班级; returns
    the console once it covers the screen."""
    wait_settled_window(s, course)
    course.click_client(*COURSE["first_class"])
    time.sleep(0.3)
    course.click_client(*COURSE["enter_class"])
    s.wait_request("LoginAction.do?p0=2")
    return s.wait_big_window(1000, 40, skin=course.skin, ratio=course.ratio)


def wait_settled_window(s, window, timeout=20):
    """Waits until the window's pixels stop changing (its page loaded)."""
    s.wait_settled(window.geometry(), timeout, f"{window!r} to finish drawing")


def question_button(question, which):
    """The place of 是 (which=0) or 否 (which=1) in the two-button question,
    in the window: its buttons sit side by side in the bottom row, centred."""
    g = question.geometry()
    return (g.w * 31 // 100 if which == 0 else g.w * 69 // 100), g.h - 25


def expect_question_seen(s, question, owner, before):
    """The question is the topmost and the active window, and it is on the
    screen: most of its area changed from ``before`` (the screen before it
    opened), and so did most of its part over the owner, where a question
    opened below the owner would leave the owner's pixels."""
    s.assert_topmost(question)
    time.sleep(0.5)
    after = s.screenshot("question")
    area = question.geometry()
    changed = after.changed_fraction(before, area)
    s.expect(changed > 0.3, f"the question is not seen on the screen: only {changed:.0%} "
                            "of its area changed")
    part = area.intersect(owner.geometry())
    if part.w * part.h > 0:
        changed = after.changed_fraction(before, part)
        s.expect(changed > 0.3, f"the question is hidden by {owner!r}: only {changed:.0%} "
                                "of its part over that window changed")


def answer_exit_question(s, window, exit_button):
    """退出系统 at ``exit_button`` of the window, three times: the question
    must be seen each time; 否 by mouse and N by keyboard keep the program,
    Y ends it with 0."""
    def ask(name):
        s.park_pointer()
        before = s.settled_screenshot(name + "-before")
        window.click_client(*exit_button)
        question = s.wait_window("^确认", 10)
        expect_question_seen(s, question, window, before)
        return question

    question = ask("no-by-mouse")
    question.click(*question_button(question, 1))
    question.wait_gone(5)
    s.expect(s.client.alive(), "否 ended the program")
    s.assert_topmost(window)

    question = ask("no-by-key")
    s.key("n")
    question.wait_gone(5)
    s.expect(s.client.alive(), "N ended the program")

    ask("yes-by-key")
    s.key("y")
    code = s.wait_client_exit(30)
    s.expect(code == 0, f"the program ended with {code}")


# The console's caption buttons (skin 淡蓝), from the window's top right
# corner.
CONSOLE_CAPTION = {"close": (-18, 13), "maximize": (-39, 13), "minimize": (-61, 13)}


# The console's two splitters are one pixel thick and continue the edge of
# the pane they resize (skin 淡蓝): the function area's right edge, or its
# caption bar when it is rolled to a strip, and the bottom pane's caption bar.
# The upright one is the last pixel of that edge's run, the lying one the
# first.
SPLITTER_COLOURS = ((0x63, 0x82, 0xA0), (0x35, 0x7B, 0xC3))


def console_splitters(shot, console):
    """The screen x of the splitter right of the function area and the
    screen y of the one above the bottom pane, from a screenshot (None for
    one that is not there)."""
    g = console.geometry()
    mid = g.y + g.h // 2
    v = find_line(shot, "x", mid, (g.x, g.x + g.w // 2), SPLITTER_COLOURS, "last",
                  across=(-g.h // 4, g.h // 4))
    h = find_line(shot, "y", g.x + g.w * 3 // 4, (g.y + 60, g.y + g.h), SPLITTER_COLOURS, "first",
                  across=(-g.w // 8, g.w // 8))
    return v, h


def console_client_top(console):
    g = console.geometry()
    return g.y + console.client_origin()[1]


def main_pane_origin(shot, console):
    """The screen point of the main pane's top left corner: right of the
    function area's splitter, at the client area's top."""
    v, _ = console_splitters(shot, console)
    if v is None:
        raise Failure("the console shows no splitter right of the function area")
    return v + 1, console_client_top(console)


# Places on the demo start page, from the main pane's top left corner.
START_PAGE = {"browse": (430, 263), "folder_box": (300, 263)}
# Links of the function list, from the function area's top left corner.
FUNCTION_LINKS = {"教师首页": (60, 78), "市场环境设置": (60, 115)}

# The roll buttons of the console's two panes (skin 淡蓝): on the function
# area's caption left of its splitter, or at the top of the rolled strip; at
# the right end of the bottom pane's caption bar (the skins place them 3
# pixels in from their bar's end).
def function_area_roll_button(console, v_splitter, rolled):
    top = console_client_top(console)
    return (v_splitter - 11, top + 12) if rolled else (v_splitter - 13, top + 10)


def bottom_pane_roll_button(console, h_splitter):
    g = console.geometry()
    return g.x + g.w - 19, h_splitter + 10


def click_screen(s, x, y):
    s.move_pointer(x, y)
    time.sleep(0.15)
    s.xdotool("click", "1")


def open_console(s):
    """Starts the client, logs in, enters a class and waits for the console's
    start page: the console, the screenshot of it, and the screen point of
    its main pane's top left corner."""
    s.start_client()
    console = enter_class(s, log_in(s, login_window(s)))
    s.wait_request("teacher_default.jsp", timeout=30)
    shot = s.settled_screenshot("console", 30)
    return console, shot, main_pane_origin(shot, console)
