"""shopassist.exe under wine whose desktop is at 192 dpi (200 %): the window twice its size and
centred, every pixel a 2 x 2 square with Windows' own frame and client edge around them, the
edit box's context menu opening at the pointer, and a click at a doubled place starting a search
that reaches the shell."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import addresses as a  # noqa: E402
import test_hidpi_x11  # noqa: E402
import x_session  # noqa: E402
from x_session import CENTRES, FRAME, PAGE_FILL, wait_until  # noqa: E402

WINE_RUN_AT_DPI = os.environ.get("SHOPASSIST_WINE_RUN_AT_DPI", "")
PREFIX = os.environ.get("SHOPASSIST_WINE_PREFIX", "")
# Windows' sunken client edge around the client area, drawn by wine in screen pixels.
WINDOWS_EDGE = 2
# Windows' frame and title bar are thinner at 192 dpi than twice their 96-dpi size: counted in the
# program's pixels they leave a client area of 634 x 425 of the 640 x 450 window.
CLIENT = (634, 425)
# Wine's first start in a prefix makes the prefix: tens of seconds on a loaded machine.
PREFIX_TIMEOUT = 180


class DoubledUnderWine(test_hidpi_x11.DoubledShopassist):
    """The X window wine shows holds the client area with Windows' client edge around it; client
    coordinates are shown twice as large inside that edge."""

    def wait_for_window(self, timeout=x_session.DEFAULT_TIMEOUT):
        size = (CLIENT[0] * self.scale + 2 * WINDOWS_EDGE, CLIENT[1] * self.scale + 2 * WINDOWS_EDGE)

        def main_window():
            found = self.server.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                    check=False).split()
            for window in found:
                self.window = int(window)
                try:
                    g = self.geometry()
                except RuntimeError:  # gone meanwhile
                    continue
                if (g.get("WIDTH"), g.get("HEIGHT")) == size:
                    return g
            return None

        g = wait_until(main_window, timeout)
        if not g:
            raise AssertionError(f"the program shows no window of {size[0]} x {size[1]} screen pixels")
        self.origin = (g["X"] + WINDOWS_EDGE, g["Y"] + WINDOWS_EDGE)
        if not wait_until(lambda: self.client_pixel(620, 415) == PAGE_FILL, timeout):
            raise AssertionError("the window's first frame never came")
        return self.window

    def client_pixel(self, x, y):
        return self.screen_pixel(WINDOWS_EDGE + x * self.scale, WINDOWS_EDGE + y * self.scale)


class WindowsProgramAt192Dpi(x_session.ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        if not WINE_RUN_AT_DPI or not PREFIX:
            raise unittest.SkipTest("SHOPASSIST_WINE_RUN_AT_DPI and _PREFIX are not both set")
        if shutil.which("wine") is None:
            raise unittest.SkipTest("wine is not installed")
        super().setUpClass()
        # Room for the doubled window: the program sees a 1024 x 768 screen.
        cls.server.close()
        cls.server = x_session.XServer(2048, 1536)

    shown_windows = test_hidpi_x11.DoubledOnX11.shown_windows
    geometry_of = test_hidpi_x11.DoubledOnX11.geometry_of

    def test_doubled_window_menu_and_search(self):
        app = DoubledUnderWine(self.server, WINE_RUN_AT_DPI, args=[PREFIX, "192", self.program])
        self.addCleanup(app.cleanup)
        app.wait_for_window(timeout=PREFIX_TIMEOUT)
        g = app.geometry()
        # Centred on the screen of 1024 x 768 the program sees, half the size of the real one.
        self.assertLessEqual(abs(g["X"] + g["WIDTH"] // 2 - 1024), 8, g)
        # The frame line under the second header is two screen pixels thick and two wide per
        # pixel; the page fill lies just below it.
        x, y = WINDOWS_EDGE + 212 * 2, WINDOWS_EDGE + 47 * 2
        self.assertEqual([app.screen_pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)], [FRAME] * 4)
        self.assertEqual(app.screen_pixel(x, y + 2), PAGE_FILL)
        # The context menu, a window of its own, opens with its corner at the pointer.
        x, y = CENTRES["编辑框1"]
        app.move_to(x, y)
        app.server.xdotool("click", "3")
        menu = wait_until(lambda: [w for w in self.shown_windows(app) if w != app.window])
        self.assertTrue(menu, "no context menu")
        menu_geometry = self.geometry_of(menu[0])
        self.assertEqual((menu_geometry["X"], menu_geometry["Y"]), (app.origin[0] + x * 2, app.origin[1] + y * 2))
        app.server.xdotool("key", "Escape")
        self.assertTrue(wait_until(lambda: not [w for w in self.shown_windows(app) if w != app.window]))
        # A click on a header at its doubled place opens that page; a typed search goes out.
        app.header(3)
        app.header(1)
        app.click("编辑框1")
        app.type("abc")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao("abc", escape=lambda k: k)]])
        app.key("Escape")
        self.assertEqual(app.end(), 0, "standard error: " + app.stderr_text)


if __name__ == "__main__":
    x_session.main()
