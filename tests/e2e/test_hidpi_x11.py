"""The program on an X server whose desktop asks for a scale of 2 (Xft.dpi 192 in the server's
resources, or GDK_SCALE=2): the window twice its size with every pixel a 2 x 2 square, and a
click at a doubled place hitting the control drawn there."""

import addresses
import x_session
from x_session import EDGE, FRAME, HEADER_FOOT, PAGE_FILL, wait_until

SURFACE = (634, 425)


class DoubledShopassist(x_session.Shopassist):
    """Client coordinates as the other tests give them, shown `scale` times as large, `edge` screen
    pixels inside the window's top left corner."""

    scale = 2
    edge = EDGE * scale
    window_size = (SURFACE[0] * scale, SURFACE[1] * scale)

    def wait_for_window(self, timeout=x_session.DEFAULT_TIMEOUT):
        g = self.find_window(self.window_size, timeout)
        self.origin = (g["X"] + self.edge, g["Y"] + self.edge)
        if not wait_until(lambda: self.client_pixel(620, 415) == PAGE_FILL, timeout):
            raise AssertionError("the window's first frame never came")
        return self.window

    def screen_pixel(self, sx, sy):
        """The colour at a pixel of the window, in the screen's own pixels."""
        width, _, data = self.surface_rgb()
        if data is None:
            return None
        i = (sy * width + sx) * 3
        if not 0 <= i < len(data) - 2:
            return None
        return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]

    def client_pixel(self, x, y):
        return self.screen_pixel(self.edge + x * self.scale, self.edge + y * self.scale)

    def shown_page(self):
        open_pages = [page for page, point in HEADER_FOOT.items() if self.client_pixel(*point) == PAGE_FILL]
        return open_pages[0] if len(open_pages) == 1 else None

    def click_at(self, x, y):
        self.server.xdotool("mousemove", self.origin[0] + x * self.scale, self.origin[1] + y * self.scale,
                            "click", "1")

    def move_to(self, x, y):
        self.server.xdotool("mousemove", self.origin[0] + x * self.scale, self.origin[1] + y * self.scale)


class DoubledScreen(x_session.ProgramTestCase):
    """A screen with room for the doubled window (the program sees one of 1024 x 768), and what a
    doubled window shows and does there, whichever build shows it."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server.close()
        cls.server = x_session.XServer(2048, 1536)

    def check_doubled(self, app):
        g = app.geometry()
        self.assertEqual((g["WIDTH"], g["HEIGHT"]), app.window_size)
        # Centred on the screen as the program sees it, half the size of the real one.
        self.assertLessEqual(abs(g["X"] + g["WIDTH"] // 2 - 1024), 8, g)
        # The frame line under the second header is two screen pixels thick and two wide per
        # pixel; the page fill lies just below it.
        x, y = app.edge + 212 * 2, app.edge + 47 * 2
        self.assertEqual([app.screen_pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)], [FRAME] * 4)
        self.assertEqual(app.screen_pixel(x, y + 2), PAGE_FILL)
        # The context menu opens with its corner at the pointer, both in screen pixels.
        x, y = x_session.CENTRES["编辑框1"]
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
        self.assertEqual(app.wait_for_calls(1), [[addresses.taobao("abc")]])
        app.key("Escape")
        self.assertEqual(app.end(), 0, "standard error: " + app.stderr_text)

    def shown_windows(self, app):
        out = self.server.run("xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid), check=False)
        return [int(w) for w in out.split()]

    def geometry_of(self, window):
        out = self.server.xdotool("getwindowgeometry", "--shell", window)
        return {k: int(v) for k, v in (line.split("=", 1) for line in out.split() if "=" in line)
                if k in ("X", "Y", "WIDTH", "HEIGHT")}


class DoubledOnX11(DoubledScreen):
    def start_doubled(self, extra_env=None):
        app = DoubledShopassist(self.server, self.program, extra_env)
        self.addCleanup(app.cleanup)
        app.wait_for_window()
        return app

    def test_gdk_scale_then_xft_dpi(self):
        with self.subTest("GDK_SCALE=2"):
            self.check_doubled(self.start_doubled({"GDK_SCALE": "2"}))
        self.server.run("xrdb", "-merge", input_bytes=b"Xft.dpi: 192\n")
        with self.subTest("Xft.dpi: 192"):
            self.check_doubled(self.start_doubled())


if __name__ == "__main__":
    x_session.main()
