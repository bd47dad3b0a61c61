#pragma once
// What the layer above knows of its own windows that the desktop cannot tell from a window's
// class and styles: the kinds of its own classes, names where a control shows no caption, the
// pages of a tab control. It registers a describer at start-up (the desktop does not include it).
#include <optional>
#include <string>
#include <vector>

#include "desktop/accessibility/accessible_host.h"
#include "desktop/window/window.h"

namespace desktop {

struct AccessiblePage {
  std::string name_gbk;
  std::vector<Window*> windows;  // the controls on the page, in reading order
};

struct AccessibleDescription {
  std::optional<AccessibleRole> role;  // nothing: as the class and styles say
  std::string name_gbk;                // empty: the caption
  std::vector<AccessibleAction> actions;
  Window* label_for = nullptr;
  // A tab control's pages, the shown one, and how to show another (as a press on its header).
  std::vector<AccessiblePage> pages;
  int current_page = -1;
  void (*select_page)(Window* tab_control, int page) = nullptr;
  // A hyperlink box's jump (as a press on it).
  void (*jump)(Window* link) = nullptr;
};

// Fills `out` for a window the describer knows; the desktop's own reading applies where it
// leaves something empty.
using AccessibleDescriber = void (*)(const Window* window, AccessibleDescription& out);
void SetAccessibleDescriber(AccessibleDescriber describer);

// The description of `window`: the describer's, completed from its class and styles.
AccessibleDescription DescribeAccessible(const Window* window);

}  // namespace desktop
