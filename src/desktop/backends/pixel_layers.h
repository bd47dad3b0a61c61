#pragma once
// What a window's content on the screen is made of: its own pixels, and on desktops where pop-ups
// cannot be windows of their own, the pop-ups drawn over them. Each is copied into the screen's
// pixels with every pixel shown as a square of `scale` x `scale` (nearest neighbour: the classic
// look stays crisp on a high-density screen instead of being blurred by the desktop's scaling).
#include <cstdint>
#include <vector>

#include "desktop/color.h"
#include "desktop/geometry.h"

namespace desktop {

struct PixelLayer {
  const Pixel* pixels = nullptr;  // width * height, row by row, 0xAARRGGBB
  int width = 0;
  int height = 0;
  Point at;  // where its top-left pixel goes, in the coordinates of the first layer
};

// Copies `area` (coordinates of the first layer, unscaled) of the layers, later layers over
// earlier ones, into `dst`: 32-bit pixels, `dst_stride` pixels a row, holding the whole first
// layer scaled. Parts of `area` outside the first layer are left alone.
void DrawLayers(const std::vector<PixelLayer>& layers, Rect area, int scale, std::uint32_t* dst, int dst_stride);

}  // namespace desktop
