/*
 * A text box that keeps its text in a model, lays it out line by line with the control's font, and
 * paints the text, the selection, the input-method composition and a blinking caret. Each edit,
 * caret move and selection change goes through the model and then through TextEdited or
 * CaretMoved, which rescroll, restart the blink, repaint and move the platform's text-input
 * rectangle. The layout is cached and rebuilt only after layout_valid_ is cleared or the font or
 * password character changes. Keyboard, mouse, clipboard, primary selection and the context menu
 * all end in the same model calls, and the EM_* messages map onto the typed methods.
 */
#include "desktop/controls/edit_control.h"

#include <algorithm>

#include "desktop/text/gbk.h"
#include "desktop/window/window_system.h"

namespace desktop {

namespace {

// The right-button menu's texts, GBK: 撤消(&U), 剪切(&T), 复制(&C), 粘贴(&P), 删除(&D), 全选(&A).
constexpr const char* kUndoText = "\xB3\xB7\xCF\xFB(&U)";
constexpr const char* kCutText = "\xBC\xF4\xC7\xD0(&T)";
constexpr const char* kCopyText = "\xB8\xB4\xD6\xC6(&C)";
constexpr const char* kPasteText = "\xD5\xB3\xCC\xF9(&P)";
constexpr const char* kDeleteText = "\xC9\xBE\xB3\xFD(&D)";
constexpr const char* kSelectAllText = "\xC8\xAB\xD1\xA1(&A)";

// The backend when the window system has one, else null; the clipboard, primary-selection and
// text-input calls below do nothing when it is null.
Backend* DesktopBackend() {
  WindowSystem& system = WindowSystem::Get();
  return system.HasBackend() ? &system.GetBackend() : nullptr;
}

// The first `count` characters of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view utf8, int count) {
  size_t i = 0;
  for (int n = 0; i < utf8.size(); ++i) {
    // Continuation bytes (10xxxxxx) never count, so i stops only on lead bytes, and it breaks on
    // the lead byte of character number `count` from zero; the prefix ends just before it.
    // Example: "aéb" with count 2 breaks at 'b', byte 3, giving "aé". A count at or past the
    // number of characters takes the whole text.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (n++ == count) break;
  }
  return utf8.substr(0, i);
}

// Rounds toward minus infinity for a positive divisor: FloorDiv(-1, 16) is -1 where -1 / 16 is 0,
// so a point just above the client area maps to the line above the first one shown.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

const WindowClass& EditControl::Class() const {
  // The I-beam cursor over the box, and double clicks delivered so that OnDoubleClick can select a
  // word.
  static const WindowClass kClass{.name = "EDIT", .cursor = CursorShape::IBeam, .double_clicks = true};
  return kClass;
}

void EditControl::GetControlColors(ColorRef& text, ColorRef& background) {
  text = syscolor::kWindowText;
  // A read-only or disabled box shows the button-face colour behind its text, an editable one the
  // window colour.
  background = ReadOnly() || !IsEnabled() ? syscolor::kButtonFace : syscolor::kWindow;
}

bool EditControl::OnCreate() {
  // The model takes its line mode from the style and its text from the window's caption at
  // creation; the layout is built on first use.
  model_.SetMultiLine((Style() & ES_MULTILINE) != 0);
  model_.SetText(Text());
  layout_valid_ = false;
  return true;
}

// ----- layout -----

const std::vector<EditControl::LineLayout>& EditControl::Layout() const {
  const Font& font = *GetFont();
  const char password = PasswordChar();
  // The cache stands while nothing marked it stale and the font and password character are the
  // ones it was built with; a different font pointer or password character rebuilds it even with
  // layout_valid_ still set.
  if (layout_valid_ && layout_font_ == &font && layout_password_ == password) return layout_;
  layout_.clear();
  layout_font_ = &font;
  layout_password_ = password;
  const std::string& text = model_.Text();
  std::vector<std::pair<size_t, size_t>> ranges;
  if (model_.MultiLine()) {
    // A multi-line text splits at each CR LF, the pair belonging to neither line, and a text
    // ending in CR LF gets a last empty line. Example: "ab\r\ncd" gives [0,2) and [4,6). A lone CR
    // or LF stays inside its line.
    size_t start = 0;
    for (;;) {
      const size_t found = text.find("\r\n", start);
      if (found == std::string::npos) {
        ranges.emplace_back(start, text.size());
        break;
      }
      ranges.emplace_back(start, found);
      start = found + 2;
    }
  } else {
    // One line holds the whole text.
    ranges.emplace_back(0, text.size());
  }
  for (const auto& [start, end] : ranges) {
    LineLayout line;
    line.start = start;
    line.end = end;
    // pos lists the byte offset of each character start plus the end, so a line of n characters
    // has n+1 positions, and an empty line has just one.
    for (size_t p = start; p < end; p = model_.NextChar(p)) line.pos.push_back(p);
    line.pos.push_back(end);
    if (password) {
      // A masked line shows one password character per character, so its shown positions are plain
      // indexes 0..n; otherwise shown is the line's own bytes and shown_pos the offsets from the
      // line's start.
      line.shown.assign(line.pos.size() - 1, password);
      for (size_t i = 0; i < line.pos.size(); ++i) line.shown_pos.push_back(i);
    } else {
      line.shown = text.substr(start, end - start);
      for (size_t p : line.pos) line.shown_pos.push_back(p - start);
    }
    // x holds the pixel edge of each position in the shown text; an offset beyond the edges the
    // font returns takes the last edge, or 0 when there are none.
    const std::vector<int> edges = font.CharacterEdges(line.shown);
    for (size_t sp : line.shown_pos) line.x.push_back(sp < edges.size() ? edges[sp] : (edges.empty() ? 0 : edges.back()));
    layout_.push_back(std::move(line));
  }
  layout_valid_ = true;
  return layout_;
}

// The last line starting at or before pos, by a linear scan; a position inside a CR LF pair
// belongs to the line before it, and since the first line starts at 0 the result is never below 0.
int EditControl::LineOf(size_t pos) const {
  const std::vector<LineLayout>& lines = Layout();
  int index = 0;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    if (lines[i].start <= pos) index = i;
  return index;
}

// At least one pixel, so VisibleLines and LineAtY never divide by zero.
int EditControl::LineHeight() const { return std::max(1, GetFont()->Height()); }

// At least one even when the client area is shorter than a line, so a page step still moves one
// line.
int EditControl::VisibleLines() const { return std::max(1, ClientRect().Height() / LineHeight()); }

// The client width less a margin on each side, kept at least one so the scrolling arithmetic
// always has room.
int EditControl::TextAreaWidth() const { return std::max(1, ClientRect().Width() - 2 * kMargin); }

int EditControl::LineOriginX(const LineLayout& line) const {
  const int room = TextAreaWidth() - line.Width();
  int x = kMargin;
  // Alignment applies only when the line is narrower than the text area; a wider line starts at
  // the margin. The low two style bits hold it: ES_CENTER adds half the spare room, ES_RIGHT all
  // but one pixel. Example: 100 pixels of room and a 60-pixel line, centred, start 20 pixels in.
  // The horizontal scroll is taken off last.
  if (room > 0) {
    if ((Style() & 3) == ES_CENTER) x += room / 2;
    if ((Style() & 3) == ES_RIGHT) x += room - 1;
  }
  return x - scroll_x_;
}

// How far the input method's cursor sits into the composition, in pixels: the width of the
// composition before it, 0 without one.
int EditControl::CompositionCaretWidth() const {
  return composition_before_.empty() ? 0 : GetFont()->Measure(composition_before_).width;
}

int EditControl::XOfPosition(size_t pos) const {
  const LineLayout& line = Layout()[LineOf(pos)];
  // upper_bound finds the first character start past pos, so index is the character that holds
  // pos, and a pos inside a character takes its start's edge. Example: positions 0, 2, 3 and pos 1
  // give index 0.
  const auto it = std::upper_bound(line.pos.begin(), line.pos.end(), pos);
  const size_t index = it == line.pos.begin() ? 0 : static_cast<size_t>(it - line.pos.begin()) - 1;
  return LineOriginX(line) + line.x[index];
}

Rect EditControl::CaretRect() const {
  const int h = LineHeight();
  // The caret is one pixel wide and a line tall, moved right by the composition before the input
  // cursor; y counts lines from the first shown one, so it is negative above the view.
  const int x = XOfPosition(model_.Caret()) + CompositionCaretWidth();
  const int y = (LineOf(model_.Caret()) - first_line_) * h;
  return {x, y, x + 1, y + h};
}

const EditControl::LineLayout& EditControl::LineAtY(int client_y) const {
  const std::vector<LineLayout>& lines = Layout();
  const int last = static_cast<int>(lines.size()) - 1;
  const int index = model_.MultiLine() ? std::clamp(first_line_ + FloorDiv(client_y, LineHeight()), 0, last) : 0;
  return lines[index];
}

size_t EditControl::PositionAt(Point client) const {
  const LineLayout& line = LineAtY(client.y);
  const int x = client.x - LineOriginX(line);
  for (size_t i = 0; i + 1 < line.pos.size(); ++i)
    if (2 * x < line.x[i] + line.x[i + 1]) return line.pos[i];
  return line.pos.back();
}

// The character under the point rather than the nearest gap: the first whose right edge lies past
// x. Past the end it takes the last character, or the only position of an empty line.
size_t EditControl::CharacterAt(Point client) const {
  const LineLayout& line = LineAtY(client.y);
  const int x = client.x - LineOriginX(line);
  for (size_t i = 0; i + 1 < line.pos.size(); ++i)
    if (x < line.x[i + 1]) return line.pos[i];
  return line.pos.size() >= 2 ? line.pos[line.pos.size() - 2] : line.pos.back();
}

// ----- scrolling, caret -----

void EditControl::ScrollToCaret() {
  const std::vector<LineLayout>& lines = Layout();
  const int caret_line = LineOf(model_.Caret());
  const LineLayout& line = lines[caret_line];
  // The composition's width counts in the line's width when working out how far the view may
  // scroll.
  const int composition_width = composition_.empty() ? 0 : GetFont()->Measure(composition_).width;
  // From the line's start: the composition begins at the caret, and the caret shows at its cursor.
  const int composition_x = XOfPosition(model_.Caret()) - LineOriginX(line);
  const int caret_x = composition_x + CompositionCaretWidth();
  int widest = line.Width() + composition_width;
  // widest is the widest line, the caret's own counted with the composition drawn into it; it
  // bounds the scroll at the end of the text.
  for (const LineLayout& other : lines) widest = std::max(widest, other.Width());
  const int room = TextAreaWidth();
  // A caret left of the view scrolls it to about a third of the width in, never before the start;
  // one right of it scrolls just enough to show it in the last column. Example: room 90, scroll
  // 50, caret_x 200: 200 is past 139, so scroll becomes 111.
  if (caret_x < scroll_x_)
    scroll_x_ = std::max(0, caret_x - room / 3);  // some of the text before the caret comes into view
  else if (caret_x > scroll_x_ + room - 1)
    scroll_x_ = caret_x - room + 1;
  if (!composition_.empty()) {
    // The whole composition, with room for the caret after it, comes into view. One wider than the
    // box keeps its cursor in view and fills the box with as much of the composition as it holds.
    const int composition_end = composition_x + composition_width + 1;
    // A composition that fits with its trailing caret pixel keeps the scroll between showing its
    // end and showing its start. Example: room 90 and a composition from x 100, 40 wide, end 141:
    // the scroll is clamped to [51, 100].
    if (composition_end - composition_x <= room) {
      scroll_x_ = std::clamp(scroll_x_, composition_end - room, composition_x);
    } else {
      // Wider than the box: the scroll keeps the composition's start at or left of the box's left
      // edge and the cursor inside the box, and goes no further than the cursor or the
      // composition's end needs.
      const int lowest = std::max(composition_x, caret_x - room + 1);
      scroll_x_ = std::clamp(scroll_x_, lowest, std::max(lowest, std::min(caret_x, composition_end - room)));
    }
  }
  // No empty room is left after the end of the text while part of it is scrolled away.
  scroll_x_ = std::max(0, std::min(scroll_x_, widest + 1 - room));

  if (model_.MultiLine()) {
    const int visible = VisibleLines();
    if (caret_line < first_line_) first_line_ = caret_line;
    if (caret_line >= first_line_ + visible) first_line_ = caret_line - visible + 1;
  }
}

void EditControl::RestartBlink() {
  // After any move the caret is drawn on at once and blinks from there; without the focus it stays
  // off and no timer is set.
  caret_on_ = HasFocus();
  if (caret_on_) SetTimer(kCaretTimer, kCaretBlinkMs);
}

// The platform's input method is given the caret's rectangle in screen coordinates, so its window
// can sit at the caret; only a focused box with a backend does this.
void EditControl::UpdateTextInputRect() {
  Backend* backend = DesktopBackend();
  if (!backend || !HasFocus()) return;
  const Rect caret = CaretRect();
  const Point top_left = ClientToScreen(caret.TopLeft());
  backend->StartTextInput(Rect::FromSize(top_left.x, top_left.y, caret.Width(), caret.Height()));
}

void EditControl::CaretMoved() {
  // The scroll is settled first, so the caret rectangle painted and the one handed to the input
  // method both use the new scroll.
  ScrollToCaret();
  RestartBlink();
  Invalidate(false);
  UpdateTextInputRect();
}

void EditControl::TextEdited() {
  layout_valid_ = false;
  // The layout goes stale first; the window text is then set from the model with syncing_text_
  // raised, so OnSetText returns at once instead of reloading the model and resetting the scroll
  // and composition. The parent hears EN_CHANGE after the view is updated.
  syncing_text_ = true;
  SetText(model_.Text());
  syncing_text_ = false;
  CaretMoved();
  NotifyParent(EN_CHANGE);
}

void EditControl::MoveCaret(size_t pos, bool extend) {
  // Forgets the column that Up and Down keep, so the next vertical move starts from wherever this
  // caret lands.
  goal_x_ = -1;
  model_.MoveTo(pos, extend);
  CaretMoved();
  // A drag offers its selection once, when the button is let go.
  if (extend && !dragging_) OfferSelection();
}

void EditControl::NotifyParent(int notification) {
  // The notification goes straight to the parent's OnCommand; a box without a parent sends
  // nothing.
  if (Window* parent = Parent()) parent->OnCommand(this, notification);
}

// ----- settings and messages -----

void EditControl::SetReadOnly(bool read_only) {
  // The flag lives only in the style; the repaint picks up the background that GetControlColors
  // chooses from it.
  SetStyle(read_only ? Style() | ES_READONLY : Style() & ~static_cast<std::uint32_t>(ES_READONLY));
  Invalidate(false);
}

void EditControl::SetPasswordChar(char c) {
  // Zero clears ES_PASSWORD and leaves password_char_ as it is; any other character sets the
  // style, stored only when it is not a lead byte.
  if (c == 0) {
    SetStyle(Style() & ~static_cast<std::uint32_t>(ES_PASSWORD));
  } else {
    // A lead byte would pair up with the next one: such a character is not used.
    if (!IsGbkLeadByte(static_cast<unsigned char>(c))) password_char_ = c;
    SetStyle(Style() | ES_PASSWORD);
  }
  // The shown text and its widths change with the masking, so the layout is rebuilt and CaretMoved
  // rescrolls against it.
  layout_valid_ = false;
  CaretMoved();
}

void EditControl::SetSelection(long start, long end) {
  // Unlike MoveCaret this neither scrolls nor offers the selection as the primary selection;
  // ScrollCaret brings the caret into view when asked.
  goal_x_ = -1;
  model_.SetSelection(start, end);
  RestartBlink();
  Invalidate(false);
  UpdateTextInputRect();
}

void EditControl::ScrollCaret() {
  ScrollToCaret();
  Invalidate(false);
  UpdateTextInputRect();
}

void EditControl::SelectAll() {
  goal_x_ = -1;
  model_.SelectAll();
  CaretMoved();
  // The whole text is offered as the primary selection at once, as a finished drag would offer its
  // part.
  OfferSelection();
}

// The platform's edit messages, each a call of the typed method of the same meaning.
std::intptr_t EditControl::OnMessage(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (msg) {
    case EM_GETSEL: {
      // Start and end are stored through the pointers when given, each as 32 bits; the result
      // packs start into the low word and end into the high, or is -1 when either exceeds 0xFFFF.
      // Example: a selection from 3 to 7 returns 0x00070003.
      const size_t start = SelStart();
      const size_t end = SelEnd();
      if (wparam) *reinterpret_cast<std::uint32_t*>(wparam) = static_cast<std::uint32_t>(start);
      if (lparam) *reinterpret_cast<std::uint32_t*>(lparam) = static_cast<std::uint32_t>(end);
      if (start > 0xFFFF || end > 0xFFFF) return -1;
      return static_cast<std::intptr_t>(start | (end << 16));
    }
    case EM_SETSEL:
      // wparam goes through intptr_t so that a negative start keeps its sign on the way to
      // SetSelection.
      SetSelection(static_cast<long>(static_cast<std::intptr_t>(wparam)), static_cast<long>(lparam));
      return 0;
    case EM_SCROLLCARET:
      ScrollCaret();
      return 1;
    case EM_LIMITTEXT:
      SetLimit(wparam);
      return 0;
    case EM_SETPASSWORDCHAR:
      // Only the low byte is the password character; 0 turns masking off.
      SetPasswordChar(static_cast<char>(wparam & 0xFF));
      return 0;
    case EM_SETREADONLY:
      SetReadOnly(wparam != 0);
      return 1;
    default:
      return Window::OnMessage(msg, wparam, lparam);
  }
}

unsigned EditControl::GetDialogCode(const KeyEvent* key) const {
  // For every key the box wants typed characters and the arrows, and takes EM_SETSEL from the
  // dialog.
  unsigned code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  // Enter is claimed only by a multi-line control that types it as a line break.
  if (key && key->vk == VK_RETURN && (Style() & ES_MULTILINE) && (Style() & ES_WANTRETURN) && !ReadOnly())
    code |= DLGC_WANTALLKEYS;
  return code;
}

void EditControl::OnSetText() {
  // A text set by TextEdited is already the model's; any other replaces the model's text and
  // resets the scroll, the vertical goal and the composition.
  if (syncing_text_) return;
  model_.SetText(Text());
  layout_valid_ = false;
  scroll_x_ = 0;
  first_line_ = 0;
  goal_x_ = -1;
  composition_.clear();
  composition_before_.clear();
  Invalidate(false);
  UpdateTextInputRect();
  // Only a single-line box tells its parent EN_CHANGE for a text set from outside.
  if (!model_.MultiLine()) NotifyParent(EN_CHANGE);
}

void EditControl::OnSetFont(Font* font) {
  (void)font;
  // Layout reads the font through GetFont, so the new one is used once the cache is marked stale;
  // the caret is then rescrolled against the new widths.
  layout_valid_ = false;
  ScrollToCaret();
  Invalidate(false);
  UpdateTextInputRect();
}

void EditControl::OnSize() {
  // A new size changes the text area and the number of visible lines, so the caret is brought back
  // into view.
  ScrollToCaret();
  Invalidate(false);
}

// ----- painting -----

bool EditControl::OnEraseBackground(Canvas& canvas, const Region& update) {
  (void)update;
  // Fills with the control's own background and reports the erase as done.
  ColorRef text = syscolor::kWindowText;
  ColorRef background = syscolor::kWindow;
  GetControlColors(text, background);
  canvas.FillRect(ClientRect(), background);
  return true;
}

void EditControl::OnPaint(Canvas& canvas, const Region& update) {
  (void)update;
  ColorRef text_color = syscolor::kWindowText;
  ColorRef background = syscolor::kWindow;
  GetControlColors(text_color, background);
  // A disabled box greys its text whatever GetControlColors gave.
  if (!IsEnabled()) text_color = syscolor::kGrayText;
  const Rect client = ClientRect();
  canvas.FillRect(client, background);

  const Font& font = *GetFont();
  const int h = LineHeight();
  const std::vector<LineLayout>& lines = Layout();
  const size_t caret = model_.Caret();
  const int caret_line = LineOf(caret);
  // The selection shows only without a composition, and only with the focus unless ES_NOHIDESEL
  // keeps it on.
  const bool show_selection =
      model_.HasSelection() && composition_.empty() && (HasFocus() || (Style() & ES_NOHIDESEL));

  // Drawing starts at the first shown line and stops at the first line whose top lies at or below
  // the client area's bottom.
  for (int li = first_line_; li < static_cast<int>(lines.size()); ++li) {
    const int y = (li - first_line_) * h;
    if (y >= client.bottom) break;
    const LineLayout& line = lines[li];
    const int origin = LineOriginX(line);
    auto index_of = [&](size_t pos) {
      // The index of the first character start at or after pos in this line's positions.
      return static_cast<size_t>(std::lower_bound(line.pos.begin(), line.pos.end(), pos) - line.pos.begin());
    };

    if (!composition_.empty() && li == caret_line) {
      // The composition sits at the caret, underlined, pushing the rest of the line to the right.
      const size_t at = index_of(caret);
      const std::string_view shown(line.shown);
      const int x = origin + line.x[at];
      const int width = font.Measure(composition_).width;
      // The text before the caret, then the composition with an underline on the line's bottom
      // pixel row, then the rest moved right by the composition's width; no selection is drawn in
      // this line.
      font.Draw(canvas, {origin, y}, shown.substr(0, line.shown_pos[at]), text_color);
      font.Draw(canvas, {x, y}, composition_, text_color);
      canvas.HLine(x, x + width, y + h - 1, text_color);
      font.Draw(canvas, {x + width, y}, shown.substr(line.shown_pos[at]), text_color);
      continue;
    }

    font.Draw(canvas, {origin, y}, line.shown, text_color);
    if (!show_selection) continue;
    const size_t from = std::max(model_.SelStart(), line.start);
    const size_t to = std::min(model_.SelEnd(), line.end);
    const bool takes_break = model_.SelEnd() > line.end && model_.SelStart() <= line.end;
    if (from >= to && !takes_break) continue;
    const size_t a = index_of(from);
    // max keeps b from falling before a.
    const size_t b = index_of(std::max(from, to));
    const int xa = origin + line.x[a];
    int xb = origin + line.x[b];
    // A selected line break shows as a little highlight after the line's text.
    if (takes_break) xb += std::max(1, font.Measure(" ").width);
    // The highlight covers the text already drawn, and the selected part is drawn again on it in
    // the highlight text colour.
    canvas.FillRect({xa, y, xb, y + h}, syscolor::kHighlight);
    font.Draw(canvas, {xa, y},
              std::string_view(line.shown).substr(line.shown_pos[a], line.shown_pos[b] - line.shown_pos[a]),
              syscolor::kHighlightText);
  }

  // The caret is a vertical line drawn only while the box is focused, enabled and in the on phase
  // of its blink.
  if (HasFocus() && caret_on_ && IsEnabled()) {
    const Rect r = CaretRect();
    canvas.VLine(r.left, r.top, r.bottom, syscolor::kWindowText);
  }
}

// ----- focus, timer, capture -----

void EditControl::OnSetFocus(Window* previous) {
  (void)previous;
  // Focus starts the blink, shows the selection and places the input method at the caret before
  // the parent hears EN_SETFOCUS.
  RestartBlink();
  Invalidate(false);
  UpdateTextInputRect();
  NotifyParent(EN_SETFOCUS);
}

void EditControl::OnKillFocus(Window* next) {
  (void)next;
  // Losing focus stops the blink, ends any drag, drops an unfinished composition without inserting
  // it and stops the platform's text input.
  KillTimer(kCaretTimer);
  caret_on_ = false;
  if (dragging_) {
    dragging_ = false;
    if (HasCapture()) ReleaseCapture();
  }
  composition_.clear();
  composition_before_.clear();
  if (Backend* backend = DesktopBackend()) backend->StopTextInput();
  Invalidate(false);
  NotifyParent(EN_KILLFOCUS);
}

void EditControl::OnTimer(int timer_id) {
  if (timer_id != kCaretTimer) return;
  // A tick arriving after the focus left stops the timer and leaves the caret off; otherwise the
  // caret toggles. Only the caret's rectangle is repainted.
  if (!HasFocus()) {
    KillTimer(kCaretTimer);
    caret_on_ = false;
  } else {
    caret_on_ = !caret_on_;
  }
  InvalidateRect(CaretRect(), false);
}

void EditControl::OnCaptureChanged() {
  // Losing the capture to another window ends the drag, so later moves no longer extend the
  // selection.
  if (dragging_ && !HasCapture()) dragging_ = false;
}

// ----- mouse -----

void EditControl::OnMouseDown(const MouseEvent& e) {
  // A press focuses the box first; the middle button pastes the primary selection at the point,
  // and the left one places the caret, extending the selection with Shift, and starts a drag that
  // holds the capture until release.
  if (!IsEnabled()) return;
  if (!HasFocus()) SetFocus();
  if (e.button == MouseButton::Middle) PastePrimarySelection(e.pos);
  if (e.button != MouseButton::Left) return;
  MoveCaret(PositionAt(e.pos), e.mods.shift);
  dragging_ = true;
  SetCapture();
}

void EditControl::OnMouseMove(const MouseEvent& e) {
  if (!dragging_) return;
  const size_t pos = PositionAt(e.pos);
  // Only a new position moves the caret, so a mouse at rest neither restarts the blink nor
  // repaints.
  if (pos != model_.Caret()) MoveCaret(pos, true);
}

void EditControl::OnMouseUp(const MouseEvent& e) {
  if (e.button != MouseButton::Left || !dragging_) return;
  dragging_ = false;
  if (HasCapture()) ReleaseCapture();
  // The drag's selection is offered here once, MoveCaret having held it back while dragging_ was
  // set.
  OfferSelection();
}

void EditControl::OnDoubleClick(const MouseEvent& e) {
  // A double click of any other button acts as a single press.
  if (e.button != MouseButton::Left) {
    OnMouseDown(e);
    return;
  }
  if (!IsEnabled()) return;
  if (!HasFocus()) SetFocus();
  // CharacterAt, not PositionAt, takes the character under the pointer, so the right half of a
  // character still counts as that character; the model's WordAt turns it into the range selected.
  const auto [start, end] = model_.WordAt(CharacterAt(e.pos));
  goal_x_ = -1;
  model_.SetSelection(static_cast<long>(start), static_cast<long>(end));
  CaretMoved();
  OfferSelection();
}

void EditControl::OnContextMenu(Point screen) {
  if (IsEnabled()) ShowContextMenu(screen);
}

// ----- keyboard -----

size_t EditControl::LineStep(size_t pos, int lines) const {
  const std::vector<LineLayout>& all = Layout();
  const int target = std::clamp(LineOf(pos) + lines, 0, static_cast<int>(all.size()) - 1);
  // goal_x_ is kept in text coordinates, scroll included, so the scroll is taken off again for a
  // client x; without a goal the caret's own x is used. PositionAt then picks the nearest gap at
  // that x on the target line, which is clamped to the text.
  const int goal = goal_x_ >= 0 ? goal_x_ - scroll_x_ : XOfPosition(pos);
  const int y = (target - first_line_) * LineHeight();
  return PositionAt({goal, y});
}

bool EditControl::OnKeyDown(const KeyEvent& e) {
  // Keys with Alt, and every key while disabled, are returned unhandled.
  if (!IsEnabled() || e.mods.alt) return false;
  const bool shift = e.mods.shift;
  const bool ctrl = e.mods.ctrl;
  const size_t caret = model_.Caret();
  switch (e.vk) {
    case VK_LEFT:
      MoveCaret(ctrl ? model_.PrevWord(caret) : model_.PrevChar(caret), shift);
      return true;
    case VK_RIGHT:
      MoveCaret(ctrl ? model_.NextWord(caret) : model_.NextChar(caret), shift);
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      const bool back = e.vk == VK_UP || e.vk == VK_PRIOR;
      if (!model_.MultiLine()) {
        // One line: Up and Down step like Left and Right; the page keys do nothing.
        if (e.vk == VK_UP || e.vk == VK_DOWN) MoveCaret(back ? model_.PrevChar(caret) : model_.NextChar(caret), shift);
        return true;
      }
      // A page step is the number of visible lines. The goal column is kept across a run of
      // vertical moves, so the caret returns to its column after crossing a short line; the model
      // is moved directly because MoveCaret would forget that goal.
      const int step = (e.vk == VK_UP || e.vk == VK_DOWN) ? 1 : VisibleLines();
      const int goal = goal_x_ >= 0 ? goal_x_ : XOfPosition(caret) + scroll_x_;
      goal_x_ = goal;
      model_.MoveTo(LineStep(caret, back ? -step : step), shift);
      CaretMoved();
      return true;
    }
    case VK_HOME:
      // Home and End go to the line's start or end in a multi-line box without Ctrl, else to the
      // start or end of the whole text.
      MoveCaret(model_.MultiLine() && !ctrl ? model_.LineStart(caret) : 0, shift);
      return true;
    case VK_END:
      MoveCaret(model_.MultiLine() && !ctrl ? model_.LineEnd(caret) : model_.Text().size(), shift);
      return true;
    case VK_BACK:
      // Editing keys are still taken in a read-only box; they simply change nothing.
      if (!ReadOnly() && model_.DeleteBack()) TextEdited();
      return true;
    case VK_DELETE:
      // Shift+Delete cuts, Shift+Insert pastes and Ctrl+Insert copies.
      if (shift)
        Cut();
      else if (!ReadOnly() && model_.DeleteForward())
        TextEdited();
      return true;
    case VK_INSERT:
      if (shift) Paste();
      if (ctrl) Copy();
      return true;
    case VK_RETURN:
      // Enter is returned unhandled by a single-line box; a multi-line one types CR LF as its line
      // break.
      if (!model_.MultiLine()) return false;
      if (!ReadOnly() && model_.Insert("\r\n", true)) TextEdited();
      return true;
    case VK_APPS: {
      // The context-menu key and Shift+F10 open the menu just below the caret.
      const Rect caret_rect = CaretRect();
      ShowContextMenu(ClientToScreen({caret_rect.left, caret_rect.bottom}));
      return true;
    }
    case VK_F10:
      if (!shift) return false;
      {
        const Rect caret_rect = CaretRect();
        ShowContextMenu(ClientToScreen({caret_rect.left, caret_rect.bottom}));
      }
      return true;
    default:
      break;
  }
  // Letter shortcuts are taken only with Ctrl alone; Ctrl with Shift passes them on.
  if (!ctrl || shift) return false;
  switch (e.vk) {
    case 'A': SelectAll(); return true;
    case 'C': Copy(); return true;
    case 'X': Cut(); return true;
    case 'V': Paste(); return true;
    case 'Z': Undo(); return true;
    default: return false;
  }
}

