/*
 * Places and draws one decoded picture inside a child window. OnCreate decodes the stored bytes
 * once into `picture_`, and OnPaint fills the background, then draws the picture in the rectangle
 * PicturePlace computes for the stored draw mode. CreatePictureBox parses the kind data and wraps
 * the window in a bordered control, and kPicBoxKind ties that factory to the picture-box record
 * type.
 */
#include "ui/picture_box.h"

#include <algorithm>
#include <memory>

#include "desktop/pictures/picture.h"
#include "ui/border_styles.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"
#include "ui/stored_pictures.h"

namespace ui {

using namespace desktop;

Rect PicturePlace(std::uint32_t mode, Size picture, const Rect& area) {
  // A picture with no size or an empty area gives an empty rectangle, which OnPaint takes as
  // nothing to draw.
  if (picture.width <= 0 || picture.height <= 0 || area.IsEmpty()) return {};
  switch (mode) {
    case description::picture_draw_mode::kNaturalTopLeft:
      return Rect::FromSize(area.left, area.top, picture.width, picture.height);
    case description::picture_draw_mode::kStretched:
      return area;
    case description::picture_draw_mode::kCentredShrunk: {
      // Widened so the cross products below cannot overflow int.
      long long w = picture.width;
      long long h = picture.height;
      if (w > area.Width() || h > area.Height()) {
        // Shrunk in proportion: the direction that overflows more decides the scale.
        if (w * area.Height() >= h * area.Width()) {
          // Example: a 400x200 picture in a 100x100 area gives 400*100 >= 200*100, so h =
          // 200*100/400 = 50 and w = 100; it is then centred 25 pixels below the top.
          h = h * area.Width() / w;
          w = area.Width();
        } else {
          w = w * area.Height() / h;
          h = area.Height();
        }
      }
      // Integer division can round a very thin side down to zero, and such a picture is not drawn.
      if (w <= 0 || h <= 0) return {};
      // A picture that already fits is only centred, never enlarged.
      return Rect::FromSize(area.left + (area.Width() - static_cast<int>(w)) / 2,
                            area.top + (area.Height() - static_cast<int>(h)) / 2, static_cast<int>(w),
                            static_cast<int>(h));
    }
  }
  return {};
}

PictureBoxWindow::PictureBoxWindow(description::PicBoxData data) : data_(std::move(data)) {}

const WindowClass& PictureBoxWindow::Class() const {
  static const WindowClass kClass{.name = "ShopAssistPicBox", .cursor = CursorShape::Arrow, .redraw_on_resize = true};
  return kClass;
}

bool PictureBoxWindow::OnCreate() {
  // Recognised by its content; a picture that cannot be read leaves the background alone.
  if (!data_.picture.empty()) picture_ = DecodeStoredPicture(data_.picture);
  return true;
}

void PictureBoxWindow::OnPaint(Canvas& canvas, const Region& update) {
  if (update.IsEmpty()) return;
  const Rect area = ClientRect();
  // The background is filled before the picture check, so a box without a picture is still
  // painted.
  canvas.FillRect(area, ResolveBackground(data_.background_colour));
  if (!picture_.IsValid()) return;
  const Bitmap& image = picture_.image;
  const Rect place = PicturePlace(data_.draw_mode, {image.width, image.height}, area);
  if (place.IsEmpty()) return;
  // The natural-size rectangle can be larger than the area; clipping keeps the drawing inside the
  // client area.
  canvas.IntersectClip(area);
  // The bitmap is drawn unscaled when the place matches its size, and stretched otherwise.
  if (place.Width() == image.width && place.Height() == image.height)
    canvas.DrawBitmap(place.TopLeft(), image);
  else
    canvas.DrawBitmapStretched(place, image);
}

Window* CreatePictureBox(const CreateParams& params) {
  std::optional<description::PicBoxData> data = description::ParsePicBoxData(params.kind_data);
  if (!data) return nullptr;
  // The border is read before `*data` is moved into the window.
  const std::uint32_t border = data->border;
  return CreateBorderedControl(std::make_unique<PictureBoxWindow>(std::move(*data)), params, {}, border);
}

// A picture box has no own property the system reads, and takes no focus.
const KindOps kPicBoxKind{.type = static_cast<std::uint32_t>(description::RecordType::kPicBox),
                          .create = &CreatePictureBox};

}  // namespace ui
