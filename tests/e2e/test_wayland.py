"""The program as a native Wayland client of a headless sway: drawn by itself, floating at its
own size, taking clicks and typing, showing its tab hint and context menu inside its window,
searching on Enter twice, ending with exit code 0 on Esc, and ending at once with an error when
the compositor goes away."""

import os
import re
import time

import addresses as a
import wayland_session
import x_session
from x_session import CENTRES, HEADER_POINTS, PAGE_FILL, FRAME, wait_until

WHITE = 0xFFFFFF
BUTTON_FACE = 0xD4D0C8
INFO_BACKGROUND = 0xFFFFE1
SURFACE = (634, 425)  # the sunken edge and the client area


class NativeWayland(wayland_session.WaylandTestCase):
    def test_drawn_floating_at_its_own_size_with_the_driver_sdl_picks_or_is_told(self):
        for driver in ("wayland", None):
            with self.subTest(driver=driver):
                app = self.start(driver=driver)
                node, floating = app.view()
                self.assertTrue(floating, "a tiling compositor stretched the window")
                size = (node["window_rect"]["width"], node["window_rect"]["height"])
                self.assertEqual(size, SURFACE)
                # Points of the page look: the page fill, the frame, the open first header.
                self.assertEqual(app.client_pixels([(620, 415), (20, 47), (212, 47)]), [PAGE_FILL, PAGE_FILL, FRAME])
                app.key("Escape")
                self.assertEqual(app.end(), 0)

    def test_click_typing_and_enter_twice_search_then_esc(self):
        app = self.start()
        app.header(2)
        app.click("编辑框2")
        app.type("U盘 16G")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(2), [[address] for address in a.jingdong_newegg("U盘 16G")])
        app.header(1)
        app.click("编辑框1")
        app.type("mp3")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(3)[2:], [[a.taobao("mp3")]])
        app.key("Escape")
        self.assertEqual(app.end(), 0)

    def test_tab_hint_and_context_menu_shown_inside_the_window(self):
        app = self.start()
        # Resting on the third header shows its hint after a moment.
        app.move_to(*HEADER_POINTS[3])
        hint = wait_until(lambda: app.colours_in(400, 2, 228, 60).get(INFO_BACKGROUND, 0) > 100)
        self.assertTrue(hint, "no hint by the third header")
        # A right click in the keyword box opens the edit menu beside the pointer, over the
        # white box; its first item (undo) is chosen by a click and the menu goes.
        x, y = CENTRES["编辑框1"]
        app.click("编辑框1")
        app.type("abc")
        app.click_at(x, y, "button3")
        menu_point = (x + 30, y + 12)
        self.assertTrue(wait_until(lambda: app.client_pixel(*menu_point) == BUTTON_FACE), "no context menu")
        app.click_at(x + 30, y + 10)  # "撤消": the typing is undone
        app.move_to(620, 410)  # sway draws the pointer into the screenshots
        self.assertTrue(wait_until(lambda: app.client_pixel(*menu_point) == WHITE), "the menu stayed")
        app.key("Return", "Return")
        time.sleep(0.5)
        self.assertEqual(app.calls(), [[a.taobao("")]])
        app.key("Escape")
        self.assertEqual(app.end(), 0)


    def test_clipboard_from_one_keyword_box_to_another(self):
        app = self.start()
        app.type("abc")
        app.server.run("wtype", "-M", "shift", "-k", "Home", "-m", "shift", "-M", "ctrl", "-k", "c", "-m", "ctrl")
        app.header(2)
        app.click("编辑框2")
        app.server.run("wtype", "-M", "ctrl", "-k", "v", "-m", "ctrl")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(2), [[address] for address in a.jingdong_newegg("abc")])
        app.key("Escape")
        self.assertEqual(app.end(), 0)

    def test_fatal_error_box_is_a_window_of_its_own_and_is_drawn(self):
        probe = os.environ.get("SHOPASSIST_FATAL_PROBE", "")
        if not probe or not os.access(probe, os.X_OK):
            self.skipTest("SHOPASSIST_FATAL_PROBE does not name the probe program")
        self.sway.renew_keyboard()
        app = wayland_session.WaylandShopassist(self.sway, probe, {"SDL_VIDEODRIVER": "wayland", **self.sanitizer_env()},
                                                args=["out-of-memory"])
        self.addCleanup(app.cleanup)
        app.wait_for_window()
        app.key("Return", "Return")  # the first search asks the heap, which has nothing
        box = wait_until(lambda: next((n for n, floating in self.sway.views()
                                       if n["pid"] == app.process.pid and n["name"] == "错误"), None))
        self.assertIsNotNone(box, "no error box")
        r, inner = box["rect"], box["window_rect"]
        corner = (r["x"] + inner["x"] + inner["width"] - 6, r["y"] + inner["y"] + inner["height"] - 6)

        def corner_colour():
            width, _, data = self.sway.screenshot()
            i = (corner[1] * width + corner[0]) * 3
            return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]

        self.assertTrue(wait_until(lambda: corner_colour() == BUTTON_FACE), hex(corner_colour()))
        app.key("Return")  # its OK button
        self.assertEqual(app.end(), 255)


