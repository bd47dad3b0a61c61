// The edit control driven by keys and typed text through the window system: one row per action
// with the text, selection and clipboard before and after. Texts are GBK; typed and clipboard
// texts are UTF-8 as the desktop hands them over.
#include <optional>

#include "desktop/controls/edit_control.h"

#include "controls_fixture.h"

namespace controls_test {
namespace {

// GBK: 中 文, and 丄 and 乤 whose second bytes are the letters 'A' and 'a'; UTF-8 of the same.
#define ZH "\xD6\xD0"
#define WEN "\xCE\xC4"
// Both trail bytes are ASCII letters, so any step, case change or deletion done byte by byte would
// act inside a character; the caret and upper- and lower-case rows check that this does not
// happen.
#define K81 "\x81\x41"
#define K81A "\x81\x61"
// Each character is three bytes in UTF-8 and two in GBK, so typing U_ZH after "ab" needs two bytes
// of room: a limit of 3 refuses it and a limit of 4 takes it.
#define U_ZH "\xE4\xB8\xAD"
#define U_WEN "\xE6\x96\x87"
#define U_K81 "\xE4\xB8\x84"
#define U_K81A "\xE4\xB9\xA4"

// Builds the long clipboard texts of the rows whose paste is far longer than the room; a count of
// 0 or less gives an empty string.
std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// One step of a row: either a key press with its modifiers or a piece of typed UTF-8 text.
struct Input {
  int vk = 0;  // 0: typed text
  Modifiers mods;
  std::string text;
};
Input K(int vk, Modifiers mods = {}) { return {vk, mods, {}}; }
Input T(std::string utf8) { return {0, {}, std::move(utf8)}; }
// Designated initializers: every modifier not named stays false.
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kCtrlShift{.ctrl = true, .shift = true};

struct EditCase {
  const char* name;
  std::uint32_t style;
  std::string text;
  // Byte offsets into the GBK text, sent as EM_SETSEL's two arguments; the anchor is the fixed end
  // and the caret the moving one, so the anchor may lie after the caret.
  long anchor;
  long caret;
  // Counted in GBK bytes: with a limit of 4 and "ab" in the box, the room left is 2 bytes, one
  // double-byte character.
  size_t limit;           // 0: the largest
  std::string clipboard;  // UTF-8, before
  std::vector<Input> inputs;
  std::string want_text;
  // Byte offsets after the inputs: in "a" ZH "b" the character boundaries are 0, 1, 3 and 4, so
  // Left from 3 lands on 1.
  size_t want_anchor;
  // In MultiLineDownOverShortLineKeepsGoal, column 3 of "abcd" is cut to the end of "x" at offset
  // 7 and restored on the last line, which starts at 9, giving 12.
  size_t want_caret;
  std::optional<std::string> want_clipboard = std::nullopt;  // UTF-8; not checked when absent
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditKeys : public ControlsTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditKeys, TextSelectionAndClipboard) {
  const EditCase& c = GetParam();
  // The row's GBK text is given at creation, together with the row's style, such as ES_MULTILINE
  // or ES_PASSWORD.
  EditControl* edit = Make<EditControl>(c.style, Rect::FromSize(10, 10, 200, 20), c.text);
  // The limit is set after the box already holds its text, so it governs only what the inputs add.
  edit->SendMessage(EM_LIMITTEXT, c.limit);
  // The anchor goes in the unsigned wparam, hence the cast; the caret goes in lparam.
  edit->SendMessage(EM_SETSEL, static_cast<std::uintptr_t>(c.anchor), c.caret);
  backend_->SetClipboardText(c.clipboard);
  edit->SetFocus();
  // The inputs are queued in table order and all delivered by the single Pump below.
  for (const Input& in : c.inputs) {
    if (in.vk != 0)
      backend_->PressKey(in.vk, in.mods);
    else
      backend_->TypeText(in.text);
  }
  Pump();
  EXPECT_EQ(edit->Text(), c.want_text);
  // The anchor comes from the control's model and the caret from the control; both must match, so
  // each row also checks which end of a selection moved.
  EXPECT_EQ(edit->Model().Anchor(), c.want_anchor);
  EXPECT_EQ(edit->Caret(), c.want_caret);
  if (c.want_clipboard) {
    EXPECT_EQ(backend_->ClipboardText(), *c.want_clipboard);
  }
}

// CtrlVPastesAsGbk: the four UTF-8 bytes of "x" U_ZH become three GBK bytes, so the caret goes
// from 1 to 4. PasteCutAtCharacterBoundary: a limit of 4 with "ab" leaves 2 bytes; 'x' takes one
// and ZH would need two, so only "x" goes in. PasteFarLongerThanTheRoom: a limit of 7 leaves 5
// bytes; two ZH fill 4 and a third would need 6. MultiLinePasteNeverSplitsALineBreakAtTheLimit:
// "ab" plus a two-byte line break would make 4 against a limit of 3, so only "ab" goes in.
const EditCase kEditCases[] = {
    // typing
    {"TypeAscii", 0, "", 0, 0, 0, "", {T("ab")}, "ab", 2, 2},
    {"TypeChinese", 0, "a", 1, 1, 0, "", {T(U_ZH)}, "a" ZH, 3, 3},
    {"TypeReplacesSelection", 0, "abcd", 1, 3, 0, "", {T("x")}, "axd", 2, 2},
    {"TypedControlCharactersDropped", 0, "", 0, 0, 0, "", {T("a\tb\x7f")}, "ab", 2, 2},
    {"UnknownToGbkBecomesQuestionMark", 0, "", 0, 0, 0, "", {T("\xF0\x9F\x98\x80")}, "?", 1, 1},
    // caret and selection
    {"LeftOverDoubleByte", 0, "a" ZH "b", 3, 3, 0, "", {K(VK_LEFT)}, "a" ZH "b", 1, 1},
    {"RightOverDoubleByte", 0, "a" ZH "b", 1, 1, 0, "", {K(VK_RIGHT)}, "a" ZH "b", 3, 3},
    {"LeftOverLetterTrailByte", 0, "x" K81, 3, 3, 0, "", {K(VK_LEFT)}, "x" K81, 1, 1},
    {"ShiftLeftSelectsDoubleByte", 0, "a" ZH, 3, 3, 0, "", {K(VK_LEFT, kShift)}, "a" ZH, 3, 1},
    {"LeftWithSelectionStepsFromCaret", 0, "abcd", 0, 3, 0, "", {K(VK_LEFT)}, "abcd", 2, 2},
    {"EndThenHome", 0, "abc", 1, 1, 0, "", {K(VK_END), K(VK_HOME)}, "abc", 0, 0},
    {"ShiftHomeSelectsToStart", 0, "abc", 2, 2, 0, "", {K(VK_HOME, kShift)}, "abc", 2, 0},
    {"ShiftEndSelectsToEnd", 0, "a" ZH, 1, 1, 0, "", {K(VK_END, kShift)}, "a" ZH, 1, 3},
    {"CtrlRightToNextWord", 0, "ab cd", 0, 0, 0, "", {K(VK_RIGHT, kCtrl)}, "ab cd", 3, 3},
    {"CtrlLeftToWordStart", 0, "ab cd", 5, 5, 0, "", {K(VK_LEFT, kCtrl)}, "ab cd", 3, 3},
    {"CtrlShiftRightSelectsWord", 0, "ab cd", 0, 0, 0, "", {K(VK_RIGHT, kCtrlShift)}, "ab cd", 0, 3},
    {"CtrlRightOverChineseRun", 0, ZH WEN " ab", 0, 0, 0, "", {K(VK_RIGHT, kCtrl)}, ZH WEN " ab", 5, 5},
    {"DownAndUpStepOnOneLine", 0, "a" ZH "b", 1, 1, 0, "", {K(VK_DOWN), K(VK_DOWN), K(VK_UP)}, "a" ZH "b", 3, 3},
    {"CtrlASelectsAll", 0, "a" ZH, 1, 1, 0, "", {K('A', kCtrl)}, "a" ZH, 0, 3},
    // deleting
    {"BackspaceRemovesDoubleByte", 0, "a" ZH "b", 3, 3, 0, "", {K(VK_BACK)}, "ab", 1, 1},
    {"DeleteRemovesDoubleByte", 0, "a" ZH "b", 1, 1, 0, "", {K(VK_DELETE)}, "ab", 1, 1},
    {"BackspaceTakesSelection", 0, "abcd", 1, 3, 0, "", {K(VK_BACK)}, "ad", 1, 1},
    {"BackspaceOverMalformedLeadByte", 0, "a\x81", 2, 2, 0, "", {K(VK_BACK)}, "a", 1, 1},
    // clipboard
    {"CtrlCCopiesUtf8", 0, "a" ZH "b", 0, 3, 0, "old", {K('C', kCtrl)}, "a" ZH "b", 0, 3, "a" U_ZH},
    {"CtrlXCuts", 0, "a" ZH "b", 1, 3, 0, "old", {K('X', kCtrl)}, "ab", 1, 1, U_ZH},
    {"CtrlVPastesAsGbk", 0, "ab", 1, 1, 0, "x" U_ZH, {K('V', kCtrl)}, "ax" ZH "b", 4, 4, "x" U_ZH},
    {"PasteTakesFirstLineOnly", 0, "", 0, 0, 0, "one\r\ntwo", {K('V', kCtrl)}, "one", 3, 3},
    {"PasteReplacesSelection", 0, "abcd", 1, 3, 0, "x", {K('V', kCtrl)}, "axd", 2, 2},
    {"ShiftInsertPastes", 0, "", 0, 0, 0, "xy", {K(VK_INSERT, kShift)}, "xy", 2, 2},
    {"CtrlInsertCopies", 0, "abc", 0, 2, 0, "", {K(VK_INSERT, kCtrl)}, "abc", 0, 2, "ab"},
    {"ShiftDeleteCuts", 0, "abc", 0, 2, 0, "", {K(VK_DELETE, kShift)}, "c", 0, 0, "ab"},
    {"CopyWithoutSelectionKeepsClipboard", 0, "abc", 1, 1, 0, "old", {K('C', kCtrl)}, "abc", 1, 1, "old"},
    // undo
    {"CtrlZUndoesTyping", 0, "", 0, 0, 0, "", {T("a"), T("b"), K('Z', kCtrl)}, "", 0, 0},
    {"CtrlZTwiceRedoes", 0, "", 0, 0, 0, "", {T("ab"), K('Z', kCtrl), K('Z', kCtrl)}, "ab", 2, 2},
    {"CtrlZUndoesPaste", 0, "ab", 2, 2, 0, "xyz", {K('V', kCtrl), K('Z', kCtrl)}, "ab", 2, 2},
    {"CtrlZUndoesCut", 0, "abc", 0, 2, 0, "", {K('X', kCtrl), K('Z', kCtrl)}, "abc", 0, 2},
    // the typing limit
    {"TypingBeyondLimitRefused", 0, "ab", 2, 2, 3, "", {T(U_ZH)}, "ab", 2, 2},
    {"TypingUpToLimit", 0, "ab", 2, 2, 4, "", {T(U_ZH), T("x")}, "ab" ZH, 4, 4},
    {"PasteCutAtCharacterBoundary", 0, "ab", 2, 2, 4, "x" U_ZH "y", {K('V', kCtrl)}, "abx", 3, 3},
    {"ComposedTextCutAtLimit", 0, "", 0, 0, 4, "", {T(U_ZH U_WEN "x")}, ZH WEN, 4, 4},
    // Input far longer than the room: only what fits is taken, whole characters, whatever follows.
    {"PasteFillsTheRoomExactly", 0, "ab", 2, 2, 4, U_ZH U_WEN "x", {K('V', kCtrl)}, "ab" ZH, 4, 4},
    {"PasteFarLongerThanTheRoom", 0, "ab", 1, 1, 7, Repeat(U_ZH, 1000), {K('V', kCtrl)}, "a" ZH ZH "b", 5, 5},
    {"PasteLongerThanTheRoomReplacingSelection", 0, "abcd", 1, 3, 4, Repeat("x" U_WEN, 1000), {K('V', kCtrl)},
     "axd", 2, 2},
    {"TypedControlCharactersTakeNoRoom", 0, "", 0, 0, 2, "", {T("\t\t\t\t\t\t\t\t" U_ZH U_WEN)}, ZH, 2, 2},
    {"SelectionMakesRoom", 0, "abcd", 0, 2, 4, "", {T(U_ZH)}, ZH "cd", 2, 2},
    // styles
    {"UppercaseLeavesLetterTrailByte", ES_UPPERCASE, "", 0, 0, 0, "", {T("aB" U_K81A)}, "AB" K81A, 4, 4},
    {"LowercaseLeavesLetterTrailByte", ES_LOWERCASE, "", 0, 0, 0, "", {T("Ab" U_K81)}, "ab" K81, 4, 4},
    {"UppercaseAppliesToPaste", ES_UPPERCASE, "", 0, 0, 0, "ab", {K('V', kCtrl)}, "AB", 2, 2},
    {"ReadOnlyRefusesEditing", ES_READONLY, "abc", 3, 3, 0, "x",
     {T("z"), K(VK_BACK), K('V', kCtrl), K('X', kCtrl), K(VK_DELETE)}, "abc", 3, 3, "x"},
    {"ReadOnlyStillCopies", ES_READONLY, "abc", 0, 3, 0, "", {K('C', kCtrl)}, "abc", 0, 3, "abc"},
    {"ReadOnlyCaretMoves", ES_READONLY, "abc", 0, 0, 0, "", {K(VK_END)}, "abc", 3, 3},
    {"PasswordRefusesCopyAndCut", ES_PASSWORD, "secret", 0, 6, 0, "old", {K('C', kCtrl), K('X', kCtrl)}, "secret", 0,
     6, "old"},
    {"PasswordTypes", ES_PASSWORD, "", 0, 0, 0, "", {T("pw")}, "pw", 2, 2},
    {"EnterIsNotOneLineBoxes", 0, "ab", 2, 2, 0, "", {K(VK_RETURN)}, "ab", 2, 2},
    // multi-line
    {"MultiLineEnterBreaksLine", ES_MULTILINE, "ab", 1, 1, 0, "", {K(VK_RETURN)}, "a\r\nb", 3, 3},
    {"MultiLineDownKeepsColumn", ES_MULTILINE, "ab\r\ncd", 1, 1, 0, "", {K(VK_DOWN)}, "ab\r\ncd", 5, 5},
    {"MultiLineDownOverShortLineKeepsGoal", ES_MULTILINE, "abcd\r\nx\r\nabcd", 3, 3, 0, "",
     {K(VK_DOWN), K(VK_DOWN)}, "abcd\r\nx\r\nabcd", 12, 12},
    {"MultiLineHomeEndOfLine", ES_MULTILINE, "ab\r\ncd", 5, 5, 0, "", {K(VK_HOME), K(VK_END, kShift)}, "ab\r\ncd", 4,
     6},
    {"MultiLineCtrlEndGoesToTextEnd", ES_MULTILINE, "ab\r\ncd", 0, 0, 0, "", {K(VK_END, kCtrl)}, "ab\r\ncd", 6, 6},
    {"MultiLineBackspaceJoinsLines", ES_MULTILINE, "ab\r\ncd", 4, 4, 0, "", {K(VK_BACK)}, "abcd", 2, 2},
    {"MultiLinePasteKeepsLineBreaks", ES_MULTILINE, "", 0, 0, 0, "a\nb", {K('V', kCtrl)}, "a\r\nb", 4, 4},
    {"MultiLinePasteNeverSplitsALineBreakAtTheLimit", ES_MULTILINE, "", 0, 0, 3, "ab\ncd", {K('V', kCtrl)}, "ab", 2,
     2},
    {"MultiLinePasteFarLongerThanTheRoom", ES_MULTILINE, "", 0, 0, 6, Repeat("a\n", 1000), {K('V', kCtrl)},
     "a\r\na\r\n", 6, 6},
};

// Each row's name becomes its test name, so the names must stay unique.
INSTANTIATE_TEST_SUITE_P(Table, EditKeys, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace controls_test
