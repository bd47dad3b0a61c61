#pragma once
// The window system as an accessibility server sees it: every shown or hidden window of every
// top-level window as a node, the tab control's pages as nodes of their own holding their
// controls; requests from the server carried out from the event loop.
#include "desktop/accessibility/accessible_host.h"
#include "desktop/window/window.h"

namespace desktop {

class WindowTreeHost : public AccessibleTree {
 public:
  std::vector<AccessibleNode> Snapshot() override;
  void Act(const void* id, AccessibleAction action) override;
  void Focus(const void* id) override;
  void ReplaceText(const void* id, int start, int end, const std::string& utf8) override;
  void SelectPage(const void* id, int index) override;

  // The window a node stands for, while it still lives (null for a page, or a window gone).
  static Window* LiveWindow(const void* id);
};

// A page tab's node id: made from its tab control's, never the address of another window.
const void* PageNodeId(const Window* tab_control, int page);

}  // namespace desktop
