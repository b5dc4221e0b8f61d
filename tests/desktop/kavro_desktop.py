"""The desktop scenarios' helper library: a virtual X desktop with a real
window manager, the classroom server, an HTTP proxy and the real client,
driven with real X input as a teacher would drive it.

Standard library only; the X side goes through the programs Xvfb, the window
manager (openbox, icewm, KWin, mutter or xfwm4; WINDOW_MANAGERS), xdotool,
xprop, xmessage, wmctrl, xrdb and ImageMagick's import and convert, and for
a window's shape and the screen's RandR monitors through the X libraries
(ctypes).

A scenario that needs another desktop says so in a module-level ``DESKTOP``
dict, the keyword arguments of ``Session``: ``screen=(2560, 1600)`` for a
larger screen, ``monitors=[("LEFT", Rect(0, 0, 1280, 1600)), ...]`` to split
it into RandR monitors (which QT_SCREEN_SCALE_FACTORS can name).

A scenario is one file in scenarios/ with a function ``run(s)`` that gets a
``Session``. Everything the session starts is stopped when the scenario ends,
whatever happens. Every wait polls with a limit; a wait that runs out raises
``Failure`` with what was awaited. The screenshots a scenario takes
(``s.screenshot(name)``) stay in the build tree
(build/test-artifacts/desktop/<test>/) when it fails, with the logs of the
server, the proxy, the window manager and the client.

A new scenario, in short (client_windows.py knows the client's windows)::

    from client_windows import LOGIN, login_window, type_classroom

    def run(s):
        s.start_client()                              # kavro.ini: server, port
        login = login_window(s)                       # waits for "进入教室"
        type_classroom(s, login)                      # clicks into boxes, types
        login.click_client(*LOGIN["enter"])           # a point of the client area
        s.wait_request("LoginAction.do?p0=1")         # the server got it
        course = s.wait_window("^课程列表")
        s.assert_topmost(course)                      # stacking and focus
        shot = s.settled_screenshot("course")         # pixels of the screen
        s.expect(shot.mean_luminance(course.geometry()) > 100, "a dark course window")

Run one by hand: python3 run_scenario.py --wm openbox --bin build/bin
--artifacts /tmp/x [--keep] scenarios/first_start.py
"""

from __future__ import annotations

import configparser
import ctypes
import json
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

SCREEN_W, SCREEN_H = 1280, 1024

# The built-in skins in the order of the login window's skin selector, by the
# names of their packed files (skintool builtin).
SKIN_FILES = ["red", "green", "blue", "wihte", "yellow", "winxp"]
SKIN_NAMES = ["淡蓝", "浅绿", "艳紫", "橙黄", "黑晶", "素雅"]


@dataclass(frozen=True)
class WindowManager:
    """How a window manager is started, and how it replaces a running one."""
    args: list
    replace: list
    session_bus: bool = False  # it will not run without a D-Bus session bus
    env: tuple = ()  # (name, value) pairs set for it


# KWin and xfwm4 run without their compositors: Xvfb has no GPU, and
# composited or not, the windows' places, stacking and focus are the same.
WINDOW_MANAGERS = {
    "openbox": WindowManager(["openbox", "--sm-disable"], ["openbox", "--sm-disable", "--replace"]),
    "icewm": WindowManager(["icewm"], ["icewm", "--replace"]),
    "kwin": WindowManager(["kwin_x11", "--replace"], ["kwin_x11", "--replace"], session_bus=True,
                          env=(("KWIN_COMPOSE", "N"),)),
    "mutter": WindowManager(["mutter", "--x11", "--sm-disable", "--replace"],
                            ["mutter", "--x11", "--sm-disable", "--replace"], session_bus=True),
    "xfwm4": WindowManager(["xfwm4", "--compositor=off", "--replace"],
                           ["xfwm4", "--compositor=off", "--replace"], session_bus=True),
}


class Failure(AssertionError):
    """A scenario's expectation that did not hold."""


