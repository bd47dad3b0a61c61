#include "ui/button_setup.h"

#include "ui/control_events.h"
#include "ui/control_fonts.h"
#include "ui/description/description.h"

namespace ui {

void SetUpButtonKind(desktop::ButtonBase& button, const CreateParams& params, const description::FontField& font,
                     const desktop::Picture& picture) {
  button.SetFont(MakeControlFont(font), false);
  if (picture.IsValid()) button.SetImage(&picture);
  const std::uint32_t window_identity = params.control ? params.control->window_identity : 0;
  const std::uint32_t control_identity = params.control ? params.control->Identity() : 0;
  // The handler may do anything, the window's end included; it uses nothing of the button.
  button.SetClickHandler([window_identity, control_identity] {
    RaiseControlEvent(window_identity, control_identity, description::kClickEvent);
  });
}

}  // namespace ui
