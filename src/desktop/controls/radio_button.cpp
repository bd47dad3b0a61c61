/*
 * A click on a radio button checks it, then goes through the sibling group that ControlGroupOf
 * returns and unchecks every other shown, enabled member whose dialog code carries the radio flag.
 */
#include "desktop/controls/radio_button.h"

#include <algorithm>

namespace desktop {

unsigned RadioButton::GetDialogCode(const KeyEvent* key) const {
  return ButtonBase::GetDialogCode(key) | DLGC_RADIOBUTTON;
}

void RadioButton::ApplyClick() {
  SetCheckState(BST_CHECKED);
  for (Window* other : ControlGroupOf(*this)) {
    if (other == this || !other->IsVisibleFlag() || !other->IsEnabled()) continue;
    auto* button = dynamic_cast<ButtonBase*>(other);
    // Members whose code lacks the radio flag, such as push buttons in the same group, are left
    // alone.
    if (button != nullptr && (button->GetDialogCode(nullptr) & DLGC_RADIOBUTTON)) button->SetCheckState(BST_UNCHECKED);
  }
}

std::vector<Window*> ControlGroupOf(Window& control) {
  Window* parent = control.Parent();
  if (!parent) return {&control};
  // Siblings in creation order: the window system keeps the newest on top, first in its list.
  const std::vector<Window*> siblings(parent->Children().rbegin(), parent->Children().rend());
  const auto self = std::find(siblings.begin(), siblings.end(), &control);
  if (self == siblings.end()) return {&control};
  auto starts_group = [](const Window* w) { return (w->Style() & WS_GROUP) != 0; };
  // Walks back to the nearest sibling with WS_GROUP, counting the control itself; with none, the
  // group starts at the first sibling.
  auto first = self;
  while (first != siblings.begin() && !starts_group(*first)) --first;
  // The group ends just before the next sibling with WS_GROUP, or at the last sibling.
  const auto last = std::find_if(self + 1, siblings.end(), starts_group);
  return {first, last};
}

}  // namespace desktop
