// The window's IAccessible objects that Windows screen readers use, over the program in this
// process (headless backend): walking from one node to another, where nodes are and which lies
// under a point (also at twice the scale), the focus and the shown page, values set only where a
// text can be edited, and a node that is gone. What they read and do across processes is tested
// end to end under wine (tests/e2e_windows/test_windows_screen_reader.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "desktop/accessibility/window_tree_host.h"
#include "desktop/text/gbk.h"
#include "in_process_program.h"

#include "desktop/backends/win32/accessible_objects.h"

#include <oleacc.h>

namespace accessibility_test {
namespace {

using desktop::AccessibleServer;

// An IAccessible reference that lets go of its object.
class Object {
 public:
  explicit Object(IAccessible* object = nullptr) : object_(object) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Object(Object&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ~Object() {
    if (object_ != nullptr) object_->Release();
  }
  IAccessible* operator->() const { return object_; }
  IAccessible* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  IAccessible* object_;
};

VARIANT Self() {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

std::string NameOf(const Object& o) {
  BSTR name = nullptr;
  if (o->get_accName(Self(), &name) != S_OK || name == nullptr) return "(none)";
  const int n = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, name, -1, out.data(), n, nullptr, nullptr);
  SysFreeString(name);
  return out;
}

// The object an answer points at: VT_DISPATCH, or the asking object itself for CHILDID_SELF.
Object ObjectIn(VARIANT& v, IAccessible* asked) {
  if (v.vt == VT_I4 && v.lVal == CHILDID_SELF) {
    asked->AddRef();
    return Object(asked);
  }
  if (v.vt != VT_DISPATCH || v.pdispVal == nullptr) return Object();
  IAccessible* object = nullptr;
  v.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&object));
  VariantClear(&v);
  return Object(object);
}

class AccessibleObjectsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(program_.Start({1024, 768}), nullptr);
    CoInitialize(nullptr);
  }
  void TearDown() override {
    CoUninitialize();
    program_.Stop();
  }

  // The client object of node `id` as a screen reader gets it through WM_GETOBJECT.
  Object ClientObject(const void* id) {
    const LRESULT answer = server_.Answer(nullptr, id, 0, static_cast<LPARAM>(OBJID_CLIENT));
    IAccessible* object = nullptr;
    if (answer <= 0 || FAILED(ObjectFromLresult(answer, IID_IAccessible, 0, reinterpret_cast<void**>(&object))))
      return Object();
    return Object(object);
  }
  Object Root() { return ClientObject(program_.Window()); }

  // The node named `name` (UTF-8) below `from`, found by walking the children.
  Object Find(const Object& from, const std::string& name) {
    if (NameOf(from) == name) {
      from->AddRef();
      return Object(from.get());
    }
    LONG count = 0;
    from->get_accChildCount(&count);
    for (LONG i = 1; i <= count; ++i) {
      VARIANT child;
      child.vt = VT_I4;
      child.lVal = i;
      IDispatch* dispatch = nullptr;
      if (from->get_accChild(child, &dispatch) != S_OK) continue;
      VARIANT v;
      v.vt = VT_DISPATCH;
      v.pdispVal = dispatch;
      Object found = Find(ObjectIn(v, from.get()), name);
      if (found) return found;
    }
    return Object();
  }

  desktop::Rect ScreenOf(const char* control) {
    for (const desktop::AccessibleNode& n : desktop::WindowTreeHost().Snapshot())
      if (n.id == program_.Named(control).window) return n.screen;
    ADD_FAILURE() << "no node for " << control;
    return {};
  }

  test_support::InProcessProgram program_;
  AccessibleServer server_;
};

