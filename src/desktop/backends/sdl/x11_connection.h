#pragma once
// The X connection SDL's windows live on, for the waits and selections of our own.

struct SDL_Window;

namespace desktop {

// The X display (an Xlib Display*) of an SDL window; null when the window is not on X11.
void* XDisplayOf(SDL_Window* window);

// Waits until the X connection has input to read, `wake_fd` is readable, or `timeout_ms` has
// passed (-1: no limit). Returns at once when events already wait in Xlib's queue (a reply
// read meanwhile may have brought them along) or the request buffer held something to send.
// The registered wait sources (desktop/window/wait_sources.h) are watched in the same poll().
void WaitForXInput(void* display, int wake_fd, int timeout_ms);

}  // namespace desktop
