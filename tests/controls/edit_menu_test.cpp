// The edit control's right-button menu: which items are enabled, and the menu run modally as a
// pop-up window, chosen from with the keyboard and the mouse or dismissed.
#include <functional>

#include "desktop/controls/edit_control.h"
#include "desktop/controls/popup_menu.h"

#include "controls_fixture.h"

namespace controls_test {
namespace {

#define ZH "\xD6\xD0"

struct MenuStateCase {
  const char* name;
  std::uint32_t style;
  std::string text;
  long anchor;
  long caret;
  bool typed_before;  // something was typed, so there is a step to undo
  std::string clipboard;
  // Undo, Cut, Copy, Paste, Delete, Select All
  std::vector<bool> want;
};

void PrintTo(const MenuStateCase& c, std::ostream* os) { *os << c.name; }

class EditMenuStates : public ControlsTest, public testing::WithParamInterface<MenuStateCase> {};

TEST_P(EditMenuStates, EnabledAsUsual) {
  const MenuStateCase& c = GetParam();
  EditControl* edit = Make<EditControl>(c.style, Rect::FromSize(10, 10, 200, 20), c.text);
  edit->SetFocus();
  if (c.typed_before) {
    backend_->TypeText("x");
    Pump();
  }
  edit->SetSelection(c.anchor, c.caret);
  backend_->SetClipboardText(c.clipboard);
  const std::vector<MenuItem> items = edit->ContextMenuItems();
  std::vector<bool> enabled;
  for (const MenuItem& item : items)
    if (!item.IsSeparator()) enabled.push_back(item.enabled);
  EXPECT_EQ(enabled, c.want);
}

const MenuStateCase kMenuStateCases[] = {
    {"EmptyBox", 0, "", 0, 0, false, "", {false, false, false, false, false, false}},
    {"TextWithoutSelection", 0, "abc", 1, 1, false, "", {false, false, false, false, false, true}},
    {"Selection", 0, "abc", 0, 2, false, "", {false, true, true, false, true, true}},
    {"AllSelected", 0, "abc", 0, 3, false, "", {false, true, true, false, true, false}},
    {"ClipboardHasText", 0, "abc", 1, 1, false, "x", {false, false, false, true, false, true}},
    {"AfterTyping", 0, "abc", 1, 1, true, "", {true, false, false, false, false, true}},
    {"ReadOnly", ES_READONLY, "abc", 0, 2, false, "x", {false, false, true, false, false, true}},
    {"Password", ES_PASSWORD, "abc", 0, 2, false, "x", {false, false, false, true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Table, EditMenuStates, testing::ValuesIn(kMenuStateCases),
                         [](const testing::TestParamInfo<MenuStateCase>& info) { return std::string(info.param.name); });

TEST_F(EditMenuStates, ItemTextsAndOrder) {
  EditControl* edit = Make<EditControl>(0, Rect::FromSize(10, 10, 200, 20), "");
  const std::vector<MenuItem> items = edit->ContextMenuItems();
  const std::vector<std::string> want = {"\xB3\xB7\xCF\xFB(&U)", "", "\xBC\xF4\xC7\xD0(&T)", "\xB8\xB4\xD6\xC6(&C)",
                                         "\xD5\xB3\xCC\xF9(&P)", "\xC9\xBE\xB3\xFD(&D)", "",
                                         "\xC8\xAB\xD1\xA1(&A)"};
  ASSERT_EQ(items.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(items[i].text_gbk, want[i]) << i;
}

// Runs steps one by one whenever the modal loop waits for input, each seeing the open menu.
class EditMenuRun : public ControlsTest {
 protected:
  using MenuStep = std::function<void(PopupMenu*)>;
  void SetUp() override {
    ControlsTest::SetUp();
    edit_ = Make<EditControl>(0, Rect::FromSize(10, 10, 200, 20), "abc" ZH);
    edit_->SetFocus();
  }
  static PopupMenu* OpenMenu() {
    for (Window* top : WindowSystem::Get().TopLevels())
      if (auto* menu = dynamic_cast<PopupMenu*>(top)) return menu;
    return nullptr;
  }
  void RunMenu(std::vector<MenuStep> steps) {
    size_t next = 0;
    backend_->SetFeeder([this, steps, next]() mutable {
      if (next >= steps.size()) return false;
      steps[next++](OpenMenu());
      return true;
    });
    backend_->Click(edit_, {5, 5}, MouseButton::Right);
    Pump();
    backend_->SetFeeder(nullptr);
  }
  // A press and release on item `index` of the open menu.
  void ClickItem(PopupMenu* menu, int index) {
    const Rect r = menu->ItemRect(index);
    const Point at = menu->ClientToScreen({r.left + r.Width() / 2, r.top + r.Height() / 2});
    backend_->MouseDownScreen(at);
    backend_->MouseUpScreen(at);
  }

  EditControl* edit_ = nullptr;
};

TEST_F(EditMenuRun, MnemonicChoosesSelectAll) {
  bool seen = false;
  RunMenu({[&](PopupMenu* menu) {
    seen = menu != nullptr && menu->IsShown();
    backend_->PressKey('A');
  }});
  EXPECT_TRUE(seen);
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_EQ(edit_->SelStart(), 0u);
  EXPECT_EQ(edit_->SelEnd(), 5u);
  EXPECT_TRUE(edit_->HasFocus());
}

TEST_F(EditMenuRun, EscDismissesWithoutChange) {
  edit_->SetSelection(1, 2);
  RunMenu({[&](PopupMenu*) { backend_->PressKey(VK_ESCAPE); }});
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_EQ(edit_->Text(), "abc" ZH);
  EXPECT_EQ(edit_->SelStart(), 1u);
  EXPECT_EQ(edit_->SelEnd(), 2u);
  EXPECT_TRUE(edit_->HasFocus());
}

TEST_F(EditMenuRun, MouseChoosesCopy) {
  edit_->SetSelection(3, 5);
  backend_->SetClipboardText("old");
  RunMenu({[&](PopupMenu* menu) { ClickItem(menu, 3); }});
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_EQ(backend_->ClipboardText(), "\xE4\xB8\xAD");
  EXPECT_EQ(edit_->Text(), "abc" ZH);
}

TEST_F(EditMenuRun, DisabledItemCannotBeChosen) {
  // Nothing to undo: a click on Undo leaves the menu open; Delete then deletes the selection.
  edit_->SetSelection(0, 1);
  bool still_open = false;
  RunMenu({[&](PopupMenu* menu) { ClickItem(menu, 0); },
           [&](PopupMenu* menu) {
             still_open = menu != nullptr;
             if (menu) ClickItem(menu, 5);
           }});
  EXPECT_TRUE(still_open);
  EXPECT_EQ(edit_->Text(), "bc" ZH);
}

TEST_F(EditMenuRun, KeyboardStepsSkipSeparators) {
  edit_->SetSelection(0, 3);
  int highlighted_after_two_ups = -2;
  RunMenu({[&](PopupMenu* menu) {
             backend_->PressKey(VK_UP);  // from nothing to the last item, Select All
             backend_->PressKey(VK_UP);  // over the separator to Delete
             (void)menu;
           },
           [&](PopupMenu* menu) {
             highlighted_after_two_ups = menu ? menu->Highlighted() : -1;
             backend_->PressKey(VK_RETURN);
           }});
  EXPECT_EQ(highlighted_after_two_ups, 5);
  EXPECT_EQ(edit_->Text(), ZH);
}

TEST_F(EditMenuRun, PressOutsideDismisses) {
  RunMenu({[&](PopupMenu* menu) {
    const Point outside = menu->ClientToScreen({-50, -50});
    backend_->MouseDownScreen(outside);
    backend_->MouseUpScreen(outside);
  }});
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_EQ(edit_->Text(), "abc" ZH);
}

TEST_F(EditMenuRun, QuittingProgramTakesTheMenuAway) {
  RunMenu({[&](PopupMenu*) { WindowSystem::Get().PostQuit(0); }});
  EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(EditMenuRun, MenuOpensAtThePointer) {
  Point menu_at{};
  RunMenu({[&](PopupMenu* menu) {
    menu_at = menu->WindowRect().TopLeft();
    backend_->PressKey(VK_ESCAPE);
  }});
  EXPECT_EQ(menu_at, edit_->ClientToScreen({5, 5}));
}

// A menu's frame is a raised window frame: 3-D light then white at the top left, dark shadow then
// shadow at the bottom right (a push button's white line is outermost instead).
TEST_F(EditMenuRun, MenuIsFramedLikeAWindow) {
  struct RingPixel {
    const char* ring;
    Point at;  // in the menu, from its top-left corner (negative: from its bottom-right corner)
    ColorRef expected;
  };
  const RingPixel kRings[] = {
      {"outer, top", {30, 0}, syscolor::kButtonLight},
      {"inner, top", {30, 1}, syscolor::kButtonHighlight},
      {"outer, left", {0, 10}, syscolor::kButtonLight},
      {"inner, left", {1, 10}, syscolor::kButtonHighlight},
      {"outer, bottom", {30, -1}, syscolor::kDarkShadow},
      {"inner, bottom", {30, -2}, syscolor::kButtonShadow},
      {"outer, right", {-1, 10}, syscolor::kDarkShadow},
      {"inner, right", {-2, 10}, syscolor::kButtonShadow},
  };
  std::vector<ColorRef> seen;
  RunMenu({[&](PopupMenu* menu) {
    if (menu) {
      WindowSystem::Get().UpdateAll();
      const Size size{menu->ClientRect().Width(), menu->ClientRect().Height()};
      for (const RingPixel& p : kRings) {
        const Point at{p.at.x < 0 ? size.width + p.at.x : p.at.x, p.at.y < 0 ? size.height + p.at.y : p.at.y};
        seen.push_back(backend_->ClientPixel(*menu, at));
      }
    }
    backend_->PressKey(VK_ESCAPE);
  }});
  ASSERT_EQ(seen.size(), std::size(kRings));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], kRings[i].expected) << kRings[i].ring;
}

// Right of and below the point where the menu fits, else on the other side of the point, and then
// onto the screen on every side (screen 1024 x 768, menu 100 x 80).
struct PlaceCase {
  const char* name;
  Point at;
  Point want;
};

const PlaceCase kPlaceCases[] = {
    {"FitsAtThePoint", {300, 200}, {300, 200}},
    {"TouchesTheRightAndBottomEdges", {924, 688}, {924, 688}},
    {"PastTheRightOpensToTheLeft", {1000, 200}, {900, 200}},
    {"PastTheBottomOpensUpwards", {300, 700}, {300, 620}},
    {"PointLeftOfTheScreen", {-50, 200}, {0, 200}},
    {"PointAboveTheScreen", {300, -30}, {300, 0}},
    {"PointOffTheTopLeftCorner", {-50, -30}, {0, 0}},
    {"PointRightOfTheScreen", {1100, 200}, {924, 200}},
    {"PointBelowTheScreen", {300, 900}, {300, 688}},
};

TEST(PlaceMenu, KeptOnTheScreenOnEverySide) {
  for (const PlaceCase& c : kPlaceCases)
    EXPECT_EQ(PlaceMenu(c.at, {100, 80}, {1024, 768}), c.want) << c.name;
}

TEST(PlaceMenu, MenuThatFitsOnNeitherSideStartsAtTheScreenEdge) {
  EXPECT_EQ(PlaceMenu({500, 400}, {1200, 900}, {1024, 768}), (Point{0, 0}));
  // Opening to the other side would leave the screen on the left: the menu starts at its edge.
  EXPECT_EQ(PlaceMenu({150, 100}, {200, 100}, {300, 768}), (Point{0, 100}));
}

// The menu of a box whose window lies partly off the screen opens on the screen.
struct HostPlaceCase {
  const char* name;
  Point host;
  bool at_pointer;  // whether the menu fits at the pointer
};

class EditMenuPlace : public EditMenuRun, public testing::WithParamInterface<HostPlaceCase> {};

TEST_P(EditMenuPlace, MenuLiesWhollyOnTheScreen) {
  const HostPlaceCase& c = GetParam();
  host_->Move(Rect::FromSize(c.host.x, c.host.y, 400, 300));
  Rect menu_rect;
  RunMenu({[&](PopupMenu* menu) {
    if (menu) menu_rect = menu->WindowRect();
    backend_->PressKey(VK_ESCAPE);
  }});
  ASSERT_FALSE(menu_rect.IsEmpty());
  const Size screen = backend_->ScreenSize();
  EXPECT_GE(menu_rect.left, 0);
  EXPECT_GE(menu_rect.top, 0);
  EXPECT_LE(menu_rect.right, screen.width);
  EXPECT_LE(menu_rect.bottom, screen.height);
  EXPECT_EQ(menu_rect.TopLeft() == edit_->ClientToScreen({5, 5}), c.at_pointer);
}

INSTANTIATE_TEST_SUITE_P(Table, EditMenuPlace,
                         testing::Values(HostPlaceCase{"OnTheScreen", {100, 100}, true},
                                         HostPlaceCase{"OffTheLeft", {-150, 100}, false},
                                         HostPlaceCase{"OffTheTop", {100, -100}, false},
                                         HostPlaceCase{"OffTheRight", {960, 100}, false},
                                         HostPlaceCase{"OffTheBottom", {100, 740}, false}),
                         [](const testing::TestParamInfo<HostPlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace controls_test
