// The tree the accessibility module is shown of the loaded main window, and the requests it
// makes, on the program in this process (headless backend): roles, names and states as the
// controls have them, pages holding their controls, text offsets in characters over GBK bytes,
// and every request carried out by the loop, never inside the call that made it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/accessibility/window_tree_host.h"
#include "desktop/text/gbk.h"
#include "desktop/window/window_system.h"
#include "in_process_program.h"
#include "ui/tab_control.h"

namespace accessibility_test {
namespace {

using desktop::AccessibleAction;
using desktop::AccessibleNode;
using desktop::AccessibleRole;
using namespace desktop;

// Starts the in-process program on a 1024 x 768 screen before each test and stops it after; host_
// is the tree under test, read only through fresh snapshots.
class WindowTreeHostTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(program_.Start({1024, 768}), nullptr); }
  void TearDown() override { program_.Stop(); }

  // A node's id is the control's window pointer, looked up by the control's UTF-8 name in the
  // loaded program.
  const void* IdOf(const char* control_utf8) { return program_.Named(control_utf8).window; }

  // Searches a fresh snapshot one node at a time; a missing id records a failure and returns a
  // default node, so the test goes on with empty fields instead of crashing.
  AccessibleNode NodeOf(const void* id) {
    for (const AccessibleNode& n : host_.Snapshot())
      if (n.id == id) return n;
    ADD_FAILURE() << "no node for the id";
    return {};
  }
  AccessibleNode Node(const char* control_utf8) { return NodeOf(IdOf(control_utf8)); }
  // The tab control whose pages the page and request tests work on.
  const void* TabControl() { return IdOf("高级选择夹1"); }

  test_support::InProcessProgram program_;
  WindowTreeHost host_;
};

// One row of the table: every bit in states_set must be on and every bit in states_clear off; bits
// named in neither are not checked.
struct NodeCase {
  const char* control;
  AccessibleRole role;
  const char* name;  // UTF-8
  std::uint32_t states_set;
  std::uint32_t states_clear;
};

// The states a control on the page shown at start is expected to carry.
constexpr std::uint32_t kShown = kStateShowing | kStateVisible | kStateEnabled;

// Rows that clear kStateShowing are controls not on view at start; the two buttons named 搜索 share
// a name but differ in that bit.
const NodeCase kNodeCases[] = {
    {"按钮2", AccessibleRole::kPushButton, "搜索", kShown | kStateFocusable | kStateDefault, kStateChecked},
    {"按钮1", AccessibleRole::kPushButton, "淘宝", kShown, kStateDefault},
    {"按钮6", AccessibleRole::kPushButton, "新蛋", kStateEnabled, kStateShowing | kStateVisible},
    {"按钮4", AccessibleRole::kPushButton, "搜索", kStateEnabled | kStateDefault, kStateShowing},
    {"编辑框1", AccessibleRole::kEntry, "淘宝搜索关键字",
     kShown | kStateFocusable | kStateEditable | kStateSingleLine, kStateChecked},
    {"编辑框3", AccessibleRole::kEntry, "卓越当当搜索关键字", kStateEditable | kStateSingleLine, kStateShowing},
    {"选择框1", AccessibleRole::kCheckBox, "如实描述", kShown | kStateFocusable | kStateChecked, 0},
    {"选择框2", AccessibleRole::kCheckBox, "7天退换", kShown | kStateFocusable, kStateChecked},
    {"单选框1", AccessibleRole::kRadioButton, "价格从低到高", kShown | kStateChecked, 0},
    {"单选框2", AccessibleRole::kRadioButton, "销量从高到低", kShown, kStateChecked},
    {"单选框4", AccessibleRole::kRadioButton, "按默认排序", kStateChecked, kStateShowing},
    {"超级链接框1", AccessibleRole::kLink, "女人频道", kShown, kStateFocusable},
    {"图片框1", AccessibleRole::kImage, "淘宝网", kShown, 0},
    {"图片框2", AccessibleRole::kImage, "卓越 当当", 0, kStateShowing},
    {"标签13", AccessibleRole::kLabel, "多个关键词请用空格隔开，点上方按钮即可搜索↑", 0, kStateShowing},
    {"高级选择夹1", AccessibleRole::kPageTabList, "", kShown, 0},
};

