"""The X selections from the side of other programs, played by xclip: reading what the program
offers, and owning a selection the program then pastes from."""

import shutil
import subprocess
import unittest

import x_session


class SelectionTestCase(x_session.ProgramTestCase):
    """ProgramTestCase with xclip standing for the other programs; skipped without xclip."""

    @classmethod
    def setUpClass(cls):
        if shutil.which("xclip") is None:
            raise unittest.SkipTest("xclip is not installed")
        super().setUpClass()

    def xclip_out(self, selection, target="UTF8_STRING"):
        """What xclip reads of `selection` as `target` (bytes), or None when it is refused."""
        result = subprocess.run(["xclip", "-o", "-selection", selection, "-t", target], env=self.server.env,
                                capture_output=True, timeout=10)
        return result.stdout if result.returncode == 0 and result.stdout else None

    def hold(self, selection, text):
        """Another program owning `selection` with `text` until the test ends."""
        holder = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", selection], env=self.server.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        holder.stdin.write(text.encode("utf-8"))
        holder.stdin.close()

        def stop():
            holder.kill()
            holder.wait()
        self.addCleanup(stop)
        x_session.wait_until(lambda: self.xclip_out(selection) == text.encode("utf-8"))
