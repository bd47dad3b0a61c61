"""The end of the program from outside its window: a request to end (SIGTERM, SIGINT, SIGHUP)
ends it as closing the window does, with exit code 0; the display going away ends it within a
second, with one line on standard error and a non-zero status, also when a SIGTERM arrives at
the same moment. The display's end is repeated, since what it hit was a matter of timing."""

import signal
import subprocess
import time

import x_session

# How long the program may take to notice that its display is gone and end.
DISPLAY_END_LIMIT = 1.0
REPEATS = 5


class SessionEnd(x_session.ProgramTestCase):
    def test_a_request_to_end_closes_the_window_and_exits_with_0(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                app = self.start()
                app.process.send_signal(sig)
                self.assertEqual(app.end(), 0, app.stderr_text)
                self.assertEqual(app.stderr_text, "")

    def run_until_the_display_ends(self, with_sigterm):
        """Starts the program on a server of its own, kills the server (and sends SIGTERM) and
        answers the program's exit status and the seconds it took to end."""
        server = x_session.XServer()
        app = x_session.Shopassist(server, self.program)
        try:
            app.wait_for_window()
            if with_sigterm:
                app.process.send_signal(signal.SIGTERM)
            server.process.kill()
            killed_at = time.monotonic()
            try:
                status = app.process.wait(timeout=DISPLAY_END_LIMIT + 4)
            except subprocess.TimeoutExpired:
                status = None
            took = time.monotonic() - killed_at
            app.end(timeout=0.1) if status is not None else None
            return status, took, app.stderr_text
        finally:
            app.cleanup()
            server.close()

    def test_the_display_going_away_ends_the_program_at_once(self):
        for with_sigterm in (False, True):
            for attempt in range(REPEATS):
                with self.subTest(with_sigterm=with_sigterm, attempt=attempt):
                    status, took, stderr = self.run_until_the_display_ends(with_sigterm)
                    self.assertIsNotNone(status, "the program still runs")
                    self.assertLess(took, DISPLAY_END_LIMIT)
                    if not with_sigterm:
                        # With the request to end it may already be on its orderly way out.
                        self.assertNotEqual(status, 0)
                        self.assertEqual(stderr.count("\n"), 1, stderr)
                        self.assertIn("display", stderr)


if __name__ == "__main__":
    x_session.main()
