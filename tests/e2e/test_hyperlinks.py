"""Hyperlink boxes on the real window: the caption's colour at rest, under the pointer and after
its link was handed over, and the fallback when the opener refuses: the command registered for
web pages is started with the address, or, with none registered, the box stays unvisited."""

import addresses as a
import x_session
from link_colours import AWAY, HOVER, LINK1, LINK2, NORMAL, VISITED, caption_colour, wait_for_colour


class Hyperlinks(x_session.ProgramTestCase):
    def test_colour_at_rest_under_the_pointer_and_after_opening(self):
        app = self.start()
        app.server.xdotool("mousemove", *AWAY)
        self.assertEqual(wait_for_colour(app, LINK1, NORMAL), True)
        app.move_to(*x_session.CENTRES["超级链接框1"])
        self.assertEqual(wait_for_colour(app, LINK1, HOVER), True)
        self.assertEqual(caption_colour(app, LINK2), NORMAL)
        app.click("超级链接框1")
        self.assertEqual(app.wait_for_calls(1), [[a.HYPERLINKS["超级链接框1"]]])
        self.assertEqual(caption_colour(app, LINK1), HOVER)  # the pointer is still on it
        app.server.xdotool("mousemove", *AWAY)
        self.assertEqual(wait_for_colour(app, LINK1, VISITED), True)
        self.assertEqual(caption_colour(app, LINK2), NORMAL)
        self.close_with_esc(app)

    def test_refused_open_starts_the_registered_web_page_command(self):
        app = self.start(extra_env={"SHOPASSIST_E2E_OPENER_EXIT": "4"}, desktop="browser")
        app.click("超级链接框2")
        address = a.HYPERLINKS["超级链接框2"]
        self.assertEqual(app.wait_for_calls(1), [[address]])
        # Exec=e2e-browser %u: the command up to its placeholder, then the address, split
        # without a shell.
        self.assertEqual(app.wait_for_calls(1, folder=app.browser_calls_folder), [[address]])
        app.server.xdotool("mousemove", *AWAY)
        self.assertEqual(wait_for_colour(app, LINK2, VISITED), True)
        self.close_with_esc(app)

    def test_refused_open_with_no_web_page_command_leaves_the_box_unvisited(self):
        app = self.start(extra_env={"SHOPASSIST_E2E_OPENER_EXIT": "4"}, desktop="no browser")
        app.click("超级链接框2")
        self.assertEqual(app.wait_for_calls(1), [[a.HYPERLINKS["超级链接框2"]]])
        app.server.xdotool("mousemove", *AWAY)
        self.assertEqual(wait_for_colour(app, LINK2, NORMAL), True)
        self.assertEqual(app.calls(app.browser_calls_folder), [])
        # A search's open is not retried through the fallback.
        app.click("按钮2")
        self.assertEqual(app.wait_for_calls(2), [[a.HYPERLINKS["超级链接框2"]], [a.taobao("")]])
        self.assertEqual(app.calls(app.browser_calls_folder), [])
        self.close_with_esc(app)


if __name__ == "__main__":
    x_session.main()
