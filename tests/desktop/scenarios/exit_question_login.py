"""The login window dragged by its caption; 退出系统 there asks
"确定退出吗？" where the teacher sees it: 否 by mouse keeps the program, N
by keyboard too, Y ends it with 0."""

from client_windows import LOGIN, answer_exit_question, login_window


def run(s):
    s.start_client()
    login = login_window(s)
    g = login.geometry()
    s.drag(g.x + g.w // 2, g.y + 10, g.x + g.w // 2 - 200, g.y + 10 - 120)
    login.wait_geometry(lambda m: (m.x, m.y) == (g.x - 200, g.y - 120), 5,
                        f"the login window to follow its caption from {g.x},{g.y}")
    answer_exit_question(s, login, LOGIN["exit"])
