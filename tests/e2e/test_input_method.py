"""A real input method: IBus with its libpinyin engine, on a private D-Bus session bus and with a
home folder of the test's own, so nothing of the machine's settings is read or written. Pinyin
typed with xdotool and committed reaches the keyword box and the address as GBK; a composition
at the end of a full box shows whole inside the box, and so does one longer than SDL's short
editing event; the keys the input method takes (Backspace, Esc) change only the composition.

The program finds IBus as any SDL program does, from the address file that ibus-daemon writes
under $XDG_CONFIG_HOME/ibus/bus; IBUS_ADDRESS is left unset on purpose."""

import os
import shutil
import subprocess
import unittest

import addresses as a
import input_method_session
import x_session

PINYIN_ENGINE = "libpinyin"
ENGINE_PROGRAM = "/usr/libexec/ibus-engine-libpinyin"
MEMORY_CONFIG = "/usr/libexec/ibus-memconf"

# 编辑框1 in client coordinates, its sunken edge 2 pixels wide: a text area of some 378 pixels, room
# for 23 characters of the 16-pixel Song face.
BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM = 120, 80, 504, 112
BLACK = 0x000000
# A composition is underlined from end to end; no stroke of the typed text is this long. The
# caret is one pixel wide; the horizontal strokes of 中 and 国 are longer than this.
UNDERLINE = 30
STROKE = 4

# Pinyin that the engine turns into these words as its first candidate.
WORD_PINYIN = "zhongguo"
WORD = "中国"
LONG_PINYIN = "zhonghuarenmingongheguowansuiwansui"
LONG_WORDS = "中华人民共和国万岁万岁"
# The underline of those eleven characters of the 16-pixel Song face, less one character.
LONG_UNDERLINE = 10 * 16


class PrivateInputMethod(input_method_session.PrivateInputMethodSession):
    """A session bus and ibus-daemon of their own, with the libpinyin engine selected."""

    def __init__(self, server):
        super().__init__(server.env, "shopassist-ime.", "ibus.log")
        self.env.update(XDG_RUNTIME_DIR=os.path.join(self.folder, "runtime"), GSETTINGS_BACKEND="memory")
        for key in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(self.env[key], mode=0o700)
        self.start()

    def _start(self):
        with open(self.log_path, "wb") as log:
            self.processes.append(subprocess.Popen(
                ["ibus-daemon", "--panel=disable", "--config=" + MEMORY_CONFIG, "--verbose"],
                env=self.env, stdout=log, stderr=log))
        bus_folder = os.path.join(self.env["XDG_CONFIG_HOME"], "ibus", "bus")
        if not x_session.wait_until(lambda: os.path.isdir(bus_folder) and os.listdir(bus_folder)
                                    and (self._ibus("address") or "").startswith("unix:")):
            raise RuntimeError("ibus-daemon did not come up: " + self.log())
        if not x_session.wait_until(self._engine_selected, interval=0.2):
            raise RuntimeError("the libpinyin engine was not selected: " + self.log())

    def _engine_selected(self):
        # Selecting an engine answers before the engine has started, at times with a failure; what
        # counts is the engine the daemon reports afterwards.
        if self._ibus("engine") == PINYIN_ENGINE:
            return True
        self._ibus("engine", PINYIN_ENGINE)
        return False

    def _ibus(self, *args):
        return self.tool_output("ibus", *args)

    def program_env(self):
        """What the program needs to find this input method, and nothing of the machine's."""
        keys = ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
                "DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_BACKEND")
        return dict({k: self.env[k] for k in keys}, SDL_IM_MODULE="ibus", XMODIFIERS="@im=ibus")


def longest_black_run(app, left):
    """Black in the keyword box's inside from client x `left` to its right edge: the longest
    horizontal run as (length, last x)."""
    width, _, data = app.surface_rgb()
    return longest_black_run_in(width, data, (x_session.EDGE, x_session.EDGE), left)


def longest_black_run_in(width, data, origin, left):
    """As longest_black_run, in an RGB image `width` pixels wide whose client area starts at
    `origin`."""
    longest, last_x = 0, -1
    if data is None:
        return longest, last_x
    for y in range(BOX_TOP + 2, BOX_BOTTOM - 2):
        run = 0
        for x in range(left, BOX_RIGHT - 2):
            i = ((origin[1] + y) * width + origin[0] + x) * 3
            if (data[i] << 16) | (data[i + 1] << 8) | data[i + 2] == BLACK:
                run += 1
                if run > longest:
                    longest, last_x = run, x
            else:
                run = 0
    return longest, last_x


