"""What the program starts, on the real desktop: a search never waits for the opener (both
addresses of a two-address search leave together, and the window answers at once even when the
opener takes seconds), and the browser an opener starts lives on its own: in a session of its
own, with only /dev/null as its standard streams, outliving the program's process group being
interrupted or hung up, also when the program itself was started with its output closed."""

import os
import signal
import sys
import tempfile
import time

import addresses as a
import x_session

OPENER_SECONDS = 3
# Both addresses of one search leave within this of each other.
HAND_OVER_GAP_MS = 50
# The page clicked right after a search shows well before even one slow opener could end.
PAGE_SHOWN_WITHIN_S = 1.5


def process_state(pid):
    """(state, process group, session) from /proc, or None once the process is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            stat = f.read()
    except OSError:
        return None
    fields = stat[stat.rindex(")") + 2:].split()
    return fields[0], int(fields[2]), int(fields[3])


def descriptors(pid):
    folder = f"/proc/{pid}/fd"
    return {int(fd): os.readlink(os.path.join(folder, fd)) for fd in os.listdir(folder)}


def kill_quietly(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class Children(x_session.ProgramTestCase):
    def start_with_browsers(self, **options):
        """The program with an opener that starts a long-lived browser; answers the program and
        the folder of the browsers' process ids."""
        browsers = self.enterContext(tempfile.TemporaryDirectory(prefix="shopassist-e2e-browsers."))
        app = x_session.Shopassist(self.server, options.pop("program", self.program),
                                   {"SHOPASSIST_E2E_BROWSERS": browsers}, **options)
        self.addCleanup(app.cleanup)
        app.wait_for_window()
        return app, browsers

    def search_and_find_the_browser(self, app, browsers):
        """One search on page 1; answers the process id of the browser its opener started, once
        that browser is asleep (its program loaded)."""
        app.type("x")
        app.key("Return", "Return")
        self.assertEqual(app.wait_for_calls(1), [[a.taobao("x")]])
        self.assertTrue(x_session.wait_until(lambda: any(
            open(os.path.join(browsers, n)).read().strip() for n in os.listdir(browsers))))
        name = os.listdir(browsers)[0]
        with open(os.path.join(browsers, name)) as f:
            browser = int(f.read())
        self.addCleanup(kill_quietly, browser)
        state = x_session.wait_until(lambda: (process_state(browser) or ("gone",))[0] == "S")
        self.assertTrue(state, "the browser never started sleeping")
        return browser

    def assert_on_its_own(self, browser, program_pid):
        _, group, session = process_state(browser)
        self.assertNotEqual(session, os.getsid(program_pid), "the browser shares the program's session")
        self.assertNotEqual(group, os.getpgid(program_pid), "the browser shares the program's process group")
        self.assertEqual(descriptors(browser), {0: "/dev/null", 1: "/dev/null", 2: "/dev/null"})

    def test_two_address_search_with_a_slow_opener_leaves_at_once(self):
        app = self.start(extra_env={"SHOPASSIST_E2E_OPENER_SLEEP": str(OPENER_SECONDS)})
        app.header(2)
        app.click("编辑框2")
        app.type("ab")
        app.click("按钮3")
        clicked = time.monotonic()
        app.click_at(*x_session.HEADER_POINTS[3])
        shown = x_session.wait_until(lambda: app.shown_page() == 3, timeout=PAGE_SHOWN_WITHIN_S)
        shown_after = time.monotonic() - clicked
        self.assertTrue(shown, f"page 3 not shown {PAGE_SHOWN_WITHIN_S} s after its header was clicked")

        self.assertEqual(app.wait_for_calls(2), [[address] for address in a.jingdong_newegg("ab")])
        times = [int(n.split(".")[0]) for n in os.listdir(app.calls_folder) if not n.endswith(".part")]
        gap_ms = (max(times) - min(times)) / 1e6
        print(f"\nmeasured: gap between the two addresses {gap_ms:.1f} ms; page 3 shown "
              f"{shown_after * 1000:.0f} ms after its header was clicked (opener takes {OPENER_SECONDS} s)",
              file=sys.stderr)
        self.assertLess(gap_ms, HAND_OVER_GAP_MS)
        self.close_with_esc(app)

    def test_browser_outlives_the_programs_group_being_interrupted_and_hung_up(self):
        app, browsers = self.start_with_browsers(own_group=True)
        browser = self.search_and_find_the_browser(app, browsers)
        self.assert_on_its_own(browser, app.process.pid)

        for number in (signal.SIGINT, signal.SIGHUP):
            try:
                os.killpg(app.process.pid, number)
            except ProcessLookupError:
                break  # the program and all of its group are gone already
        app.end()  # however it ends; that it ends at all is what counts here
        time.sleep(0.2)  # a browser hit by the signals would be gone by now
        state = process_state(browser)
        self.assertIsNotNone(state, "the browser died with the program's process group")
        self.assertNotEqual(state[0], "Z")

    def test_program_started_with_output_and_error_closed_hands_none_of_its_own_on(self):
        app, browsers = self.start_with_browsers(program="/bin/sh",
                                                 args=("-c", 'exec "$0" >&- 2>&-', self.program))
        browser = self.search_and_find_the_browser(app, browsers)
        self.assert_on_its_own(browser, app.process.pid)
        self.close_with_esc(app)


if __name__ == "__main__":
    x_session.main()
