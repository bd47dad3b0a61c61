// The edit control and the desktop's primary selection: what the user selects becomes it, and a
// middle click inserts it where the pointer is.
#include "desktop/controls/edit_control.h"

#include "controls_fixture.h"

namespace controls_test {
namespace {

#define ZH "\xD6\xD0"         // 中, GBK
#define ZH_UTF8 "\xE4\xB8\xAD"  // 中, UTF-8

// Every control in these tests is a 200 by 20 box at (10, 10) holding the given GBK text, built
// fresh for each case.
class EditPrimarySelection : public ControlsTest {
 protected:
  EditControl* MakeEdit(std::uint32_t style, const std::string& text) {
    return Make<EditControl>(style, Rect::FromSize(10, 10, 200, 20), text);
  }
  // Returns the client x where the prefix ends, the left margin plus the prefix's measured width
  // in the control's font; for "ab" it is kMargin plus the width of "ab", the boundary between b
  // and the double-byte character.
  int XAfter(EditControl* edit, const std::string& prefix) {
    return EditControl::kMargin + edit->GetFont()->Measure(prefix).width;
  }
};

enum class Gesture { Drag, DoubleClick, ShiftRight, CtrlA, Click, ProgramSelection };

struct OfferCase {
  const char* name;
  std::uint32_t style;
  Gesture gesture;
  std::string want_primary;  // UTF-8; "before" when the gesture offers nothing
};

TEST_F(EditPrimarySelection, WhatTheUserSelectsBecomesThePrimarySelection) {
  // In GBK bytes, a and b take 0 and 1, the double-byte character takes 2 and 3, and the space
  // takes 4; a drag from after "a" to after that character covers bytes 1 to 3, and the primary
  // selection receives them as UTF-8 "b" plus the three-byte form.
  const std::string text = "ab" ZH " cd";
  const OfferCase cases[] = {
      {"a drag, when the button is let go", 0, Gesture::Drag, "b" ZH_UTF8},
      {"a double-click on a word", 0, Gesture::DoubleClick, "ab"},
      {"Shift with an arrow key", 0, Gesture::ShiftRight, "a"},
      {"Ctrl+A", 0, Gesture::CtrlA, "ab" ZH_UTF8 " cd"},
      {"a read-only box still offers its selection", ES_READONLY, Gesture::Drag, "b" ZH_UTF8},
      {"a click selects nothing", 0, Gesture::Click, "before"},
      {"a selection made by the program", 0, Gesture::ProgramSelection, "before"},
      {"a password box keeps its text", ES_PASSWORD, Gesture::CtrlA, "before"},
  };
  for (const OfferCase& c : cases) {
    EditControl* edit = MakeEdit(c.style, text);
    // Reset before each gesture, so a case that offers nothing shows as the text still being
    // "before".
    backend_->SetPrimarySelectionText("before");
    switch (c.gesture) {
      case Gesture::Drag:
        backend_->MouseDown(edit, {XAfter(edit, "a"), 5});
        backend_->MoveMouse(edit, {XAfter(edit, "ab"), 5});
        // The pointer moves in two steps before the button is let go, so the selection grows
        // during the drag.
        backend_->MoveMouse(edit, {XAfter(edit, "ab" ZH), 5});
        Pump();
        // While the button is down the selection is still being made.
        EXPECT_EQ(backend_->PrimarySelectionText(), "before") << c.name;
        backend_->MouseUp(edit, {XAfter(edit, "ab" ZH), 5});
        break;
      case Gesture::DoubleClick:
        backend_->Click(edit, {XAfter(edit, "a"), 5});
        backend_->Click(edit, {XAfter(edit, "a"), 5});
        break;
      case Gesture::ShiftRight:
        edit->SetFocus();
        edit->SetSelection(0, 0);
        backend_->PressKey(VK_RIGHT, {.shift = true});
        break;
      case Gesture::CtrlA:
        edit->SetFocus();
        backend_->PressKey('A', {.ctrl = true});
        break;
      case Gesture::Click:
        backend_->Click(edit, {XAfter(edit, "a"), 5});
        break;
      case Gesture::ProgramSelection:
        edit->SendMessage(EM_SETSEL, 0, 3);
        break;
    }
    Pump();
    EXPECT_EQ(backend_->PrimarySelectionText(), c.want_primary) << c.name;
    // Moves the clock on a second between cases, so no click timing carries into the next case's
    // clicks.
    backend_->AdvanceClock(1000);
    edit->Destroy();
  }
}

struct PasteCase {
  const char* name;
  std::uint32_t style;
  std::string text;
  std::string clicked_after;  // the text left of the point clicked
  std::string primary;        // UTF-8
  std::string want_text;      // GBK
  size_t want_caret;
};

TEST_F(EditPrimarySelection, MiddleClickInsertsThePrimarySelectionWhereClicked) {
  const PasteCase cases[] = {
      {"between two characters", 0, "abcd", "ab", "X" ZH_UTF8, "abX" ZH "cd", 5},
      {"after a double-byte character", 0, "a" ZH "b", "a" ZH, "xy", "a" ZH "xyb", 5},
      {"the first line only in a one-line box", 0, "ab", "a", "x\ny", "axb", 2},
      {"a read-only box takes nothing", ES_READONLY, "ab", "a", "x", "ab", 0},
      {"an empty selection inserts nothing", 0, "ab", "a", "", "ab", 1},
  };
  for (const PasteCase& c : cases) {
    EditControl* edit = MakeEdit(c.style, c.text);
    // The caret goes to 0 first, so where the text lands and where the caret ends come from the
    // middle click alone.
    edit->SendMessage(EM_SETSEL, 0, 0);
    backend_->SetPrimarySelectionText(c.primary);
    // One pixel past the boundary puts the hit just after the prefix; for "abcd" clicked after
    // "ab", the three GBK bytes of "X" and the double-byte character go in at 2, leaving the caret
    // at 5.
    backend_->Click(edit, {XAfter(edit, c.clicked_after) + 1, 5}, MouseButton::Middle);
    Pump();
    EXPECT_EQ(edit->Model().Text(), c.want_text) << c.name;
    // The read-only case keeps the caret at 0 from EM_SETSEL, while the empty case still moves it
    // to 1, the place clicked.
    EXPECT_EQ(edit->Caret(), c.want_caret) << c.name;
    EXPECT_TRUE(edit->HasFocus()) << c.name;
    // Inserting is not selecting: the primary selection stays what it was.
    EXPECT_EQ(backend_->PrimarySelectionText(), c.primary) << c.name;
    backend_->AdvanceClock(1000);
    edit->Destroy();
  }
}

}  // namespace
}  // namespace controls_test
