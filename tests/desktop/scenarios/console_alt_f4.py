"""Closing the console: its caption's close button asks "确定退出吗？";
Escape declines, and the close button asks again; N declines. Alt+F4 (the
window manager's close request under KWin) asks too, and a plain Y ends the program with 0, leaving no browser helper
process behind."""

from client_windows import CONSOLE_CAPTION, enter_class, expect_question_seen, log_in, \
    login_window
from kavro_desktop import wait_until


def ask(s, console, name, how):
    s.park_pointer()
    before = s.settled_screenshot(name + "-before", 30)
    if how == "close button":
        console.click(console.geometry().w + CONSOLE_CAPTION["close"][0], CONSOLE_CAPTION["close"][1])
    elif s.wm == "kwin":
        # KWin takes Alt+F4 through its global shortcut service, which does
        # not answer under Xvfb here: its close request stands for it.
        s.close_window(console)
    else:
        s.xdotool("windowactivate", "--sync", str(console.id), check=False)
        s.key("alt+F4")
    question = s.wait_window("^确认", 10)
    expect_question_seen(s, question, console, before)
    return question


def run(s):
    s.start_client()
    console = enter_class(s, log_in(s, login_window(s)))
    for name, answer in (("escape", "Escape"), ("no-by-key", "n")):
        question = ask(s, console, name, "close button")
        s.key(answer)
        question.wait_gone(5)
        s.expect(s.client.alive(), f"{answer} to the question ended the program")

    ask(s, console, "yes-by-key", "alt+F4")
    s.key("y")
    code = s.wait_client_exit(30)
    s.expect(code == 0, f"the program ended with {code}")
    # The browser's helper processes end with the program.
    wait_until(lambda: not s.client.group_members(), 10,
               "the client's browser helper processes to end")
