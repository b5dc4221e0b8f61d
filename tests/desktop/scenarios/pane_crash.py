"""A renderer of the console's panes killed: every pane it served shows the
skinned crash notice; a click on the main pane's notice and F5 load that
pane's page again while the other panes keep their notices."""

import os
import signal
import time

from client_windows import click_screen, open_console
from kavro_desktop import Rect, processes


def renderers(s):
    """The client's renderer processes: forked by its engine's zygote, they
    keep the zygote's command line; only this client's own are taken."""
    mine = {}
    for pid, fields in processes():
        if int(fields[3]) != s.client.pid:
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                mine[pid] = (int(fields[1]), f.read())
        except OSError:
            continue
    zygotes = {p for p, (_, cmd) in mine.items() if b"--type=zygote" in cmd}
    return [p for p, (parent, _) in mine.items() if parent in zygotes]


def run(s):
    console, shot, (px, py) = open_console(s)

    pids = renderers(s)
    s.expect(bool(pids), "no renderer of the client found")
    for pid in pids:
        os.kill(pid, signal.SIGKILL)
    time.sleep(2)
    crashed = s.settled_screenshot("crashed", 10)
    # The page's blue heading gives way to the notice on the skin's panel.
    heading = Rect(px + 10, py + 10, 600, 50)
    s.expect(crashed.changed_fraction(shot, heading) > 0.5,
             "the main pane still shows its page after its renderer was killed")

    click_screen(s, px + 400, py + 200)
    seen = len(s.requests())
    s.key("F5")
    s.wait_request("teacher_default.jsp", after=seen, timeout=20)
    s.settled_screenshot("reloaded", 10)
