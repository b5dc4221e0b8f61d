"""退出系统 in the course window asks "确定退出吗？" where the teacher sees
it: 否 by mouse keeps the program, N by keyboard too, Y ends it with 0."""

from client_windows import COURSE, answer_exit_question, log_in, login_window, \
    wait_settled_window


def run(s):
    s.start_client()
    course = log_in(s, login_window(s))
    wait_settled_window(s, course)
    answer_exit_question(s, course, COURSE["exit"])
