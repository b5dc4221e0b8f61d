"""The window manager restarted while the login window is open: the window
stays on the screen, on top and usable; the login by mouse goes out."""

from client_windows import LOGIN, log_in, login_window


def run(s):
    s.start_client()
    login = login_window(s)
    s.restart_wm()
    s.expect(login.visible(), "the login window is gone after the window manager restarted")
    login.click_client(*LOGIN["classroom"])  # a click gives it the focus back
    s.assert_topmost(login, timeout=10)
    log_in(s, login)