TEST_F(AccessibleObjectsTest, NavigationGoesToChildrenAndSiblings) {
  Object root = Root();
  ASSERT_TRUE(root);
  VARIANT v;
  ASSERT_EQ(root->accNavigate(NAVDIR_FIRSTCHILD, Self(), &v), S_OK);
  Object tabs = ObjectIn(v, root.get());
  ASSERT_TRUE(tabs);
  VARIANT role;
  ASSERT_EQ(tabs->get_accRole(Self(), &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_PAGETABLIST);

  ASSERT_EQ(tabs->accNavigate(NAVDIR_FIRSTCHILD, Self(), &v), S_OK);
  Object first = ObjectIn(v, tabs.get());
  EXPECT_EQ(NameOf(first), "淘宝搜索");
  ASSERT_EQ(first->accNavigate(NAVDIR_NEXT, Self(), &v), S_OK);
  EXPECT_EQ(NameOf(ObjectIn(v, first.get())), "京东新蛋");
  EXPECT_EQ(first->accNavigate(NAVDIR_PREVIOUS, Self(), &v), S_FALSE);
  ASSERT_EQ(tabs->accNavigate(NAVDIR_LASTCHILD, Self(), &v), S_OK);
  EXPECT_EQ(NameOf(ObjectIn(v, tabs.get())), "卓越当当");
  // The top of the tree has no siblings of ours: Windows' own window object stands above it.
  EXPECT_EQ(root->accNavigate(NAVDIR_NEXT, Self(), &v), S_FALSE);
}

class AccessibleObjectsScaleTest : public AccessibleObjectsTest, public testing::WithParamInterface<int> {};

// Windows' screen is in its own pixels; at scale 2 each of ours is two of them.
TEST_P(AccessibleObjectsScaleTest, LocationAndHitTestAreInWindowsPixels) {
  const int scale = GetParam();
  server_.SetScale(scale);
  Object root = Root();
  Object magnifier = Find(root, "搜索");
  ASSERT_TRUE(magnifier);
  const desktop::Rect r = ScreenOf("按钮2");
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(magnifier->accLocation(&left, &top, &width, &height, Self()), S_OK);
  EXPECT_EQ(left, r.left * scale);
  EXPECT_EQ(top, r.top * scale);
  EXPECT_EQ(width, r.Width() * scale);
  EXPECT_EQ(height, r.Height() * scale);

  VARIANT v;
  ASSERT_EQ(root->accHitTest((r.left + r.right) / 2 * scale + scale - 1, (r.top + r.bottom) / 2 * scale, &v), S_OK);
  EXPECT_EQ(NameOf(ObjectIn(v, root.get())), "搜索");
  // Outside every window of the tree.
  EXPECT_EQ(root->accHitTest(-50, -50, &v), S_FALSE);
}

INSTANTIATE_TEST_SUITE_P(Scales, AccessibleObjectsScaleTest, testing::Values(1, 2));

TEST_F(AccessibleObjectsTest, FocusAndTheShownPageAreAnswered) {
  Object root = Root();
  VARIANT v;
  ASSERT_EQ(root->get_accFocus(&v), S_OK);
  EXPECT_EQ(NameOf(ObjectIn(v, root.get())), "淘宝搜索关键字");

  Object tabs = Find(root, "");  // the tab list has no name of its own
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->get_accSelection(&v), S_OK);
  EXPECT_EQ(NameOf(ObjectIn(v, tabs.get())), "淘宝搜索");
  // Choosing a page is a request the loop carries out.
  Object third = Find(tabs, "卓越当当");
  ASSERT_EQ(third->accSelect(SELFLAG_TAKESELECTION, Self()), S_OK);
  program_.Pump();
  ASSERT_EQ(tabs->get_accSelection(&v), S_OK);
  EXPECT_EQ(NameOf(ObjectIn(v, tabs.get())), "卓越当当");
}