std::string EditControl::PrepareInput(std::string_view gbk, bool typed) const {
  // What goes beyond the room left in the box is cut off by the insertion anyway: the work stops
  // one byte past it, which is all the cut at a character boundary needs to see.
  const size_t enough = model_.Room() + 1;
  std::string out;
  out.reserve(std::min(gbk.size(), enough + 1));
  const bool upper = (Style() & ES_UPPERCASE) != 0;
  const bool lower = (Style() & ES_LOWERCASE) != 0;
  size_t i = 0;
  while (i < gbk.size() && out.size() < enough) {
    const size_t next = i + GbkCharLengthAt(gbk, i);
    // A character of more than one byte is copied whole, so no lead byte is ever parted from its
    // trail byte.
    if (next - i > 1) {
      out.append(gbk.substr(i, next - i));
      i = next;
      continue;
    }
    char c = gbk[i++];
    const bool line_break = c == '\r' || c == '\n';
    // Typed input drops control bytes, line breaks included; pasted input keeps line breaks and
    // lets other control bytes through.
    if (typed) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
    } else if (line_break) {
      if (!model_.MultiLine()) break;  // one line takes the first line of what is pasted
      // Any line break (CR LF, CR, LF) becomes CR LF.
      if (c == '\r' && i < gbk.size() && gbk[i] == '\n') ++i;
      out += "\r\n";
      continue;
    }
    // ES_UPPERCASE and ES_LOWERCASE change only ASCII letters; multi-byte characters were already
    // copied untouched.
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out += c;
  }
  return out;
}

