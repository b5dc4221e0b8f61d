"""The window manager restarted while the login window (a modal window) is
open: the window stays on the screen, on top and usable. Then the window
manager ends for good: the window stays on the screen, and with no window
manager at all, clicks into its boxes give it the keys; the login by mouse
goes out."""

from client_windows import LOGIN, log_in, login_window


def run(s):
    s.start_client()
    login = login_window(s)
    s.restart_wm()
    s.expect(login.visible(), "the login window is gone after the window manager restarted")
    login.click_client(*LOGIN["classroom"])  # a click gives it the focus back
    s.assert_topmost(login, timeout=10)

    s.stop_wm()
    s.expect(login.visible(), "the login window is gone after the window manager ended")
    log_in(s, login)
