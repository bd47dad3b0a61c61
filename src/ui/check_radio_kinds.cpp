/*
 * Builds check boxes and radio buttons and reads their checked state back. Each create function
 * parses its kind's data and passes it to CreateChoice with the automatic button type.
 * CreateChoice decodes the picture, builds the styles and moves the data into a Choice control. It
 * then applies font, picture, click handler and the start state. Each kind's read_property entry
 * answers only the checked own property: it asks the live control and writes the answer into the
 * control's stored data.
 */
#include "ui/check_radio_kinds.h"

#include "desktop/pictures/picture.h"
#include "platform/read_control_property.h"
#include "ui/button_setup.h"
#include "ui/button_styles.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"
#include "ui/stored_pictures.h"

namespace ui {

using namespace desktop;
using description::CheckBoxData;
using description::ChoiceData;
using description::IsOn;
using description::RadioBoxData;

namespace {

// Own property numbers arrive counted from the first own property, so the checked property is
// matched by its offset from kFirstOwnProperty.
constexpr int kOwnChecked = platform::kPropertyChecked - platform::kFirstOwnProperty;

// Creates the control of either kind: styles, font, picture and start state as the data says.
template <class ControlClass, class Data>
Window* CreateChoice(const CreateParams& params, Data data, std::uint32_t automatic_type) {
  Picture picture;
  if (!data.picture.empty()) picture = DecodeStoredPicture(data.picture);
  const std::uint32_t style =
      WS_CHILD | WS_CLIPSIBLINGS | automatic_type | ChoiceStyles(data, &picture) | params.common_styles;
  // Caption, font and start state are copied out first because `data` is moved into the control
  // below and must not be read after that.
  const std::string caption = data.caption;
  const auto font_field = data.font;
  const bool checked = IsOn(data.checked);
  ControlClass* control =
      Window::CreateAs(std::make_unique<ControlClass>(std::move(data)), params.parent, params.rect, style, 0, caption,
                       params.id);
  if (control == nullptr) return nullptr;
  SetUpButtonKind(*control, params, font_field, picture);
  // Only a stored value of 1 starts the control checked; for example, a stored 2 leaves it
  // unchecked.
  control->SetCheckState(checked ? BST_CHECKED : BST_UNCHECKED);
  return control;
}

// The checked state (own property 10) of a control of either kind.
template <class ControlClass>
std::optional<RawProperty> ReadChecked(Control& control, int own_property) {
  // Any other own property number is not answered, so the caller reports the read as failed.
  if (own_property != kOwnChecked) return std::nullopt;
  // The cast guards against a control whose window is null or of another class; either case yields
  // no value.
  auto* choice = dynamic_cast<ControlClass*>(control.window);
  if (choice == nullptr) return std::nullopt;
  return RawProperty::Boolean(choice->ReadChecked());
}

}  // namespace

// For example, push_like 1, caption_left 1, flat 0 and alignments 0 and 1 give BS_MULTILINE |
// BS_PUSHLIKE | BS_LEFTTEXT | BS_LEFT | BS_VCENTER.
std::uint32_t ChoiceStyles(const ChoiceData& data, const Picture* picture) {
  std::uint32_t style = BS_MULTILINE;
  if (IsOn(data.push_like)) style |= BS_PUSHLIKE;
  if (IsOn(data.flat)) style |= BS_FLAT;
  if (IsOn(data.caption_left)) style |= BS_LEFTTEXT;
  return style | ButtonContentStyles(data.horizontal_alignment, data.vertical_alignment, picture);
}

Window* CreateCheckBox(const CreateParams& params) {
  std::optional<CheckBoxData> data = description::ParseCheckBoxData(params.kind_data);
  if (!data) return nullptr;
  // BS_AUTOCHECKBOX lets the control toggle its own state on a click.
  return CreateChoice<ChoiceCheckBox>(params, std::move(*data), BS_AUTOCHECKBOX);
}

Window* CreateRadioBox(const CreateParams& params) {
  std::optional<RadioBoxData> data = description::ParseRadioBoxData(params.kind_data);
  if (!data) return nullptr;
  return CreateChoice<ChoiceRadioButton>(params, std::move(*data), BS_AUTORADIOBUTTON);
}

// Reads through this entry go to ReadChecked for ChoiceCheckBox, which also stores the answer in
// the control's data.
const KindOps kCheckBoxKind{.type = static_cast<std::uint32_t>(description::RecordType::kCheckBox),
                            .create = &CreateCheckBox,
                            .read_property = &ReadChecked<ChoiceCheckBox>,
                            .can_take_focus = true};

const KindOps kRadioBoxKind{.type = static_cast<std::uint32_t>(description::RecordType::kRadioBox),
                            .create = &CreateRadioBox,
                            .read_property = &ReadChecked<ChoiceRadioButton>,
                            .can_take_focus = true};

}  // namespace ui
