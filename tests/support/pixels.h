#pragma once
// Pixels of windows as the headless backend's surfaces show them. Each reader paints what is
// pending first, so that a test sees what a user would.
#include <vector>

#include "desktop/backends/headless/headless_backend.h"
#include "desktop/color.h"
#include "desktop/geometry.h"
#include "desktop/window/window.h"

namespace test_support {

using PixelRows = std::vector<std::vector<desktop::ColorRef>>;

// The colour at a client point of `w`.
desktop::ColorRef PixelAt(const desktop::HeadlessBackend& backend, const desktop::Window& w, desktop::Point client);
// Every pixel of the client area, row by row.
PixelRows Pixels(const desktop::HeadlessBackend& backend, const desktop::Window& w);
// Whether some pixel of `area` (client coordinates of `w`) has colour `c`.
bool AnyPixel(const desktop::HeadlessBackend& backend, const desktop::Window& w, const desktop::Rect& area,
              desktop::ColorRef c);
// How many pixels of `area` have colour `c`.
int CountPixels(const desktop::HeadlessBackend& backend, const desktop::Window& w, const desktop::Rect& area,
                desktop::ColorRef c);
// The smallest rectangle holding every pixel other than `background` (empty when there is none).
desktop::Rect InkBounds(const PixelRows& pixels, desktop::ColorRef background);
// The rows that hold a pixel other than `background`, top to bottom.
std::vector<int> InkRows(const PixelRows& pixels, desktop::ColorRef background);

}  // namespace test_support
