/*
 * Works out what an assistive technology is told about one window. A describer registered by the
 * layer above fills in what it knows, and whatever it leaves empty is read from the window's class
 * name and styles. DescribeAccessible always returns a set role. It fills in the caption and the
 * click action only where the describer gave none.
 */
#include "desktop/accessibility/accessible_description.h"

#include "desktop/controls/button_base.h"
#include "desktop/window/win_defs.h"

namespace desktop {
namespace {

AccessibleDescriber describer = nullptr;

AccessibleRole RoleFromClass(const Window* window) {
  const std::string& name = window->Class().name;
  if (name == "BUTTON") {
    // The button kind is the style masked with BS_TYPEMASK. Any kind not listed here, such as a
    // plain or default push button, counts as a push button.
    switch (window->Style() & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE: return AccessibleRole::kCheckBox;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return AccessibleRole::kRadioButton;
      default: return AccessibleRole::kPushButton;
    }
  }
  if (name == "EDIT") return AccessibleRole::kEntry;
  if (name == "#32770") return AccessibleRole::kAlert;
  if (name == "#32768") return AccessibleRole::kMenu;
  if (name == "HintWindow") return AccessibleRole::kToolTip;
  // A window of none of the classes above is a frame when it is top-level, otherwise a panel.
  return window->IsTopLevel() ? AccessibleRole::kFrame : AccessibleRole::kPanel;
}

}  // namespace

void SetAccessibleDescriber(AccessibleDescriber d) { describer = d; }

AccessibleDescription DescribeAccessible(const Window* window) {
  AccessibleDescription out;
  if (describer != nullptr) describer(window, out);
  if (!out.role) out.role = RoleFromClass(window);
  // Entries keep an empty name because their window text is the edited content, not a caption.
  if (out.name_gbk.empty() && *out.role != AccessibleRole::kEntry) out.name_gbk = window->Text();
  const bool clickable = *out.role == AccessibleRole::kPushButton || *out.role == AccessibleRole::kCheckBox ||
                         *out.role == AccessibleRole::kRadioButton;
  // Click is offered only when the window really is a ButtonBase, so a describer that gives some
  // other class a button role gets no click action from here.
  if (out.actions.empty() && clickable && dynamic_cast<const ButtonBase*>(window) != nullptr)
    out.actions.push_back(AccessibleAction::kClick);
  return out;
}

}  // namespace desktop
