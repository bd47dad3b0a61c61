"""Screen readers on the real program: nothing of the accessibility module until an assistive
technology asks; then the window's tree with roles, names and states on each page, a search made
through the accessibility interfaces alone, and the events a screen reader follows."""

import time

import accessibility_session

accessibility_session.enter_private_session()

import addresses as a  # noqa: E402
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
import wayland_session  # noqa: E402
import x_session  # noqa: E402

MODULE = "libshopassist-a11y.so"
# The libraries only the module brings: none of them may be mapped while nobody asked.
MODULE_LIBRARIES = ("libshopassist-a11y.so", "libatk-1.0.so.0", "libatk-bridge-2.0.so.0", "libatspi.so.0",
                    "libglib-2.0.so.0", "libgobject-2.0.so.0")


def libraries_of_module(pid):
    return sorted(name for name in accessibility_session.mapped_libraries(pid)
                  if any(name.startswith(lib) for lib in MODULE_LIBRARIES))


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "shopassist":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def spin(seconds):
    """Lets the client's main context deliver what came in."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


# The controls each page holds, as (role, name), in reading order: by rows from the top.
PAGES = {
    "淘宝搜索": [
        ("image", "淘宝网"), ("push button", "搜索"), ("push button", "淘宝"), ("entry", "淘宝搜索关键字"),
        ("check box", "如实描述"), ("check box", "7天退换"), ("check box", "淘宝商城"), ("check box", "旺旺在线"),
        ("radio button", "价格从低到高"), ("radio button", "销量从高到低"), ("radio button", "信用从高到低"),
    ],
    "京东新蛋": [
        ("image", "京东 新蛋"), ("push button", "搜索"), ("entry", "京东新蛋搜索关键字"),
        ("radio button", "按默认排序"), ("radio button", "按价格升序"), ("radio button", "按价格降序"),
    ],
    "卓越当当": [
        ("image", "卓越 当当"), ("push button", "搜索"), ("entry", "卓越当当搜索关键字"), ("check box", "仅搜索图书"),
    ],
}
# Other controls looked for by name: promotion buttons and links.
MORE = {
    "淘宝搜索": [("link", "女人频道"), ("link", "商城频道")],
    "京东新蛋": [("push button", "京东"), ("push button", "新蛋")],
    "卓越当当": [("push button", "卓越"), ("push button", "当当"), ("link", "商店街")],
}
# What is checked when the window comes up.
CHECKED_AT_START = {"如实描述", "价格从低到高", "按默认排序"}


# One accessibility bus for every test: the client in this process stays connected to the one it
# first found.
BUS = None


def setUpModule():
    global BUS
    BUS = accessibility_session.AccessibilityBus()


def tearDownModule():
    BUS.close()


class Accessibility(x_session.ProgramTestCase):
    @property
    def bus(self):
        return BUS

    def setUp(self):
        self.bus.turn_off()

    def start_read(self, extra_env=None):
        """The program with a screen reader running before it starts; answers it and its tree."""
        self.bus.start_screen_reader()
        app = self.start(extra_env)
        tree = x_session.wait_until(find_application, 10)
        self.assertIsNotNone(tree, "the program never appeared on the accessibility bus")
        return app, tree

    def find(self, tree, role, name, within=None):
        for node in walk(within or tree):
            if node.getRoleName() == role and node.name == name:
                return node
        self.fail(f"no {role} named {name!r}")

    def page_tabs(self, tree):
        tab_list = self.find(tree, "page tab list", "")
        return tab_list, [tab_list.getChildAtIndex(i) for i in range(tab_list.childCount)]

    # ----- cost and coming up -----

    def test_nothing_is_loaded_until_a_screen_reader_asks_then_the_tree_comes(self):
        app = self.start()
        # The program asks on a connection of its own beside SDL's, a moment after its first frame.
        self.assertTrue(x_session.wait_until(
            lambda: accessibility_session.bus_connections_of(app.process.pid) >= 2, 5),
            "the program never asked the session bus")
        # A round trip on the session bus after the program asked: its answer has come back.
        self.assertTrue(accessibility_session.name_has_owner("org.a11y.Bus"))
        self.assertEqual(libraries_of_module(app.process.pid), [])
        self.assertIsNone(find_application())
        asked = time.monotonic()
        self.bus.start_screen_reader()
        tree = x_session.wait_until(find_application, 10, interval=0.005)
        took = time.monotonic() - asked
        self.assertIsNotNone(tree, "a screen reader started later did not bring the module up")
        print(f"tree on the bus {took * 1000:.0f} ms after the request", flush=True)
        self.assertIn(MODULE, accessibility_session.mapped_libraries(app.process.pid))

    def test_no_at_bridge_keeps_the_module_out(self):
        self.bus.start_screen_reader()
        app = self.start({"NO_AT_BRIDGE": "1"})
        x_session.wait_until(lambda: False, 0.5)
        self.assertEqual(libraries_of_module(app.process.pid), [])
        self.assertIsNone(find_application())

    # ----- the tree -----

    def test_the_tree_names_and_states_on_each_page(self):
        _, tree = self.start_read()
        self.assertEqual(tree.childCount, 1)
        frame = tree.getChildAtIndex(0)
        self.assertEqual((frame.getRoleName(), frame.name), ("frame", x_session.TITLE))
        self.assertTrue(x_session.wait_until(lambda: "active" in states(frame), 5), states(frame))
        tab_list, tabs = self.page_tabs(tree)
        self.assertEqual([(t.getRoleName(), t.name) for t in tabs], [("page tab", n) for n in PAGES])
        for shown, tab in enumerate(tabs):
            with self.subTest(page=tab.name):
                tab_list.querySelection().selectChild(shown)
                self.assertTrue(x_session.wait_until(lambda: "selected" in states(tabs[shown]), 5))
                for other, page in enumerate(tabs):
                    controls = [(c.getRoleName(), c.name) for c in walk(page) if c is not page]
                    expected = PAGES[page.name]
                    self.assertEqual([c for c in controls if c in expected], expected)
                    for role, name in MORE[page.name]:
                        self.assertIn((role, name), controls)
                    for node in walk(page):
                        if node is page:
                            self.assertEqual("selected" in states(node), other == shown, node.name)
                            continue
                        s = states(node)
                        self.assertEqual("showing" in s, other == shown, (page.name, node.name))
                        self.assertIn("enabled", s)
                        if node.getRoleName() in ("check box", "radio button"):
                            self.assertEqual("checked" in s, node.name in CHECKED_AT_START, node.name)
                        if node.getRoleName() == "entry":
                            self.assertTrue({"editable", "single line", "focusable"} <= s, s)
                        if node.getRoleName() == "push button":
                            self.assertEqual("is default" in s, node.name == "搜索", node.name)
                self.assertTrue(x_session.wait_until(
                    lambda: any("focused" in states(n) for n in walk(tabs[shown])), 5),
                    "no control of the shown page has the focus")

    def test_radio_buttons_are_members_of_their_page_group(self):
        _, tree = self.start_read()
        _, tabs = self.page_tabs(tree)
        for tab in tabs[:2]:
            radios = [n for n in walk(tab) if n.getRoleName() == "radio button"]
            for radio in radios:
                relations = [r for r in radio.getRelationSet() if r.getRelationType() == pyatspi.RELATION_MEMBER_OF]
                self.assertEqual(len(relations), 1, radio.name)
                members = sorted(relations[0].getTarget(i).name for i in range(relations[0].getNTargets()))
                self.assertEqual(members, sorted(r.name for r in radios))

    # ----- doing things -----

    def click(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("click", names)
        self.assertTrue(action.doAction(names.index("click")))

    def test_searches_through_the_interfaces_alone(self):
        # (page, keyword box's text, controls clicked first, what the opener is handed)
        cases = [
            (0, "无线 鼠标", ["销量从高到低", "7天退换"],
             [a.taobao("无线 鼠标", sort="单选框2", filters=("选择框1", "选择框2"))]),
            (1, "ddr3 内存", ["按价格升序"], a.jingdong_newegg("ddr3 内存", sort="单选框6")),
            (2, "三体", ["仅搜索图书"], a.amazon_dangdang("三体", books_only=True)),
        ]
        app, tree = self.start_read()
        tab_list, tabs = self.page_tabs(tree)
        for page, keywords, clicks, expected in cases:
            with self.subTest(page=tabs[page].name):
                tab_list.querySelection().selectChild(page)
                self.assertTrue(x_session.wait_until(lambda: "selected" in states(tabs[page]), 5))
                entry = next(n for n in walk(tabs[page]) if n.getRoleName() == "entry")
                entry.queryEditableText().setTextContents(keywords)
                text = entry.queryText()
                self.assertTrue(x_session.wait_until(lambda: text.getText(0, -1) == keywords, 5),
                                text.getText(0, -1))
                self.assertEqual(text.characterCount, len(keywords))
                for name in clicks:
                    node = next(n for n in walk(tabs[page]) if n.name == name)
                    self.click(node)
                    self.assertTrue(x_session.wait_until(lambda: "checked" in states(node), 5), name)
                before = len(app.calls())
                self.click(self.find(tree, "push button", "搜索", tabs[page]))
                calls = app.wait_for_calls(before + len(expected))
                self.assertEqual(calls[before:], [[address] for address in expected])

    def test_editing_counts_characters_and_a_link_jumps(self):
        app, tree = self.start_read()
        _, tabs = self.page_tabs(tree)
        entry = next(n for n in walk(tabs[0]) if n.getRoleName() == "entry")
        editable = entry.queryEditableText()
        text = entry.queryText()
        # (edit, the text after it)
        steps = [
            (lambda: editable.setTextContents("鼠标垫"), "鼠标垫"),
            (lambda: editable.insertText(2, "x", 1), "鼠标x垫"),
            (lambda: editable.deleteText(0, 2), "x垫"),
            (lambda: editable.insertText(2, "😀", 1), "x垫?"),  # a character GBK lacks
        ]
        for edit, after in steps:
            edit()
            self.assertTrue(x_session.wait_until(lambda: text.getText(0, -1) == after, 5),
                            (after, text.getText(0, -1)))
        self.assertEqual(text.characterCount, 3)
        # What a screen reader reads as the caret moves: (offset, unit, (text, start, end))
        editable.setTextContents("无线 鼠标 垫")
        self.assertTrue(x_session.wait_until(lambda: text.getText(0, -1) == "无线 鼠标 垫", 5))
        units = [
            (1, pyatspi.TEXT_GRANULARITY_CHAR, ("线", 1, 2)),
            (3, pyatspi.TEXT_GRANULARITY_WORD, ("鼠标 ", 3, 6)),
            (2, pyatspi.TEXT_GRANULARITY_WORD, ("无线 ", 0, 3)),
            (6, pyatspi.TEXT_GRANULARITY_WORD, ("垫", 6, 7)),
            (4, pyatspi.TEXT_GRANULARITY_LINE, ("无线 鼠标 垫", 0, 7)),
        ]
        for offset, unit, expected in units:
            self.assertEqual(tuple(text.getStringAtOffset(offset, unit)), expected, (offset, unit))
        link = self.find(tree, "link", "女人频道", tabs[0])
        action = link.queryAction()
        self.assertEqual([action.getName(i) for i in range(action.nActions)], ["jump"])
        action.doAction(0)
        self.assertEqual(app.wait_for_calls(1), [[a.HYPERLINKS["超级链接框1"]]])

    def test_the_tree_keeps_answering_while_a_menu_runs_its_own_loop(self):
        app, tree = self.start_read()
        _, tabs = self.page_tabs(tree)
        entry = next(n for n in walk(tabs[0]) if n.getRoleName() == "entry")
        x, y = x_session.CENTRES["编辑框1"]
        app.server.xdotool("mousemove", app.origin[0] + x, app.origin[1] + y, "click", "3")

        def menu():
            return next((tree.getChildAtIndex(i) for i in range(tree.childCount)
                         if tree.getChildAtIndex(i) is not None
                         and tree.getChildAtIndex(i).getRoleName() == "menu"), None)
        shown_menu = x_session.wait_until(menu, 5)
        self.assertIsNotNone(shown_menu, "the edit menu never appeared in the tree")
        # Inside the menu's loop, requests are still carried out.
        entry.queryEditableText().setTextContents("键盘")
        self.assertTrue(x_session.wait_until(lambda: entry.queryText().getText(0, -1) == "键盘", 5))
        # To the menu, which has the keyboard (focusing the main window first would close it).
        app.server.xdotool("key", "Escape")
        self.assertTrue(x_session.wait_until(lambda: menu() is None, 5), "the menu stayed in the tree")
        self.assertTrue(x_session.wait_until(lambda: "defunct" in states(shown_menu), 5), states(shown_menu))
        self.assertIsNone(app.process.poll(), "the program ended with the menu")
        self.assertEqual(tree.getChildAtIndex(0).name, x_session.TITLE)
        # And the program ends in order with the bridge up.
        self.close_with_esc(app)

    # ----- events -----

    def test_focus_and_checked_events_reach_a_listener(self):
        _, tree = self.start_read()
        _, tabs = self.page_tabs(tree)
        seen = []

        def heard(event):
            seen.append((event.type, event.source.name, event.detail1))

        kinds = ("object:state-changed:checked", "object:state-changed:focused")
        for kind in kinds:
            pyatspi.Registry.registerEventListener(heard, kind)
        try:
            spin(0.2)
            box = self.find(tree, "check box", "7天退换", tabs[0])
            self.click(box)
            radio = self.find(tree, "radio button", "销量从高到低", tabs[0])
            radio.queryComponent().grabFocus()
            # (event, source, detail) that must come
            wanted = [
                ("object:state-changed:checked", "7天退换", 1),
                ("object:state-changed:focused", "销量从高到低", 1),
                ("object:state-changed:focused", "淘宝搜索关键字", 0),
            ]
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline and not all(w in seen for w in wanted):
                spin(0.05)
            for w in wanted:
                self.assertIn(w, seen)
        finally:
            for kind in kinds:
                pyatspi.Registry.deregisterEventListener(heard, kind)


class WaylandAccessibility(wayland_session.WaylandTestCase):
    """On Wayland, where SDL waits in slices and the bridge is served between them."""

    def test_a_search_through_the_interfaces_alone(self):
        BUS.start_screen_reader()
        self.addCleanup(BUS.turn_off)
        app = self.start()
        tree = x_session.wait_until(find_application, 10)
        self.assertIsNotNone(tree, "the program never appeared on the accessibility bus")
        tab_list = next(n for n in walk(tree) if n.getRoleName() == "page tab list")
        entry = next(n for n in walk(tab_list.getChildAtIndex(0)) if n.getRoleName() == "entry")
        entry.queryEditableText().setTextContents("鼠标")
        self.assertTrue(x_session.wait_until(lambda: entry.queryText().getText(0, -1) == "鼠标", 5))
        search = next(n for n in walk(tab_list.getChildAtIndex(0)) if n.name == "搜索")
        search.queryAction().doAction(0)
        self.assertEqual(app.wait_for_calls(1), [[a.taobao("鼠标")]])


if __name__ == "__main__":
    x_session.main()
