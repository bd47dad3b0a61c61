#pragma once
// How a window's pixels reach the screen. The window system draws into a buffer of its own at one
// pixel per pixel; a presenter puts the changed parts of it (with any pop-ups drawn inside it) on
// the SDL window, every pixel shown as `scale` x `scale`.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "desktop/backends/pixel_layers.h"

namespace desktop {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // `layers` as DrawLayers takes them; `changed` in the first layer's coordinates.
  virtual void Present(const std::vector<PixelLayer>& layers, const std::vector<Rect>& changed) = 0;
};

// Through SDL's framebuffer of the window (X11 and every driver that has one).
std::unique_ptr<Presenter> MakeFramebufferPresenter(SDL_Window* window, int scale);

}  // namespace desktop
