"""Runs one desktop scenario under one window manager:

    python3 run_scenario.py --wm openbox|icewm|kwin|mutter|xfwm4 --bin BUILD/bin \
        --artifacts DIR scenarios/NAME.py

Exit code 0 when it passed (its artifacts folder is then removed, unless
--keep is given), 1 when it
failed (the folder keeps the screenshots and logs, and the screen at the
failure as ZZ-failure.png).
"""

import argparse
import importlib.util
import os
import shutil
import signal
import sys
import traceback

# The scenarios and their helpers are run from the source tree: leave no
# compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kavro_desktop  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wm", required=True, choices=sorted(kavro_desktop.WINDOW_MANAGERS))
    parser.add_argument("--bin", required=True, help="folder of kavro-teacher and classroom-server")
    parser.add_argument("--artifacts", required=True, help="folder for screenshots and logs")
    parser.add_argument("--keep", action="store_true",
                        help="keep the screenshots and logs of a scenario that passed too")
    parser.add_argument("scenario")
    a = parser.parse_args()

    spec = importlib.util.spec_from_file_location("scenario", a.scenario)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)

    # CTest ends a test that runs past its time with SIGTERM: stop what the
    # session started on the way out.
    def stopped(signum, _frame):
        raise kavro_desktop.Failure(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, stopped)

    shutil.rmtree(a.artifacts, ignore_errors=True)
    try:
        # A scenario may ask for another screen (its DESKTOP: Session's keywords).
        desktop = getattr(module, "DESKTOP", {})
        with kavro_desktop.Session(a.wm, a.bin, a.artifacts, **desktop) as s:
            try:
                module.run(s)
            except BaseException:
                try:
                    s.screenshot("ZZ-failure")
                except Exception:  # the display may be gone; keep the first error
                    pass
                raise
    except BaseException as e:
        if isinstance(e, kavro_desktop.Failure):
            print(f"FAILED: {e}", file=sys.stderr)
        else:
            traceback.print_exc()
        for name in ("client", "classroom-server", a.wm, "tinyproxy"):
            log = os.path.join(a.artifacts, name + ".log")
            if os.path.exists(log):
                with open(log, errors="replace") as f:
                    tail = f.read().splitlines()[-15:]
                if tail:
                    print(f"--- last lines of {name}.log", file=sys.stderr)
                    print("\n".join(tail), file=sys.stderr)
        print(f"screenshots and logs kept in {a.artifacts}", file=sys.stderr)
        return 1
    if not a.keep:
        shutil.rmtree(a.artifacts, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
