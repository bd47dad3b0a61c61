// Automatic check boxes and radio buttons: toggling, the check messages, and the radio rule (a
// click unchecks the other radio buttons of the group that are shown and enabled, and only those).
#include "desktop/controls/check_box.h"
#include "desktop/controls/radio_button.h"

#include "controls_fixture.h"

namespace controls_test {
namespace {

// Every case gets one automatic check box in the host, created unchecked; no test sets a starting
// state, so each relies on that.
class CheckBoxTest : public ControlsTest {
 protected:
  CheckBox* box_ = nullptr;
  void SetUp() override {
    ControlsTest::SetUp();
    // The box is 120 by 20 at (10, 10), so the client point {5, 10} used by the clicks lies inside
    // it and {300, 10} lies past its right edge.
    box_ = Make<CheckBox>(std::uint32_t{BS_AUTOCHECKBOX} | WS_TABSTOP, Rect::FromSize(10, 10, 120, 20), "box");
  }
};

// Three clicks from unchecked give checked, unchecked, checked, and each click notifies the host
// once, so three BN_CLICKED are counted.
TEST_F(CheckBoxTest, ClickToggles) {
  const int want[] = {BST_CHECKED, BST_UNCHECKED, BST_CHECKED};
  for (int i = 0; i < 3; ++i) {
    backend_->Click(box_, {5, 10});
    Pump();
    // The state is read through the BM_GETCHECK message, whose answer must be the BST_ value
    // itself.
    EXPECT_EQ(box_->SendMessage(BM_GETCHECK), want[i]) << "after click " << i + 1;
    // Advance past the double-click time so each click stands alone.
    backend_->AdvanceClock(1000);
  }
  EXPECT_EQ(host_->Count(box_, BN_CLICKED), 3);
}

// The clock is not advanced, so the second click falls within the double-click time; it must still
// toggle, bringing the box back to unchecked.
TEST_F(CheckBoxTest, QuickSecondClickTogglesBack) {
  backend_->Click(box_, {5, 10});
  backend_->Click(box_, {5, 10});
  Pump();
  EXPECT_EQ(box_->CheckState(), BST_UNCHECKED);
}

// The box is focused first so that the space press reaches it; one press checks it.
TEST_F(CheckBoxTest, SpaceToggles) {
  box_->SetFocus();
  backend_->PressKey(VK_SPACE);
  Pump();
  EXPECT_EQ(box_->CheckState(), BST_CHECKED);
}

// Pressing inside and releasing outside the box neither toggles it nor sends BN_CLICKED.
TEST_F(CheckBoxTest, ReleaseOutsideLeavesState) {
  backend_->MouseDown(box_, {5, 10});
  backend_->MouseUp(box_, {300, 10});
  Pump();
  EXPECT_EQ(box_->CheckState(), BST_UNCHECKED);
  EXPECT_EQ(host_->Count(box_, BN_CLICKED), 0);
}

TEST_F(CheckBoxTest, ArrowKeysChangeNothing) {
  box_->SetFocus();
  for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) backend_->PressKey(vk);
  Pump();
  EXPECT_EQ(box_->CheckState(), BST_UNCHECKED);
}

// BST_INDETERMINATE sent to this two-state box leaves the checked state in place rather than
// clearing it.
TEST_F(CheckBoxTest, SetCheckKeepsTwoStates) {
  box_->SendMessage(BM_SETCHECK, BST_CHECKED);
  EXPECT_EQ(box_->SendMessage(BM_GETCHECK), BST_CHECKED);
  box_->SendMessage(BM_SETCHECK, BST_INDETERMINATE);
  EXPECT_EQ(box_->SendMessage(BM_GETCHECK), BST_CHECKED);
  box_->SendMessage(BM_SETCHECK, BST_UNCHECKED);
  EXPECT_EQ(box_->SendMessage(BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(host_->Count(box_, BN_CLICKED), 0);  // setting is not clicking
}

// Focus is taken while the box is still enabled; once it is disabled, neither the click nor the
// space press checks it.
TEST_F(CheckBoxTest, DisabledIgnoresClickAndSpace) {
  box_->SetFocus();
  box_->Enable(false);
  backend_->Click(box_, {5, 10});
  backend_->PressKey(VK_SPACE);
  Pump();
  EXPECT_EQ(box_->CheckState(), BST_UNCHECKED);
}

// ----- the radio rule -----

struct Radio {
  // The defaults give an unchecked, shown, enabled radio that continues the current group, and the
  // field order lets a row write {true} for checked, {true, false} for checked and hidden, and
  // {true, true, false} for checked and disabled.
  bool checked = false;
  bool shown = true;
  bool enabled = true;
  // Adds WS_GROUP, so this radio starts a new group that runs, in creation order, up to the next
  // radio carrying it.
  bool starts_group = false;
};

struct RadioCase {
  const char* name;
  std::vector<Radio> radios;  // in creation order
  int clicked;
  // One value per radio, 0 for BST_UNCHECKED and 1 for BST_CHECKED, compared with the BM_GETCHECK
  // answer.
  std::vector<int> want;  // checked states after the click
  bool check_box_between = false;  // a checked check box created after the first radio
};

void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.name; }

class RadioRule : public ControlsTest, public testing::WithParamInterface<RadioCase> {};

TEST_P(RadioRule, ClickUnchecksShownEnabledGroupMembersOnly) {
  const RadioCase& c = GetParam();
  std::vector<RadioButton*> radios;
  CheckBox* box = nullptr;
  for (size_t i = 0; i < c.radios.size(); ++i) {
    const Radio& r = c.radios[i];
    // Radios are made in table order, the order the group rule follows, each 25 pixels below the
    // last, so the 20-pixel-high radios never overlap and the click at {5, 10} hits only the
    // chosen one.
    RadioButton* radio = Make<RadioButton>(std::uint32_t{BS_AUTORADIOBUTTON} | (r.starts_group ? std::uint32_t{WS_GROUP} : 0u),
                                           Rect::FromSize(10, 10 + 25 * static_cast<int>(i), 150, 20), "radio");
    // The check is set while the radio is shown and enabled; hiding or disabling it afterwards
    // keeps that state for the rule to test.
    radio->SendMessage(BM_SETCHECK, r.checked ? BST_CHECKED : BST_UNCHECKED);
    if (!r.shown) radio->ShowWindow(SW_HIDE);
    if (!r.enabled) radio->Enable(false);
    radios.push_back(radio);
    // The check box comes right after the first radio, so in creation order it lies between radios
    // of one group; it must come out still checked.
    if (i == 0 && c.check_box_between) {
      box = Make<CheckBox>(BS_AUTOCHECKBOX, Rect::FromSize(200, 10, 100, 20), "box");
      box->SendMessage(BM_SETCHECK, BST_CHECKED);
    }
  }
  backend_->Click(radios[c.clicked], {5, 10});
  Pump();
  for (size_t i = 0; i < radios.size(); ++i)
    EXPECT_EQ(radios[i]->SendMessage(BM_GETCHECK), c.want[i]) << "radio " << i;
  if (box) {
    EXPECT_EQ(box->CheckState(), BST_CHECKED);
  }
  // Exactly one BN_CLICKED, even when the clicked radio was already checked.
  EXPECT_EQ(host_->Count(radios[c.clicked], BN_CLICKED), 1);
}

// In GroupBoundaryStopsTheRule, radios 0 and 1 form the first group and radio 2 starts the second,
// checked; clicking radio 1 unchecks radio 0 only, giving {0, 1, 1, 0}. In
// HiddenPageAndShownPageIndependent, all six share one group and radio 3 is hidden and checked;
// clicking radio 2 unchecks radio 0 but leaves radio 3 checked.
const RadioCase kRadioCases[] = {
    {"ClickChecksAndUnchecksOthers", {{true}, {false}, {false}}, 1, {0, 1, 0}},
    {"ClickOnCheckedLeavesItChecked", {{true}, {false}, {false}}, 0, {1, 0, 0}},
    {"HiddenKeepTheirState", {{true}, {false}, {true, false}, {true, false}}, 1, {0, 1, 1, 1}},
    {"DisabledKeepTheirState", {{true}, {false}, {true, true, false}}, 1, {0, 1, 1}},
    {"HiddenPageAndShownPageIndependent",
     {{true}, {false}, {false}, {true, false}, {false, false}, {false, false}}, 2, {0, 0, 1, 1, 0, 0}},
    {"GroupBoundaryStopsTheRule", {{true}, {false}, {true, true, true, true}, {false}}, 1, {0, 1, 1, 0}},
    {"ClickInSecondGroupLeavesFirst", {{true}, {false}, {true, true, true, true}, {false}}, 3, {1, 0, 0, 1}},
    {"CheckBoxAmongSiblingsIsNotTouched", {{true}, {false}}, 1, {0, 1}, true},
};

INSTANTIATE_TEST_SUITE_P(Table, RadioRule, testing::ValuesIn(kRadioCases),
                         [](const testing::TestParamInfo<RadioCase>& info) { return std::string(info.param.name); });

// Two automatic radios, the first checked; a key on one of them. Space clicks the focused radio;
// the arrow keys are not the radio's own (the dialog moves between radios, not the radio).
TEST_F(RadioRule, KeysOnAFocusedRadio) {
  struct Case {
    const char* name;
    bool focus_second;
    int vk;
    int first_after;
    int second_after;
  };
  const Case cases[] = {{"space on the second", true, VK_SPACE, BST_UNCHECKED, BST_CHECKED},
                        {"down on the first", false, VK_DOWN, BST_CHECKED, BST_UNCHECKED}};
  for (const Case& c : cases) {
    // Both radios are made afresh for each row and destroyed at its end, so every row starts from
    // a checked first radio and an unchecked second one.
    RadioButton* a = Make<RadioButton>(BS_AUTORADIOBUTTON, Rect::FromSize(10, 10, 100, 20), "a");
    RadioButton* b = Make<RadioButton>(BS_AUTORADIOBUTTON, Rect::FromSize(10, 40, 100, 20), "b");
    a->SendMessage(BM_SETCHECK, BST_CHECKED);
    (c.focus_second ? b : a)->SetFocus();
    backend_->PressKey(c.vk);
    Pump();
    EXPECT_EQ(a->CheckState(), c.first_after) << c.name;
    EXPECT_EQ(b->CheckState(), c.second_after) << c.name;
    EXPECT_EQ(a->GetDialogCode(nullptr), DLGC_BUTTON | DLGC_RADIOBUTTON) << c.name;
    a->Destroy();
    b->Destroy();
  }
}

TEST_F(RadioRule, GroupFollowsCreationOrderBetweenGroupStarts) {
  RadioButton* a = Make<RadioButton>(std::uint32_t{BS_AUTORADIOBUTTON} | WS_GROUP, Rect::FromSize(10, 10, 100, 20), "a");
  RadioButton* b = Make<RadioButton>(BS_AUTORADIOBUTTON, Rect::FromSize(10, 40, 100, 20), "b");
  RadioButton* c = Make<RadioButton>(std::uint32_t{BS_AUTORADIOBUTTON} | WS_GROUP, Rect::FromSize(10, 70, 100, 20), "c");
  // b continues a's group and c, carrying WS_GROUP, starts another, so b's group is {a, b} and c's
  // is c alone; the outer parentheses keep the braced vector one macro argument.
  EXPECT_EQ(ControlGroupOf(*b), (std::vector<Window*>{a, b}));
  EXPECT_EQ(ControlGroupOf(*c), (std::vector<Window*>{c}));
}

}  // namespace
}  // namespace controls_test
