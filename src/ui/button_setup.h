#pragma once
// What the three button kinds (picture button, check box, radio button) do alike once their
// desktop button exists: the stored font, the picture shown in place of the caption, and a click
// that raises the control's click event.
#include "desktop/bitmap.h"
#include "desktop/controls/button_base.h"
#include "ui/description/kind_data.h"
#include "ui/kinds.h"

namespace ui {

// `picture` is the decoded stored picture; an invalid one leaves the caption.
void SetUpButtonKind(desktop::ButtonBase& button, const CreateParams& params, const description::FontField& font,
                     const desktop::Picture& picture);

}  // namespace ui
