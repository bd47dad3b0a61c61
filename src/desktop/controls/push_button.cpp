/*
 * Adds the default or ordinary push-button flag to the base button's dialog codes.
 */
#include "desktop/controls/push_button.h"

namespace desktop {

unsigned PushButton::GetDialogCode(const KeyEvent* key) const {
  return ButtonBase::GetDialogCode(key) | (IsDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

}  // namespace desktop
