"""Orca itself reading the real program: with Orca running on the private accessibility bus,
Tab moves the focus through the Taobao page's controls and Orca says each one's name.

Orca runs with speech off (no speech server, no sound) and writes its debug log, which carries
every utterance as a "SPEECH OUTPUT: '...'" line, to a pseudo-terminal: Python writes to a
terminal line by line, so each utterance can be read the moment Orca says it."""

import os
import pty
import re
import shutil
import subprocess
import tempfile
import threading
import tty

ORCA = shutil.which("orca")
if ORCA is None:
    print("orca is not installed")
    raise SystemExit(77)

import accessibility_session  # noqa: E402

accessibility_session.enter_private_session()

import x_session  # noqa: E402

# Orca's debug line of an utterance: the text, maybe the voice's name, then the voice's settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\{")
# Its debug line once it listens to the accessibility bus's events.
STARTED = "ORCA: Startup complete"


class Orca:
    """Orca on `server`'s display with preferences of its own, for as long as the object lives;
    `utterances` holds what it said so far, in order."""

    def __init__(self, server):
        self.home = tempfile.mkdtemp(prefix="shopassist-e2e-orca.")
        self.utterances = []
        self.started = threading.Event()
        self._lock = threading.Lock()
        leader, follower = pty.openpty()
        tty.setraw(follower)  # the log's lines as written, without a terminal's line endings
        env = dict(server.env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"), XDG_CACHE_HOME=os.path.join(self.home, "cache"))
        # English role names whatever the machine's language.
        env.update(LC_ALL="C.UTF-8", LANGUAGE="")
        self._output = open(os.path.join(self.home, "output"), "w+b")
        self.process = subprocess.Popen(
            [ORCA, "--disable", "speech", "--disable", "braille",
             "--user-prefs", os.path.join(self.home, "prefs"), "--debug-file", f"/proc/self/fd/{follower}"],
            env=env, pass_fds=(follower,), stdin=subprocess.DEVNULL, stdout=self._output,
            stderr=subprocess.STDOUT)
        os.close(follower)
        self._reader = threading.Thread(target=self._read, args=(leader,), daemon=True)
        self._reader.start()

    def _read(self, leader):
        pending = b""
        while True:
            try:
                chunk = os.read(leader, 65536)
            except OSError:  # the last writer closed the terminal
                break
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", errors="replace")
                if STARTED in text:
                    self.started.set()
                found = SPOKEN.search(text)
                if found:
                    with self._lock:
                        self.utterances.append(found[1])
        os.close(leader)

    def said(self):
        with self._lock:
            return list(self.utterances)

    def ended(self):
        return self.process.poll() is not None

    def output(self):
        """What Orca wrote on its standard output and error (it refuses to start beside another
        Orca of the same user, and says so there)."""
        self._output.seek(0)
        return self._output.read().decode(errors="replace")

    def wait_for(self, predicate, timeout=x_session.DEFAULT_TIMEOUT):
        """Waits until predicate(utterances) holds; answers whether it did."""
        return bool(x_session.wait_until(lambda: predicate(self.said()), timeout))

    def close(self):
        x_session.stop(self.process)
        self._reader.join(5)
        self._output.close()
        shutil.rmtree(self.home, ignore_errors=True)


# What Orca says as the window opens with Orca already running: the window, the shown page, the
# focused keyword box.
OPENING = [x_session.TITLE + " frame.", "淘宝搜索 page tab.", "淘宝搜索关键字 entry."]
# What it says at each Tab from the keyword box, all the way round the Taobao page's controls.
TABS = [
    ["搜索 push button."],
    ["如实描述 check box checked."],
    ["7天退换 check box not checked."],
    ["旺旺在线 check box not checked."],
    ["价格从低到高.", "selected radio button"],
    ["销量从高到低.", "not selected radio button"],
    ["淘宝商城 check box not checked."],
    ["信用从高到低.", "not selected radio button"],
    ["淘宝搜索关键字 entry."],
]


def starts_with_run(said, expected):
    return said[:len(expected)] == expected


class OrcaReads(x_session.ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = accessibility_session.AccessibilityBus()

    @classmethod
    def tearDownClass(cls):
        cls.bus.close()
        super().tearDownClass()

    def hear(self, orca, since, expected):
        """Waits until what Orca said after utterance `since` begins with `expected`."""
        heard = orca.wait_for(lambda said: starts_with_run(said[since:], expected) or orca.ended())
        self.assertTrue(heard and not orca.ended(), f"Orca said {orca.said()[since:]}, not {expected}; "
                        f"its output: {orca.output()}")

    def test_the_window_opens_and_tab_reads_each_control(self):
        orca = Orca(self.server)
        self.addCleanup(orca.close)
        # The program opens while Orca runs, as when a blind user starts it.
        self.assertTrue(x_session.wait_until(lambda: orca.started.is_set() or orca.ended()) and not orca.ended(),
                        "Orca did not start: " + orca.output())
        since = len(orca.said())
        app = self.start()
        self.hear(orca, since, OPENING)
        for expected in TABS:
            with self.subTest(expected=expected):
                since = len(orca.said())
                app.key("Tab")
                self.hear(orca, since, expected)
        self.close_with_esc(app)


if __name__ == "__main__":
    x_session.main()
