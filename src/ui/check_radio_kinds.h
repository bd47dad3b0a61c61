#pragma once
// Check boxes and radio buttons: the desktop's automatic check box and radio button with the
// stored styles, colours, font, picture and start state. A click raises the control's click event;
// the checked state read through the kind is stored back into the control's data.
#include <cstdint>
#include <utility>

#include "desktop/controls/check_box.h"
#include "desktop/controls/radio_button.h"
#include "ui/description/kind_data.h"
#include "ui/kinds.h"

namespace ui {

// The button styles of check boxes and radio buttons of this data, besides WS_CHILD,
// WS_CLIPSIBLINGS, the common flags and the automatic type; with a picture that decoded, the style
// that shows it (`picture` may be null).
std::uint32_t ChoiceStyles(const description::ChoiceData& data, const desktop::Picture* picture);

// Either kind: `Mark` is the desktop control, `StoredData` the kind's stored data.
template <class Mark, class StoredData>
class Choice : public Mark {
 public:
  explicit Choice(StoredData data) : data_(std::move(data)) {}

  const StoredData& Data() const { return data_; }
  // Asks the control whether it is checked now (1, else 0; indeterminate is 0) and keeps the answer
  // as the data's checked field.
  std::int32_t ReadChecked() {
    data_.checked = this->CheckState() == desktop::BST_CHECKED ? 1 : 0;
    return static_cast<std::int32_t>(data_.checked);
  }

  // The stored text colour, and the stored background (a system colour index resolved).
  void GetControlColors(desktop::ColorRef& text, desktop::ColorRef& background) override {
    text = data_.text_colour;
    background = desktop::ResolveBackground(data_.background_colour);
  }

 private:
  StoredData data_;
};

using ChoiceCheckBox = Choice<desktop::CheckBox, description::CheckBoxData>;
using ChoiceRadioButton = Choice<desktop::RadioButton, description::RadioBoxData>;

desktop::Window* CreateCheckBox(const CreateParams& params);
desktop::Window* CreateRadioBox(const CreateParams& params);
extern const KindOps kCheckBoxKind;
extern const KindOps kRadioBoxKind;

}  // namespace ui
