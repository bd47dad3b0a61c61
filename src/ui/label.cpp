/*
 * Draws a label control. LabelWindow keeps the parsed label data and makes its font and picture
 * once on creation. Each paint draws the gradient frame at the edge, then, clipped to the area
 * inside it, the background, the picture and the text with its effect. GradientStops and
 * ColourAlong spread the stored colours evenly over a number of steps, and CreateLabel is the
 * kind's create operation.
 */
#include "ui/label.h"

#include <algorithm>
#include <vector>

#include "desktop/pictures/picture.h"
#include "ui/border_styles.h"
#include "ui/control_fonts.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"
#include "ui/stored_pictures.h"

namespace ui {

using namespace desktop;
using description::LabelData;
namespace horizontal_alignment = description::horizontal_alignment;
namespace vertical_alignment = description::vertical_alignment;
namespace label_effect = description::label_effect;
namespace label_picture_mode = description::label_picture_mode;

namespace {

constexpr ColorRef kEffectWhite = Rgb(255, 255, 255);
constexpr ColorRef kEffectBlack = Rgb(0, 0, 0);

// Keeps the stored colours in order, leaving out each one marked as left out, so zero to three
// stops remain; callers treat zero as no gradient.
std::vector<ColorRef> GradientStops(const std::array<ColorRef, 3>& colours) {
  std::vector<ColorRef> stops;
  for (ColorRef c : colours)
    if (c != description::kLeftOutGradientColour) stops.push_back(c);
  return stops;
}

// Integer division truncates: Mix(0, 255, 1, 2) is 127.
int Mix(int a, int b, int num, int den) { return a + (b - a) * num / den; }

// The colour at step `i` of `n` steps running evenly through the stops.
ColorRef ColourAlong(const std::vector<ColorRef>& stops, int i, int n) {
  // Needs at least one stop; with one stop or one step there is nothing to blend.
  if (stops.size() == 1 || n <= 1) return stops.front();
  const int segments = static_cast<int>(stops.size()) - 1;
  const int scaled = i * segments;  // position in units of 1/(n-1) segments
  const int den = n - 1;
  // The min keeps the last step inside the last segment: with 3 stops and n=5, step 3 gives scaled
  // 6, seg 1, num 2, halfway from stops[1] to stops[2]; step 4 gives seg min(2,1)=1, num 4 = den,
  // exactly stops[2].
  const int seg = std::min(scaled / den, segments - 1);
  const int num = scaled - seg * den;
  const ColorRef a = stops[seg];
  const ColorRef b = stops[seg + 1];
  return Rgb(Mix(RedOf(a), RedOf(b), num, den), Mix(GreenOf(a), GreenOf(b), num, den),
             Mix(BlueOf(a), BlueOf(b), num, den));
}

}  // namespace

LabelWindow::LabelWindow(LabelData data) : data_(std::move(data)) {}

const WindowClass& LabelWindow::Class() const {
  static const WindowClass kClass{.name = "ShopAssistLabel",
                                  .cursor = CursorShape::Arrow,
                                  .double_clicks = true,
                                  .redraw_on_resize = true,
                                  .has_background = false};
  return kClass;
}

bool LabelWindow::OnCreate() {
  font_ = MakeControlFont(data_.font);
  if (!data_.picture.empty()) {
    picture_ = DecodeStoredPicture(data_.picture);
    // Creation still succeeds without the picture.
    if (!picture_.IsValid()) picture_ = {};  // an unreadable picture is dropped
  }
  return true;
}

unsigned LabelWindow::TextFlags(const LabelData& data) {
  unsigned flags = DT_NOCLIP;
  switch (data.horizontal_alignment) {
    case horizontal_alignment::kCentre: flags |= DT_CENTER; break;
    case horizontal_alignment::kRight: flags |= DT_RIGHT; break;
    default: flags |= DT_LEFT; break;
  }
  // Wrapped text returns before the vertical alignment is added, so that alignment only applies to
  // single-line text.
  if (description::IsOn(data.word_wrap)) return flags | DT_WORDBREAK;
  flags |= DT_SINGLELINE;
  switch (data.vertical_alignment) {
    case vertical_alignment::kCentre: flags |= DT_VCENTER; break;
    case vertical_alignment::kBottom: flags |= DT_BOTTOM; break;
    default: flags |= DT_TOP; break;
  }
  return flags;
}

Rect LabelWindow::DrawingRect() const {
  Rect r = ClientRect();
  if (data_.border != description::border::kGradientFrame) return r;
  // Capped at 0x7FFF so the negated inset stays in int range; a frame as wide as the client area
  // leaves an empty area, and nothing inside is painted.
  const int w = static_cast<int>(std::min<std::uint32_t>(data_.gradient_border_width, 0x7FFF));
  r = r.Inflate(-w, -w);
  if (r.IsEmpty()) return {};
  return r;
}

void LabelWindow::OnPaint(Canvas& canvas, const Region& update) {
  if (update.IsEmpty()) return;
  // The frame lies outside the drawing area, so it is drawn before the clip is narrowed; the later
  // layers cannot cover it.
  if (data_.border == description::border::kGradientFrame) PaintGradientFrame(canvas);

  const Rect area = DrawingRect();
  if (area.IsEmpty()) return;
  canvas.IntersectClip(area);
  PaintBackground(canvas, area);
  PaintPicture(canvas, area);
  PaintText(canvas, area);
}

// Rings from the outside in, the colour running through the frame colours across its width.
void LabelWindow::PaintGradientFrame(Canvas& canvas) const {
  const std::vector<ColorRef> stops = GradientStops(data_.gradient_border_colours);
  if (stops.empty()) return;
  const Rect client = ClientRect();
  const int width = static_cast<int>(std::min<std::uint32_t>(data_.gradient_border_width, 0x7FFF));
  // Ring i is the client rect inset by i pixels: with width 4 and stops red, blue, ring 0 is red,
  // ring 3 blue, rings 1 and 2 between.
  for (int i = 0; i < width; ++i) {
    const Rect ring = client.Inflate(-i, -i);
    if (ring.IsEmpty()) break;
    canvas.FrameRect(ring, ColourAlong(stops, i, width));
  }
}

void LabelWindow::PaintBackground(Canvas& canvas, const Rect& area) const {
  const std::vector<ColorRef> stops = GradientStops(data_.gradient_background_colours);
  // Plain mode, or every gradient colour left out, gives one solid fill.
  if (data_.gradient_background_mode == description::kPlainLabelBackground || stops.empty()) {
    canvas.FillRect(area, ResolveBackground(data_.background_colour));
    return;
  }
  // A vertical gradient through the background colours, one row at a time.
  const int rows = area.Height();
  // The top row takes the first stop and the bottom row the last.
  for (int y = 0; y < rows; ++y)
    canvas.FillRect({area.left, area.top + y, area.right, area.top + y + 1}, ColourAlong(stops, y, rows));
}

void LabelWindow::PaintPicture(Canvas& canvas, const Rect& area) const {
  if (!picture_.IsValid()) return;
  const Bitmap& image = picture_.image;
  switch (data_.picture_mode) {
    case label_picture_mode::kNaturalTopLeft:
      canvas.DrawBitmap(area.TopLeft(), image);
      break;
    case label_picture_mode::kTiled:
      // Tiles repeat from the top left until past the right and bottom edges; the clip trims the
      // last ones.
      for (int y = area.top; y < area.bottom; y += image.height)
        for (int x = area.left; x < area.right; x += image.width) canvas.DrawBitmap({x, y}, image);
      break;
    case label_picture_mode::kCentredShrunk: {
      int w = image.width;
      int h = image.height;
      if (w > area.Width() || h > area.Height()) {
        // Shrink in proportion: the side that overflows more decides.
        if (static_cast<long long>(w) * area.Height() >= static_cast<long long>(h) * area.Width()) {
          h = static_cast<int>(static_cast<long long>(h) * area.Width() / w);
          w = area.Width();
        } else {
          w = static_cast<int>(static_cast<long long>(w) * area.Height() / h);
          h = area.Height();
        }
      }
      if (w <= 0 || h <= 0) return;
      const Rect dst = Rect::FromSize(area.left + (area.Width() - w) / 2, area.top + (area.Height() - h) / 2, w, h);
      if (w == image.width && h == image.height)
        canvas.DrawBitmap(dst.TopLeft(), image);
      else
        canvas.DrawBitmapStretched(dst, image);
      break;
    }
    // Any other mode draws no picture.
    default:
      break;
  }
}

void LabelWindow::PaintText(Canvas& canvas, const Rect& area) const {
  const std::string& text = Text();
  if (text.empty()) return;
  const unsigned flags = TextFlags(data_);
  auto draw = [&](int dx, int dy, ColorRef colour) {
    Rect r = area.Offset(dx, dy);
    DrawTextLayout(&canvas, *font_, text, r, flags, colour);
  };
  // The first draw lies underneath the second: a white copy 1 pixel off under the text, the text 1
  // pixel off over white, or a black copy 2 pixels off under it.
  switch (data_.effect) {
    case label_effect::kWhiteCopyBelow:
      draw(1, 1, kEffectWhite);
      draw(0, 0, data_.text_colour);
      break;
    case label_effect::kTextBelowWhite:
      draw(0, 0, kEffectWhite);
      draw(1, 1, data_.text_colour);
      break;
    case label_effect::kBlackShadow:
      draw(2, 2, kEffectBlack);
      draw(0, 0, data_.text_colour);
      break;
    default:
      draw(0, 0, data_.text_colour);
      break;
  }
}

Window* CreateLabel(const CreateParams& params) {
  // Refused kind data gives null, and the whole window then fails to build.
  std::optional<LabelData> data = description::ParseLabelData(params.kind_data);
  if (!data) return nullptr;
  // Copied out first because the data is moved into the window in the same call.
  std::string caption = data->caption;
  const std::uint32_t border = data->border;
  return CreateBorderedControl(std::make_unique<LabelWindow>(std::move(*data)), params, std::move(caption), border);
}

// Labels have no own property the system reads, and take no focus.
const KindOps kLabelKind{.type = static_cast<std::uint32_t>(description::RecordType::kLabel), .create = &CreateLabel};

}  // namespace ui
