"""The login window keeps the keys through other windows: it opens in the
middle of the screen as the active window; another program's window that
takes the focus while the teacher types, closed by the window manager,
leaves the login window active with the keys going on into the box the
teacher typed in, without a click; after the exit question answered with N,
a click into the password box and the keys reach it. The login carries every
key typed into the login window and none typed elsewhere."""

from client_windows import LOGIN, login_window, type_into
from kavro_desktop import SCREEN_H, SCREEN_W, Rect, wait_until


def run(s):
    s.start_client()
    login = login_window(s)
    g, screen = login.geometry(), Rect(0, 0, SCREEN_W, SCREEN_H)
    (cx, cy), (sx, sy) = g.center(), screen.center()
    s.expect(abs(cx - sx) <= 1 and abs(cy - sy) <= 1,
             f"the login window {g} is not in the middle of the screen")
    s.assert_topmost(login)

    type_into(s, login, LOGIN["classroom"], "10")
    other = s.start_other_program("another program")
    s.xdotool("windowactivate", "--sync", str(other.id), check=False)
    # It takes the keys; the login window stays above it (it stays on top).
    wait_until(lambda: s.active_window() == other.id, 5, "the other program's window to be active")
    s.type_text("zz")
    s.close_window(other)
    other.wait_gone(5)
    s.assert_topmost(login, timeout=10)
    s.type_text("1")

    login.click_client(*LOGIN["exit"])
    question = s.wait_window("^确认", 10)
    s.assert_topmost(question)
    s.key("n")
    question.wait_gone(5)
    s.assert_topmost(login)
    type_into(s, login, LOGIN["password"], "abc")
    s.key("Return")
    target = s.wait_request("LoginAction.do?p0=1", timeout=15)
    s.expect(target.endswith("p0=1&p1=101&p2=abc"), f"the login sent {target}")
    s.wait_window("^课程列表", 30)
