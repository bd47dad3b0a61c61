"""shopassist.exe under wine whose desktop is at 192 dpi (200 %): the window twice its size and
centred, every pixel a 2 x 2 square with Windows' own frame and client edge around them, the
edit box's context menu opening at the pointer, and a click at a doubled place starting a search
that reaches the shell."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import test_hidpi_x11  # noqa: E402
import x_session  # noqa: E402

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

    edge = WINDOWS_EDGE
    window_size = (CLIENT[0] * 2 + 2 * WINDOWS_EDGE, CLIENT[1] * 2 + 2 * WINDOWS_EDGE)


class WindowsProgramAt192Dpi(test_hidpi_x11.DoubledScreen):
    @classmethod
    def setUpClass(cls):
        if not WINE_RUN_AT_DPI or not PREFIX:
            raise unittest.SkipTest("SHOPASSIST_WINE_RUN_AT_DPI and _PREFIX are not both set")
        if shutil.which("wine") is None:
            raise unittest.SkipTest("wine is not installed")
        super().setUpClass()

    def test_doubled_window_menu_and_search(self):
        app = DoubledUnderWine(self.server, WINE_RUN_AT_DPI, args=[PREFIX, "192", self.program])
        self.addCleanup(app.cleanup)
        app.wait_for_window(timeout=PREFIX_TIMEOUT)
        self.check_doubled(app)


if __name__ == "__main__":
    x_session.main()