def wait_until(predicate, timeout, what, interval=0.1):
    """Polls ``predicate`` until it returns a true value, which is returned;
    raises Failure naming ``what`` after ``timeout`` seconds."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def free_port():
    """A port of 127.0.0.1 free at the moment of asking."""
    with socket.socket() as sock:
        sock.bind(("127.0.0.1", 0))
        return sock.getsockname()[1]


def run(args, env=None, timeout=20, check=True):
    """Runs a helper program; returns its standard output as text."""
    done = subprocess.run(args, env=env, capture_output=True, timeout=timeout)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(map(str, args))} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode(errors="replace")


def processes():
    """Every process of the machine as (id, the fields of its stat line after
    the command name: state, parent, process group, session, ...)."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        yield int(entry), fields


class Process:
    """A program the session started, in a process group of its own so that
    its helpers can be found and stopped with it."""

    def __init__(self, name, args, log_path, env, cwd=None, pass_fds=()):
        self.name = name
        self.log_path = log_path
        self._log = open(log_path, "wb")
        self.popen = subprocess.Popen(args, stdout=self._log, stderr=subprocess.STDOUT,
                                      stdin=subprocess.DEVNULL, env=env, cwd=cwd,
                                      pass_fds=pass_fds, start_new_session=True)
        self.pid = self.popen.pid

    def alive(self):
        return self.popen.poll() is None

    def wait(self, timeout):
        try:
            return self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} still running after {timeout:g} s") from None

    def group_members(self):
        """Processes still in this program's group (its helpers), by id."""
        # fields[0] is the state, fields[2] the process group.
        return [pid for pid, fields in processes() if int(fields[2]) == self.pid and fields[0] != "Z"]

    def stop(self):
        """Ends the program and every process of its group: TERM, then KILL."""
        for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 3.0)):
            if not self.group_members() and not self.alive():
                break
            try:
                os.killpg(self.pid, sig)
            except ProcessLookupError:
                pass
            end = time.monotonic() + grace
            while time.monotonic() < end and (self.alive() or self.group_members()):
                time.sleep(0.05)
        self.popen.poll()
        self._log.close()


@dataclass
class Rect:
    x: int
    y: int
    w: int
    h: int

    def intersect(self, other):
        x0, y0 = max(self.x, other.x), max(self.y, other.y)
        x1 = min(self.x + self.w, other.x + other.w)
        y1 = min(self.y + self.h, other.y + other.h)
        return Rect(x0, y0, max(0, x1 - x0), max(0, y1 - y0))

    def center(self):
        return self.x + self.w // 2, self.y + self.h // 2


class Shot:
    """A screenshot of the whole screen: the PNG kept as evidence and its
    pixels, 8-bit RGB rows."""

    def __init__(self, path, rgb, width, height):
        self.path, self.rgb, self.width, self.height = path, rgb, width, height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def _points(self, rect, step):
        r = rect.intersect(Rect(0, 0, self.width, self.height))
        for y in range(r.y, r.y + r.h, step):
            for x in range(r.x, r.x + r.w, step):
                yield x, y

    def changed_fraction(self, other, rect, step=2, tolerance=24):
        """Share of the sampled pixels of ``rect`` that differ from ``other``
        by more than ``tolerance`` in some channel (0 for an empty rect)."""
        total = changed = 0
        for x, y in self._points(rect, step):
            total += 1
            a, b = self.pixel(x, y), other.pixel(x, y)
            if max(abs(a[k] - b[k]) for k in range(3)) > tolerance:
                changed += 1
        return changed / total if total else 0.0

    def mixed_blocks(self, rect, block, origin):
        """How many of the ``block``×``block`` squares of ``rect``, laid on a
        grid starting at ``origin`` (x, y), hold more than one colour. A
        picture drawn at ratio 1 and enlarged by a whole ``block`` is made of
        one-coloured squares on the window's grid: none is mixed; text drawn
        at the screen's resolution mixes many."""
        r = rect.intersect(Rect(0, 0, self.width, self.height))
        ox, oy = origin
        x0 = r.x + (ox - r.x) % block
        y0 = r.y + (oy - r.y) % block
        mixed = 0
        for by in range(y0, r.y + r.h - block + 1, block):
            for bx in range(x0, r.x + r.w - block + 1, block):
                first = self.pixel(bx, by)
                if any(self.pixel(bx + dx, by + dy) != first
                       for dy in range(block) for dx in range(block)):
                    mixed += 1
        return mixed

    def mean_luminance(self, rect, step=2):
        """Mean of 0.299 R + 0.587 G + 0.114 B over ``rect``, 0 to 255."""
        total = 0.0
        count = 0
        for x, y in self._points(rect, step):
            r, g, b = self.pixel(x, y)
            total += 0.299 * r + 0.587 * g + 0.114 * b
            count += 1
        return total / count if count else 0.0


