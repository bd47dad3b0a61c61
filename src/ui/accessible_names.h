#pragma once
// What a screen reader is told of our controls beyond their class: the kinds of the toolkit's own
// windows (labels, hyperlink boxes, picture boxes, the tab control and its pages) and names for
// the controls that show a picture instead of a caption. Registered with the desktop when a
// window is loaded.
#include <cstdint>
#include <string_view>

#include "desktop/accessibility/accessible_description.h"

namespace ui {

// The name a control without a readable caption is given (GBK), by its record identity; empty
// for a control that is named by its caption.
std::string_view AccessibleNameOf(std::uint32_t record_identity);

void DescribeForAccessibility(const desktop::Window* window, desktop::AccessibleDescription& out);

}  // namespace ui
