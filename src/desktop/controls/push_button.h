#pragma once
// The standard push button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON): pushed while the left button or the
// space bar holds it; the default button answers Enter in its window. Its look (the raised face,
// the extra black frame of the default button, the focus rectangle inside) is the button base's.
#include "desktop/controls/button_base.h"

namespace desktop {

class PushButton : public ButtonBase {
 public:
  bool IsDefault() const { return ButtonType() == BS_DEFPUSHBUTTON; }

  unsigned GetDialogCode(const KeyEvent* key) const override;
};

}  // namespace desktop
