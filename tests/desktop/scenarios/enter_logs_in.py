"""Enter in the password box logs in: the login request reaches the server
and the course window opens on top."""

from client_windows import login_window, type_classroom


def run(s):
    s.start_client()
    login = login_window(s)
    type_classroom(s, login)
    s.key("Return")
    s.wait_request("LoginAction.do?p0=1", timeout=10)
    course = s.wait_window("^课程列表", 30)
    s.assert_topmost(course)
