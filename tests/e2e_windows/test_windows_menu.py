"""The keyword box's edit menu in shopassist.exe under wine on a private X server: a right click
opens it as a top-most pop-up of its own that leaves the main window active; its loop draws it,
lights the item under the pointer, and runs the item chosen by mouse or by keyboard on the box and
the clipboard (which wine shares with X); Esc, a click outside it and another program taking the
activation close it with nothing chosen. Afterwards the program still searches with the box's text
and Esc ends it with exit code 0.

Wine's view (which window is active, the windows' styles) comes from a probe program started in the
same wine prefix. The prefix is this test's own: the foreground window is shared by everything wine
runs in a prefix, and another test's window there would take the activation from ours."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import addresses  # noqa: E402
import x_selections  # noqa: E402
import x_session  # noqa: E402
from test_windows_program import as_handed_over_by_wine, as_is  # noqa: E402

WINE_RUN = os.environ.get("SHOPASSIST_WINE_RUN", "")
PREFIX = os.environ.get("SHOPASSIST_WINE_PREFIX", "")
PROBE = os.environ.get("SHOPASSIST_WINDOW_PROBE", "")
# Wine's first start in a prefix makes the prefix: tens of seconds on a loaded machine.
PREFIX_TIMEOUT = 180

BOX = "编辑框1"  # the keyword box of page 1, which has the focus at start
# The menu's rows from the top, None for a separator line, with each item's mnemonic letter.
ROWS = (("撤消", "u"), None, ("剪切", "t"), ("复制", "c"), ("粘贴", "p"), ("删除", "d"), None, ("全选", "a"))
MENU_FRAME = 3  # the raised frame and one pixel of face around the rows
SEPARATOR_HEIGHT = 8
HIGHLIGHT = 0x0A246A  # the lit item's background
FACE = 0xD4D0C8  # the menu's background
TEXT = 0x000000  # an enabled item's text; a disabled one's is grey


class WindowsMenu(x_selections.SelectionTestCase):
    @classmethod
    def setUpClass(cls):
        if not WINE_RUN or not PREFIX or not PROBE:
            raise unittest.SkipTest("SHOPASSIST_WINE_RUN, _PREFIX and _WINDOW_PROBE are not all set")
        super().setUpClass()
        # Makes the prefix on its first use, before any case counts its seconds.
        subprocess.run([WINE_RUN, PREFIX, PROBE], env=cls.server.env, capture_output=True, timeout=PREFIX_TIMEOUT,
                       check=True)

    # ----- the program, its menu, and what X and wine know of them -----

    def start_program(self):
        app = x_session.Shopassist(self.server, WINE_RUN, args=[PREFIX, self.program])
        self.addCleanup(app.cleanup)
        app.wait_for_window()
        return app

    def wine_view(self):
        """The probe's lines: {"windows": {hwnd: (topmost, noactivate, title)}, "active": hwnd,
        "focus": hwnd, "foreground": hwnd} for the program's shown windows (handles as text)."""
        out = subprocess.run([WINE_RUN, PREFIX, PROBE], env=self.server.env, capture_output=True, timeout=30,
                             check=True).stdout.decode()
        view = {"windows": {}}
        for line in out.splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "window":
                hwnd, topmost, noactivate, title = (rest.split(" ", 3) + [""])[:4]
                view["windows"][hwnd] = (topmost == "topmost", noactivate == "noactivate", title)
            elif kind == "thread":
                view.update(field.split("=", 1) for field in rest.split())
        return view

    def main_handle(self):
        """The main window's handle as wine gives it."""
        return next(h for h, (_, _, title) in self.wine_view()["windows"].items() if title == x_session.TITLE)

    def menu_windows(self, app):
        """The program's shown X windows other than its main window."""
        out = self.server.run("xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid), check=False)
        return [int(w) for w in out.split() if int(w) != app.window]

    def open_menu(self, app, key=None):
        """Right-clicks the keyword box in its centre (or presses `key` in it) and waits for the menu
        to be drawn; answers its X window."""
        self.assertEqual(self.menu_windows(app), [], "a menu is open already")
        if key:
            app.key(key)
        else:
            x, y = x_session.CENTRES[BOX]
            self.server.xdotool("mousemove", app.origin[0] + x, app.origin[1] + y, "click", "3")
        menu = x_session.wait_until(lambda: next(iter(self.menu_windows(app)), None))
        self.assertIsNotNone(menu, "no menu was shown")
        # Drawn once its frame's face shows in its bottom row.
        self.assertTrue(x_session.wait_until(lambda: FACE in self.row_colours(menu, -MENU_FRAME + 1)),
                        "the menu was never drawn")
        return menu

    def wait_closed(self, app):
        self.assertTrue(x_session.wait_until(lambda: self.menu_windows(app) == []), "the menu stayed open")

    def geometry(self, window):
        out = self.server.run("xwininfo", "-id", str(window)).decode()
        fields = {"Absolute upper-left X": "x", "Absolute upper-left Y": "y", "Width": "width", "Height": "height",
                  "Override Redirect State": "override"}
        return {fields[k.strip()]: v.strip() for k, v in (line.split(":", 1) for line in out.splitlines() if ":" in line)
                if k.strip() in fields}

    def row_tops(self, menu):
        """Each row's top and height inside the menu, from its height: the item rows share what the
        frame and the separators leave."""
        height = int(self.geometry(menu)["height"])
        items = sum(1 for row in ROWS if row is not None)
        separators = len(ROWS) - items
        item_height = (height - 2 * MENU_FRAME - separators * SEPARATOR_HEIGHT) // items
        tops, top = [], MENU_FRAME
        for row in ROWS:
            step = SEPARATOR_HEIGHT if row is None else item_height
            tops.append((top, step))
            top += step
        return tops

    def item_centre(self, menu, name):
        """The screen point in the middle of the item `name`."""
        g = self.geometry(menu)
        index = next(i for i, row in enumerate(ROWS) if row is not None and row[0] == name)
        top, height = self.row_tops(menu)[index]
        return int(g["x"]) + int(g["width"]) // 2, int(g["y"]) + top + height // 2

    def row_colours(self, menu, y, rows=1):
        """The colours (0xRRGGBB) of `rows` pixel rows of the menu from row `y` (from the bottom
        when negative)."""
        g = self.geometry(menu)
        width, height = int(g["width"]), int(g["height"])
        data = self.server.run("import", "-window", str(menu), "-depth", "8", "rgb:-")
        if len(data) != width * height * 3:
            return set()
        start = (y % height) * width * 3
        return {(data[i] << 16) | (data[i + 1] << 8) | data[i + 2] for i in range(start, start + rows * width * 3, 3)}

    def enabled_items(self, menu):
        """The items drawn with enabled text."""
        return [ROWS[i][0] for i, (top, height) in enumerate(self.row_tops(menu))
                if ROWS[i] is not None and TEXT in self.row_colours(menu, top, height)]

    def lit_items(self, menu):
        """The items whose middle row shows the highlight."""
        return [ROWS[i][0] for i, (top, height) in enumerate(self.row_tops(menu))
                if ROWS[i] is not None and HIGHLIGHT in self.row_colours(menu, top + height // 2)]

    def choose_by_mouse(self, app, name):
        menu = self.open_menu(app)
        self.server.xdotool("mousemove", *self.item_centre(menu, name), "click", "1")
        self.wait_closed(app)

    def choose_by_mnemonic(self, app, name):
        self.open_menu(app)
        app.key(next(row[1] for row in ROWS if row is not None and row[0] == name))
        self.wait_closed(app)

    def search_then_end(self, app, keywords):
        """Enter twice hands the search for `keywords` (the box's text) to the shell; Esc then ends
        the program with exit code 0."""
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[as_handed_over_by_wine(addresses.taobao(keywords, escape=as_is))]])
        app.key("Escape")
        self.assertEqual(app.end(), 0, "standard error: " + app.stderr_text)

    # ----- the cases -----

    def test_a_top_most_pop_up_that_leaves_the_main_window_active_and_lights_the_item_under_the_pointer(self):
        app = self.start_program()
        box_x, box_y = x_session.CENTRES[BOX]
        menu = self.open_menu(app)
        g = self.geometry(menu)
        # X sees a window of its own that no window manager handles, opened at the pointer.
        self.assertEqual(g["override"], "yes")
        self.assertEqual((int(g["x"]), int(g["y"])), (app.origin[0] + box_x, app.origin[1] + box_y))
        # Above the main window in X's stacking order (xwininfo lists the root's children highest first).
        stacking = [int(line.split()[0], 16) for line in self.server.run("xwininfo", "-root", "-children").decode()
                    .splitlines() if line.strip().startswith("0x")]
        self.assertLess(stacking.index(menu), stacking.index(app.window))
        # Wine's view: the menu is top-most and never activated; the main window keeps the
        # activation, the focus and the foreground.
        main = self.main_handle()
        view = self.wine_view()
        popups = [style for h, style in view["windows"].items() if h != main]
        self.assertEqual(popups, [(True, True, "")])
        self.assertEqual((view["active"], view["focus"], view["foreground"]), (main, main, main))
        # In an empty box there is nothing to undo, cut, copy, delete or select (what the
        # clipboard holds is not this test's).
        self.assertEqual([item for item in self.enabled_items(menu) if item != "粘贴"], [])
        # Nothing is lit until the pointer is over an item; then that item alone, disabled or not.
        self.assertEqual(self.lit_items(menu), [])
        for name in ("全选", "撤消", "粘贴"):
            with self.subTest(hover=name):
                self.server.xdotool("mousemove", *self.item_centre(menu, name))
                x_session.wait_until(lambda: self.lit_items(menu) == [name])
                self.assertEqual(self.lit_items(menu), [name])
        app.key("Escape")
        self.wait_closed(app)
        self.assertIsNone(app.process.poll(), "Esc in the menu ended the program")
        app.type("mp3")
        # With text and no selection: undo and select all.
        menu = self.open_menu(app)
        self.assertEqual([item for item in self.enabled_items(menu) if item != "粘贴"], ["撤消", "全选"])
        app.key("Escape")
        self.wait_closed(app)
        self.search_then_end(app, "mp3")

    def test_items_chosen_by_mouse_and_by_keyboard(self):
        def paste_by_mouse(app):
            self.hold("clipboard", "播放器")
            app.type("mp3 ")
            self.choose_by_mouse(app, "粘贴")
            return "mp3 播放器"

        def select_all_and_cut_by_mnemonics(app):
            app.type("abc")
            self.choose_by_mnemonic(app, "全选")
            self.choose_by_mnemonic(app, "剪切")
            self.assertEqual(x_session.wait_until(lambda: self.xclip_out("clipboard")), b"abc")
            app.type("mp3")  # into the emptied box
            return "mp3"

        def select_all_by_mouse_and_copy_by_arrows(app):
            app.type("xyz")
            self.choose_by_mouse(app, "全选")
            self.open_menu(app)
            # Down from nothing lights the first item, then steps over the separator.
            app.key("Down", "Down", "Down", "Return")
            self.wait_closed(app)
            self.assertEqual(x_session.wait_until(lambda: self.xclip_out("clipboard")), "xyz".encode())
            return "xyz"  # copying leaves the text

        def opened_by_shift_f10_and_select_all_by_arrow_up(app):
            app.type("abc")
            self.open_menu(app, key="shift+F10")
            app.key("Up", "Return")  # up from nothing wraps round to the last item
            self.wait_closed(app)
            app.type("x")  # in place of the selected text
            return "x"

        def select_all_and_delete_by_mouse(app):
            app.type("abc")
            self.choose_by_mouse(app, "全选")
            self.choose_by_mouse(app, "删除")
            app.type("d")
            return "d"

        def undo_by_mnemonic(app):
            app.type("abc")
            self.choose_by_mnemonic(app, "全选")
            self.choose_by_mnemonic(app, "删除")
            self.choose_by_mnemonic(app, "撤消")
            return "abc"

        for case in (paste_by_mouse, select_all_and_cut_by_mnemonics, select_all_by_mouse_and_copy_by_arrows,
                     opened_by_shift_f10_and_select_all_by_arrow_up, select_all_and_delete_by_mouse,
                     undo_by_mnemonic):
            with self.subTest(case=case.__name__):
                app = self.start_program()
                keywords = case(app)
                self.search_then_end(app, keywords)

    def test_closing_without_a_choice(self):
        def escape(app):
            app.key("Escape")

        def click_outside_on_the_main_window(app):
            # A bare stretch of page 1 right of the magnifier.
            app.click_at(610, 60)

        def another_program_takes_the_activation(app):
            other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "another program"], env=self.server.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(x_session.stop, other)
            window = x_session.wait_until(lambda: self.server.run(
                "xdotool", "search", "--onlyvisible", "--class", "Xmessage", check=False).split())
            self.assertTrue(window, "xmessage shows no window")
            self.server.xdotool("windowfocus", "--sync", window[0].decode())
            self.wait_closed(app)
            self.assertNotEqual(self.wine_view().get("active"), self.main_handle())
            # Back to the program: a click in its box activates it again.
            app.click(BOX)
            self.assertTrue(x_session.wait_until(lambda: self.wine_view().get("active") == self.main_handle()),
                            "the main window was not activated again")

        for case in (escape, click_outside_on_the_main_window, another_program_takes_the_activation):
            with self.subTest(case=case.__name__):
                app = self.start_program()
                app.type("abc")
                self.open_menu(app)
                case(app)
                self.wait_closed(app)
                self.assertIsNone(app.process.poll(), "closing the menu ended the program")
                # Nothing was chosen: the text is as it was, the caret at its end.
                app.type("d")
                self.search_then_end(app, "abcd")


if __name__ == "__main__":
    x_session.main()
