#pragma once
// The window's pixels on Wayland, in shared-memory buffers of our own attached to SDL's surface.
//
// Why not SDL's framebuffer: SDL 2.26's Wayland driver has none of its own. It emulates one through
// a renderer, which on Wayland means an EGL context and OpenGL ES drawing (Mesa's llvmpipe where
// there is no GPU), to show a picture the program has already drawn in memory. Measured under a
// headless sway: a 634 x 425 window filled once that way is on the screen 94 ms after the start,
// with 97 MB resident; the whole program through these buffers 60 ms and 75 MB (most of that is
// the GL libraries SDL maps for any Wayland window, used here for nothing). A wl_shm buffer is what
// the protocol offers for exactly this, costs one copy of the changed pixels, and lets us set the
// buffer scale ourselves, so a high-density output gets each pixel doubled (nearest neighbour)
// instead of a blurred enlargement.
#include "desktop/backends/sdl/presenter.h"
#include "desktop/backends/sdl/wayland_connection.h"

namespace desktop {

// For an SDL window on Wayland that SDL has shown (a surface takes a buffer only once the
// compositor has configured it). `connection` is opened on SDL's display with the first window.
// Null when SDL's window is not a Wayland one or the display offers no shared memory.
std::unique_ptr<Presenter> MakeWaylandPresenter(std::unique_ptr<WaylandConnection>& connection, SDL_Window* window);

}  // namespace desktop