class Window:
    """A top-level X window of the client, by its id."""

    def __init__(self, session, wid, skin=None, ratio=1):
        self.s = session
        self.id = int(wid)
        self.skin = skin  # built-in skin drawing its frame, for client-area points
        # Device pixels per pixel of the window's forms: the client-area
        # points of the forms are multiplied by it on the screen.
        self.ratio = ratio

    def __repr__(self):
        return f"Window(0x{self.id:x} {self.title()!r})"

    def title(self):
        return self.s.xdotool("getwindowname", str(self.id), check=False).strip()

    def geometry(self):
        """The window's place on the screen (its own area, not the frame of
        a window manager around it)."""
        out = self.s.xdotool("getwindowgeometry", "--shell", str(self.id))
        v = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return Rect(int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"]))

    def visible(self):
        return self.id in self.s.visible_windows()

    def net_wm_state(self):
        """The atoms of _NET_WM_STATE, e.g. {"_NET_WM_STATE_MAXIMIZED_VERT"}."""
        out = self.s.xprop("-id", str(self.id), "_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_[A-Z_]+", out))

    def client_origin(self):
        """Where the skinned frame puts the client area's top left corner."""
        return self.s.skin_client_origin(self.skin)

    def click(self, x, y, button=1):
        """A real click at x,y of the window (pointer moved there first)."""
        self.s.xdotool("mousemove", "--window", str(self.id), str(x), str(y))
        time.sleep(0.1)
        self.s.xdotool("click", str(button))

    def click_client(self, x, y, button=1):
        """A real click at x,y of the client area (the controls' places)."""
        ox, oy = self.client_origin()
        self.click((ox + x) * self.ratio, (oy + y) * self.ratio, button)

    def screen_point_of_client(self, x, y):
        g = self.geometry()
        ox, oy = self.client_origin()
        return g.x + (ox + x) * self.ratio, g.y + (oy + y) * self.ratio

    def shape(self):
        """The rectangles of the window's bounding shape, in its own device
        pixels; [] for an unshaped window."""
        return self.s.window_shape(self.id)

    def wait_gone(self, timeout=10):
        wait_until(lambda: not self.visible(), timeout, f"{self!r} to close")

    def wait_geometry(self, predicate, timeout, what):
        return wait_until(lambda: predicate(self.geometry()), timeout, what)


