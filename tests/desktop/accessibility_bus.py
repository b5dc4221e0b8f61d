"""The accessibility bus of a desktop session, as a screen reader meets the
client: a session bus of its own, the AT-SPI bus on it, the client started
with its accessibility on, and the client's tree read through pyatspi
(Debian's /usr/bin/python3 and python3-pyatspi).

    bus = AccessibilityBus(s)          # before s.start_client()
    app = bus.application("kavro-teacher")
    window = bus.wait_node(app, lambda n: n.name == "进入教室", 30)
"""

import os
import time

from kavro_desktop import Failure, run, wait_until


class AccessibilityBus:
    def __init__(self, s):
        self.s = s
        read_fd, write_fd = os.pipe()
        s._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                          f"--print-address={write_fd}"], pass_fds=(write_fd,))
        os.close(write_fd)
        address = b""
        end = time.monotonic() + 20
        while not address.endswith(b"\n") and time.monotonic() < end:
            chunk = os.read(read_fd, 512)
            if not chunk:
                break
            address += chunk
        os.close(read_fd)
        address = address.decode().strip()
        if not address:
            raise Failure("the session bus did not start")
        s.env["DBUS_SESSION_BUS_ADDRESS"] = address
        s.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        s.env.pop("NO_AT_BRIDGE", None)
        s._spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def bus_up():
            return "unix:" in run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=s.env, check=False)

        wait_until(bus_up, 20, "the accessibility bus to start")
        # This process reads the tree as the screen reader would: on the
        # same buses and display.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = s.env["DISPLAY"]
        import pyatspi  # noqa: E402  (it connects on import)
        self.pyatspi = pyatspi
        self.events = []

    # --- the tree ------------------------------------------------------------------------

    def application(self, name, timeout=60):
        desktop = self.pyatspi.Registry.getDesktop(0)

        def find():
            for app in desktop:
                if app is not None and app.name == name:
                    return app
            return None

        wait_until(lambda: find() is not None, timeout, f"the application {name} on the bus")
        return find()

    @staticmethod
    def walk(node, depth=0, limit=2000):
        """Every node under node (node first), each with its depth."""
        out, stack = [], [(node, depth)]
        while stack and len(out) < limit:
            n, d = stack.pop()
            if n is None:
                continue
            out.append((n, d))
            kids = [n.getChildAtIndex(i) for i in range(n.childCount)]
            stack.extend((k, d + 1) for k in reversed(kids))
        return out

    def describe(self, node):
        """(role, name, states) as a reader speaks them."""
        states = node.getState()
        names = sorted(self.pyatspi.stateToString(st) for st in states.getStates())
        return node.getRoleName(), node.name, names

    def gone(self, node):
        """Whether node left the screen or the bus (its window closed)."""
        try:
            return "showing" not in self.describe(node)[2]
        except Exception:  # the object is no longer on the bus
            return True

    def wait_node(self, root, predicate, timeout, what):
        found = []

        def look():
            for n, _ in self.walk(root):
                try:
                    if predicate(n):
                        found.append(n)
                        return True
                except Exception:  # a node that went away while read
                    continue
            return False

        wait_until(look, timeout, what)
        return found[0]

    def window(self, app, name, timeout=30):
        def is_window(n):
            return n.name == name and n.getRoleName() in ("frame", "dialog", "alert", "window")

        return self.wait_node(app, is_window, timeout, f"the window {name} on the bus")

    def find(self, root, role, name):
        for n, _ in self.walk(root):
            if n.getRoleName() == role and n.name == name:
                return n
        return None

    def press(self, node, action_names=("Press", "press")):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in action_names:
                action.doAction(i)
                return
        raise Failure(f"{self.describe(node)} has no press action")

    # --- events --------------------------------------------------------------------------

    def listen_focus(self):
        def heard(event):
            if event.detail1 == 1:
                try:
                    self.events.append((event.source.getRoleName(), event.source.name))
                except Exception:
                    pass

        self._listener = heard
        self.pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")

    def pump(self, seconds):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)
