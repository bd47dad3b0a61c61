#pragma once
// What check boxes and radio buttons share: the checked state (unchecked or checked; a higher
// value is cut to checked). Their look, the mark beside the caption or the push-like face, is
// the button base's, chosen by the style.
#include "desktop/controls/button_base.h"

namespace desktop {

class CheckableButton : public ButtonBase {
 protected:
  int MaxCheckState() const override { return BST_CHECKED; }
};

}  // namespace desktop
