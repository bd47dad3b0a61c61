"""A real input method for the program as a native Wayland client: Fcitx5 with its pinyin engine,
an input-method-v2 client of the private headless sway, which relays it to the program's
text-input-v3. Fcitx5 runs on a private D-Bus session bus with a home folder of the test's own
(its profile holds the US keyboard and pinyin, pinyin active), so nothing of the machine's
settings is read or written. Pinyin typed while composing is drawn in the keyword box; committed,
it reaches the address as GBK.

Sway 1.7 (wlroots 0.15) at times crashes in wlr_input_method_keyboard_grab_v2_send_modifiers while
wtype's keyboards come and go under an input method's keyboard grab; seen only with other
end-to-end tests running beside this one, which is why they run one at a time."""

import contextlib
import os
import shutil
import signal
import subprocess
import unittest

import addresses as a
import input_method_session
import wayland_session
import x_session
from test_input_method import BOX_LEFT, UNDERLINE, STROKE, WORD_PINYIN, WORD, longest_black_run_in

# The keyboard layout and the pinyin engine in the one group, pinyin the input method in use.
PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""
# The input method is on in every new input context, without a trigger key first.
CONFIG = """[Behavior]
ActiveByDefault=True
"""
# Only what the test needs: no X frontends, no panels, no cloud lookups.
ADDONS = "wayland,waylandim,keyboard,pinyin,punctuation,dbus"
# SDL asks the compositor itself (text-input-v3); an IM module the machine names is not chosen.
PROGRAM_ENV = {"SDL_VIDEODRIVER": "wayland", "SDL_IM_MODULE": ""}


class PrivateFcitx(input_method_session.PrivateInputMethodSession):
    """A session bus and an fcitx5 of their own, on `sway`'s display."""

    def __init__(self, sway):
        super().__init__(sway.env, "shopassist-fcitx.", "fcitx5.log")
        for key in ("XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"):
            self.env.pop(key, None)
        config_folder = os.path.join(self.env["XDG_CONFIG_HOME"], "fcitx5")
        os.makedirs(config_folder)
        for name, text in (("profile", PROFILE), ("config", CONFIG)):
            with open(os.path.join(config_folder, name), "w") as f:
                f.write(text)
        self.start()

    def _start(self):
        with open(self.log_path, "wb") as log:
            self.processes.append(subprocess.Popen(["fcitx5", "--disable=all", "--enable=" + ADDONS],
                                                   env=self.env, stdout=log, stderr=log))
        # It answers on the bus once its addons are in place and it is connected to sway; the
        # current group is the one of the profile.
        if not x_session.wait_until(lambda: self.tool_output("fcitx5-remote", "-q") == "Default", interval=0.2):
            raise RuntimeError("fcitx5 did not come up with the profile: " + self.log())


class WaylandInputMethod(wayland_session.WaylandTestCase):
    @classmethod
    def setUpClass(cls):
        for tool in ("dbus-daemon", "fcitx5", "fcitx5-remote"):
            if shutil.which(tool) is None:
                raise unittest.SkipTest(f"{tool} is not installed")
        super().setUpClass()
        cls.fcitx = None
        try:
            cls.fcitx = PrivateFcitx(cls.sway)
            cls.warm_up()
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def warm_up(cls):
        """Fcitx5 starts its pinyin engine a while after it answers, reading its dictionaries; keys
        typed meanwhile are lost or reach the box as typed. One composition shown before the tests
        waits for that."""
        cls.sway.renew_keyboard()
        app = wayland_session.WaylandShopassist(cls.sway, cls.program, PROGRAM_ENV)
        try:
            app.wait_for_window()
            for _ in range(3):
                cls.type_pinyin(app, WORD_PINYIN)
                if x_session.wait_until(lambda: cls.black_run(app) >= UNDERLINE, timeout=3):
                    break
        finally:
            app.cleanup()

    @classmethod
    def tearDownClass(cls):
        if cls.fcitx is not None:
            cls.fcitx.close()
        super().tearDownClass()

    @staticmethod
    def black_run(app):
        """The longest black run in the keyword box, as test_input_method measures it."""
        width, _, data = app.server.screenshot()
        return longest_black_run_in(width, data, app.origin, BOX_LEFT + 2)[0]

    @staticmethod
    def type_pinyin(app, pinyin):
        # Each wtype run is a keyboard with a keymap of its own. The first key fcitx5 passes on
        # (through its own virtual keyboard) after a new keymap makes sway 1.7 deactivate and
        # activate the input method again, which drops the composition begun so far; the program
        # is not asked. A key the input method passes on (F24) comes first.
        app.server.run("wtype", "-d", "15", "-k", "F24", "-s", "300", pinyin)

    @contextlib.contextmanager
    def skipped_if_sway_crashes(self):
        """A scenario that sway's own crash cut short has not run: it is reported skipped, with the
        crash named, rather than passed or blamed on the program."""
        try:
            yield
        except (AssertionError, RuntimeError):
            # A crashing sway may still be on its way out when the first request to it fails.
            try:
                self.sway.process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                pass
            if self.sway.process.poll() == -signal.SIGSEGV:
                self.skipTest("sway 1.7 crashed in its input method's keyboard grab (a wlroots 0.15 fault)")
            raise

    def test_committed_pinyin_drawn_while_composing_reaches_the_address_as_gbk(self):
        with self.skipped_if_sway_crashes():
            self.compose_commit_and_search()

    def compose_commit_and_search(self):
        app = self.start(PROGRAM_ENV)
        empty = self.black_run(app)
        self.assertLess(empty, UNDERLINE)
        self.type_pinyin(app, WORD_PINYIN)
        composing = x_session.wait_until(lambda: self.black_run(app) >= UNDERLINE)
        self.assertTrue(composing, "no composition drawn in the box; fcitx5: " + self.fcitx.log())
        app.key("space")
        committed = x_session.wait_until(lambda: STROKE <= self.black_run(app) < UNDERLINE)
        self.assertTrue(committed, "nothing was committed; fcitx5: " + self.fcitx.log())
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao(WORD)]])
        app.key("Escape")
        self.assertEqual(app.end(), 0, app.stderr_text)


if __name__ == "__main__":
    x_session.main()
