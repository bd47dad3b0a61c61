// What the edit control shows and tells: horizontal scrolling that keeps the caret in view,
// alignment, the password characters, the blinking caret, the selection's highlight with and
// without the focus, the input-method composition at the caret, the notifications to the parent
// and the messages.
#include "desktop/controls/edit_control.h"

#include "colours.h"
#include "controls_fixture.h"

namespace controls_test {
namespace {

// GBK bytes of two characters; the U_ forms below are their UTF-8 spellings, which the backend
// types and composes while the control holds GBK.
#define ZH "\xD6\xD0"
#define WEN "\xCE\xC4"
#define U_ZH "\xE4\xB8\xAD"
#define U_WEN "\xE6\x96\x87"

using test_support::kBlack;

class EditView : public ControlsTest {
 protected:
  EditControl* MakeEdit(const std::string& text, int width = 200, std::uint32_t style = 0) {
    return Make<EditControl>(style, Rect::FromSize(10, 10, width, 20), text);
  }
  // True when the caret's left edge lies in [0, client right); the caret's width and vertical
  // place are not checked.
  static bool CaretInView(const EditControl* edit) {
    const Rect caret = edit->CaretRect();
    return caret.left >= 0 && caret.left < edit->ClientRect().right;
  }
};

TEST_F(EditView, TypingPastTheRightEdgeScrollsAndHomeComesBack) {
  // A 60-pixel box cannot hold 26 letters, so typing must scroll, Home must bring the offset back
  // to 0, and End must scroll out again.
  EditControl* edit = MakeEdit("", 60);
  edit->SetFocus();
  backend_->TypeText("abcdefghijklmnopqrstuvwxyz");
  Pump();
  EXPECT_GT(edit->ScrollX(), 0);
  EXPECT_TRUE(CaretInView(edit));
  backend_->PressKey(VK_HOME);
  Pump();
  EXPECT_EQ(edit->ScrollX(), 0);
  EXPECT_TRUE(CaretInView(edit));
  backend_->PressKey(VK_END);
  Pump();
  EXPECT_GT(edit->ScrollX(), 0);
  EXPECT_TRUE(CaretInView(edit));
}

TEST_F(EditView, EveryCaretStepStaysInView) {
  EditControl* edit = MakeEdit("", 50);
  edit->SetFocus();
  // Double-byte characters, letters and spaces give caret steps of different widths, and twenty
  // left steps from the end cross several of each.
  backend_->TypeText(U_ZH U_WEN "abc " U_ZH U_WEN "defgh " U_ZH "ijk");
  Pump();
  // Checking after every step catches a step that lands just outside either edge, even if a later
  // step would scroll it back.
  for (int i = 0; i < 20; ++i) {
    backend_->PressKey(VK_LEFT);
    Pump();
    EXPECT_TRUE(CaretInView(edit)) << "step " << i;
  }
}

TEST_F(EditView, DeletingLeavesNoEmptyRoomAfterTheText) {
  EditControl* edit = MakeEdit("", 60);
  edit->SetFocus();
  backend_->TypeText("abcdefghijklmnopqrstuvwxyz");
  backend_->PressKey('A', {.ctrl = true});
  backend_->PressKey(VK_BACK);
  Pump();
  EXPECT_EQ(edit->Text(), "");
  // With all text gone the offset has to drop to 0, not stay where the long text left it.
  EXPECT_EQ(edit->ScrollX(), 0);
}

TEST_F(EditView, AlignmentPlacesShortText) {
  struct Case {
    std::uint32_t style;
    int want_left_min;
    int want_left_max;
  };
  // Each alignment gives a range for where "ab" starts in a 200-wide box: x 1 when left-aligned,
  // near the middle when centred, near the right edge when right-aligned.
  const Case cases[] = {{ES_LEFT, 1, 1}, {ES_CENTER, 80, 110}, {ES_RIGHT, 150, 199}};
  for (const Case& c : cases) {
    EditControl* edit = MakeEdit("ab", 200, c.style);
    const int left = edit->XOfPosition(0);
    EXPECT_GE(left, c.want_left_min) << "style " << c.style;
    EXPECT_LE(left, c.want_left_max) << "style " << c.style;
    // Position 2 is the end of "ab", so the text must end inside the box whatever the alignment.
    EXPECT_LE(edit->XOfPosition(2), 199) << "style " << c.style;
    edit->Destroy();
  }
}

TEST_F(EditView, PasswordShowsOneCharacterPerCharacter) {
  EditControl* edit = MakeEdit("a" ZH "b", 200, ES_PASSWORD);
  const Font& font = *edit->GetFont();
  // "a", the double-byte character and "b" take four bytes but three characters, so the span from
  // byte 0 to byte 4 is as wide as three masking characters, not four.
  EXPECT_EQ(edit->XOfPosition(4) - edit->XOfPosition(0), font.Measure("***").width);
  edit->SendMessage(EM_SETPASSWORDCHAR, '#');
  EXPECT_EQ(edit->PasswordChar(), '#');
  // A password character of 0 shows the real text, so the span then measures the text itself.
  edit->SendMessage(EM_SETPASSWORDCHAR, 0);
  EXPECT_EQ(edit->PasswordChar(), 0);
  EXPECT_EQ(edit->XOfPosition(4) - edit->XOfPosition(0), font.Measure("a" ZH "b").width);
  // The style changed from outside is seen too.
  edit->SetStyle(edit->Style() | ES_PASSWORD);
  // Turning the style back on shows three '#', the character set earlier, rather than '*'.
  EXPECT_EQ(edit->XOfPosition(4) - edit->XOfPosition(0), font.Measure("###").width);
}

TEST_F(EditView, CaretBlinksEvery530MsWhileFocused) {
  EditControl* edit = MakeEdit("ab");
  const Rect caret = edit->CaretRect();
  // The sample point is the caret's left column at half its height, where a drawn caret paints
  // black.
  const Point at{caret.left, caret.top + caret.Height() / 2};
  EXPECT_NE(PixelAt(*edit, at), kBlack);  // no caret without the focus
  edit->SetFocus();
  EXPECT_EQ(PixelAt(*edit, at), kBlack);
  // One blink period hides the caret; a second shows it again.
  backend_->AdvanceClock(EditControl::kCaretBlinkMs);
  EXPECT_FALSE(edit->CaretBlinkOn());
  EXPECT_NE(PixelAt(*edit, at), kBlack);
  backend_->AdvanceClock(EditControl::kCaretBlinkMs);
  EXPECT_EQ(PixelAt(*edit, at), kBlack);
  // A key press shows it at once.
  backend_->AdvanceClock(EditControl::kCaretBlinkMs);
  backend_->PressKey(VK_HOME);
  Pump();
  EXPECT_TRUE(edit->CaretBlinkOn());
  const Rect home = edit->CaretRect();
  EXPECT_EQ(PixelAt(*edit, {home.left, home.top + home.Height() / 2}), kBlack);
  EXPECT_EQ(home.Height(), edit->GetFont()->Height());
}

TEST_F(EditView, SelectionHighlightFollowsFocusUnlessNoHideSel) {
  for (std::uint32_t style : {std::uint32_t{0}, std::uint32_t{ES_NOHIDESEL}}) {
    EditControl* edit = MakeEdit("abc" ZH, 200, style);
    EditControl* other = Make<EditControl>(0, Rect::FromSize(10, 50, 100, 20), "");
    edit->SetFocus();
    // An end of -1 selects all; "abc" plus the double-byte character make five bytes, so the
    // checked area reaches XOfPosition(5).
    edit->SetSelection(0, -1);
    const Rect text_area{0, 0, edit->XOfPosition(5), 20};
    EXPECT_TRUE(AnyPixel(*edit, text_area, syscolor::kHighlight)) << "style " << style;
    EXPECT_TRUE(AnyPixel(*edit, text_area, syscolor::kHighlightText)) << "style " << style;
    other->SetFocus();
    // Once the other box has the focus, the highlight remains only with ES_NOHIDESEL.
    EXPECT_EQ(AnyPixel(*edit, text_area, syscolor::kHighlight), style == ES_NOHIDESEL) << "style " << style;
    edit->Destroy();
    other->Destroy();
  }
}

TEST_F(EditView, DisabledTextIsGrey) {
  EditControl* edit = MakeEdit("abc");
  const Rect text_area{0, 0, edit->XOfPosition(3), 20};
  EXPECT_TRUE(AnyPixel(*edit, text_area, kBlack));
  edit->Enable(false);
  EXPECT_FALSE(AnyPixel(*edit, text_area, kBlack));
  EXPECT_TRUE(AnyPixel(*edit, text_area, syscolor::kGrayText));
  // (150, 10) lies past the end of "abc", so it samples the background, which a disabled box
  // paints in the button face colour.
  EXPECT_EQ(PixelAt(*edit, {150, 10}), syscolor::kButtonFace);
}

class TintedEdit : public EditControl {
 public:
  // Overrides the control's colour hook; the test below expects both text and background painting
  // to take their colours from here.
  void GetControlColors(ColorRef& text, ColorRef& background) override {
    text = Rgb(0, 128, 0);
    background = Rgb(255, 255, 0);
  }
};

TEST_F(EditView, ColoursComeFromTheControl) {
  TintedEdit* edit = Make<TintedEdit>(0, Rect::FromSize(10, 10, 200, 20), "abc");
  EXPECT_EQ(PixelAt(*edit, {150, 10}), Rgb(255, 255, 0));
  EXPECT_TRUE(AnyPixel(*edit, {0, 0, edit->XOfPosition(3), 20}, Rgb(0, 128, 0)));
}

TEST_F(EditView, CompositionShowsAtCaretAndCommits) {
  EditControl* edit = MakeEdit("ab");
  edit->SetSelection(1, 1);
  edit->SetFocus();
  EXPECT_TRUE(backend_->TextInputOn());
  // Composes two characters with the composition cursor after the first; the box's own text stays
  // "ab" until commit.
  backend_->Compose(U_ZH U_WEN, 1);
  Pump();
  EXPECT_EQ(edit->Composition(), ZH WEN);
  EXPECT_EQ(edit->Text(), "ab");
  // The caret sits inside the composition, after its first character.
  const int after_a = edit->XOfPosition(1);
  // Worked: the x of position 1 plus the GBK width of the first composed character.
  EXPECT_EQ(edit->CaretRect().left, after_a + edit->GetFont()->Measure(ZH).width);
  // The candidate window is placed at the caret, in screen coordinates.
  const Rect caret = edit->CaretRect();
  EXPECT_EQ(backend_->TextInputRect().TopLeft(), edit->ClientToScreen(caret.TopLeft()));
  backend_->TypeText(U_ZH U_WEN);
  Pump();
  EXPECT_EQ(edit->Composition(), "");
  EXPECT_EQ(edit->Text(), "a" ZH WEN "b");
  // Committing inserts four GBK bytes at position 1, so the caret ends at 1 + 4 = 5.
  EXPECT_EQ(edit->Caret(), 5u);
}

// A composition typed at the end of a full box, its cursor anywhere in it: the whole composition
// and the caret are in view, its underline drawn up to its last pixel; once it is committed or
// given up, the box scrolls as a box that never composed.
TEST_F(EditView, CompositionAtTheEndOfAFullBoxIsWhollyInView) {
  const std::string full = "abcdefghijklmnopqrstuvwxyz";
  // Cursor 0, 1 and 2 put the composition cursor before, between and after its two characters, and
  // each is tried with both ways of ending the composition.
  for (int cursor : {0, 1, 2}) {
    for (bool commit : {true, false}) {
      SCOPED_TRACE("cursor " + std::to_string(cursor) + (commit ? ", committed" : ", given up"));
      EditControl* edit = MakeEdit("", 80);
      edit->SetFocus();
      backend_->TypeText(full);
      backend_->Compose(U_ZH U_WEN, cursor);
      Pump();
      ASSERT_EQ(edit->Composition(), ZH WEN);
      // Caret() stays at the composition's start while composing, so its x plus the composition's
      // width gives the composition's span.
      const int left = edit->XOfPosition(edit->Caret());
      const int right = left + edit->GetFont()->Measure(ZH WEN).width;
      EXPECT_GE(left, 0);
      EXPECT_LT(right, edit->ClientRect().right);
      EXPECT_TRUE(CaretInView(edit));
      // The underline row is the last row of the font's height; checking the first and last pixel
      // shows it spans the whole composition.
      const int underline_y = edit->GetFont()->Height() - 1;
      EXPECT_EQ(PixelAt(*edit, {right - 1, underline_y}), kBlack);
      EXPECT_EQ(PixelAt(*edit, {left, underline_y}), kBlack);

      if (commit) {
        backend_->TypeText(U_ZH U_WEN);
      } else {
        // An empty composition gives the composition up without inserting anything.
        backend_->Compose("", 0);
      }
      Pump();
      // The twin receives the same final text typed plainly, so its offset is what a box that
      // never composed would have.
      EditControl* twin = MakeEdit("", 80);
      twin->SetFocus();
      backend_->TypeText(commit ? full + U_ZH U_WEN : full);
      Pump();
      EXPECT_EQ(edit->Text(), twin->Text());
      EXPECT_EQ(edit->ScrollX(), twin->ScrollX());
      host_->SetFocus();
      edit->Destroy();
      twin->Destroy();
    }
  }
}

// A composition wider than the box: the caret stays in view at every cursor place, and the box
// shows nothing but the composition, from edge to edge.
TEST_F(EditView, CompositionWiderThanTheBoxKeepsItsCursorInView) {
  // Eight characters, far wider than a 40-pixel box.
  const std::string composition = U_ZH U_WEN U_ZH U_WEN U_ZH U_WEN U_ZH U_WEN;
  EditControl* edit = MakeEdit("abc", 40);
  edit->SetSelection(3, 3);
  edit->SetFocus();
  const int text_right = edit->ClientRect().right - EditControl::kMargin;
  // 0 and 8 are the composition's two ends; 3 and 5 lie inside it.
  for (int cursor : {0, 3, 5, 8}) {
    SCOPED_TRACE("cursor " + std::to_string(cursor));
    backend_->Compose(composition, cursor);
    Pump();
    ASSERT_GT(edit->GetFont()->Measure(edit->Composition()).width, edit->ClientRect().Width());
    EXPECT_TRUE(CaretInView(edit));
    const int left = edit->XOfPosition(edit->Caret());
    const int right = left + edit->GetFont()->Measure(edit->Composition()).width;
    // The composition starts at or left of the margin and ends at or past the last text column, so
    // the box shows nothing else.
    EXPECT_LE(left, EditControl::kMargin);
    EXPECT_GE(right, text_right - 1);
  }
}

TEST_F(EditView, LosingFocusStopsTextInputAndDropsComposition) {
  EditControl* edit = MakeEdit("ab");
  EditControl* other = Make<EditControl>(0, Rect::FromSize(10, 50, 100, 20), "");
  edit->SetFocus();
  backend_->Compose(U_ZH, 1);
  Pump();
  // Giving the focus to the host turns text input off and clears the composition; another edit box
  // turns input back on when it gains the focus.
  host_->SetFocus();
  EXPECT_FALSE(backend_->TextInputOn());
  EXPECT_EQ(edit->Composition(), "");
  other->SetFocus();
  EXPECT_TRUE(backend_->TextInputOn());
}

TEST_F(EditView, NotifiesParentOfChangesAndFocus) {
  EditControl* edit = MakeEdit("");
  edit->SetFocus();
  EXPECT_EQ(host_->Count(edit, EN_SETFOCUS), 1);
  backend_->TypeText("a");
  backend_->TypeText("b");
  backend_->PressKey(VK_LEFT);
  backend_->PressKey(VK_HOME);
  backend_->PressKey(VK_BACK);  // nothing before the caret: no change
  Pump();
  // Only the two typed letters change the text; Left, Home and the Backspace at the start do not
  // count.
  EXPECT_EQ(host_->Count(edit, EN_CHANGE), 2);
  const char* text = "set";
  edit->SendMessage(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(text));
  // WM_SETTEXT counts as a change as well, and puts the caret at 0.
  EXPECT_EQ(host_->Count(edit, EN_CHANGE), 3);
  EXPECT_EQ(edit->Text(), "set");
  EXPECT_EQ(edit->Caret(), 0u);
  host_->SetFocus();
  EXPECT_EQ(host_->Count(edit, EN_KILLFOCUS), 1);
}

TEST_F(EditView, SetTextForgetsUndoAndGetTextReadsTyping) {
  EditControl* edit = MakeEdit("");
  edit->SetFocus();
  backend_->TypeText("ab" U_ZH);
  Pump();
  // Zeroed, so the bytes read always end in a terminator.
  char buffer[16] = {};
  // The answer is a byte count: two letters plus one two-byte GBK character make 4.
  EXPECT_EQ(edit->SendMessage(WM_GETTEXT, sizeof buffer, reinterpret_cast<std::intptr_t>(buffer)), 4);
  EXPECT_EQ(std::string(buffer), "ab" ZH);
  edit->SetText("x");
  // SetText empties the undo history, so Undo has nothing to undo.
  EXPECT_FALSE(edit->Undo());
  EXPECT_EQ(edit->Text(), "x");
}

TEST_F(EditView, GetSelAnswersBothEnds) {
  EditControl* edit = MakeEdit("abcdef");
  // The ends are passed reversed, 4 then 1.
  edit->SendMessage(EM_SETSEL, 4, 1);
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  const std::intptr_t packed = edit->SendMessage(EM_GETSEL, reinterpret_cast<std::uintptr_t>(&start),
                                                 reinterpret_cast<std::intptr_t>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 4u);
  // EM_GETSEL answers the ordered ends both through the pointers and packed, start in the low 16
  // bits and end in the high: 1 | (4 << 16) is 262145.
  EXPECT_EQ(packed, 1 | (4 << 16));
}

TEST_F(EditView, ScrollCaretBringsSelectionEndIntoView) {
  EditControl* edit = MakeEdit("abcdefghijklmnopqrstuvwxyz", 60);
  edit->SendMessage(EM_SETSEL, 26, 26);
  EXPECT_EQ(edit->ScrollX(), 0);  // setting the selection does not scroll
  edit->SendMessage(EM_SCROLLCARET);
  EXPECT_GT(edit->ScrollX(), 0);
  EXPECT_TRUE(CaretInView(edit));
}

TEST_F(EditView, DialogCodeAsksForCharsArrowsAndSelection) {
  struct Case {
    std::uint32_t style;
    int vk;
    unsigned want;
  };
  // Every case expects these three flags; only Return in a writable multi-line box with
  // ES_WANTRETURN adds DLGC_WANTALLKEYS, and Escape never adds it.
  const unsigned base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  const Case cases[] = {
      {0, VK_RETURN, base},
      {0, VK_ESCAPE, base},
      {ES_MULTILINE, VK_RETURN, base},
      {ES_MULTILINE | ES_WANTRETURN, VK_RETURN, base | DLGC_WANTALLKEYS},
      {ES_MULTILINE | ES_WANTRETURN | ES_READONLY, VK_RETURN, base},
      {ES_MULTILINE | ES_WANTRETURN, VK_ESCAPE, base},
  };
  for (const Case& c : cases) {
    EditControl* edit = MakeEdit("", 100, c.style);
    const KeyEvent key{.vk = c.vk};
    EXPECT_EQ(edit->GetDialogCode(&key), c.want) << "style " << c.style << " key " << c.vk;
    edit->Destroy();
  }
}

TEST_F(EditView, MultiLineScrollsDownToTheCaretLine) {
  // A 40-pixel-high box cannot show eight lines plus the empty one after the last Return, so
  // following the caret line forces a scroll down.
  EditControl* edit = Make<EditControl>(ES_MULTILINE, Rect::FromSize(10, 10, 100, 40), "");
  edit->SetFocus();
  for (int i = 0; i < 8; ++i) {
    backend_->TypeText("line");
    backend_->PressKey(VK_RETURN);
  }
  Pump();
  EXPECT_GT(edit->FirstVisibleLine(), 0);
  const Rect caret = edit->CaretRect();
  EXPECT_GE(caret.top, 0);
  EXPECT_LE(caret.bottom, 40);
  // Ctrl+Home has to bring the first line back to the top.
  backend_->PressKey(VK_HOME, {.ctrl = true});
  Pump();
  EXPECT_EQ(edit->FirstVisibleLine(), 0);
}

}  // namespace
}  // namespace controls_test