TEST_F(AccessibleObjectsTest, OnlyAnEditableEntryTakesAValue) {
  Object root = Root();
  BSTR text = SysAllocString(L"\x4E09\x4F53 abc");  // 三体 abc
  EXPECT_EQ(Find(root, "搜索")->put_accValue(Self(), text), E_NOTIMPL);
  ASSERT_EQ(Find(root, "淘宝搜索关键字")->put_accValue(Self(), text), S_OK);
  SysFreeString(text);
  EXPECT_EQ(program_.Named("编辑框1").window->Text(), "");  // a request, carried out at the loop's turn
  program_.Pump();
  EXPECT_EQ(program_.Named("编辑框1").window->Text(), "\xC8\xFD\xCC\xE5 abc");
}

// What a screen reader hears through its WinEvent hook: the events and the nodes they name, which
// it resolves through the window's client object as AccessibleObjectFromEvent does. (Wine tells no
// WinEvent within the process that raised it, so the test takes them where they are raised; the
// end-to-end test hears them from another process.)
TEST_F(AccessibleObjectsTest, ChangesAreToldAsWinEvents) {
  const HWND window = reinterpret_cast<HWND>(0x1234);  // only passed on
  std::vector<std::pair<DWORD, LONG>> heard;
  auto tell = [&] {
    server_.TellChanges([window](const void*) { return window; },
                        [&](DWORD event, HWND hwnd, LONG object, LONG child) {
                          EXPECT_EQ(hwnd, window);
                          EXPECT_EQ(object, static_cast<LONG>(OBJID_CLIENT));
                          heard.emplace_back(event, child);
                        });
  };
  Object root = Root();
  auto told = [&](DWORD event) {
    std::vector<std::string> names;
    for (const auto& [e, child] : heard) {
      if (e != event) continue;
      VARIANT v;
      v.vt = VT_I4;
      v.lVal = child;
      IDispatch* dispatch = nullptr;
      if (root->get_accChild(v, &dispatch) != S_OK) {
        names.push_back("(unresolved)");
        continue;
      }
      VARIANT d;
      d.vt = VT_DISPATCH;
      d.pdispVal = dispatch;
      names.push_back(NameOf(ObjectIn(d, root.get())));
    }
    return names;
  };

  // The first look since the listener came tells the focus as it is.
  tell();
  EXPECT_EQ(told(EVENT_OBJECT_FOCUS), std::vector<std::string>{"淘宝搜索关键字"});
  heard.clear();
  // Nothing changed: nothing told.
  tell();
  EXPECT_TRUE(heard.empty());

  program_.Type("abc");
  tell();
  EXPECT_EQ(told(EVENT_OBJECT_VALUECHANGE), std::vector<std::string>{"淘宝搜索关键字"});
  heard.clear();
  program_.Press(VK_TAB);
  tell();
  EXPECT_EQ(told(EVENT_OBJECT_FOCUS), std::vector<std::string>{"搜索"});
  heard.clear();
  // Two changes between two looks: the focus as it ends up, and the check box unchecked.
  program_.Press(VK_TAB);
  program_.Press(VK_SPACE);
  tell();
  EXPECT_EQ(told(EVENT_OBJECT_FOCUS), std::vector<std::string>{"如实描述"});
  EXPECT_EQ(told(EVENT_OBJECT_STATECHANGE), std::vector<std::string>{"如实描述"});
  EXPECT_TRUE(told(EVENT_OBJECT_VALUECHANGE).empty());
}

TEST_F(AccessibleObjectsTest, ANodeThatIsGoneSaysSo) {
  static const char kNoWindow = 0;
  Object gone = ClientObject(&kNoWindow);
  ASSERT_TRUE(gone);
  BSTR name = nullptr;
  EXPECT_EQ(gone->get_accName(Self(), &name), RPC_E_DISCONNECTED);
  LONG count = 0;
  EXPECT_EQ(gone->get_accChildCount(&count), RPC_E_DISCONNECTED);
  VARIANT v;
  EXPECT_EQ(gone->accDoDefaultAction(Self()), E_INVALIDARG);
  EXPECT_EQ(gone->get_accFocus(&v), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace accessibility_test
