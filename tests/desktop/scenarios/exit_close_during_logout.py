"""Leaving the console while the server does not answer the logout: after
"确定退出吗？" is answered with Y, the logout waits for a server that has
stopped answering. Further close requests during that wait (Alt+F4 through
the window manager, the caption's close button) ask nothing and close
nothing: the console stays on the screen, still a window, until the logout
gives up (3 s); then the program ends with 0."""

import os
import signal
import time

from client_windows import CONSOLE_CAPTION, enter_class, log_in, login_window
from kavro_desktop import wait_until

LOGOUT_LIMIT = 3.0


def run(s):
    s.start_client()
    console = enter_class(s, log_in(s, login_window(s)))
    s.wait_settled(console.geometry(), 30, "the console's pages to load")

    # The classroom server stops answering (its process is stopped: the
    # system still takes connections for it): the logout waits on it.
    server = next(p for p in s.processes if p.name == "classroom-server")
    os.kill(server.pid, signal.SIGSTOP)
    try:
        s.xdotool("windowactivate", "--sync", str(console.id), check=False)
        s.key("alt+F4")
        question = s.wait_window("^确认", 10)
        s.key("y")
        question.wait_gone(5)
        said_yes = time.monotonic()

        # The logout now waits: ask again, both ways a teacher would.
        s.xdotool("windowactivate", "--sync", str(console.id), check=False)
        s.key("alt+F4")
        time.sleep(0.3)
        s.expect(s.client.alive(), "the program ended before the logout gave up")
        s.expect(console.visible(),
                 "Alt+F4 during the logout closed or destroyed the console's window")
        g = console.geometry()
        console.click(g.w + CONSOLE_CAPTION["close"][0], CONSOLE_CAPTION["close"][1])
        time.sleep(0.3)
        s.key("alt+F4")

        # While the logout still waits, the console is still there and
        # nothing asks again.
        while time.monotonic() - said_yes < LOGOUT_LIMIT - 0.5:
            s.expect(s.client.alive(), "the program ended before the logout gave up")
            s.expect(console.visible(),
                     "the console's window was closed or destroyed while the logout waited")
            s.expect(s.find_window("^确认") is None,
                     "a close request during the logout asked the question again")
            time.sleep(0.2)
        s.screenshot("during-logout")

        # The logout gives up and the program ends by itself.
        code = s.wait_client_exit(LOGOUT_LIMIT + 10)
        s.expect(code == 0, f"the program ended with {code}")
        wait_until(lambda: not s.client.group_members(), 10,
                   "the client's browser helper processes to end")
    finally:
        os.kill(server.pid, signal.SIGCONT)
