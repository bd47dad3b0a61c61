"""A private accessibility session for the screen-reader tests: its own session bus (the script
runs itself again under dbus-run-session), the accessibility bus launched on it, and a client of
that bus in pyatspi, as Orca reads the program. The client is Debian's python3 with its pyatspi;
the script moves itself there when the python it was started with has no pyatspi."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import private_bus
import x_session

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SYSTEM_PYTHON = "/usr/bin/python3"
_INSIDE = "SHOPASSIST_E2E_A11Y_SESSION"


def _has_pyatspi(python):
    return subprocess.run([python, "-c", "import pyatspi"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def enter_private_session():
    """Runs the calling script again in a session bus of its own with a python that has pyatspi;
    exits with its status. Returns only inside that session. Exit 77 when a tool is missing."""
    if os.environ.get(_INSIDE) == "1":
        return
    if shutil.which("dbus-run-session") is None or not os.access(LAUNCHER, os.X_OK):
        print("dbus-run-session or the accessibility bus launcher is not installed")
        raise SystemExit(77)
    python = sys.executable if _has_pyatspi(sys.executable) else SYSTEM_PYTHON
    if not os.access(python, os.X_OK) or not _has_pyatspi(python):
        print("pyatspi is not installed")
        raise SystemExit(77)
    env = dict(os.environ, GSETTINGS_BACKEND="memory")
    env.pop("NO_AT_BRIDGE", None)
    env[_INSIDE] = "1"
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    # The session's own runtime folder, so nothing reaches the user's bus through its socket.
    runtime = tempfile.mkdtemp(prefix="shopassist-e2e-a11y.")
    env["XDG_RUNTIME_DIR"] = runtime
    # pyatspi still uses the client library's older names; what python says of them is noise.
    # A session bus that starts no service by itself: the accessibility bus is started by the
    # tests, and nothing else (desktop portals, sound servers) comes up behind the program's back.
    config = private_bus.write_session_bus_config(runtime)
    command = ["dbus-run-session", "--config-file=" + config, "--", python, "-W", "ignore::DeprecationWarning",
               *sys.argv]
    code = subprocess.run(command, env=env).returncode
    shutil.rmtree(runtime, ignore_errors=True)
    raise SystemExit(code)


def _session_call(*args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", *args], capture_output=True, text=True,
                          timeout=5)


def name_has_owner(name):
    reply = _session_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus.NameHasOwner", "string:" + name)
    return "boolean true" in reply.stdout


def bus_connections_of(pid):
    """How many connections the process `pid` holds on the session bus."""
    names = _session_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames")
    count = 0
    for name in re.findall(r'string "(:[0-9.]+)"', names.stdout):
        owner = _session_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name)
        if re.search(r"uint32 (\d+)", owner.stdout) and int(re.search(r"uint32 (\d+)", owner.stdout)[1]) == pid:
            count += 1
    return count


class AccessibilityBus:
    """The accessibility bus on the private session bus, for as long as the object lives."""

    def __init__(self):
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        if not x_session.wait_until(lambda: name_has_owner("org.a11y.Bus"), 10):
            self.close()
            raise RuntimeError("the accessibility bus did not start")

    def set_status(self, name, on):
        reply = _session_call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                              "string:org.a11y.Status", "string:" + name,
                              "variant:boolean:" + ("true" if on else "false"))
        if reply.returncode != 0:
            raise RuntimeError(name + " could not be set: " + reply.stderr)

    def start_screen_reader(self):
        """What a screen reader says when it starts; the bus turns IsEnabled on along with it."""
        self.set_status("ScreenReaderEnabled", True)

    def turn_off(self):
        """No assistive technology: both status properties off."""
        self.set_status("ScreenReaderEnabled", False)
        self.set_status("IsEnabled", False)

    def close(self):
        x_session.stop(self.launcher)


def mapped_libraries(pid):
    """The file names of the shared libraries a process has mapped."""
    with open(f"/proc/{pid}/maps") as f:
        return {os.path.basename(line.split()[-1]) for line in f if ".so" in line}
