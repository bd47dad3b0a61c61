/*
 * Reads the headless backend's pixels in client coordinates of a window, and summarises grids of
 * them. Each reader calls WindowSystem::UpdateAll before reading, so pending painting is done
 * first.
 */
#include "pixels.h"

#include <cstddef>

#include "desktop/window/window_system.h"

namespace test_support {

using namespace desktop;

ColorRef PixelAt(const HeadlessBackend& backend, const Window& w, Point client) {
  WindowSystem::Get().UpdateAll();
  return backend.ClientPixel(w, client);
}

PixelRows Pixels(const HeadlessBackend& backend, const Window& w) {
  WindowSystem::Get().UpdateAll();
  const Rect client = w.ClientRect();
  // There is one row per client line, each row as long as the client width; a 3 by 2 client gives
  // 2 rows of 3.
  PixelRows rows(static_cast<std::size_t>(client.Height()));
  for (int y = 0; y < client.Height(); ++y) {
    std::vector<ColorRef>& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < client.Width(); ++x) row.push_back(backend.ClientPixel(w, {x, y}));
  }
  return rows;
}

bool AnyPixel(const HeadlessBackend& backend, const Window& w, const Rect& area, ColorRef c) {
  // Counts the whole area; there is no early exit at the first match.
  return CountPixels(backend, w, area, c) > 0;
}

int CountPixels(const HeadlessBackend& backend, const Window& w, const Rect& area, ColorRef c) {
  WindowSystem::Get().UpdateAll();
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += backend.ClientPixel(w, {x, y}) == c;
  return n;
}

Rect InkBounds(const PixelRows& pixels, ColorRef background) {
  Rect bounds;
  for (int y = 0; y < static_cast<int>(pixels.size()); ++y) {
    const auto& row = pixels[static_cast<std::size_t>(y)];
    for (int x = 0; x < static_cast<int>(row.size()); ++x)
      if (row[static_cast<std::size_t>(x)] != background) bounds = bounds.Union(Rect{x, y, x + 1, y + 1});
  }
  return bounds;
}

std::vector<int> InkRows(const PixelRows& pixels, ColorRef background) {
  std::vector<int> rows;
  for (int y = 0; y < static_cast<int>(pixels.size()); ++y)
    for (ColorRef c : pixels[static_cast<std::size_t>(y)])
      if (c != background) {
        rows.push_back(y);
        // Stopping at the first ink pixel lists each row only once.
        break;
      }
  return rows;
}

}  // namespace test_support
