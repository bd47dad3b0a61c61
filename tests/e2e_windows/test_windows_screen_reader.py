"""shopassist.exe as a Windows screen reader meets it, under wine on a private X server: a client
in another process takes the window's IAccessible tree as screen readers do
(AccessibleObjectFromWindow) and reads the three pages' controls with their roles, names and
states; it searches by setting the keyword box's value and pressing the magnifier, switches pages
and follows a link by their default actions; and it hears the focus move and a check box change
as WinEvents. The prefix's locale is English, where only the wide calls carry the Chinese names."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import addresses as a  # noqa: E402
import x_session  # noqa: E402
from test_windows_program import as_handed_over_by_wine, as_is  # noqa: E402

WINE_RUN = os.environ.get("SHOPASSIST_WINE_RUN", "")
PREFIX = os.environ.get("SHOPASSIST_WINE_PREFIX", "")
LOCALES_FOLDER = os.environ.get("SHOPASSIST_WINE_LOCALES", "")
READER = os.environ.get("SHOPASSIST_ACCESSIBLE_TREE_READER", "")
PREFIX_TIMEOUT = 180

# MSAA's roles and states, as oleacc.h numbers them.
ROLE = {"client": 10, "link": 30, "graphic": 40, "text": 42, "push button": 43, "check box": 44,
        "radio button": 45, "static text": 41, "page tab": 37, "page tab list": 60}
FOCUSED, CHECKED, SELECTED, DEFAULT, INVISIBLE, FOCUSABLE, SELECTABLE, LINKED = (
    0x4, 0x10, 0x2, 0x100, 0x8000, 0x100000, 0x200000, 0x400000)

PAGES = ("淘宝搜索", "京东新蛋", "卓越当当")


class Node:
    def __init__(self, line):
        depth, role, self.name, states, self.value, self.action = line.split("\t")
        self.depth, self.role, self.states = int(depth), int(role), int(states, 16)

    def has(self, state):
        return self.states & state == state


class ScreenReader(x_session.ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        if not WINE_RUN or not PREFIX or not READER or not os.path.exists(READER):
            raise unittest.SkipTest("SHOPASSIST_WINE_RUN, _PREFIX and _ACCESSIBLE_TREE_READER are not all set")
        super().setUpClass()

    def setUp(self):
        self.env = {"LOCPATH": LOCALES_FOLDER, "LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}
        self.app = x_session.Shopassist(self.server, WINE_RUN, self.env, args=[PREFIX, self.program])
        self.addCleanup(self.app.cleanup)
        self.app.wait_for_window(timeout=PREFIX_TIMEOUT)

    def tearDown(self):
        self.app.key("Escape")
        self.assertEqual(self.app.end(), 0, "standard error: " + self.app.stderr_text)

    def reader(self, *args):
        """Runs the client in the program's prefix: its output lines and exit code."""
        result = subprocess.run([WINE_RUN, PREFIX, READER, x_session.TITLE, *args],
                                env=dict(self.server.env, **self.env), capture_output=True, timeout=60)
        return result.stdout.decode("utf-8").splitlines(), result.returncode

    def tree(self):
        lines, code = self.reader()
        self.assertEqual(code, 0, lines)
        return [Node(line) for line in lines]

    def act(self, *args):
        _, code = self.reader(*args)
        self.assertEqual(code, 0, args)

    def page_controls(self, nodes, page):
        """The nodes under page tab `page` (1 on), in reading order."""
        start = next(i for i, n in enumerate(nodes) if n.role == ROLE["page tab"] and n.name == PAGES[page - 1])
        inside = []
        for n in nodes[start + 1:]:
            if n.depth <= nodes[start].depth:
                break
            inside.append(n)
        return inside

    def test_the_tree_names_every_control_with_its_role_and_state(self):
        nodes = self.tree()
        self.assertEqual((nodes[0].depth, nodes[0].role, nodes[0].name), (0, ROLE["client"], x_session.TITLE))
        self.assertEqual([n.role for n in nodes if n.depth == 1], [ROLE["page tab list"]])
        tabs = [n for n in nodes if n.role == ROLE["page tab"]]
        self.assertEqual([t.name for t in tabs], list(PAGES))
        self.assertEqual([t.has(SELECTED) for t in tabs], [True, False, False])
        self.assertEqual({t.action for t in tabs}, {"Switch"})

        page1 = {n.name: n for n in self.page_controls(nodes, 1)}
        for name, role, states, action in (
                ("淘宝搜索关键字", "text", FOCUSED | FOCUSABLE, ""),
                ("搜索", "push button", DEFAULT | FOCUSABLE, "Press"),
                ("如实描述", "check box", CHECKED | FOCUSABLE, "Uncheck"),
                ("7天退换", "check box", FOCUSABLE, "Check"),
                ("价格从低到高", "radio button", CHECKED | FOCUSABLE, "Check"),
                ("销量从高到低", "radio button", FOCUSABLE, "Check"),
                ("商城频道", "link", LINKED, "Jump"),
                ("淘宝网", "graphic", 0, "")):
            with self.subTest(control=name):
                self.assertIn(name, page1)
                self.assertEqual(page1[name].role, ROLE[role])
                self.assertTrue(page1[name].has(states), hex(page1[name].states))
                self.assertFalse(page1[name].has(INVISIBLE))
                self.assertEqual(page1[name].action, action)
        self.assertEqual(sum(1 for n in page1.values() if n.role == ROLE["link"]), 12)
        # The hidden pages' controls are there, not shown.
        for page in (2, 3):
            with self.subTest(page=page):
                controls = self.page_controls(nodes, page)
                self.assertTrue(controls)
                self.assertTrue(all(n.has(INVISIBLE) for n in controls))

    def test_search_page_switch_and_link_by_their_actions(self):
        self.act("--set", "淘宝搜索关键字", "mp3 播放器")
        self.act("--do", "搜索")
        expected = [[as_handed_over_by_wine(a.taobao("mp3 播放器", escape=as_is))]]
        self.assertEqual(self.app.wait_for_calls(1), expected)
        # The keyword box shows what was set.
        box = next(n for n in self.tree() if n.name == "淘宝搜索关键字")
        self.assertEqual(box.value, "mp3 播放器")

        self.act("--do", "卓越当当")
        self.assertTrue(x_session.wait_until(lambda: self.app.shown_page() == 3), "page 3 was not shown")
        tabs = [n for n in self.tree() if n.role == ROLE["page tab"]]
        self.assertEqual([t.has(SELECTED) for t in tabs], [False, False, True])

        self.act("--do", "商店街")
        expected.append([as_handed_over_by_wine(a.HYPERLINKS["超级链接框18"])])
        self.assertEqual(self.app.wait_for_calls(2), expected)

    def test_focus_and_check_changes_are_told(self):
        listener = subprocess.Popen([WINE_RUN, PREFIX, READER, x_session.TITLE, "--listen", "8000"],
                                    env=dict(self.server.env, **self.env), stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL)
        self.addCleanup(listener.kill)
        self.assertEqual(listener.stdout.readline().strip(), b"listening")
        # Tab from the keyword box to the magnifier, again to the first check box; Space unchecks it.
        self.app.key("Tab", "Tab", "space")
        heard = []
        while len(heard) < 3:
            line = listener.stdout.readline()
            if not line:
                break
            heard.append(line.decode("utf-8").rstrip("\n").split("\t"))
        self.assertEqual([h[:2] for h in heard], [["focus", "搜索"], ["focus", "如实描述"], ["state", "如实描述"]])
        self.assertFalse(int(heard[2][2], 16) & CHECKED, "the check box was checked and is no more")

if __name__ == "__main__":
    x_session.main()
