"""A screen reader's view of the client, read through the accessibility bus:
every control a teacher uses in the login window, a warning, the course
window and the console has its role and name; the password never appears;
Tab walks the login window's boxes in order and a reader hears each one.
The time to read the whole login window's tree is printed as a measure: the
stage runs scenarios side by side, so a time is not a pass or a fail here."""

import time

from accessibility_bus import AccessibilityBus
from client_windows import PASSWORD, START_PAGE, click_screen, enter_class, login_window, \
    main_pane_origin, type_classroom
from kavro_desktop import wait_until

# (role, name) of what a teacher uses in the folded login window.
LOGIN_CONTROLS = [
    ("dialog", "进入教室"),  # shown modally
    ("page tab", "进入虚拟教室"),
    ("combo box", "服务器"),
    ("text", "教室号码"),
    ("password text", "进入口令"),
    ("push button", "高级设置"),
    ("push button", "进入教室"),
    ("push button", "退出系统"),
]
# And what the advanced settings add.
ADVANCED_CONTROLS = [
    ("panel", "其他选项"),
    ("panel", "代理设置"),
    ("combo box", "界面\n风格"),
    ("text", "连接端口："),
    ("combo box", "类型："),
    ("push button", "测试"),
    ("text", "地址："),
    ("text", "端口："),
    ("text", "用户："),
    ("password text", "密码："),
]


def expect_controls(s, bus, window, expected, where):
    seen = {(n.getRoleName(), n.name) for n, _ in bus.walk(window)}
    missing = [c for c in expected if c not in seen]
    s.expect(not missing, f"{where}: missing {missing}; the tree has {sorted(seen)}")


