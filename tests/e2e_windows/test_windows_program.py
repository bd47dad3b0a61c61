"""shopassist.exe under wine on a private X server, driven as the Linux program is: the title and
icon, keywords typed (the Chinese ones pasted, as xdotool cannot type them into wine under a
Chinese locale) and Enter twice on the Taobao page reaching the shell, Esc ending it with exit code
0, and a forced fatal error ending it with exit code -1 after its box. Each case runs with the wine
prefix's locale English and Chinese: the program's texts cross into Windows in their wide form, so
the title, the keywords and the address are the same under both."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import addresses  # noqa: E402
import x_selections  # noqa: E402
import x_session  # noqa: E402

WINE_RUN = os.environ.get("SHOPASSIST_WINE_RUN", "")
PREFIX = os.environ.get("SHOPASSIST_WINE_PREFIX", "")
# Where the test compiles the two locales, so that wine finds them on a machine that has only C.
LOCALES_FOLDER = os.environ.get("SHOPASSIST_WINE_LOCALES", "")
PROBE = os.environ.get("SHOPASSIST_FATAL_PROBE", "")

# The locale wine runs in, and the ANSI code page its prefix then has.
LOCALES = (("English", "en_US", "1252"), ("Chinese", "zh_CN", "936"))
ERROR_CAPTION = "错误"
EXIT_FATAL = 255  # exit code -1 as a one-byte status
# Wine's first start in a prefix makes the prefix: tens of seconds on a loaded machine.
PREFIX_TIMEOUT = 180


def taobao_address(keywords):
    """The Taobao search the program hands to the shell, from the start state of the page."""
    return (addresses.TAOBAO_SEARCH + addresses.TAOBAO_SORTS["单选框1"] + addresses.TAOBAO_FILTERS["选择框1"]
            + "&q=" + keywords)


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

    def test_title_icon_search_and_esc_in_each_locale(self):
        for language, locale, code_page in LOCALES:
            with self.subTest(locale=language):
                self.assert_code_page(locale, code_page)
                app = self.run_exe(locale, self.program)
                app.wait_for_window()
                self.assertEqual(self.title(app.window), x_session.TITLE)
                # The window icon from the program's own picture, handed to X by wine.
                self.assertIn("_NET_WM_ICON(CARDINAL) =", app.xprop("_NET_WM_ICON"))
                # Page 1 starts with the focus in its keyword box.
                app.type("mp3 ")
                self.hold("clipboard", "播放器")
                app.key("ctrl+v")
                # The first Enter moves on to the magnifier, the second clicks it.
                app.key("Return", "Return")
                self.assertEqual(app.wait_for_calls(1), [[as_handed_over_by_wine(taobao_address("mp3 播放器"))]])
                app.key("Escape")
                self.assertEqual(app.end(), 0, "standard error: " + app.stderr_text)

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
