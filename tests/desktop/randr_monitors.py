"""Splits the X screen into RandR monitors and keeps them while it runs:

    python3 randr_monitors.py FD NAME:X,Y,W,H [NAME:X,Y,W,H ...]

The first monitor takes the screen's output and is the primary one (it
replaces the output's own monitor); the others have no output, as monitors
a desktop sets on one large output do. Xvfb forgets the monitors a client
set when that client disconnects, so this program stays connected until it
is ended. It writes "ready" and a newline to the file descriptor FD once the
server holds them.
"""

import ctypes
import os
import sys
import time


class _Monitor(ctypes.Structure):
    _fields_ = [("name", ctypes.c_ulong), ("primary", ctypes.c_int), ("automatic", ctypes.c_int),
                ("noutput", ctypes.c_int), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int), ("mwidth", ctypes.c_int),
                ("mheight", ctypes.c_int), ("outputs", ctypes.POINTER(ctypes.c_ulong))]


class _Resources(ctypes.Structure):
    _fields_ = [("timestamp", ctypes.c_ulong), ("configTimestamp", ctypes.c_ulong),
                ("ncrtc", ctypes.c_int), ("crtcs", ctypes.c_void_p),
                ("noutput", ctypes.c_int), ("outputs", ctypes.POINTER(ctypes.c_ulong))]


def main():
    fd = int(sys.argv[1])
    specs = []
    for arg in sys.argv[2:]:
        name, geometry = arg.split(":", 1)
        specs.append((name, [int(v) for v in geometry.split(",")]))
    xlib = ctypes.CDLL("libX11.so.6")
    xrandr = ctypes.CDLL("libXrandr.so.2")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xrandr.XRRAllocateMonitor.restype = ctypes.POINTER(_Monitor)
    xrandr.XRRAllocateMonitor.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xrandr.XRRGetScreenResources.restype = ctypes.POINTER(_Resources)
    xrandr.XRRGetScreenResources.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xrandr.XRRSetMonitor.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_Monitor)]
    xrandr.XRRGetMonitors.restype = ctypes.c_void_p
    xrandr.XRRGetMonitors.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int)]

    dpy = xlib.XOpenDisplay(None)
    if not dpy:
        sys.exit("cannot open the display")
    root = xlib.XDefaultRootWindow(dpy)
    resources = xrandr.XRRGetScreenResources(dpy, root)
    if not resources or resources.contents.noutput < 1:
        sys.exit("the screen has no RandR output")
    for i, (name, (x, y, w, h)) in enumerate(specs):
        monitor = xrandr.XRRAllocateMonitor(dpy, 1 if i == 0 else 0)
        m = monitor.contents
        m.name = xlib.XInternAtom(dpy, name.encode(), 0)
        m.primary = 1 if i == 0 else 0
        m.x, m.y, m.width, m.height = x, y, w, h
        # 96 pixels per inch.
        m.mwidth, m.mheight = w * 254 // 960, h * 254 // 960
        if i == 0:
            m.outputs[0] = resources.contents.outputs[0]
        xrandr.XRRSetMonitor(dpy, root, monitor)
    xlib.XSync(dpy, 0)
    count = ctypes.c_int()
    xrandr.XRRGetMonitors(dpy, root, 1, ctypes.byref(count))
    if count.value != len(specs):
        sys.exit(f"the server holds {count.value} monitors, not {len(specs)}")
    os.write(fd, b"ready\n")
    os.close(fd)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
