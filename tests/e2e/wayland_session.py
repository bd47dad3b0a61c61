"""The real shopassist as a native Wayland client of a private headless sway.

Sway refuses to run as root, so a root test starts it as `nobody` (setpriv), in a runtime folder
of its own (mode 0700) that root, the program's user, can still reach. A headless seat has no
input devices and a compositor sends pointer events only while its seat has a pointer: a
virtual pointer (wayland_pointer) and a virtual keyboard (a wtype that sleeps) are in place
before the program starts, so its seat never changes under it. The pointer is moved and pressed
with `swaymsg seat seat0 cursor`, keys are typed by wtype, and the screen is read with grim.
Everything waits by polling with a time limit.
"""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

import x_session
from x_session import EDGE, DEFAULT_TIMEOUT, wait_until

TOOLS = ("sway", "swaymsg", "wtype", "grim")

# In the sanitizer build: what LeakSanitizer lets pass of SDL 2.26's Wayland driver, which drops
# its keyboard state on each new keymap (one per wtype run) and keeps what the GL loader it starts
# for every Wayland window allocated. Leaks of the program's own objects carry none of these frames.
WAYLAND_LSAN_SUPPRESSIONS = "leak:libxkbcommon.so\nleak:libSDL2-2.0.so\n"


def _sway_user():
    """(uid, gid, setpriv prefix) for running sway: ourselves, or nobody when we are root."""
    if os.getuid() != 0:
        return os.getuid(), os.getgid(), []
    import pwd
    nobody = pwd.getpwnam("nobody")
    return nobody.pw_uid, nobody.pw_gid, ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                                          "--clear-groups"]


def read_ppm(data):
    """(width, height, RGB bytes) of a binary PPM (P6, maxval 255)."""
    fields = []
    i = 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            i = data.index(b"\n", i)
            continue
        start = i
        while not data[i:i + 1].isspace():
            i += 1
        fields.append(data[start:i])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[i + 1:i + 1 + width * height * 3]