void EditControl::OnChar(std::string_view text_gbk) {
  if (!IsEnabled() || ReadOnly()) return;
  // Typed text ends any composition; when nothing is inserted the caret is still refreshed so the
  // dropped composition leaves the screen.
  const bool was_composing = !composition_.empty();
  composition_.clear();
  composition_before_.clear();
  const std::string input = PrepareInput(text_gbk, true);
  if (!input.empty() && model_.Insert(input, true)) {
    TextEdited();
  } else if (was_composing) {
    CaretMoved();
  }
}

void EditControl::OnTextEditing(std::string_view composition_utf8, int cursor) {
  if (!IsEnabled() || ReadOnly()) return;
  // The composition is kept in GBK for drawing; the part before the input method's cursor, counted
  // in characters of the UTF-8 text, gives the caret's offset, and a negative cursor counts as
  // zero.
  composition_ = Utf8ToGbk(composition_utf8);
  composition_before_ = composition_.empty() ? std::string() : Utf8ToGbk(Utf8Prefix(composition_utf8, std::max(0, cursor)));
  CaretMoved();
}

// ----- clipboard, undo, menu -----

bool EditControl::Copy() {
  Backend* backend = DesktopBackend();
  // Nothing is copied without a backend, without a selection or from a masked box.
  if (!backend || !model_.HasSelection() || PasswordChar()) return false;
  backend->SetClipboardText(GbkToUtf8(model_.SelectedText()));
  return true;
}

