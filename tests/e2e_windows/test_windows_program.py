"""shopassist.exe under wine on a private X server, driven as the Linux program is: the title and
icon; keywords typed (and pasted) and Enter twice on each page reaching the shell; a hyperlink
whose shell open is refused starting the command registered for web page files; Esc ending it
with exit code 0; and a forced fatal error ending it with exit code -1 after its box. Each case
runs with the wine prefix's locale English and Chinese: the program's texts cross into Windows in
their wide form, so the title, the keywords and the addresses are the same under both."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import addresses as a  # noqa: E402
import x_selections  # noqa: E402
import x_session  # noqa: E402
from link_colours import AWAY, LINK1, NORMAL, VISITED, wait_for_colour  # noqa: E402

WINE_RUN = os.environ.get("SHOPASSIST_WINE_RUN", "")
PREFIX = os.environ.get("SHOPASSIST_WINE_PREFIX", "")
# Where the test compiles the two locales, so that wine finds them on a machine that has only C.
LOCALES_FOLDER = os.environ.get("SHOPASSIST_WINE_LOCALES", "")
PROBE = os.environ.get("SHOPASSIST_FATAL_PROBE", "")
# A prefix of its own for the hyperlink fallback, whose registry the test changes, and the program
# that test registers as the command for web page files.
FALLBACK_PREFIX = os.environ.get("SHOPASSIST_WINE_FALLBACK_PREFIX", "")
RECORDER = os.environ.get("SHOPASSIST_RECORD_COMMAND_LINE", "")

# The locale wine runs in, and the ANSI code page its prefix then has.
LOCALES = (("English", "en_US", "1252"), ("Chinese", "zh_CN", "936"))
ERROR_CAPTION = "错误"
EXIT_FATAL = 255  # exit code -1 as a one-byte status
# Inside the help text of page 1 (client left, top, width, height), black on white.
HELP_TEXT = (30, 190, 560, 100)
BLACK = 0x000000
# Wine's first start in a prefix makes the prefix: tens of seconds on a loaded machine.
PREFIX_TIMEOUT = 180


def as_is(keywords):
    """Keywords as the program writes them into an address on Windows: the shell gets the
    address unchanged."""
    return keywords


# Per page: its keyword box, the keywords typed into it and the clipboard text pasted after
# them, and the addresses its search hands over from the page's start state.
PAGE_SEARCHES = {
    1: ("编辑框1", "mp3 ", "播放器", lambda k: [a.taobao(k, escape=as_is)]),
    2: ("编辑框2", "U盘 16G", "", lambda k: a.jingdong_newegg(k, escape=as_is)),
    3: ("编辑框3", "C++ ", "三体", lambda k: a.amazon_dangdang(k, escape=as_is)),
}
TYPED = "".join(typed for _, typed, _, _ in PAGE_SEARCHES.values())


def as_handed_over_by_wine(address):
    """What the opener gets when the program hands `address` to the shell in its wide form: wine's
    browser hand-over writes it in UTF-8, each space as %20 (read back as latin-1, as
    Shopassist.calls() reads every argument)."""
    return address.replace(" ", "%20").encode("utf-8").decode("latin-1")


class WindowsProgram(x_selections.SelectionTestCase):
    @classmethod
    def setUpClass(cls):
        if not WINE_RUN or not PREFIX or not LOCALES_FOLDER:
            raise unittest.SkipTest("SHOPASSIST_WINE_RUN, _PREFIX and _LOCALES are not all set")
        for tool in ("wine", "localedef"):
            if shutil.which(tool) is None:
                raise unittest.SkipTest(f"{tool} is not installed")
        os.makedirs(LOCALES_FOLDER, exist_ok=True)
        for _, name, _ in LOCALES:
            folder = os.path.join(LOCALES_FOLDER, name + ".UTF-8")
            if not os.path.exists(os.path.join(folder, "LC_CTYPE")):
                # localedef warns about the C standard's rules (exit code 1) and still writes it.
                result = subprocess.run(["localedef", "-i", name, "-f", "UTF-8", folder], timeout=120,
                                        capture_output=True)
                if not os.path.exists(os.path.join(folder, "LC_CTYPE")):
                    raise RuntimeError(f"localedef could not make {name}: {result.stderr.decode(errors='replace')}")
        super().setUpClass()
        # Wine reads the keyboard map once, when a program starts: a key that xdotool binds to a
        # character only for the moment of typing it is lost there. Every character typed gets a
        # key of its own before wine first starts.
        cls.server.make_typable(TYPED)
        # The file alone in a folder, as a user takes it: nothing from the build folder beside it.
        cls.lone_folder = tempfile.mkdtemp(prefix="shopassist-e2e-lone.")
        cls.lone_program = shutil.copy(cls.program, cls.lone_folder)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.lone_folder, ignore_errors=True)
        super().tearDownClass()

    @staticmethod
    def locale_env(name):
        return {"LOCPATH": LOCALES_FOLDER, "LANG": name + ".UTF-8", "LC_ALL": name + ".UTF-8"}

    def wine(self, locale, *args, timeout=x_session.DEFAULT_TIMEOUT):
        env = dict(self.server.env, **self.locale_env(locale))
        return subprocess.run([WINE_RUN, PREFIX, *args], env=env, capture_output=True, timeout=timeout,
                              check=True).stdout

    def assert_code_page(self, locale, code_page):
        """The prefix runs in `locale`: its ANSI code page is the locale's."""
        out = self.wine(locale, "reg", "query", r"HKLM\System\CurrentControlSet\Control\Nls\CodePage", "/v", "ACP",
                        timeout=PREFIX_TIMEOUT)
        self.assertIn(f"REG_SZ    {code_page}", out.decode("latin-1"))

    def run_exe(self, locale, exe, *args):
        app = x_session.Shopassist(self.server, WINE_RUN, self.locale_env(locale), args=[PREFIX, exe, *args])
        self.addCleanup(app.cleanup)
        return app

    def title(self, window):
        """The window's title; empty for one that has gone since it was listed."""
        try:
            out = self.server.run("xprop", "-id", str(window), "_NET_WM_NAME").decode()
        except RuntimeError:
            return ""
        return out.split("=", 1)[1].strip().strip('"') if "=" in out else ""

    def test_title_icon_searches_on_each_page_and_esc_in_each_locale(self):
        for language, locale, code_page in LOCALES:
            with self.subTest(locale=language):
                self.assert_code_page(locale, code_page)
                app = self.run_exe(locale, self.lone_program)
                app.wait_for_window()
                self.assertEqual(self.title(app.window), x_session.TITLE)
                # The help text is drawn in a face with the Chinese characters the system has.
                self.assertGreater(app.colours_in(*HELP_TEXT).get(BLACK, 0), 1000)
                # The window icon from the program's own picture, handed to X by wine.
                self.assertIn("_NET_WM_ICON(CARDINAL) =", app.xprop("_NET_WM_ICON"))
                expected = []
                for page, (box, typed, pasted, addresses) in PAGE_SEARCHES.items():
                    if page > 1:  # page 1 starts with the focus in its keyword box
                        app.header(page)
                        app.click(box)
                    app.type(typed)
                    if pasted:
                        self.hold("clipboard", pasted)
                        app.key("ctrl+v")
                    # The first Enter moves on to the magnifier, the second clicks it.
                    app.key("Return", "Return")
                    expected += [[as_handed_over_by_wine(address)] for address in addresses(typed + pasted)]
                    # Wine hands each address on in a process of its own, so the two of one search
                    # may reach the opener in either order; the searches come one after another.
                    self.assertCountEqual(app.wait_for_calls(len(expected)), expected, f"page {page}")
                app.key("Escape")
                self.assertEqual(app.end(), 0, "standard error: " + app.stderr_text)

    def test_refused_shell_open_starts_the_web_page_command(self):
        """With no http association the shell refuses a hyperlink's address; the program then
        starts the command registered for web page files, cut at its placeholder, with the address
        after it. The command's program lies in a folder with a Chinese name, which it is started
        from in either locale."""
        if not FALLBACK_PREFIX or not RECORDER or not os.path.exists(RECORDER):
            self.skipTest("SHOPASSIST_WINE_FALLBACK_PREFIX and _RECORD_COMMAND_LINE are not both set")
        address = a.HYPERLINKS["超级链接框1"]
        cases = ((language, locale, registered) for language, locale, _ in LOCALES for registered in (True, False))
        for language, locale, registered in cases:
            with self.subTest(locale=language, program_registered=registered):
                folder = os.path.join(tempfile.mkdtemp(prefix="shopassist-e2e-command."), "网页")
                self.addCleanup(shutil.rmtree, os.path.dirname(folder))
                os.mkdir(folder)
                program = os.path.join(folder, "record-command-line.exe")
                if registered:
                    shutil.copy(RECORDER, program)
                windows_program = "Z:" + program.replace("/", "\\")
                self.register_web_page_command(locale, f'"{windows_program}" "%1" --new-window')
                app = x_session.Shopassist(self.server, WINE_RUN, self.locale_env(locale),
                                           args=[FALLBACK_PREFIX, self.lone_program])
                self.addCleanup(app.cleanup)
                app.wait_for_window()
                app.click("超级链接框1")
                # Up to the quoted placeholder (its space kept), one space, the address; what
                # followed the placeholder is dropped.
                command_line = f'"{windows_program}"  {address}'.encode("utf-8").decode("latin-1")
                started = [[command_line]] if registered else []
                if registered:
                    app.wait_for_calls(1, folder=app.browser_calls_folder)
                self.server.xdotool("mousemove", *AWAY)
                self.assertEqual(wait_for_colour(app, LINK1, VISITED if registered else NORMAL), True)
                self.assertEqual(app.calls(app.browser_calls_folder), started)
                self.assertEqual(app.calls(), [], "the shell handed the address to the browser")
                app.key("Escape")
                self.assertEqual(app.end(), 0, "standard error: " + app.stderr_text)

    def register_web_page_command(self, locale, command):
        """In the fallback prefix: no http association, web page files (.htm) of the class
        htmlfile, opened by `command`."""
        def reg(*args):
            env = dict(self.server.env, **self.locale_env(locale))
            return subprocess.run([WINE_RUN, FALLBACK_PREFIX, "reg", *args], env=env, capture_output=True,
                                  timeout=PREFIX_TIMEOUT)
        reg("delete", r"HKCR\http", "/f")  # absent after the first case: refused, and that is fine
        for key, value in ((r"HKCR\.htm", "htmlfile"), (r"HKCR\htmlfile\shell\open\command", command)):
            result = reg("add", key, "/ve", "/d", value, "/f")
            self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))

    def test_fatal_error_box_then_exit_code_minus_one_in_each_locale(self):
        if not PROBE or not os.path.exists(PROBE):
            self.skipTest("SHOPASSIST_FATAL_PROBE does not name the probe program")
        for language, locale, _ in LOCALES:
            with self.subTest(locale=language, mode="unreadable-description"):
                # Started by wine's command interpreter, which tells the exit code as Windows has it
                # (the Unix status holds one byte of it).
                app = self.run_exe(locale, "cmd", "/c",
                                   f"start /wait /unix {PROBE} unreadable-description & echo exit code %errorlevel%")
                box = self.wait_for_box()
                # The box is the only window: the main window was never made.
                self.assertEqual(self.visible_windows(), [box])
                self.close_box(box)
                app.end()
                with open(os.path.join(app.folder, "stdout.txt"), "rb") as f:
                    self.assertIn(b"exit code -1", f.read())
                self.assertEqual(app.calls(), [])
            with self.subTest(locale=language, mode="out-of-memory"):
                app = self.run_exe(locale, PROBE, "out-of-memory")
                main_window = app.wait_for_window()
                app.type("abc")
                app.key("Return", "Return")
                box = self.wait_for_box()
                self.assertNotEqual(box, main_window)
                self.close_box(box)
                self.assertEqual(app.end(), EXIT_FATAL, "standard error: " + app.stderr_text)
                # The failed search handed nothing over.
                self.assertEqual(app.calls(), [])

    def visible_windows(self):
        out = self.server.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
        return [int(w) for w in out.split()]

    def wait_for_box(self):
        """The shown window whose caption is "错误"."""
        box = x_session.wait_until(
            lambda: next((w for w in self.visible_windows() if self.title(w) == ERROR_CAPTION), None))
        self.assertIsNotNone(box, "no error box was shown")
        return box

    def close_box(self, box):
        self.server.xdotool("windowfocus", "--sync", box)
        self.server.xdotool("key", "Return")

if __name__ == "__main__":
    x_session.main()