class Sway:
    """A headless sway with one output of `width` x `height` pixels at `scale`."""

    def __init__(self, width=1024, height=768, scale=1):
        uid, gid, prefix = _sway_user()
        self.folder = tempfile.mkdtemp(prefix="shopassist-wayland.")
        os.chmod(self.folder, 0o755)
        self.runtime = os.path.join(self.folder, "run")
        os.mkdir(self.runtime, 0o700)
        os.chown(self.runtime, uid, gid)
        self.scale = scale
        config = os.path.join(self.folder, "sway.conf")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {width}x{height} position 0 0 scale {scale}\n"
                    "default_border pixel 2\n")
        os.chmod(config, 0o644)
        sway_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.folder,
                    "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
                    "WLR_LIBINPUT_NO_DEVICES": "1"}
        self.log_path = os.path.join(self.folder, "sway.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([*prefix, "sway", "-c", config], env=sway_env,
                                            stdout=subprocess.DEVNULL, stderr=log)
        self.helpers = []
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.env.pop("DISPLAY", None)
        self.env.pop("SDL_VIDEODRIVER", None)
        socket = wait_until(lambda: self._socket("wayland-"), 10)
        ipc = wait_until(lambda: self._socket("sway-ipc."), 10)
        if not socket or not ipc:
            self.close()
            raise RuntimeError("sway did not start")
        self.env["WAYLAND_DISPLAY"] = socket
        self.env["SWAYSOCK"] = os.path.join(self.runtime, ipc)

    def _socket(self, prefix):
        try:
            names = os.listdir(self.runtime)
        except OSError:
            return None
        found = [n for n in names if n.startswith(prefix) and not n.endswith(".lock")]
        return found[0] if found else None

    def add_input_devices(self, pointer_program):
        """The virtual pointer and keyboard; waits until the seat has both."""
        pointer = subprocess.Popen([pointer_program], env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.helpers.append(pointer)
        if pointer.stdout.readline().strip() != b"ready":
            raise RuntimeError("no virtual pointer")
        self.keyboard = None
        self.renew_keyboard()

    def renew_keyboard(self):
        """A keyboard that stays (wtype sleeping an hour before its one key), made anew.

        Each wtype run adds a keyboard of its own for its keys and takes it away at its end; a
        program starting after that is handed a keyboard state that SDL 2.26 crashes on (in
        xkbcommon, on the seat's first keyboard events). A program already running is not
        affected, nor is any real keyboard."""
        # Counted, not seen in the seat's capabilities: an input method's own virtual keyboard
        # keeps the seat's keyboard while the one here is made anew.
        if self.keyboard is not None:
            count = self.keyboards()
            self.keyboard.kill()
            self.keyboard.wait()
            wait_until(lambda: self.keyboards() < count)
        count = self.keyboards()
        self.keyboard = subprocess.Popen(["wtype", "-s", "3600000", "-k", "F24"], env=self.env)
        self.helpers.append(self.keyboard)
        if not wait_until(lambda: self.keyboards() > count and self.seat_capabilities() == 3):
            raise RuntimeError("the seat has no pointer and keyboard")

    def keyboards(self):
        return sum(1 for device in json.loads(self.swaymsg("-t", "get_inputs")) if device["type"] == "keyboard")

    def run(self, *args, timeout=DEFAULT_TIMEOUT, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{args} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
        return result.stdout

    def swaymsg(self, *args):
        return self.run("swaymsg", *[str(a) for a in args])

    def seat_capabilities(self):
        seats = json.loads(self.swaymsg("-t", "get_seats"))
        return seats[0]["capabilities"] if seats else 0

    def views(self):
        """Every window sway shows: (node, is_floating)."""
        found = []

        def walk(node, floating):
            if node.get("pid"):
                found.append((node, floating))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        walk(json.loads(self.swaymsg("-t", "get_tree")), False)
        return found

    def screenshot(self):
        """The whole output as (width, height, RGB bytes), in the output's own pixels."""
        return read_ppm(self.run("grim", "-t", "ppm", "-"))

    def kill(self):
        """The compositor ends at once, as after a crash."""
        self.process.kill()
        self.process.wait()

    def close(self):
        for helper in self.helpers:
            if helper.poll() is None:
                helper.kill()
                helper.wait()
        x_session.stop(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)


class WaylandShopassist(x_session.Shopassist):
    """One run of the program on a Sway, as x_session.Shopassist on an X server: the same
    stand-in opener, the same client coordinates, input through sway and wtype."""

    def wait_for_window(self, timeout=DEFAULT_TIMEOUT):
        """Waits until the window is shown with its first full frame where sway says it is
        (sway may place it once more after it first appears); answers sway's node of it."""
        def drawn():
            view = self.view()
            if not view:
                return None
            rect, inner = view[0]["rect"], view[0]["window_rect"]
            self.origin = (rect["x"] + inner["x"] + EDGE, rect["y"] + inner["y"] + EDGE)
            return view[0] if self.client_pixel(620, 415) == x_session.PAGE_FILL else None

        node = wait_until(drawn, timeout)
        if not node:
            raise AssertionError(f"the window's first frame never came: {self.view()!r}")
        return node

    def view(self):
        """(sway's node of the program's window, whether it floats), or None."""
        mine = [v for v in self.server.views() if v[0]["pid"] == self.process.pid]
        return mine[0] if mine else None

    def client_pixel(self, x, y):
        return self.client_pixels([(x, y)])[0]

    def client_pixels(self, points):
        """Colours (0xRRGGBB) at client points, from one screenshot; each is the top-left of the
        square the point is shown as at the output's scale."""
        width, _, data = self.server.screenshot()
        s = self.server.scale
        out = []
        for x, y in points:
            i = (((self.origin[1] + y) * s) * width + (self.origin[0] + x) * s) * 3
            out.append((data[i] << 16) | (data[i + 1] << 8) | data[i + 2])
        return out

    def colours_in(self, left, top, width, height):
        surface_width, _, data = self.server.screenshot()
        s = self.server.scale
        counts = {}
        for y in range((self.origin[1] + top) * s, (self.origin[1] + top + height) * s):
            row = (y * surface_width + (self.origin[0] + left) * s) * 3
            for i in range(row, row + width * s * 3, 3):
                colour = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]
                counts[colour] = counts.get(colour, 0) + 1
        return counts

    def shown_page(self):
        colours = self.client_pixels(list(x_session.HEADER_FOOT.values()))
        open_pages = [page for page, c in zip(x_session.HEADER_FOOT, colours) if c == x_session.PAGE_FILL]
        return open_pages[0] if len(open_pages) == 1 else None

    def move_to(self, x, y):
        self.server.swaymsg("seat", "seat0", "cursor", "set", self.origin[0] + x, self.origin[1] + y)

    def click_at(self, x, y, button="button1"):
        self.move_to(x, y)
        self.server.swaymsg("seat", "seat0", "cursor", "press", button)
        self.server.swaymsg("seat", "seat0", "cursor", "release", button)

    def focus(self):
        pass  # the compositor gave the window the keyboard when it was mapped

    def type(self, text):
        self.server.run("wtype", "-d", "15", text)

    def key(self, *keys):
        args = []
        for k in keys:
            args += ["-k", k]
        self.server.run("wtype", "-d", "30", *args)


class WaylandTestCase(unittest.TestCase):
    """One sway for the class (its output as `output` says); a fresh program for each test."""

    program = os.environ.get("SHOPASSIST_PROGRAM", "")
    pointer_program = os.environ.get("SHOPASSIST_WAYLAND_POINTER", "")
    output = {"width": 1024, "height": 768, "scale": 1}

    @classmethod
    def setUpClass(cls):
        for name, path in (("SHOPASSIST_PROGRAM", cls.program), ("SHOPASSIST_WAYLAND_POINTER", cls.pointer_program)):
            if not path or not os.access(path, os.X_OK):
                raise unittest.SkipTest(f"{name} does not name a program")
        for tool in TOOLS + (("setpriv",) if os.getuid() == 0 else ()):
            if shutil.which(tool) is None:
                raise unittest.SkipTest(f"{tool} is not installed")
        cls.sway = Sway(**cls.output)
        try:
            cls.sway.add_input_devices(cls.pointer_program)
        except Exception:
            cls.sway.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.sway.close()

    def sanitizer_env(self):
        if os.environ.get("SHOPASSIST_SANITIZED") != "1":
            return {}
        path = os.path.join(self.sway.folder, "lsan.supp")
        with open(path, "w") as f:
            f.write(WAYLAND_LSAN_SUPPRESSIONS)
        # Full stacks: the GL loader's allocation is otherwise seen only as an unknown module.
        return {"LSAN_OPTIONS": f"suppressions={path}", "ASAN_OPTIONS": "detect_leaks=1:fast_unwind_on_malloc=0"}

    def start(self, extra_env=None, driver="wayland"):
        """The program with SDL's video driver `driver` (None: the one SDL picks by itself)."""
        env = {"SDL_VIDEODRIVER": driver} if driver else {}
        env.update(self.sanitizer_env())
        env.update(extra_env or {})
        self.sway.renew_keyboard()
        app = WaylandShopassist(self.sway, self.program, env)
        self.addCleanup(app.cleanup)
        app.wait_for_window()
        return app
