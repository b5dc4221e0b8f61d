"""退出系统 in the course window asks "确定退出吗？" where the teacher sees
it: 否 by mouse keeps the program, N by keyboard too, Y ends it with 0."""

from client_windows import COURSE, expect_question_seen, log_in, login_window, \
    question_button, wait_settled_window


def ask(s, course, name):
    s.park_pointer()
    before = s.settled_screenshot(name + "-before")
    course.click_client(*COURSE["exit"])
    question = s.wait_window("^确认", 10)
    expect_question_seen(s, question, course, before)
    return question


def run(s):
    s.start_client()
    course = log_in(s, login_window(s))
    wait_settled_window(s, course)
    question = ask(s, course, "no-by-mouse")
    question.click(*question_button(question, 1))
    question.wait_gone(5)
    s.expect(s.client.alive(), "否 ended the program")

    question = ask(s, course, "no-by-key")
    s.key("n")
    question.wait_gone(5)
    s.expect(s.client.alive(), "N ended the program")

    ask(s, course, "yes-by-key")
    s.key("y")
    code = s.wait_client_exit(30)
    s.expect(code == 0, f"the program ended with {code}")
