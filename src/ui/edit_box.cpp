/*
 * Builds an edit box control from stored EditBoxData. CreateEditBox parses the kind data, turns
 * its fields into edit styles, creates the window with the stored content, and then applies the
 * height, font, length limit, password character, selection and border. A single-line box keeps
 * only a one-line band, centred vertically, as its client area. OnNcCalcSize sets that band;
 * OnNcPaint and OnEraseBackground fill the strips around it with the background, and OnNcHitTest
 * treats those strips as border. kEditBoxKind registers the creator and the text property reader.
 */
#include "ui/edit_box.h"

#include "platform/read_control_property.h"
#include "ui/border_styles.h"
#include "ui/control_fonts.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"

namespace ui {

using namespace desktop;
using description::EditBoxData;
using description::IsOn;
namespace horizontal_alignment = description::horizontal_alignment;
namespace edit_scroll_bars = description::edit_scroll_bars;
namespace edit_input_mode = description::edit_input_mode;
namespace edit_case_conversion = description::edit_case_conversion;

namespace {

constexpr char kWu[] = "\xCE\xE2";  // 吴, the tallest character the least height allows for
constexpr char kW[] = "W";          // the band is one line of this character high
constexpr int kOwnText = platform::kPropertyText - platform::kFirstOwnProperty;

}  // namespace

EditBox::EditBox(EditBoxData data) : data_(std::move(data)) {}

// Scroll bars count only for multi-line boxes, and a single-line box always scrolls sideways. Left
// alignment and the values not tested add no style, so at most one style of each pair is set.
std::uint32_t EditBox::EditStyles(const EditBoxData& data) {
  std::uint32_t style = 0;
  if (data.hide_selection == description::kKeepSelectionShown) style |= ES_NOHIDESEL;
  if (IsOn(data.multi_line)) {
    style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (data.scroll_bars == edit_scroll_bars::kHorizontal || data.scroll_bars == edit_scroll_bars::kBoth) {
      style |= ES_AUTOHSCROLL;
      style |= WS_HSCROLL;
    }
    if (data.scroll_bars == edit_scroll_bars::kVertical || data.scroll_bars == edit_scroll_bars::kBoth) {
      style |= WS_VSCROLL;
    }
  } else {
    style |= ES_AUTOHSCROLL;
  }
  if (data.alignment == horizontal_alignment::kCentre) style |= ES_CENTER;
  if (data.alignment == horizontal_alignment::kRight) style |= ES_RIGHT;
  if (data.input_mode == edit_input_mode::kReadOnly) style |= ES_READONLY;
  if (data.input_mode == edit_input_mode::kPassword) style |= ES_PASSWORD;
  if (data.case_conversion == edit_case_conversion::kLower) style |= ES_LOWERCASE;
  if (data.case_conversion == edit_case_conversion::kUpper) style |= ES_UPPERCASE;
  return style;
}

// For example, a font measuring that character 16 high, with a kCyEdge of 2, gives a least height
// of 20.
int EditBox::LeastHeight(const Font& font) { return font.Measure(kWu).height + 2 * kCyEdge; }

// A client 30 high from top 0, with a 16-high line, gives top 7 and bottom 23; a line taller than
// the client sticks out, e.g. 10 against 16 gives top -3.
Rect EditBox::TextBand(const Rect& client, int line_height) {
  Rect band = client;
  band.top += (client.Height() - line_height) / 2;
  band.bottom = band.top + line_height;
  return band;
}

void EditBox::GetControlColors(ColorRef& text, ColorRef& background) {
  text = data_.text_colour;
  background = ResolveBackground(data_.background_colour);
}

// A single-line box's client area shrinks to the band, so its text sits vertically centred and the
// strips above and below become non-client.
Rect EditBox::OnNcCalcSize(Size window_size) {
  const Rect client = EditControl::OnNcCalcSize(window_size);
  if (!SingleLine()) return client;
  return TextBand(client, GetFont()->Measure(kW).height);
}

// The strips between the window edge and the band are filled first, so the base frame paints over
// them.
void EditBox::OnNcPaint(Canvas& canvas) {
  if (SingleLine()) {
    Region outside(Rect{0, 0, WindowRect().Width(), WindowRect().Height()});
    outside.Subtract(ClientInWindow());
    const ColorRef background = ResolveBackground(data_.background_colour);
    for (const Rect& r : outside.Rects()) canvas.FillRect(r, background);
  }
  EditControl::OnNcPaint(canvas);
}

// The single-line client is filled here and reported as erased.
bool EditBox::OnEraseBackground(Canvas& canvas, const Region& update) {
  if (!SingleLine()) return EditControl::OnEraseBackground(canvas, update);
  canvas.FillRect(ClientRect(), ResolveBackground(data_.background_colour));
  return true;
}

int EditBox::OnNcHitTest(Point window_point) {
  const int hit = EditControl::OnNcHitTest(window_point);
  if (!SingleLine()) return hit;
  // Above or below the band is border: the press goes to the frame, never to the text.
  const bool inside_box = Rect{0, 0, WindowRect().Width(), WindowRect().Height()}.Contains(window_point);
  if (inside_box && !ClientInWindow().Contains(window_point)) return HTBORDER;
  return hit;
}

Window* CreateEditBox(const CreateParams& params) {
  std::optional<EditBoxData> parsed = description::ParseEditBoxData(params.kind_data);
  if (!parsed) return nullptr;
  const EditBoxData& data = *parsed;
  const std::uint32_t style = WS_CHILD | WS_CLIPSIBLINGS | EditBox::EditStyles(data) | params.common_styles;
  std::string content = data.content;
  EditBox* box = Window::CreateAs(std::make_unique<EditBox>(data), params.parent, params.rect, style, 0,
                                  std::move(content), params.id);
  if (box == nullptr) return nullptr;

  std::shared_ptr<Font> font = MakeControlFont(data.font);
  // A single-line box shorter than the least height grows downward to it, keeping its left, top
  // and width.
  if (box->SingleLine()) {
    const int least = EditBox::LeastHeight(*font);
    const Rect place = box->WindowRect();
    if (place.Height() < least) box->Move(Rect::FromSize(place.left, place.top, place.Width(), least));
  }
  box->SetFont(font, false);
  // The band is recomputed now that the font that sets its height is in place.
  if (box->SingleLine()) box->FrameChanged();
  box->SetLimit(data.max_length);
  // Only the low byte of the stored character is used, and only in password mode.
  if (data.input_mode == edit_input_mode::kPassword) box->SetPasswordChar(static_cast<char>(data.password_char & 0xFF));
  const long start = data.selection_start;
  box->SetSelection(start, start + data.selection_length);
  box->ScrollCaret();
  ApplyBorder(*box, data.border);
  return box;
}

namespace {

// Only the box's own text property is read, and only while the box has a window.
std::optional<RawProperty> ReadEditBoxProperty(Control& control, int own_property) {
  if (own_property != kOwnText || control.window == nullptr) return std::nullopt;
  // The whole text as the user left it: no trimming, no conversion.
  return RawProperty::Text(control.window->Text());
}

}  // namespace

const KindOps kEditBoxKind{.type = static_cast<std::uint32_t>(description::RecordType::kEditBox),
                           .create = &CreateEditBox,
                           .read_property = &ReadEditBoxProperty,
                           .can_take_focus = true};

}  // namespace ui
