"""The window under real window managers (openbox, xfwm4): the whole window, frame included,
centred on the screen; no maximize button and no resizing; its names in an encoding every tool
reads."""

import re
import shutil

import x_session

SCREEN = (1024, 768)

# _MOTIF_WM_HINTS: flags, functions, decorations. "All" in functions or decorations would turn
# the rest of the bits into exceptions.
MWM_FUNCTIONS_GIVEN, MWM_DECORATIONS_GIVEN = 1, 2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MOVE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 2, 4, 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_RESIZE_HANDLE, MWM_DECOR_TITLE, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 4, 8, 32, 64


class WindowManagerChecks:
    """The checks, run under the window manager of each class below."""

    def cardinals(self, name):
        out = self.app.xprop("-notype", name)
        return [int(v, 0) for v in re.findall(r"0x[0-9a-f]+|\d+", out.split("=", 1)[1])] if "=" in out else []

    def test_the_frame_is_centred_on_the_screen(self):
        left, right, top, bottom = x_session.wait_until(lambda: self.cardinals("_NET_FRAME_EXTENTS"))
        self.assertGreater(top, 0, "the window manager puts a title bar above the window")
        # The window manager may still be placing the frame when the window is first drawn.
        def gaps():
            g = self.app.geometry()
            return (g["X"] - left, SCREEN[0] - (g["X"] + g["WIDTH"] + right),
                    g["Y"] - top, SCREEN[1] - (g["Y"] + g["HEIGHT"] + bottom))
        x_session.wait_until(lambda: abs(gaps()[0] - gaps()[1]) <= 1 and abs(gaps()[2] - gaps()[3]) <= 1, 3)
        gap_left, gap_right, gap_top, gap_bottom = gaps()
        # An odd remainder leaves one pixel more on one side.
        self.assertLessEqual(abs(gap_left - gap_right), 1, gaps())
        self.assertLessEqual(abs(gap_top - gap_bottom), 1, gaps())
        self.assertGreater(min(gaps()), 0, gaps())

    def test_no_maximize_and_no_resizing(self):
        flags, functions, decorations = self.cardinals("_MOTIF_WM_HINTS")[:3]
        given = MWM_FUNCTIONS_GIVEN | MWM_DECORATIONS_GIVEN
        self.assertEqual(flags & given, given)
        self.assertEqual(functions & (MWM_FUNC_ALL | MWM_FUNC_RESIZE | MWM_FUNC_MAXIMIZE), 0, hex(functions))
        self.assertEqual(functions & (MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_CLOSE),
                         MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_CLOSE, hex(functions))
        self.assertEqual(decorations & (MWM_DECOR_ALL | MWM_DECOR_RESIZE_HANDLE | MWM_DECOR_MAXIMIZE), 0,
                         hex(decorations))
        self.assertEqual(decorations & (MWM_DECOR_TITLE | MWM_DECOR_MINIMIZE), MWM_DECOR_TITLE | MWM_DECOR_MINIMIZE)
        # What the window manager then offers.
        actions = x_session.wait_until(lambda: self.app.xprop("_NET_WM_ALLOWED_ACTIONS").split("=", 1)[-1])
        offered = {a.strip() for a in actions.split(",")}
        for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"):
            self.assertNotIn(action, offered)
        for action in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"):
            self.assertIn(action, offered)

    def net_wm_state(self):
        return self.app.xprop("_NET_WM_STATE").split("=", 1)[-1]

    def test_full_screen_and_maximized_states_are_left_again(self):
        # Both window managers offer full screen to every normal window, whatever its hints say;
        # the window, of fixed size, leaves it and comes back where it was.
        if shutil.which("wmctrl") is None:
            self.skipTest("wmctrl is not installed")
        x_session.wait_until(lambda: self.cardinals("_NET_FRAME_EXTENTS"))
        before = self.app.geometry()
        for state, barrier in (("fullscreen", "above"), ("maximized_vert,maximized_horz", "below")):
            with self.subTest(state=state):
                self.server.run("wmctrl", "-i", "-r", str(self.app.window), "-b", "add," + state)
                # The window manager takes requests in order: once the second is seen, the first
                # was carried out.
                self.server.run("wmctrl", "-i", "-r", str(self.app.window), "-b", "toggle," + barrier)
                x_session.wait_until(lambda: f"_NET_WM_STATE_{barrier.upper()}" in self.net_wm_state())
                self.assertIn(f"_NET_WM_STATE_{barrier.upper()}", self.net_wm_state())
                left = x_session.wait_until(lambda: "FULLSCREEN" not in self.net_wm_state() and "MAXIMIZED"
                                            not in self.net_wm_state() and self.app.geometry() == before, 5)
                self.assertTrue(left, (self.net_wm_state(), self.app.geometry(), before))
                self.server.run("wmctrl", "-i", "-r", str(self.app.window), "-b", "remove," + barrier)

    def test_names_are_utf8_strings(self):
        for name in ("WM_NAME", "WM_ICON_NAME", "_NET_WM_NAME", "_NET_WM_ICON_NAME"):
            with self.subTest(name=name):
                self.assertEqual(self.app.xprop(name).strip(), f'{name}(UTF8_STRING) = "{x_session.TITLE}"')


class UnderOpenbox(WindowManagerChecks, x_session.OneProgramTestCase):
    window_manager = "openbox"


class UnderXfwm4(WindowManagerChecks, x_session.OneProgramTestCase):
    window_manager = "xfwm4"


if __name__ == "__main__":
    x_session.main()
