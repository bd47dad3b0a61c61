/*
 * Makes a click flip the automatic check box between checked and unchecked.
 */
#include "desktop/controls/check_box.h"

namespace desktop {

void CheckBox::ApplyClick() {
  SetCheckState(CheckState() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

}  // namespace desktop
