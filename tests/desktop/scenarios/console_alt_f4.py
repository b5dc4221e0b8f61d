"""Alt+F4 on the console asks "确定退出吗？"; a plain Y ends the program
with 0 and leaves no browser helper process behind."""

from client_windows import enter_class, expect_question_seen, log_in, login_window


def run(s):
    s.start_client()
    console = enter_class(s, log_in(s, login_window(s)))
    s.settled_screenshot("console", 30)
    s.xdotool("windowactivate", "--sync", str(console.id), check=False)
    s.park_pointer()
    before = s.settled_screenshot("before-question")
    s.key("alt+F4")
    question = s.wait_window("^确认", 10)
    expect_question_seen(s, question, console, before)
    s.key("y")
    code = s.wait_client_exit(30)
    s.expect(code == 0, f"the program ended with {code}")
    left = s.client.group_members()
    s.expect(not left, f"processes of the client left running: {left}")