TEST_F(WindowTreeHostTest, ControlsHaveTheirRolesNamesAndStates) {
  for (const NodeCase& c : kNodeCases) {
    // All rows run in one test, so each failure is tagged with its control's name.
    SCOPED_TRACE(c.control);
    const AccessibleNode n = Node(c.control);
    EXPECT_EQ(n.role, c.role);
    EXPECT_EQ(n.name, c.name);
    EXPECT_EQ(n.states & c.states_set, c.states_set);
    EXPECT_EQ(n.states & c.states_clear, 0u);
  }
}

// The first node of a snapshot is the root frame, with no parent.
TEST_F(WindowTreeHostTest, TheWindowIsAnActiveFrameNamedByItsTitleAndTheFocusIsMarked) {
  const std::vector<AccessibleNode> nodes = host_.Snapshot();
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes.front().role, AccessibleRole::kFrame);
  EXPECT_EQ(nodes.front().parent, nullptr);
  EXPECT_EQ(nodes.front().name, "禾朗购物小助手v1.0");
  EXPECT_NE(nodes.front().states & kStateActive, 0u);
  std::vector<const void*> focused;
  for (const AccessibleNode& n : nodes)
    if ((n.states & kStateFocused) != 0) focused.push_back(n.id);
  // Comparing whole vectors also fails when no node, or more than one node, is marked focused.
  EXPECT_EQ(focused, std::vector<const void*>{WindowSystem::Get().Focus()});
}

TEST_F(WindowTreeHostTest, PagesHoldTheirControlsInReadingOrder) {
  const std::vector<AccessibleNode> nodes = host_.Snapshot();
  // (page, controls expected on it in this order, among the others)
  const std::vector<std::pair<int, std::vector<const char*>>> cases = {
      {0, {"图片框1", "按钮2", "按钮1", "编辑框1", "选择框1", "选择框2", "单选框1", "标签1", "超级链接框6"}},
      {1, {"图片框3", "按钮3", "编辑框2", "单选框4", "单选框6", "单选框5"}},
      {2, {"图片框2", "按钮4", "编辑框3", "选择框4", "按钮7", "按钮8"}},
  };
  const std::vector<const char*> hints = {"淘宝搜索", "京东新蛋", "卓越当当"};
  for (const auto& [page, expected] : cases) {
    SCOPED_TRACE(page);
    // Page nodes are not control windows: their ids come from PageNodeId, given the tab control
    // and the page index.
    const void* page_id = PageNodeId(static_cast<const Window*>(TabControl()), page);
    const AccessibleNode page_node = NodeOf(page_id);
    EXPECT_EQ(page_node.role, AccessibleRole::kPageTab);
    EXPECT_EQ(page_node.parent, TabControl());
    EXPECT_EQ(page_node.name, hints[static_cast<size_t>(page)]);
    // Only page 0 is selected at start.
    EXPECT_EQ((page_node.states & kStateSelected) != 0, page == 0);
    std::vector<const void*> children;
    for (const AccessibleNode& n : nodes)
      if (n.parent == page_id) children.push_back(n.id);
    std::vector<const void*> wanted;
    for (const char* name : expected) wanted.push_back(IdOf(name));
    // Keeps only the listed controls, in snapshot order, so other children may sit between them
    // but the listed ones must come in the listed order.
    std::vector<const void*> in_order;
    for (const void* c : children)
      if (std::find(wanted.begin(), wanted.end(), c) != wanted.end()) in_order.push_back(c);
    EXPECT_EQ(in_order, wanted);
  }
}

