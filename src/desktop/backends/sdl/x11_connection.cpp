// Kept apart from the rest of the backend: Xlib's headers define names (None, Window, Status)
// that the window system uses too.
#include "desktop/backends/sdl/x11_connection.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <vector>

#include "desktop/window/wait_sources.h"

namespace desktop {

void* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

void WaitForXInput(void* display_handle, int wake_fd, int timeout_ms) {
  auto* display = static_cast<Display*>(display_handle);
  // Sends what is buffered and counts what is queued; a broken connection ends in the I/O-error
  // handler here or in the read after the poll.
  const bool queued = XEventsQueued(display, QueuedAfterFlush) > 0;
  if (queued && !HasWaitSources()) return;
  // With other sources (the accessibility bridge) they are served even while X events keep
  // coming, only without sleeping then.
  std::vector<pollfd> fds = {{ConnectionNumber(display), POLLIN, 0}, {wake_fd, POLLIN, 0}};
  WaitWithSources(fds, wake_fd >= 0 ? 2 : 1, queued ? 0 : timeout_ms);
}

}  // namespace desktop
