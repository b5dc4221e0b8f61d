"""The console's window: it opens maximised, and the window manager knows
it (_NET_WM_STATE_MAXIMIZED_*) and gives it its work area; minimized by its
own button, restored by the window manager, minimized again; both panes
rolled and unrolled; both splitters dragged; its own button restores it
(the window manager's state goes with it), a border drag sizes it, the
button maximises it again."""

from client_windows import CONSOLE_CAPTION, bottom_pane_roll_button, click_screen, console_splitters, \
    enter_class, function_area_roll_button, log_in, login_window
from kavro_desktop import Rect, wait_until

MAXIMIZED = {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"}


def minimized(console):
    return not console.visible() or "_NET_WM_STATE_HIDDEN" in console.net_wm_state()


def expect_maximized(s, console, when):
    """The window manager holds the console maximised on its work area (a
    window manager keeps a window it knows maximised at the geometry it
    chose for it)."""
    area = s.work_area()
    wait_until(lambda: MAXIMIZED <= console.net_wm_state() and console.geometry() == area, 10,
               f"the console maximised on the work area {area} {when}; it is "
               f"{console.geometry()} with {sorted(console.net_wm_state())}")


def caption_button(console, name):
    return console.geometry().w + CONSOLE_CAPTION[name][0], CONSOLE_CAPTION[name][1]


def maximize_restore_size(s, console):
    area = s.work_area()
    console.click(*caption_button(console, "maximize"))
    normal = wait_until(lambda: (lambda g, st: g if not st & MAXIMIZED and g.w < area.w - 50 and
                                 g.h < area.h - 50 else None)(console.geometry(),
                                                              console.net_wm_state()), 10,
                        "the console to restore to a smaller window the window manager does "
                        "not hold maximised")
    s.screenshot("restored")
    # Its bottom right corner dragged 120 left and 80 up.
    corner = (normal.x + normal.w - 2, normal.y + normal.h - 2)
    s.drag(*corner, corner[0] - 120, corner[1] - 80)
    want = Rect(normal.x, normal.y, normal.w - 120, normal.h - 80)
    console.wait_geometry(lambda g: g == want, 10,
                          f"the console to follow its border from {normal} to {want}")
    console.click(*caption_button(console, "maximize"))
    expect_maximized(s, console, "by its own button")


def run(s):
    s.start_client()
    console = enter_class(s, log_in(s, login_window(s)))
    expect_maximized(s, console, "at its first show")
    shot = s.settled_screenshot("console", 30)
    v, h = console_splitters(shot, console)
    s.expect(v is not None and h is not None, f"the console's panes are not laid out: {v}, {h}")

    # Minimize, restore through the window manager, minimize again.
    minimize = caption_button(console, "minimize")
    for round_ in ("first", "second"):
        console.click(*minimize)
        wait_until(lambda: minimized(console), 5, f"the console to minimize ({round_} time)")
        s.xdotool("windowactivate", str(console.id), check=False)
        wait_until(lambda: not minimized(console), 5, f"the console to come back ({round_} time)")
        # Back maximised as it went (mutter shows it unmaximised for a moment
        # first: the program asks for the maximised state again).
        expect_maximized(s, console, f"back from minimized ({round_} time)")
        s.assert_topmost(console)
    s.park_pointer()

    def splitters(name):
        return console_splitters(s.settled_screenshot(name, 15), console)

    # The function area rolls to a strip and back.
    click_screen(s, *function_area_roll_button(console, v, rolled=False))
    rolled_v, _ = wait_until(lambda: (lambda p: p if p[0] is not None and p[0] < v - 100 else None)(
        splitters("function-area-rolled")), 10, "the function area to roll up")
    click_screen(s, *function_area_roll_button(console, rolled_v, rolled=True))
    wait_until(lambda: splitters("function-area-unrolled")[0] == v, 10,
               "the function area to unroll to its width")

    # The bottom pane rolls down to its caption bar and back.
    click_screen(s, *bottom_pane_roll_button(console, h))
    _, rolled_h = wait_until(lambda: (lambda p: p if p[1] is not None and p[1] > h + 100 else None)(
        splitters("bottom-pane-rolled")), 10, "the bottom pane to roll down")
    click_screen(s, *bottom_pane_roll_button(console, rolled_h))
    wait_until(lambda: splitters("bottom-pane-unrolled")[1] == h, 10,
               "the bottom pane to unroll to its height")

    # Both splitters follow a drag.
    mid_y = console.geometry().y + console.geometry().h // 2
    s.drag(v, mid_y, v + 120, mid_y)
    wait_until(lambda: abs((splitters("function-area-wider")[0] or 0) - (v + 120)) <= 2, 10,
               "the function area's splitter to follow the drag")
    x = console.geometry().x + console.geometry().w * 3 // 4
    s.drag(x, h, x, h - 150)
    wait_until(lambda: abs((splitters("bottom-pane-taller")[1] or 0) - (h - 150)) <= 2, 10,
               "the bottom pane's splitter to follow the drag")
    s.expect(s.client.alive(), "the client ended")

    maximize_restore_size(s, console)
    s.expect(s.client.alive(), "the client ended")
