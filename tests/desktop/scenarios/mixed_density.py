"""A window dragged between monitors of different density: one screen split
into two RandR monitors, the left one at ratio 1 and the right one at 2
(QT_SCREEN_SCALE_FACTORS by their names). The login window in 黑晶, whose
frame has rounded corners (a window shape), dragged by its caption onto the
right monitor: on the way the caption stays under the pointer (no jump where
the monitors meet, though the toolkit's screen coordinates do), and there
the window takes twice the device pixels, its shape doubled with it and its
caption drawn at the new resolution, not the ratio-1 picture enlarged;
dragged back it is the window it was, pixel for pixel."""

import time

from client_windows import login_window
from kavro_desktop import Failure, Rect, wait_until

HALF_W, SCREEN_H = 1280, 1600
LEFT, RIGHT = Rect(0, 0, HALF_W, SCREEN_H), Rect(HALF_W, 0, HALF_W, SCREEN_H)
DESKTOP = {"screen": (2 * HALF_W, SCREEN_H), "monitors": [("LEFT", LEFT), ("RIGHT", RIGHT)]}
BLACK_CRYSTAL = 4
DROP = (RIGHT.x + RIGHT.w * 3 // 4, 400)  # where the drag takes the pointer
# The caption is taken this far below the window's top, this far left of
# its right end: right of the middle, so that the window crosses to the
# other monitor well after the pointer.
GRAB_DY, GRAB_FROM_RIGHT = 10, 60


def caption_text(g, ratio):
    """Where the caption's text is, in device pixels of the screen."""
    return Rect(g.x + 4 * ratio, g.y + 2 * ratio, 80 * ratio, 20 * ratio)


def drag(s, window, logical_w, x0, y0, x1, y1, steps=16):
    """Drags by the caption from x0,y0 to x1,y1; at every step the grabbed
    row of the caption is at the pointer's height (at the ratio the window
    has then: its width tells) and the window under the pointer, or held
    at the edge between the monitors until the pointer has gone far enough
    to take it across at the other ratio."""
    s.move_pointer(x0, y0)
    time.sleep(0.15)
    s.xdotool("mousedown", "1")
    try:
        for i in range(1, steps + 1):
            x, y = x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps
            s.move_pointer(x, y)

            def under_pointer():
                g = window.geometry()
                ratio = g.w // logical_w
                # Held by the program (its middle) or by a window manager
                # that resists a drag over a monitor's edge (its side).
                held = any(abs(edge - RIGHT.x) <= 1 for edge in (g.x, g.x + g.w // 2, g.x + g.w))
                return g if ratio in (1, 2) and (g.x <= x < g.x + g.w or held) and \
                    abs(y - g.y - GRAB_DY * ratio) <= 1 else None
            try:
                wait_until(under_pointer, 3, "")
            except Failure:
                raise Failure(f"the window left the pointer at {x},{y} of the drag: it is at "
                              f"{window.geometry()}") from None
    finally:
        s.xdotool("mouseup", "1")


def inside(outer, r):
    return outer.x <= r.x and outer.y <= r.y and r.x + r.w <= outer.x + outer.w and \
        r.y + r.h <= outer.y + outer.h


def run(s):
    s.start_client(env={"QT_SCREEN_SCALE_FACTORS": "LEFT=1;RIGHT=2"}, skin=BLACK_CRYSTAL)
    login = login_window(s, BLACK_CRYSTAL)
    g1 = login.geometry()
    s.expect(inside(LEFT, g1), f"the login window {g1} is not on the primary monitor {LEFT}")
    shape1 = login.shape()
    s.expect(shape1 and max(r.x + r.w for r in shape1) == g1.w and
             max(r.y + r.h for r in shape1) == g1.h and len(shape1) > 1,
             f"the window's shape {shape1[:4]}... does not outline its {g1.w}x{g1.h} frame")
    s.park_pointer()
    before = s.settled_screenshot("ratio-1")

    grab = (g1.x + g1.w - GRAB_FROM_RIGHT, g1.y + GRAB_DY)
    drag(s, login, g1.w, *grab, *DROP)
    g2 = login.wait_geometry(lambda g: (g.w, g.h) == (2 * g1.w, 2 * g1.h), 10,
                             f"the window to take twice {g1.w}x{g1.h} device pixels on the "
                             f"monitor of ratio 2 (it is {login.geometry()})")
    g2 = login.geometry()
    s.expect(inside(RIGHT, g2), f"the window {g2} is not on the right monitor {RIGHT}")
    # The caption's point taken at ratio 1 is under the pointer at 2.
    offset = (DROP[0] - g2.x, DROP[1] - g2.y)
    want_offset = (2 * (g1.w - GRAB_FROM_RIGHT), 2 * GRAB_DY)
    s.expect(offset == want_offset, f"the drag let go of its point: the pointer is at {offset} "
                                    f"of the window, not {want_offset}")
    want = [Rect(2 * r.x, 2 * r.y, 2 * r.w, 2 * r.h) for r in shape1]
    wait_until(lambda: login.shape() == want, 5,
               f"the window's shape doubled with it: {want[:3]}..., it is {login.shape()[:3]}...")
    s.park_pointer()
    shot = s.settled_screenshot("ratio-2")
    # A ratio-1 picture enlarged is made of 2x2 squares of one colour on the
    # window's grid; a caption drawn at ratio 2 has anti-aliased edges
    # across them.
    mixed = shot.mixed_blocks(caption_text(g2, 2), 2, (g2.x, g2.y))
    s.expect(mixed >= 30, f"the caption is the ratio-1 picture enlarged: {mixed} mixed squares")
    s.expect(s.client.alive(), "the client ended on the monitor of ratio 2")

    # Back by the same point of the caption to where the drag began.
    drag(s, login, g1.w, *DROP, *grab)
    login.wait_geometry(lambda g: g == g1, 10,
                        f"the window back at {g1} (it is {login.geometry()})")
    s.expect(login.shape() == shape1, f"the shape is not the first one: {login.shape()[:3]}...")
    s.park_pointer()
    after = s.settled_screenshot("ratio-1-again")
    changed = after.changed_fraction(before, g1, step=1, tolerance=8)
    s.expect(changed < 0.01, f"back at ratio 1 the window is not drawn as before: "
                             f"{changed:.1%} of its pixels differ")