bool EditControl::Cut() {
  // A cut is a copy and then a delete, so it fails wherever Copy fails.
  if (ReadOnly() || !Copy()) return false;
  model_.DeleteSelection();
  TextEdited();
  return true;
}

bool EditControl::Paste() {
  Backend* backend = DesktopBackend();
  if (!backend || ReadOnly()) return false;
  // Every character pasted gives at least one byte, and a malformed sequence of up to four bytes
  // one "?": four characters for each byte of room are more than the box can take, and only they
  // are converted, however long the clipboard's text is.
  const std::string clipboard = backend->GetClipboardText();
  // Example: with 10 bytes of room, at most 44 characters of the clipboard are converted.
  const size_t characters = 4 * (model_.Room() + 1);
  const std::string input = PrepareInput(Utf8ToGbk(Utf8Prefix(clipboard, static_cast<int>(characters))), false);
  // An empty input or a refused insertion returns false with no notification.
  if (input.empty() || !model_.Insert(input)) return false;
  TextEdited();
  return true;
}

void EditControl::OfferSelection() {
  Backend* backend = DesktopBackend();
  // The primary selection is set only with a selection and only from a box that is not masked.
  if (!backend || !model_.HasSelection() || PasswordChar()) return;
  backend->SetPrimarySelectionText(GbkToUtf8(model_.SelectedText()));
}

