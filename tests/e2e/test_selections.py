"""The X selections as other programs see them: the clipboard offered as UTF8_STRING, TEXT and,
where the text allows it, Latin-1 STRING; the primary selection set by selecting in a keyword box
and pasted into one with the middle button, where it is clicked."""

import addresses as a
import x_selections
import x_session

# Just inside the left end of 编辑框1 (it spans client x 120 to 504): before its first character.
KEYWORD_BOX_1_START = (126, 96)


class Selections(x_selections.SelectionTestCase):
    def copy_from_keyword_box(self, app, text):
        app.click("编辑框1")
        app.key("ctrl+a", "BackSpace")
        app.type(text)
        app.key("ctrl+a", "ctrl+c")
        x_session.wait_until(lambda: self.xclip_out("clipboard", "UTF8_STRING") == text.encode("utf-8"), 5)

    def test_clipboard_targets_and_their_encodings(self):
        app = self.start()
        cases = (
            # text, what STRING gives (None: refused, as ICCCM asks when the text has no Latin-1 form)
            ("mp3 123", b"mp3 123"),
            ("café", b"caf\xe9"),
            ("京东 U盘", None),
        )
        for text, latin1 in cases:
            with self.subTest(text=text):
                self.copy_from_keyword_box(app, text)
                targets = self.xclip_out("clipboard", "TARGETS").decode().split()
                for target in ("TARGETS", "UTF8_STRING", "TEXT"):
                    self.assertIn(target, targets)
                self.assertEqual("STRING" in targets, latin1 is not None, targets)
                self.assertEqual(self.xclip_out("clipboard", "UTF8_STRING"), text.encode("utf-8"))
                self.assertEqual(self.xclip_out("clipboard", "TEXT"), text.encode("utf-8"))
                self.assertEqual(self.xclip_out("clipboard", "STRING"), latin1)
        self.close_with_esc(app)

    def test_selecting_in_a_keyword_box_sets_the_primary_selection(self):
        app = self.start()
        app.header(3)
        app.click("编辑框3")
        app.type("三体 Liu")
        self.assertNotEqual(self.xclip_out("primary", "UTF8_STRING"), "三体 Liu".encode("utf-8"))
        app.key("shift+Home")
        self.assertTrue(x_session.wait_until(
            lambda: self.xclip_out("primary", "UTF8_STRING") == "三体 Liu".encode("utf-8"), 5),
            self.xclip_out("primary", "UTF8_STRING"))
        # The clipboard is another matter: selecting does not copy.
        self.assertNotEqual(self.xclip_out("clipboard", "UTF8_STRING"), "三体 Liu".encode("utf-8"))
        self.close_with_esc(app)

    def test_middle_click_pastes_the_primary_selection_where_clicked(self):
        app = self.start()
        self.hold("primary", "粘贴 ")
        app.type("mp3")
        # Before the first character, then after the last (the box's middle lies past the text).
        for point in (KEYWORD_BOX_1_START, x_session.CENTRES["编辑框1"]):
            app.move_to(*point)
            self.server.xdotool("click", "2")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao("粘贴 mp3粘贴 ")]])
        self.close_with_esc(app)


if __name__ == "__main__":
    x_session.main()