class CompositorGone(wayland_session.WaylandTestCase):
    def test_the_program_ends_within_a_second_with_an_error(self):
        app = self.start()
        self.sway.kill()
        start = time.monotonic()
        code = app.end(timeout=5)
        elapsed = time.monotonic() - start
        self.assertLess(elapsed, 1.0)
        self.assertNotEqual(code, 0)
        self.assertEqual(len(app.stderr_text.strip().splitlines()), 1, app.stderr_text)


class DoubledOutput(wayland_session.WaylandTestCase):
    output = {"width": 2048, "height": 1536, "scale": 2}

    def buffers_handed_over(self, app):
        """(width, height, scale) of each buffer the program attached, in order, from its
        protocol log; the scale is the buffer scale last set before the attach."""
        with open(app.stderr_path, errors="replace") as f:
            log = f.read()
        sizes, scale, handed = {}, 1, []
        for line in log.splitlines():
            if m := re.search(r"create_buffer\(new id wl_buffer@(\d+), 0, (\d+), (\d+),", line):
                sizes[m[1]] = (int(m[2]), int(m[3]))
            elif m := re.search(r"set_buffer_scale\((\d+)\)", line):
                scale = int(m[1])
            elif (m := re.search(r"attach\(wl_buffer@(\d+),", line)) and m[1] in sizes:
                handed.append((*sizes[m[1]], scale))
        return handed

    def test_every_pixel_doubled_and_clicks_in_place(self):
        # The protocol log shows what the compositor is handed: on pixman, a compositor that
        # doubled a small buffer itself would look the same on the screen.
        app = self.start({"WAYLAND_DEBUG": "client"})
        node, floating = app.view()
        self.assertEqual((node["window_rect"]["width"], node["window_rect"]["height"]), SURFACE)
        self.assertEqual(self.buffers_handed_over(app)[-1], (SURFACE[0] * 2, SURFACE[1] * 2, 2))
        width, _, data = self.sway.screenshot()

        def at(px, py):
            i = (py * width + px) * 3
            return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]

        # The frame line under the second header: both output pixels of each of its pixels, and
        # the page fill just below the doubled line.
        ox, oy = (app.origin[0] * 2, app.origin[1] * 2)
        x, y = HEADER_POINTS[2][0] * 2, 47 * 2
        self.assertEqual([at(ox + x + dx, oy + y + dy) for dx in (0, 1) for dy in (0, 1)], [FRAME] * 4)
        self.assertEqual(at(ox + x, oy + y + 2), PAGE_FILL)
        # A click on the third header's doubled place opens its page.
        app.header(3)
        # The output back at scale 1: the window is drawn again with one pixel per pixel.
        app.click("单选框4")  # the focus off the keyword box: no caret blinks, nothing else draws
        self.sway.swaymsg("output", "HEADLESS-1", "scale", "1")
        app.move_to(300, 400)  # any input wakes the program; here it draws nothing of its own
        try:
            self.assertTrue(wait_until(lambda: self.buffers_handed_over(app)[-1] == (*SURFACE, 1)),
                            self.buffers_handed_over(app)[-3:])
        finally:
            self.sway.swaymsg("output", "HEADLESS-1", "scale", "2")
        app.key("Escape")
        self.assertEqual(app.end(), 0)


if __name__ == "__main__":
    x_session.main()
