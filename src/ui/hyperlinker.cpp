/*
 * Shows a clickable link and opens it. Its caption, or the address when the caption is empty, is
 * drawn centred on one line in a colour chosen by hover and visited state. Mouse moves track hover
 * through pointer capture. A left press passes the stored link to OpenLinkAddress and marks the
 * box visited when that returns 1. CreateHyperLinker parses the kind data and hands the control to
 * CreateBorderedControl, and OnCreate builds the font before any painting.
 */
#include "ui/hyperlinker.h"

#include "platform/open_address.h"
#include "platform/platform_operations.h"
#include "ui/border_styles.h"
#include "ui/control_fonts.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"

namespace ui {

using namespace desktop;
using description::HyperLinkerData;

// A hyperlink box hands its stored link kind on to OpenLinkAddress unchanged.
static_assert(description::kEmailLink == platform::kMailLink, "the stored mail link kind is OpenLinkAddress's");

HyperLinker::HyperLinker(HyperLinkerData data) : data_(std::move(data)) {}

// One class is shared by every hyperlink box; it draws no background of its own, because OnPaint
// fills the update area itself.
const WindowClass& HyperLinker::Class() const {
  static const WindowClass kClass{.name = "ShopAssistHyperLinker",
                                  .cursor = CursorShape::Hand,
                                  .double_clicks = true,
                                  .redraw_on_resize = true,
                                  .has_background = false};
  return kClass;
}

bool HyperLinker::OnCreate() {
  font_ = MakeControlFont(data_.font);
  return true;
}

// Hover takes precedence over visited, and visited over the normal colour.
ColorRef HyperLinker::TextColour() const {
  if (hover_) return data_.hover_colour;
  if (visited_) return data_.visited_colour;
  return data_.normal_colour;
}

// With an empty caption, an email link shows its email address and any other kind shows the web
// address.
const std::string& HyperLinker::ShownText() const {
  if (!data_.caption.empty()) return data_.caption;
  return data_.link_kind == description::kEmailLink ? data_.email_address : data_.web_address;
}

void HyperLinker::OnPaint(Canvas& canvas, const Region& update) {
  if (update.IsEmpty()) return;
  const ColorRef background = ResolveBackground(data_.background_colour);
  for (const Rect& r : update.Rects()) canvas.FillRect(r, background);
  Rect client = ClientRect();
  DrawTextLayout(&canvas, *font_, ShownText(), client, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX,
                 TextColour());
}

// The first move marks hover, repaints and captures the pointer. While hovering, a move outside
// the client clears hover, releases and repaints, and a move inside after capture was lost
// captures again.
void HyperLinker::OnMouseMove(const MouseEvent& e) {
  const bool inside = ClientRect().Contains(e.pos);
  if (!hover_) {
    hover_ = true;
    Invalidate(false);
    // Keep hearing of the pointer after it leaves, to know when it did.
    SetCapture();
  } else if (!inside) {
    hover_ = false;
    ReleaseCapture();
    Invalidate(false);
  } else if (!HasCapture()) {
    SetCapture();
  }
}

void HyperLinker::OnMouseDown(const MouseEvent& e) {
  if (e.button != MouseButton::Left) return;
  const platform::LinkDescription link{.kind = static_cast<std::int32_t>(data_.link_kind),
                                       .mail_address = data_.email_address.c_str(),
                                       .web_address = data_.web_address.c_str()};
  const int result = platform::OpenLinkAddress(link, platform::kShow);
  visited_ = result == 1;
  // A failed open clears the flag without a repaint; the next one shows it.
  if (visited_) Invalidate(false);
}

Window* CreateHyperLinker(const CreateParams& params) {
  std::optional<HyperLinkerData> data = description::ParseHyperLinkerData(params.kind_data);
  if (!data) return nullptr;
  // The caption and border are taken before the data is moved into the control.
  std::string caption = data->caption;
  const std::uint32_t border = data->border;
  return CreateBorderedControl(std::make_unique<HyperLinker>(std::move(*data)), params, std::move(caption), border);
}

// A hyperlink box has no own property the system reads, and takes no focus.
const KindOps kHyperLinkerKind{.type = static_cast<std::uint32_t>(description::RecordType::kHyperLinker),
                               .create = &CreateHyperLinker};

}  // namespace ui
