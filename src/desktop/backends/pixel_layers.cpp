#include "desktop/backends/pixel_layers.h"

#include <algorithm>

namespace desktop {

namespace {

// One layer's part of `area`, each pixel repeated `scale` times across and down.
void DrawLayer(const PixelLayer& layer, Rect area, int scale, std::uint32_t* dst, int dst_stride) {
  const Rect part = area.Intersect(Rect::FromSize(layer.at.x, layer.at.y, layer.width, layer.height));
  if (part.IsEmpty()) return;
  for (int y = part.top; y < part.bottom; ++y) {
    const Pixel* src = layer.pixels + static_cast<size_t>(y - layer.at.y) * layer.width + (part.left - layer.at.x);
    std::uint32_t* row = dst + static_cast<size_t>(y) * scale * dst_stride + static_cast<size_t>(part.left) * scale;
    if (scale == 1) {
      std::copy_n(src, part.Width(), row);
      continue;
    }
    std::uint32_t* out = row;
    for (int x = 0; x < part.Width(); ++x) out = std::fill_n(out, scale, src[x]);
    // The other rows of the square are the same as the first.
    for (int k = 1; k < scale; ++k)
      std::copy_n(row, static_cast<size_t>(part.Width()) * scale, row + static_cast<size_t>(k) * dst_stride);
  }
}

}  // namespace

void DrawLayers(const std::vector<PixelLayer>& layers, Rect area, int scale, std::uint32_t* dst, int dst_stride) {
  if (layers.empty() || scale < 1) return;
  const PixelLayer& base = layers.front();
  area = area.Intersect(Rect::FromSize(base.at.x, base.at.y, base.width, base.height));
  for (const PixelLayer& layer : layers) DrawLayer(layer, area, scale, dst, dst_stride);
}

}  // namespace desktop
