"""Start-up of shopassist.exe under wine beside the Linux shopassist, on the same Xvfb in one run.

Usage: windows_startup.py LINUX_PROGRAM EXE WINE_RUN PREFIX [ROUNDS]

Each round starts both programs in turn and measures from the spawn until the first full frame
(x_session's test: the main window's size, then the page area's last corner drawn), then ends the
program with Esc. One warm-up round of each comes first; a persistent wineserver serves the whole
run, so each wine start is one program's start, not the wine session's. Prints both medians and
their ratio. The detection polls the X server with xdotool and import, which adds some tens of
milliseconds to both measurements alike."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))

import x_session  # noqa: E402


def first_frame_seconds(server, command, args):
    started = time.monotonic()
    app = x_session.Shopassist(server, command, args=args)
    try:
        app.wait_for_window(timeout=60)
        elapsed = time.monotonic() - started
        app.key("Escape")
        if app.end() != 0:
            raise RuntimeError(f"{command} did not end with exit code 0")
        return elapsed
    finally:
        app.cleanup()


def main():
    if len(sys.argv) not in (5, 6):
        raise SystemExit(__doc__)
    linux_program, exe, wine_run, prefix = (os.path.abspath(p) for p in sys.argv[1:5])
    rounds = int(sys.argv[5]) if len(sys.argv) == 6 else 10
    server = x_session.XServer()
    wineserver = None
    try:
        # The prefix made, then its wineserver kept for the whole run.
        subprocess.run([wine_run, prefix, "cmd", "/c", "exit"], env=server.env, check=True, timeout=300,
                       capture_output=True)
        wineserver = subprocess.Popen(["wineserver", "-f", "-p"], env=dict(server.env, WINEPREFIX=prefix))
        programs = {"linux": (linux_program, []), "wine": (wine_run, [prefix, exe])}
        times = {name: [] for name in programs}
        for round_number in range(rounds + 1):
            for name, (command, args) in programs.items():
                seconds = first_frame_seconds(server, command, args)
                if round_number > 0:
                    times[name].append(seconds)
        linux = statistics.median(times["linux"]) * 1000
        wine = statistics.median(times["wine"]) * 1000
        print(f"rounds {rounds}: Linux under Xvfb {linux:.0f} ms, shopassist.exe under wine {wine:.0f} ms "
              f"(medians), ratio {wine / linux:.2f}")
        print(f"  Linux {min(times['linux']) * 1000:.0f} to {max(times['linux']) * 1000:.0f} ms, "
              f"wine {min(times['wine']) * 1000:.0f} to {max(times['wine']) * 1000:.0f} ms")
    finally:
        if wineserver is not None:
            subprocess.run(["wineserver", "-k"], env=dict(server.env, WINEPREFIX=prefix), timeout=30)
            wineserver.wait(timeout=30)
        server.close()


if __name__ == "__main__":
    main()