def run(s):
    bus = AccessibilityBus(s)
    s.start_client()
    login = login_window(s)
    app = bus.application("kavro-teacher")
    tree = bus.window(app, "进入教室")
    expect_controls(s, bus, tree, LOGIN_CONTROLS, "the login window")

    # Reading the whole tree (role, name, state of every node), best of five.
    best = None
    for _ in range(5):
        start = time.monotonic()
        nodes = [bus.describe(n) for n, _ in bus.walk(tree)]
        took = time.monotonic() - start
        best = took if best is None else min(best, took)
    print(f"login window: {len(nodes)} nodes read in {best * 1000:.0f} ms")

    # The advanced settings, unfolded by the menu button's press action.
    bus.press(bus.find(tree, "push button", "高级设置"))
    wait_until(lambda: bus.find(tree, "panel", "代理设置") is not None and
               "showing" in bus.describe(bus.find(tree, "panel", "代理设置"))[2], 10,
               "the advanced settings to unfold")
    expect_controls(s, bus, tree, ADVANCED_CONTROLS, "the advanced settings")
    bus.press(bus.find(tree, "push button", "高级设置"))

    # From the control before the server box, Tab: a reader hears each box
    # by its label and then the button that logs in, in that order (the
    # button row's other buttons may come between, in their row's order).
    bus.listen_focus()
    login.click_client(200, 45)  # the server box
    s.key("shift+Tab")  # off it, to come back by Tab
    bus.pump(0.5)
    bus.events.clear()
    expected = ["服务器", "教室号码", "进入口令", "进入教室"]
    tabs = 0
    while tabs < 8 and not (bus.events and bus.events[-1][1] == expected[-1]):
        s.key("Tab")
        tabs += 1
        bus.pump(0.4)
    print(f"focus heard on Tab: {bus.events}")
    names = [name for _, name in bus.events]
    heard = [n for n in names if n in expected]
    heard = [n for i, n in enumerate(heard) if i == 0 or heard[i - 1] != n]
    s.expect(heard == expected, f"Tab from 服务器 was heard as {names}, not {expected} in order")
    for _ in range(tabs - 1):
        s.key("shift+Tab")
    bus.pump(0.4)
    s.expect(bus.events and bus.events[-1][1] == "服务器",
             f"Shift+Tab back to the server box was heard as {bus.events[-3:]}")

    # A warning: 进入教室 with no classroom, pressed by its action.
    bus.press(bus.find(tree, "push button", "进入教室"))
    alert = bus.window(app, "警告", 10)
    s.expect(alert.getRoleName() == "alert", f"the warning reads as {bus.describe(alert)}")
    s.expect(alert.description != "", "the warning has no text for a reader")
    ok = [n for n, _ in bus.walk(alert) if n.getRoleName() == "push button"]
    s.expect(ok, "the warning has no button a reader can press")
    bus.press(ok[0])
    wait_until(lambda: bus.gone(alert), 10, "the warning to close")

    # The secret never reaches the bus.
    type_classroom(s, login)
    wait_until(lambda: bus.find(tree, "text", "教室号码") is not None, 5, "the classroom box")
    texts = []
    for n, _ in bus.walk(tree):
        texts += [n.name or "", n.description or ""]
        try:
            t = n.queryText()
            texts.append(t.getText(0, t.characterCount))
        except NotImplementedError:
            pass
    s.expect(not any(PASSWORD in t for t in texts), "the password is readable on the bus")

    # The course window after logging in.
    bus.press(bus.find(tree, "push button", "进入教室"))
    s.wait_request("LoginAction.do?p0=1")
    course = bus.window(app, "课程列表", 30)
    expect_controls(s, bus, course, [("push button", "登录班级"), ("push button", "退出系统")],
                    "the course window")

    # The console: its panes named, their pages readable.
    course_window = s.wait_window("^课程列表", 10, skin=login.skin)
    console_window = enter_class(s, course_window)
    for page in ("left.jsp", "teacher_default.jsp", "teacher_config_companyonline.jsp"):
        s.wait_request(page, timeout=30)
    console = bus.wait_node(app, lambda n: n.getRoleName() == "frame" and n.childCount > 0 and
                            bus.find(n, "panel", "功能区") is not None, 30, "the console on the bus")
    # The function area's pane, the main pane named by the console's
    # caption and the bottom pane by its own caption.
    expect_controls(s, bus, console, [("panel", "功能区"), ("panel", console.name),
                                      ("panel", "在线公司设置")], "the console")
    # With a reader on the bus the pages are there too: the start page's
    # text reaches it.
    bus.wait_node(console, lambda n: n.getRoleName() in ("document web", "document frame"),
                  30, "the pages' documents on the bus")

    # The folder dialog, asked for by the start page's 浏览….
    shot = s.settled_screenshot("console", 30)
    px, py = main_pane_origin(shot, console_window)
    click_screen(s, px + START_PAGE["browse"][0], py + START_PAGE["browse"][1])
    s.wait_window("^Select folder", 10)
    dialog = bus.wait_node(app, lambda n: n.getRoleName() in ("dialog", "frame") and
                           n.name.startswith("Select folder"), 10, "the folder dialog on the bus")
    tree_node = bus.wait_node(dialog, lambda n: n.getRoleName() == "tree", 10, "the folder tree")
    items = [bus.describe(tree_node.getChildAtIndex(i)) for i in range(min(tree_node.childCount, 20))]
    print(f"folder tree: {items}")
    # Qt gives a tree's items the bus role of table cells.
    s.expect(any(r in ("tree item", "table cell") and n for r, n, _ in items),
             f"the folder tree has no items: {items}")
    s.expect(any("selected" in st for _, _, st in items), f"no folder is selected: {items}")
    buttons = {n.name for n, _ in bus.walk(dialog) if n.getRoleName() == "push button"}
    s.expect({"确定", "取消"} <= buttons, f"the folder dialog's buttons read as {sorted(buttons)}")
    bus.press(bus.find(dialog, "push button", "取消"))
    wait_until(lambda: bus.gone(dialog), 10, "the folder dialog to close")