// Three requests are made back to back; none has taken effect before Pump, and all have after it.
TEST_F(WindowTreeHostTest, RequestsWaitForTheLoop) {
  // (what is asked, what shows it was carried out)
  const AccessibleNode box = Node("选择框2");
  host_.Act(box.id, AccessibleAction::kClick);
  host_.SelectPage(TabControl(), 2);
  // Start 0 and end -1 replace the whole text.
  host_.ReplaceText(IdOf("编辑框1"), 0, -1, "鼠标");
  EXPECT_EQ(Node("选择框2").states & kStateChecked, 0u);
  EXPECT_EQ(dynamic_cast<ui::TabControlWindow*>(program_.Named("高级选择夹1").window)->CurrentPage(), 0);
  EXPECT_EQ(Node("编辑框1").text, "");
  program_.Pump();
  EXPECT_NE(Node("选择框2").states & kStateChecked, 0u);
  EXPECT_EQ(dynamic_cast<ui::TabControlWindow*>(program_.Named("高级选择夹1").window)->CurrentPage(), 2);
  EXPECT_EQ(Node("编辑框1").text, "鼠标");
  // After the switch to page 2, its entry shows and page 0's entry no longer does.
  EXPECT_EQ(Node("编辑框3").states & kStateShowing, kStateShowing);
  EXPECT_EQ(Node("编辑框1").states & kStateShowing, 0u);
}

TEST_F(WindowTreeHostTest, ClickingTheMagnifierSearchesAsAMouseClickDoes) {
  host_.ReplaceText(IdOf("编辑框1"), 0, -1, "鼠标");
  host_.Act(IdOf("按钮2"), AccessibleAction::kClick);
  program_.Pump();
  // Exactly one hand-over, so the click acted once.
  const std::vector<std::string> handed = program_.HandOvers();
  ASSERT_EQ(handed.size(), 1u);
  // The keywords go out as the GBK bytes of the box, escaped: 鼠标 is CA F3 B1 EA.
  EXPECT_NE(handed[0].find("&q=%CA%F3%B1%EA"), std::string::npos) << handed[0];
}

TEST_F(WindowTreeHostTest, TextOffsetsCountCharactersOverGbkBytes) {
  struct EditCase {
    const char* before;
    int start;
    int end;
    const char* inserted;
    const char* after;  // UTF-8
    int caret;          // characters
  };
  // Offsets count characters of the UTF-8 view while the window holds GBK bytes: in 鼠标垫, 1..2
  // covers only 标, although that character is two GBK bytes.
  const EditCase cases[] = {
      {"鼠标垫", 1, 2, "x", "鼠x垫", 2},
      {"鼠标垫", 3, 3, "子", "鼠标垫子", 4},
      {"a鼠b", 1, 2, "", "ab", 1},
      {"鼠标", 0, -1, "😀键", "?键", 2},  // a character GBK lacks
      {"鼠标", 5, 9, "x", "鼠标x", 3},   // offsets past the end: at the end
  };
  const void* box = IdOf("编辑框1");
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.after);
    // Resets the box to `before` and pumps, so each edit starts from a known text.
    host_.ReplaceText(box, 0, -1, c.before);
    program_.Pump();
    host_.ReplaceText(box, c.start, c.end, c.inserted);
    program_.Pump();
    const AccessibleNode n = NodeOf(box);
    EXPECT_EQ(n.text, c.after);
    EXPECT_EQ(n.caret, c.caret);
    // The window itself must hold the GBK form of the expected text.
    EXPECT_EQ(static_cast<const Window*>(box)->Text(), Utf8ToGbk(c.after));
  }
}

// The jump is queued and the window is destroyed before the loop runs; the pump must drop the
// request with no hand-over, and LiveWindow no longer finds the pointer.
TEST_F(WindowTreeHostTest, RequestsForAWindowGoneMeanwhileDoNothing) {
  Window* link = program_.Named("超级链接框1").window;
  host_.Act(link, AccessibleAction::kJump);
  link->Destroy();
  program_.Pump();
  EXPECT_TRUE(program_.HandOvers().empty());
  EXPECT_EQ(WindowTreeHost::LiveWindow(link), nullptr);
}

}  // namespace
}  // namespace accessibility_test
