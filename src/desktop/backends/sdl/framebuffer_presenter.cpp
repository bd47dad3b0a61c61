// SDL's own software framebuffer: on X11 a shared-memory image, no OpenGL stack loaded.
#include <algorithm>

#include "desktop/backends/sdl/presenter.h"

namespace desktop {

namespace {

class FramebufferPresenter : public Presenter {
 public:
  FramebufferPresenter(SDL_Window* window, int scale) : window_(window), scale_(scale) {}

  void Present(const std::vector<PixelLayer>& layers, const std::vector<Rect>& changed) override {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr || layers.empty()) return;
    const PixelLayer& base = layers.front();
    const Rect bounds{0, 0, std::min(base.width, screen->w / scale_), std::min(base.height, screen->h / scale_)};
    // Our pixels are 0xAARRGGBB with the alpha always opaque: on a screen without alpha they are
    // its own format and are written straight into it; otherwise SDL converts them.
    const bool same_format = screen->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<SDL_Rect> rects;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    for (const Rect& r0 : changed) {
      const Rect r = r0.Intersect(bounds);
      if (r.IsEmpty()) continue;
      const SDL_Rect on_screen{r.left * scale_, r.top * scale_, r.Width() * scale_, r.Height() * scale_};
      if (same_format) {
        DrawLayers(layers, r, scale_, static_cast<std::uint32_t*>(screen->pixels), screen->pitch / 4);
      } else {
        // Drawn into a scratch buffer of the rectangle's own, then converted into the screen's format.
        scratch_.resize(static_cast<size_t>(on_screen.w) * on_screen.h);
        std::vector<PixelLayer> moved = layers;
        for (PixelLayer& layer : moved) layer.at = layer.at - r.TopLeft();
        DrawLayers(moved, r.Offset(-r.left, -r.top), scale_, scratch_.data(), on_screen.w);
        auto* dst = static_cast<Uint8*>(screen->pixels) + static_cast<size_t>(on_screen.y) * screen->pitch +
                    static_cast<size_t>(on_screen.x) * screen->format->BytesPerPixel;
        SDL_ConvertPixels(on_screen.w, on_screen.h, SDL_PIXELFORMAT_ARGB8888, scratch_.data(), on_screen.w * 4,
                          screen->format->format, dst, screen->pitch);
      }
      rects.push_back(on_screen);
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

 private:
  SDL_Window* window_;
  int scale_;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace

std::unique_ptr<Presenter> MakeFramebufferPresenter(SDL_Window* window, int scale) {
  return std::make_unique<FramebufferPresenter>(window, std::max(scale, 1));
}

}  // namespace desktop
