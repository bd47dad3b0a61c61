/*
 * Keeps the loaded main windows in registration order, each once, and finds one by identity from
 * the newest back. Registering also gives the platform the finder its property reads use. Removing
 * the last window runs the callback set below.
 */
#include "ui/loaded_windows.h"

#include <algorithm>
#include <vector>

#include "platform/loaded_window.h"
#include "ui/main_window.h"

namespace ui {
namespace {

std::vector<MainWindow*>& Windows() {
  static std::vector<MainWindow*> windows;
  return windows;
}

void (*last_window_closed)() = nullptr;

// ReadControlProperty's view of a loaded window.
platform::LoadedWindow* FindLoadedWindowProperties(std::uint32_t window_identity) {
  MainWindow* window = FindLoadedWindow(window_identity);
  return window != nullptr ? &window->Properties() : nullptr;
}

}  // namespace

void RegisterLoadedWindow(MainWindow* window) {
  auto& windows = Windows();
  // A window already listed is not added again; the finder is set on each registration.
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
  platform::SetLoadedWindowFinder(FindLoadedWindowProperties);
}

void UnregisterLoadedWindow(MainWindow* window) {
  auto& windows = Windows();
  auto it = std::find(windows.begin(), windows.end(), window);
  // An unknown window returns here, so unregistering the same window twice neither erases twice
  // nor runs the callback twice.
  if (it == windows.end()) return;
  windows.erase(it);
  if (windows.empty() && last_window_closed != nullptr) last_window_closed();
}

MainWindow* FindLoadedWindow(std::uint32_t window_identity) {
  // The latest window loaded under an identity is the one that answers for it.
  const auto& windows = Windows();
  auto it = std::find_if(windows.rbegin(), windows.rend(),
                         [window_identity](const MainWindow* w) { return w->Identity() == window_identity; });
  return it != windows.rend() ? *it : nullptr;
}

std::size_t LoadedWindowCount() { return Windows().size(); }

void SetLastWindowClosedCallback(void (*callback)()) { last_window_closed = callback; }

}  // namespace ui
