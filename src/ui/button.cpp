/*
 * Builds the Button kind from a record. It parses the kind data, decodes any stored picture and
 * joins the child, button and common styles. It then creates a PictureButton with the stored
 * caption and hands it to the shared button setup for font, picture and click handler. A failed
 * parse or failed window creation returns null.
 */
#include "ui/button.h"

#include "desktop/pictures/picture.h"
#include "ui/button_setup.h"
#include "ui/button_styles.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"
#include "ui/stored_pictures.h"

namespace ui {

using namespace desktop;
using description::ButtonData;

// BS_MULTILINE is always set. Only kind 1 gives the default push button. For example, kind 1 with
// both alignments 1 gives BS_MULTILINE | BS_DEFPUSHBUTTON | BS_CENTER | BS_VCENTER.
std::uint32_t PictureButton::ButtonStyles(const ButtonData& data, const Picture* picture) {
  std::uint32_t style = BS_MULTILINE;
  style |= data.kind == description::kDefaultPushButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  return style | ButtonContentStyles(data.horizontal_alignment, data.vertical_alignment, picture);
}

Window* CreateButton(const CreateParams& params) {
  std::optional<ButtonData> data = description::ParseButtonData(params.kind_data);
  if (!data) return nullptr;
  Picture picture;
  if (!data->picture.empty()) picture = DecodeStoredPicture(data->picture);

  const std::uint32_t style = WS_CHILD | WS_CLIPSIBLINGS | PictureButton::ButtonStyles(*data, &picture) |
                              params.common_styles;
  PictureButton* button = Window::CreateAs(std::make_unique<PictureButton>(), params.parent, params.rect, style, 0,
                                           data->caption, params.id);
  if (button == nullptr) return nullptr;
  // Setup needs the created window, so it comes after CreateAs. A creation failure has already
  // returned before this point.
  SetUpButtonKind(*button, params, data->font, picture);
  return button;
}

// A button has no own property the system reads.
const KindOps kButtonKind{.type = static_cast<std::uint32_t>(description::RecordType::kButton),
                          .create = &CreateButton,
                          .can_take_focus = true};

}  // namespace ui