class InputMethod(x_session.ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        for tool in ("dbus-daemon", "ibus-daemon", "ibus"):
            if shutil.which(tool) is None:
                cls.tearDownClass()
                raise unittest.SkipTest(f"{tool} is not installed")
        for program in (ENGINE_PROGRAM, MEMORY_CONFIG):
            if not os.access(program, os.X_OK):
                cls.tearDownClass()
                raise unittest.SkipTest(f"{program} is not installed")
        try:
            cls.ime = PrivateInputMethod(cls.server)
            cls.warm_up()
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def warm_up(cls):
        """The engine reads its dictionaries at its first lookup, which takes longer than SDL waits
        for the input method's answer to a key (about a tenth of a second, measured): that key then
        also reaches the box as typed. One composition before the tests takes that first delay."""
        app = x_session.Shopassist(cls.server, cls.program, cls.ime.program_env())
        try:
            app.wait_for_window()
            app.focus()
            app.key(*WORD_PINYIN)
            x_session.wait_until(lambda: longest_black_run(app, BOX_LEFT + 2)[0] >= UNDERLINE)
        finally:
            app.cleanup()

    @classmethod
    def tearDownClass(cls):
        ime = getattr(cls, "ime", None)
        if ime is not None:
            ime.close()
            cls.ime = None
        super().tearDownClass()

    def start_with_ime(self):
        app = self.start(extra_env=self.ime.program_env())
        app.focus()
        return app

    def commit(self, app, pinyin):
        """Types pinyin and takes the first candidate with the space bar."""
        app.key(*pinyin, "space")

    def wait_for_committed_text(self, app):
        """Waits until the box shows text (strokes, not only the caret's one-pixel line) and no
        composition's underline: the commit has arrived, so an Enter typed now comes after it."""
        def committed():
            run, _ = longest_black_run(app, BOX_LEFT + 2)
            return STROKE <= run < UNDERLINE
        self.assertTrue(x_session.wait_until(committed), "nothing was committed; ibus: " + self.ime.log())

    def wait_for_composition(self, app, left=BOX_LEFT + 2):
        """Waits until a whole word's composition is underlined in the box (from client x `left`);
        answers the underline's length and last x."""
        x_session.wait_until(lambda: longest_black_run(app, left)[0] >= UNDERLINE)
        length, last_x = longest_black_run(app, left)
        self.assertGreaterEqual(length, UNDERLINE, "no composition shown; ibus: " + self.ime.log())
        return length, last_x

    def test_committed_pinyin_reaches_the_address_as_gbk(self):
        app = self.start_with_ime()
        # Each letter goes to the input method in turn, so once the word's composition shows, the
        # space bar that follows commits it (partial compositions are shorter, and show first).
        app.key(*WORD_PINYIN)
        self.wait_for_composition(app)
        app.key("space")
        self.wait_for_committed_text(app)
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao(WORD)]])
        self.close_with_esc(app)

    def test_keys_the_input_method_takes_leave_the_box_and_the_window_alone(self):
        # Backspace shortens the composition, not the box's text; Esc gives the composition up
        # and does not close the window.
        app = self.start_with_ime()
        app.key(*WORD_PINYIN)
        self.wait_for_composition(app)
        app.key("space")
        self.wait_for_committed_text(app)
        app.key(*WORD_PINYIN)
        self.wait_for_composition(app)
        app.key("BackSpace", "Escape")
        self.wait_for_committed_text(app)
        self.assertIsNone(app.process.poll(), "Esc in a composition closed the window")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao(WORD)]])
        self.close_with_esc(app)

    def test_composition_longer_than_a_short_event_is_shown_whole(self):
        # Eleven characters: 33 bytes of UTF-8, more than one short editing event of SDL holds.
        app = self.start_with_ime()
        app.key(*LONG_PINYIN)
        x_session.wait_until(lambda: longest_black_run(app, BOX_LEFT + 2)[0] >= LONG_UNDERLINE)
        length, _ = longest_black_run(app, BOX_LEFT + 2)
        self.assertGreaterEqual(length, LONG_UNDERLINE, "the composition is not shown whole")
        app.key("space")
        self.wait_for_committed_text(app)
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao(LONG_WORDS)]])
        self.close_with_esc(app)

    def test_composition_at_the_end_of_a_full_box_is_shown_whole(self):
        app = self.start_with_ime()
        # Words enough to run past the box's right edge: the box has scrolled.
        words = 14
        for _ in range(words):
            self.commit(app, WORD_PINYIN)
        app.key(*WORD_PINYIN)
        # The composition is underlined over its whole width (two Song characters or more) in the
        # box's right part, and the underline ends inside the box, before its sunken edge and the
        # caret after the composition.
        _, last_x = self.wait_for_composition(app, left=BOX_RIGHT - 120)
        self.assertLess(last_x, BOX_RIGHT - 3)
        app.key("space")
        self.wait_for_committed_text(app)
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao(WORD * (words + 1))]])
        self.close_with_esc(app)


if __name__ == "__main__":
    x_session.main()
