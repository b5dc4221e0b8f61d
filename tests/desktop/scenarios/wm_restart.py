"""The window manager restarted while the login window (a modal window) is
open: the window stays on the screen, on top and usable. Then the window
manager ends for good: the window stays on the screen, and with no window
manager at all, clicks into its boxes give it the keys; the login by mouse
goes out."""

from client_windows import LOGIN, log_in, login_window
from kavro_desktop import wait_until


def run(s):
    s.start_client()
    login = login_window(s)
    s.restart_wm()
    # A manager taking over puts every window into a frame of its own: a
    # compositing one (mutter) unmaps the window for a moment to do so.
    wait_until(login.visible, 5, "the login window back on screen after the window manager restarted")
    login.click_client(*LOGIN["classroom"])  # a click gives it the focus back
    s.assert_topmost(login, timeout=10)

    s.stop_wm()
    wait_until(login.visible, 5, "the login window back on screen after the window manager ended")
    log_in(s, login)
