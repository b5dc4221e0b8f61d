"""The login window's caption dragged past the top of the screen and back
down in one drag: some window managers hold the window at the screen's top
(KWin, mutter), others let it follow above it (openbox, xfwm4); either way
the pointer stays on the caption, and back down the window is again where
the pointer took it: the drag stays anchored."""

import time

from client_windows import login_window

GRAB_DY = 10  # the pointer takes the caption this far below the window's top


def run(s):
    s.start_client()
    login = login_window(s)
    g = login.geometry()
    x = g.x + g.w // 2
    s.move_pointer(x, g.y + GRAB_DY)
    time.sleep(0.1)
    s.xdotool("mousedown", "1")
    try:
        for y in list(range(g.y + GRAB_DY, 0, -60)) + [0]:
            s.move_pointer(x, y)
            time.sleep(0.05)
        time.sleep(0.5)
        top = login.geometry()
        # Held at the top (0) or followed above it (-GRAB_DY): the pointer
        # at the screen's top row is on the caption either way.
        s.expect(top.y in (0, -GRAB_DY) and top.x == g.x,
                 f"the window went to {top} with the pointer at {x},0")
        s.screenshot("at-the-top")
        for y in range(0, 300, 60):
            s.move_pointer(x - 40, y)
            time.sleep(0.05)
        s.move_pointer(x - 40, 300)
        want = (g.x - 40, 300 - GRAB_DY)
        login.wait_geometry(lambda m: (m.x, m.y) == want, 5,
                            f"the window back under the pointer at {want} (it is "
                            f"{login.geometry()})")
    finally:
        s.xdotool("mouseup", "1")
    time.sleep(0.3)
    end = login.geometry()
    s.expect((end.x, end.y) == want, f"the release moved the window to {end}")
    s.assert_topmost(login)
