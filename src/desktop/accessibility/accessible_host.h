#pragma once
// What an assistive technology's server sees of the program: the window tree as plain facts, and
// the few things it may ask for. On Linux the server is a module (a shared library loaded only when
// an assistive technology asks, desktop/backends/atk/) that links nothing of ours: it reaches the
// program only through these classes' virtual functions, so it is built against this header alone.
// On Windows it is the window's own IAccessible objects (desktop/backends/win32/).
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/geometry.h"

namespace desktop {

class WaitSource;

enum class AccessibleRole : std::uint8_t {
  kFrame,        // a top-level window
  kAlert,        // the message box
  kPanel,        // a plain window holding others
  kPushButton,
  kCheckBox,
  kRadioButton,
  kEntry,        // an edit control
  kLabel,
  kLink,         // a hyperlink box
  kImage,        // a picture box
  kPageTabList,  // the tab control
  kPageTab,      // one of its pages (no window of its own)
  kMenu,
  kToolTip,      // the hint pop-up
};

// States, as bits.
enum AccessibleState : std::uint32_t {
  kStateFocused = 1u << 0,
  kStateFocusable = 1u << 1,
  kStateChecked = 1u << 2,
  kStateSelected = 1u << 3,
  kStateShowing = 1u << 4,
  kStateVisible = 1u << 5,
  kStateEnabled = 1u << 6,  // enabled and sensitive
  kStateEditable = 1u << 7,
  kStateSingleLine = 1u << 8,
  kStateDefault = 1u << 9,
  kStateActive = 1u << 10,
  kStateSelectable = 1u << 11,
};

// What the module can ask a node to do.
enum class AccessibleAction : std::uint8_t {
  kClick,  // buttons, check boxes, radio buttons: as a mouse click
  kJump,   // hyperlink boxes: as a press
};

// A node of the tree. `id` stays the same while the node lives; a page tab's is made from its tab
// control's. Everything is UTF-8; text offsets count characters.
struct AccessibleNode {
  const void* id = nullptr;
  const void* parent = nullptr;  // null for a top-level window
  AccessibleRole role = AccessibleRole::kPanel;
  std::string name;
  std::uint32_t states = 0;
  Rect screen;                       // the node's place on the screen
  std::vector<AccessibleAction> actions;
  std::string text;                  // an entry's text
  int caret = 0;                     // an entry's caret, in characters
  const void* label_for = nullptr;   // a label: the node it names
  const void* group = nullptr;       // a radio button: its group (the page it sits on)
};

// The window tree as an assistive technology's server sees it: the same on every platform.
class AccessibleTree {
 public:
  virtual ~AccessibleTree() = default;
  // Every node, each parent before its children, children in reading order.
  virtual std::vector<AccessibleNode> Snapshot() = 0;
  // The requests below are carried out later from the event loop, never inside the caller's call.
  virtual void Act(const void* id, AccessibleAction action) = 0;
  virtual void Focus(const void* id) = 0;
  // An entry's characters [start, end) replaced by `utf8` (characters GBK lacks become '?').
  virtual void ReplaceText(const void* id, int start, int end, const std::string& utf8) = 0;
  // A page tab list's page `index` made the shown one.
  virtual void SelectPage(const void* id, int index) = 0;
};

// What the loaded module is handed: the tree, and what it needs of the program besides.
class AccessibleHost : public AccessibleTree {
 public:
  // The program's wait serves the module's descriptors (its main context) from now on.
  virtual void AddWaitSource(WaitSource* source) = 0;
  virtual std::string ProgramName() = 0;
};

// The module's entry point, looked up by this name after dlopen: `bool (*)(AccessibleHost*)`;
// false when the bridge could not come up.
inline constexpr const char* kAccessibilityModuleEntry = "shopassist_accessibility_start";
// And its end, run once at the orderly exit: `void (*)()`.
inline constexpr const char* kAccessibilityModuleStop = "shopassist_accessibility_stop";

}  // namespace desktop