void EditControl::PastePrimarySelection(Point client) {
  Backend* backend = DesktopBackend();
  if (!backend || ReadOnly()) return;
  // The caret moves to the click, dropping any selection, and the primary selection is inserted
  // there.
  MoveCaret(PositionAt(client), false);
  const std::string input = PrepareInput(Utf8ToGbk(backend->GetPrimarySelectionText()), false);
  if (input.empty() || !model_.Insert(input)) return;
  TextEdited();
}

bool EditControl::Clear() {
  if (ReadOnly() || !model_.DeleteSelection()) return false;
  TextEdited();
  return true;
}

bool EditControl::Undo() {
  if (ReadOnly() || !model_.Undo()) return false;
  TextEdited();
  return true;
}

std::vector<MenuItem> EditControl::ContextMenuItems() const {
  // Cut and Copy need a selection in an unmasked box, every edit needs a writable one, Paste needs
  // clipboard text, and Select All is greyed when everything is already selected.
  const bool selection = model_.HasSelection();
  const bool password = PasswordChar() != 0;
  const bool read_only = ReadOnly();
  Backend* backend = DesktopBackend();
  const bool clipboard = backend && !backend->GetClipboardText().empty();
  const bool all_selected = model_.SelStart() == 0 && model_.SelEnd() == model_.Text().size();
  return {
      {kUndoText, kMenuUndo, model_.CanUndo() && !read_only},
      {"", 0, true},
      {kCutText, kMenuCut, selection && !password && !read_only},
      {kCopyText, kMenuCopy, selection && !password},
      {kPasteText, kMenuPaste, clipboard && !read_only},
      {kDeleteText, kMenuDelete, selection && !read_only},
      {"", 0, true},
      {kSelectAllText, kMenuSelectAll, !all_selected},
  };
}

void EditControl::RunMenuCommand(int id) {
  // An id of 0, as the separators carry, does nothing.
  switch (id) {
    case kMenuUndo: Undo(); break;
    case kMenuCut: Cut(); break;
    case kMenuCopy: Copy(); break;
    case kMenuPaste: Paste(); break;
    case kMenuDelete: Clear(); break;
    case kMenuSelectAll: SelectAll(); break;
    default: break;
  }
}

void EditControl::ShowContextMenu(Point screen) {
  // Focus is taken before the menu so the caret and selection show while it is up.
  if (!HasFocus()) SetFocus();
  const int chosen = TrackPopupMenu(ContextMenuItems(), screen, this);
  if (!IsAlive()) return;  // the window went while the menu was up
  // The menu may have taken the focus, so it is taken back before the command runs on this box.
  if (!HasFocus()) SetFocus();
  RunMenuCommand(chosen);
}

}  // namespace desktop
