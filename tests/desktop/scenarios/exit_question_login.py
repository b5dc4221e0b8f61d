"""退出系统 in the login window asks "确定退出吗？" where the teacher sees
it: 否 by mouse keeps the program, N by keyboard too, Y ends it with 0."""

from client_windows import LOGIN, expect_question_seen, login_window, question_button


def ask(s, login, name):
    s.park_pointer()
    before = s.settled_screenshot(name + "-before")
    login.click_client(*LOGIN["exit"])
    question = s.wait_window("^确认", 10)
    expect_question_seen(s, question, login, before)
    return question


def run(s):
    s.start_client()
    login = login_window(s)
    question = ask(s, login, "no-by-mouse")
    question.click(*question_button(question, 1))
    question.wait_gone(5)
    s.expect(s.client.alive(), "否 ended the program")
    s.assert_topmost(login)

    question = ask(s, login, "no-by-key")
    s.key("n")
    question.wait_gone(5)
    s.expect(s.client.alive(), "N ended the program")

    ask(s, login, "yes-by-key")
    s.key("y")
    code = s.wait_client_exit(30)
    s.expect(code == 0, f"the program ended with {code}")
