"""A refused login shows the server's message above the login window: the
message is the topmost and active window and is seen on the screen; Enter
closes it and the login window takes the keys again."""

from client_windows import LOGIN, expect_question_seen, login_window, type_classroom


def run(s):
    s.start_client()
    login = login_window(s)
    type_classroom(s, login, password="wrong")
    s.park_pointer()
    before = s.settled_screenshot("typed")
    login.click_client(*LOGIN["enter"])
    s.wait_request("LoginAction.do?p0=1", timeout=10)
    message = s.wait_window("^(警告|错误|信息|提示)", 15)
    expect_question_seen(s, message, login, before)
    s.key("Return")
    message.wait_gone(5)
    s.expect(s.find_window("^课程列表") is None, "a refused login opened the course window")
    s.assert_topmost(login)