class Session:
    """One scenario's desktop: Xvfb, the window manager, the classroom
    server, on demand the proxy and the client; stops them all on exit."""

    def __init__(self, wm, bin_dir, artifacts, screen=(SCREEN_W, SCREEN_H), monitors=()):
        self.wm = wm
        self.screen_w, self.screen_h = screen
        self.monitors = list(monitors)
        self.bin_dir = os.path.abspath(bin_dir)
        self.artifacts = os.path.abspath(artifacts)
        os.makedirs(artifacts, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix="kavro-desktop-")
        self.home = os.path.join(self.tmp, "home")
        self.work = os.path.join(self.tmp, "work")
        os.makedirs(self.home)
        os.makedirs(self.work)
        self.processes = []
        self.client = None
        self.proxy_port = None
        self.proxy_log = None
        self._skin_origins = None
        self._shots = 0
        self.env = {k: v for k, v in os.environ.items()
                    if k.lower() not in ("http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                         "wayland_display", "qt_qpa_platform", "display")}
        self.env["HOME"] = self.home
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env.setdefault("QTWEBENGINE_DISABLE_SANDBOX", "1" if os.getuid() == 0 else "0")
        # The window manager's own environment: the session's, and the bus
        # of those that need one (the client does not see that bus).
        self.wm_env = dict(self.env)

    # --- starting and stopping -------------------------------------------------------

    def __enter__(self):
        try:
            self._start_desktop()
            self._start_server()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        for p in reversed(self.processes):
            p.stop()
        self.processes.clear()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _spawn(self, name, args, env=None, cwd=None, pass_fds=()):
        p = Process(name, args, os.path.join(self.artifacts, name + ".log"),
                    env or self.env, cwd, pass_fds)
        self.processes.append(p)
        return p

    def _start_desktop(self, attempts=3):
        """Xvfb on a free display and the window manager on it; a display
        that the window manager cannot open (taken or dropped by another
        program meanwhile) is given up for a fresh one."""
        for attempt in range(attempts):
            self._start_display()
            try:
                self._start_wm()
                return
            except Failure as e:
                if attempt == attempts - 1:
                    raise Failure(f"{e} on display {self.display}") from None
                for p in (self.wm_process, self.xvfb):
                    p.stop()
                    self.processes.remove(p)

    def _spawn_telling(self, name, args_with_fd, limit=20):
        """Starts a program that writes one line to a pipe whose number
        ``args_with_fd(fd)`` puts on its command line (Xvfb its display
        number, dbus-daemon its address): the program and the line, stripped
        ("" when it ended or did not tell within ``limit`` seconds)."""
        read_fd, write_fd = os.pipe()
        program = self._spawn(name, args_with_fd(write_fd), pass_fds=(write_fd,))
        os.close(write_fd)
        line = b""
        end = time.monotonic() + limit
        try:
            while not line.endswith(b"\n") and time.monotonic() < end:
                if select.select([read_fd], [], [], 0.2)[0]:
                    chunk = os.read(read_fd, 512)
                    if not chunk:
                        break
                    line += chunk
                elif not program.alive():
                    break
        finally:
            os.close(read_fd)
        return program, line.decode(errors="replace").strip()

    def _start_display(self):
        self.xvfb, number = self._spawn_telling(
            "xvfb", lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0",
                                f"{self.screen_w}x{self.screen_h}x24", "-nolisten", "tcp"])
        if not number:
            raise Failure("Xvfb did not start or did not tell its display number")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        self.wm_env["DISPLAY"] = self.display
        if self.monitors:
            self._hold_monitors()

    def _hold_monitors(self):
        """Splits the screen into the session's RandR monitors, before the
        window manager and the client look at it. Xvfb drops a monitor when
        the client that set it disconnects: a small program sets them and
        stays connected until the session ends."""
        holder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "randr_monitors.py")
        specs = [f"{name}:{r.x},{r.y},{r.w},{r.h}" for name, r in self.monitors]
        program, line = self._spawn_telling(
            "randr-monitors", lambda fd: [sys.executable, holder, str(fd), *specs])
        if line != "ready" or not program.alive():
            raise Failure(f"the RandR monitors {specs} were not set ({line!r})")

    def _start_wm(self):
        if self.wm not in WINDOW_MANAGERS:
            raise Failure(f"unknown window manager {self.wm}")
        if WINDOW_MANAGERS[self.wm].session_bus and "DBUS_SESSION_BUS_ADDRESS" not in self.wm_env:
            self.wm_env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
        self.wm_env.update(WINDOW_MANAGERS[self.wm].env)
        started = time.monotonic()
        self.wm_process = self._spawn(self.wm, WINDOW_MANAGERS[self.wm].args, env=self.wm_env)
        wait_until(lambda: "window id" in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK")
                   or not self.wm_process.alive(), 30, f"{self.wm} to announce itself",
                   interval=0.05)
        self._wait_wm_ready(self.wm_process)
        self.wm_start_seconds = time.monotonic() - started

    def _start_session_bus(self):
        """A D-Bus session bus of the session's own, for the window managers
        that will not run without one; its address."""
        _, address = self._spawn_telling(
            "session-bus", lambda fd: ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                       f"--print-address={fd}"])
        if not address:
            raise Failure("the session bus did not start")
        return address

    def _wait_wm_ready(self, process, timeout=30):
        """Waits until the window manager takes windows: a small probe window
        mapped now is listed in its _NET_CLIENT_LIST. _NET_SUPPORTING_WM_CHECK
        alone tells too early, and after a --replace of mutter the leaving
        one deletes it under the new one. A probe mapped while the window
        manager was still starting may never be taken: each gets three
        seconds, then a fresh one is tried. The probe is gone afterwards."""
        end = time.monotonic() + timeout
        while True:
            if not process.alive():
                raise Failure(f"{self.wm} ended at its start (code {process.popen.returncode})")
            if time.monotonic() > end:
                raise Failure(f"timed out after {timeout:g} s waiting for {self.wm} to manage "
                              "a new window")
            if self._probe_listed(min(3.0, max(0.1, end - time.monotonic()))):
                return

    def _probe_listed(self, timeout):
        probe = subprocess.Popen(["xmessage", "-geometry", "+0+0", "probe"], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 start_new_session=True)

        def probes():
            return [w for w in self.root_windows_property("_NET_CLIENT_LIST")
                    if "xmessage" in self.xprop("-id", str(w), "WM_CLASS")]
        try:
            wait_until(probes, timeout, "", interval=0.05)
        except Failure:
            return False
        finally:
            probe.kill()
            probe.wait(5)
        wait_until(lambda: not probes(), 10, f"{self.wm} to let the probe window go")
        return True

    def restart_wm(self):
        """A new window manager replaces the running one (``--replace``),
        as when a teacher's desktop restarts it."""
        old = self.wm_process
        self.wm_process = self._spawn(f"{self.wm}-replacing", WINDOW_MANAGERS[self.wm].replace,
                                      env=self.wm_env)
        wait_until(lambda: not old.alive(), 20, f"the first {self.wm} to give way")
        self._wait_wm_ready(self.wm_process)

    def stop_wm(self):
        """The window manager ends (TERM): the windows stay, unmanaged."""
        self.wm_process.stop()

    def _start_server(self):
        port_file = os.path.join(self.tmp, "server.port")
        self.server_log = os.path.join(self.artifacts, "server-requests.log")
        open(self.server_log, "w").close()
        server = self._spawn("classroom-server",
                             [os.path.join(self.bin_dir, "classroom-server"), "--port", "0",
                              "--port-file", port_file, "--log", self.server_log])
        wait_until(lambda: os.path.exists(port_file) and open(port_file).read().strip()
                   or not server.alive(), 20, "the classroom server to listen")
        if not server.alive():
            raise Failure("the classroom server did not start")
        self.server_port = int(open(port_file).read().strip())

    def start_proxy(self):
        """Starts tinyproxy on a free port of 127.0.0.1 with a config of its
        own; its log names every request it forwarded."""
        self.proxy_log = os.path.join(self.artifacts, "proxy-requests.log")
        for _ in range(5):
            port = free_port()
            conf = os.path.join(self.tmp, "tinyproxy.conf")
            with open(conf, "w") as f:
                f.write(f"Port {port}\nListen 127.0.0.1\nBindSame yes\nTimeout 60\n"
                        f"LogFile \"{self.proxy_log}\"\nLogLevel Info\nMaxClients 20\n"
                        "Allow 127.0.0.1\nDisableViaHeader yes\n")
            proxy = self._spawn("tinyproxy", ["tinyproxy", "-d", "-c", conf])
            try:
                wait_until(lambda: self._listening(port) or not proxy.alive(), 10,
                           "tinyproxy to listen")
            except Failure:
                pass
            if proxy.alive() and self._listening(port):
                self.proxy_port = port
                return port
            proxy.stop()
        raise Failure("tinyproxy did not start")

    @staticmethod
    def _listening(port):
        with socket.socket() as sock:
            sock.settimeout(0.5)
            return sock.connect_ex(("127.0.0.1", port)) == 0

    def write_ini(self, **keys):
        """Writes the working folder's kavro.ini, section [teacher]."""
        with open(os.path.join(self.work, "kavro.ini"), "w") as f:
            f.write("[teacher]\n" + "".join(f"{k}={v}\n" for k, v in keys.items()))

    def read_ini(self):
        """The [teacher] keys of kavro.ini as the client left them."""
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        with open(os.path.join(self.work, "kavro.ini"), encoding="utf-8", errors="replace") as f:
            parser.read_string(f.read())
        for name in parser.sections():
            if name.lower() == "teacher":
                return dict(parser[name])
        return {}

    def start_client(self, env=None, **ini):
        """Writes kavro.ini (server and port of the session's server, then
        ``ini``) and starts the real client in the working folder, with
        ``env`` added to its environment (QT_SCALE_FACTOR, say). A client
        started after another one ended logs to client-2.log, ..."""
        keys = {"server": "127.0.0.1", "port": self.server_port}
        keys.update(ini)
        self.write_ini(**keys)
        self._clients = getattr(self, "_clients", 0) + 1
        name = "client" if self._clients == 1 else f"client-{self._clients}"
        self.client = self._spawn(name, [os.path.join(self.bin_dir, "kavro-teacher")],
                                  env={**self.env, **(env or {})}, cwd=self.work)
        return self.client

    def stop_client(self):
        """Ends the running client and its helpers (TERM, then KILL)."""
        if self.client is not None:
            self.client.stop()

    def set_xft_dpi(self, dpi):
        """Sets the display's Xft.dpi resource, as a desktop's font settings
        do (None removes the display's resources); clients started from now
        on read it."""
        if dpi is None:
            run(["xrdb", "-remove"], env=self.env)
            return
        done = subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {int(dpi)}\n".encode(),
                              env=self.env, capture_output=True, timeout=20)
        if done.returncode != 0:
            raise Failure(f"xrdb failed: {done.stderr.decode(errors='replace')}")

    def start_other_program(self, title):
        """Another program's window (xmessage) titled ``title``, once it is
        on the screen; it ends with the session."""
        self._spawn("other-program", ["xmessage", "-title", title, "-center",
                                      "another program's window"])
        return self.wait_window("^" + re.escape(title) + "$", 10)

    def close_window(self, window):
        """The window manager's close request for the window
        (_NET_CLOSE_WINDOW), as its close button or task bar sends it."""
        run(["wmctrl", "-i", "-c", hex(window.id)], env=self.env)

    def wait_client_exit(self, timeout=30):
        """The client's exit code, once it ended by itself."""
        return self.client.wait(timeout)

    # --- X -----------------------------------------------------------------------------

    def xdotool(self, *args, check=True):
        return run(["xdotool", *args], env=self.env, check=check)

    def xprop(self, *args):
        return run(["xprop", *args], env=self.env, check=False)

    def visible_windows(self):
        out = self.xdotool("search", "--onlyvisible", "--name", "", check=False)
        return [int(w) for w in out.split()]

    def find_window(self, title_regex):
        """A visible window whose title matches, or None."""
        out = self.xdotool("search", "--onlyvisible", "--name", title_regex, check=False)
        ids = [int(w) for w in out.split()]
        return Window(self, ids[-1]) if ids else None

    def window_shape(self, wid):
        """The rectangles of a window's bounding shape (the X shape
        extension), in its own device pixels; [] when it has no shape."""
        return _shape_rectangles(self.display, wid)

    def wait_window(self, title_regex, timeout=30, skin=None, ratio=1):
        """Waits for a visible window whose title matches; fails early when
        the client ended."""
        def look():
            if self.client is not None and not self.client.alive():
                raise Failure(f"the client ended (code {self.client.popen.returncode}) "
                              f"while waiting for a window {title_regex!r}")
            return self.find_window(title_regex)
        w = wait_until(look, timeout, f"a window titled {title_regex!r}")
        w.skin = skin
        w.ratio = ratio
        return w

    def wait_big_window(self, min_width, timeout=30, skin=None, ratio=1):
        """Waits for a visible managed window at least ``min_width`` wide."""
        def look():
            if self.client is not None and not self.client.alive():
                raise Failure("the client ended while waiting for a large window")
            shown = set(self.visible_windows())
            for wid in self.stacking():
                if wid not in shown:
                    continue
                w = Window(self, wid)
                try:
                    if w.geometry().w >= min_width:
                        return w
                except Failure:
                    continue
            return None
        w = wait_until(look, timeout, f"a window at least {min_width} wide", interval=0.2)
        w.skin = skin
        w.ratio = ratio
        return w

    def root_windows_property(self, name):
        out = self.xprop("-root", name)
        return [int(h, 16) for h in re.findall(r"0x[0-9a-fA-F]+", out.split("#", 1)[-1])]

    def work_area(self):
        """_NET_WORKAREA of the first desktop: the screen less the panels."""
        out = self.xprop("-root", "_NET_WORKAREA")
        values = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[-1])][:4]
        return Rect(*values) if len(values) == 4 else Rect(0, 0, self.screen_w, self.screen_h)

    def stacking(self):
        """_NET_CLIENT_LIST_STACKING: the managed windows, bottom first."""
        order = self.root_windows_property("_NET_CLIENT_LIST_STACKING")
        if order:
            return order
        # xfwm4 writes the list first when it restacks a second window: a
        # lone window is its own stacking order.
        managed = self.root_windows_property("_NET_CLIENT_LIST")
        return managed if len(managed) == 1 else []

    def active_window(self):
        ids = self.root_windows_property("_NET_ACTIVE_WINDOW")
        return ids[0] if ids else 0

    def topmost(self):
        """The managed window on top of all others, or 0."""
        order = [w for w in self.stacking() if w in set(self.visible_windows())]
        return order[-1] if order else 0

    def assert_topmost(self, window, timeout=5):
        """The window is the topmost managed window and the active one."""
        def ok():
            return self.topmost() == window.id and self.active_window() == window.id
        try:
            wait_until(ok, timeout, "")
        except Failure:
            raise Failure(f"{window!r} should be topmost and active; stacking (bottom first) "
                          f"{[hex(w) for w in self.stacking()]}, active "
                          f"{hex(self.active_window())}") from None

    # --- input -------------------------------------------------------------------------

    def type_text(self, text):
        self.xdotool("type", "--delay", "40", text)

    def key(self, *keys):
        """Presses keys one after another, e.g. key("Down", "Return")."""
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            time.sleep(0.15)

    def move_pointer(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def park_pointer(self):
        """The pointer to the work area's bottom right corner, off the
        dialogs and off a panel's buttons (whose hints would show)."""
        area = self.work_area()
        self.move_pointer(area.x + area.w - 2, area.y + area.h - 2)

    def drag(self, x0, y0, x1, y1, steps=8):
        """Presses the left button at x0,y0 of the screen, moves in steps to
        x1,y1 and releases there."""
        self.move_pointer(x0, y0)
        time.sleep(0.1)
        self.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(0.05)
            self.move_pointer(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
        time.sleep(0.1)
        self.xdotool("mouseup", "1")

    # --- what the server and the proxy got ------------------------------------------------

    def requests(self):
        """The targets the classroom server was asked for, in order."""
        targets = []
        with open(self.server_log, encoding="utf-8", errors="replace") as f:
            for line in f:
                try:
                    targets.append(json.loads(line)["target"])
                except (ValueError, KeyError):
                    continue
        return targets

    def wait_request(self, fragment, timeout=20, after=0):
        """Waits until a request whose target contains ``fragment`` reached
        the server, beyond the first ``after`` requests; returns its target."""
        def look():
            return next((t for t in self.requests()[after:] if fragment in t), None)
        return wait_until(look, timeout, f"a request for {fragment!r} at the server")

    def proxy_requests(self):
        """The request lines the proxy forwarded ("GET http://... HTTP/1.1")."""
        if not self.proxy_log or not os.path.exists(self.proxy_log):
            return []
        with open(self.proxy_log, encoding="utf-8", errors="replace") as f:
            return re.findall(r"Request \(file descriptor \d+\): (.*)", f.read())

    def wait_proxy_request(self, fragment, timeout=20):
        return wait_until(lambda: next((r for r in self.proxy_requests() if fragment in r), None),
                          timeout, f"a request for {fragment!r} at the proxy")

    # --- pictures ----------------------------------------------------------------------

    def screenshot(self, name):
        """The whole screen now, kept as NN-name.png among the artifacts."""
        self._shots += 1
        path = os.path.join(self.artifacts, f"{self._shots:02d}-{name}.png")
        run(["import", "-silent", "-window", "root", path], env=self.env)
        rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                             timeout=20, check=True).stdout
        return Shot(path, rgb, self.screen_w, self.screen_h)

    def settled_screenshot(self, name, timeout=10):
        """A screenshot once the work area stopped changing (a panel's
        clock may tick on)."""
        self.wait_settled(self.work_area(), timeout)
        return self.screenshot(name)

    def region_digest(self, rect):
        """A digest of the screen's pixels in ``rect``, to tell changes."""
        raw = subprocess.run(["import", "-silent", "-window", "root", "-crop",
                              f"{rect.w}x{rect.h}+{rect.x}+{rect.y}", "-depth", "8", "rgb:-"],
                             env=self.env, capture_output=True, timeout=20).stdout
        return hash(raw)

    def wait_settled(self, rect, timeout=20, what="the screen to settle"):
        """Waits until the pixels of ``rect`` stop changing: over the last
        four looks a quarter second apart at most two pictures (a caret may
        blink)."""
        seen = []

        def settled():
            seen.append(self.region_digest(rect))
            del seen[:-4]
            return len(seen) == 4 and len(set(seen)) <= 2
        wait_until(settled, timeout, what, interval=0.25)

    def skin_client_origin(self, skin):
        """The left and top of the client area in a window framed by built-in
        skin ``skin`` (its [FORMINFO] clientrect), read from the skins the
        program carries."""
        if self._skin_origins is None:
            skins = os.path.join(self.tmp, "skins")
            tool = os.path.join(self.bin_dir, "skintool")
            run([tool, "builtin", "--out", skins])
            origins = []
            for name in SKIN_FILES:
                folder = os.path.join(skins, name)
                run([tool, "unpack", os.path.join(skins, name + ".skn"), folder])
                origins.append(self._client_rect_origin(os.path.join(folder, "skin.ini")))
            self._skin_origins = origins
        if skin is None:
            raise Failure("the window's skin is not known")
        return self._skin_origins[skin]

    @staticmethod
    def _client_rect_origin(ini_path):
        section = None
        with open(ini_path, encoding="latin-1") as f:
            for line in f:
                line = line.strip()
                if line.startswith("["):
                    section = line.lower()
                elif section == "[forminfo]" and line.lower().startswith("clientrect="):
                    left, top = line.split("=", 1)[1].split(",")[:2]
                    return int(left), int(top)
        raise Failure(f"no [FORMINFO] clientrect in {ini_path}")

    # --- checks --------------------------------------------------------------------------

    @staticmethod
    def expect(condition, message):
        if not condition:
            raise Failure(message)


class _XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


def _shape_rectangles(display, wid):
    """XShapeGetRectangles of the window's bounding shape on ``display``."""
    xlib = ctypes.CDLL("libX11.so.6")
    xext = ctypes.CDLL("libXext.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    # Shaped or not, x, y, width, height: of the bounding shape, then the clip.
    extents = [ctypes.POINTER(ctypes.c_int)] * 3 + [ctypes.POINTER(ctypes.c_uint)] * 2
    xext.XShapeQueryExtents.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + extents * 2
    xext.XShapeGetRectangles.restype = ctypes.POINTER(_XRectangle)
    xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_int)]
    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        raise Failure(f"cannot open display {display}")
    try:
        ints = [ctypes.c_int() for _ in range(6)]
        uints = [ctypes.c_uint() for _ in range(4)]
        refs = [ctypes.byref(v) for v in ints[:3] + uints[:2] + ints[3:] + uints[2:]]
        xext.XShapeQueryExtents(dpy, wid, *refs)
        if not ints[0].value:  # bounding shaped: no
            return []
        count, ordering = ctypes.c_int(), ctypes.c_int()
        rects = xext.XShapeGetRectangles(dpy, wid, 0, ctypes.byref(count), ctypes.byref(ordering))
        if not rects:
            return []
        found = [Rect(rects[i].x, rects[i].y, rects[i].width, rects[i].height)
                 for i in range(min(count.value, 100000))]
        xlib.XFree(rects)
        return found
    finally:
        xlib.XCloseDisplay(dpy)


def find_line(shot, along, fixed, span, colors, side, across=()):
    """The first place along a row (``along`` "x": row y=fixed) or a column
    (``along`` "y": column x=fixed), within ``span`` (start, end), where a run
    of at least two pixels of one of ``colors`` ends: its last pixel when
    ``side`` is "last" (the next pixel has another colour), its first when
    "first" (the one before has another colour). Each offset in ``across`` names another row (or
    column) that must show the same colour at that place, so a line drawn
    the whole way is told from a spot of a page. None when there is none.
    Finds the client's splitters, which continue the edge of the pane they
    resize: the splitter is the outer end of that edge's run."""
    start, end = span
    if along == "x":
        at = lambda k, d=0: shot.pixel(k, fixed + d)
    else:
        at = lambda k, d=0: shot.pixel(fixed + d, k)
    for i in range(start + 1, end - 1):
        c = at(i)
        if c not in colors:
            continue
        outer, inner = (at(i + 1), at(i - 1)) if side == "last" else (at(i - 1), at(i + 1))
        if outer == c or inner != c:
            continue
        if all(at(i, d) == c for d in across):
            return i
    return None
