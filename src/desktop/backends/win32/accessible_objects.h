#pragma once
// What a Windows screen reader sees of our windows: each window answers WM_GETOBJECT for its client
// area with an IAccessible object over the window tree (the same tree the Linux module serves), one
// object per node, and the changes a screen reader follows (the focus, states, an entry's text, a
// menu opening and closing) are told as WinEvents. Everything runs on the window's own thread: calls
// from another process come in while the loop pumps messages, and what they ask the program to do
// is carried out later from the loop.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "desktop/accessibility/accessible_host.h"

// After our own headers: the desktop layer names the platform's constants itself, and windows.h
// would turn those names into macros.
#include <windows.h>

namespace desktop {

class AccessibleServer {
 public:
  AccessibleServer();
  // The backend's whole-number scale: the tree's screen is in our pixels, Windows' in its own.
  void SetScale(int scale);

  // WM_GETOBJECT for the window `hwnd` that shows the top-level window `top`: its client object,
  // as the message's result; 0 for the objects Windows itself answers.
  LRESULT Answer(HWND hwnd, const void* top, WPARAM wparam, LPARAM lparam);

  // Tells the clients what changed in the tree since the last call, through `notify` (as
  // NotifyWinEvent is called). `window_of` gives the Windows window of a top-level node. Nothing is
  // read while no one listens.
  template <typename WindowOf, typename Notify>
  void TellChanges(WindowOf window_of, Notify notify) {
    if (!SomeoneListens()) {
      listened_ = false;  // a listener that comes later hears from then on
      return;
    }
    for (const Change& c : Changes()) {
      if (HWND hwnd = window_of(c.top)) notify(c.event, hwnd, OBJID_CLIENT, c.child);
    }
  }
  template <typename WindowOf>
  void TellChanges(WindowOf window_of) {
    TellChanges(window_of, NotifyWinEvent);
  }

  // The shared state of the objects, which may outlive the window they were made for.
  struct Shared;

 private:
  struct Change {
    DWORD event;
    const void* top;
    LONG child;
  };
  static bool SomeoneListens();
  std::vector<Change> Changes();

  std::shared_ptr<Shared> shared_;
  bool listened_ = false;             // `last_` is the tree as last told
  std::vector<AccessibleNode> last_;
};

}  // namespace desktop
