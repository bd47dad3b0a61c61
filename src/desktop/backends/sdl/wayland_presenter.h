#pragma once
// The window's pixels on Wayland, in shared-memory buffers of our own attached to SDL's surface.
//
// Why not SDL's framebuffer: SDL 2.26's Wayland driver has none of its own. It emulates one through
// a renderer, which on Wayland means EGL and OpenGL ES (Mesa's llvmpipe where there is no GPU): some
// 100 MB more and a slower start, to show a picture the program has already drawn in memory. A
// wl_shm buffer is what the protocol offers for exactly that, costs one copy of the pixels, and lets
// us set the buffer scale ourselves, so a high-density output gets each pixel doubled (nearest
// neighbour) instead of a blurred enlargement.
#include "desktop/backends/sdl/presenter.h"
#include "desktop/backends/sdl/wayland_connection.h"

namespace desktop {

// For an SDL window on Wayland that SDL has shown (a surface takes a buffer only once the
// compositor has configured it). `connection` is opened on SDL's display with the first window.
// Null when SDL's window is not a Wayland one or the display offers no shared memory.
std::unique_ptr<Presenter> MakeWaylandPresenter(std::unique_ptr<WaylandConnection>& connection, SDL_Window* window);

}  // namespace desktop
