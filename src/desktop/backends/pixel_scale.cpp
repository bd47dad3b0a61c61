/*
 * Turns a desktop's dpi into a whole pixel scale, and maps screen positions back to program
 * pixels.
 */
#include "desktop/backends/pixel_scale.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr int kBaseDpi = 96;

}  // namespace

int WholeScaleFromDpi(double dpi) {
  if (!(dpi > 0)) return 1;
  if (dpi >= kBaseDpi * kMostScale) return kMostScale;
  return std::max(1, static_cast<int>(dpi / kBaseDpi));
}

// Rounds down rather than toward zero: at scale 2, -1 gives -1 and 3 gives 1.
int Unscale(int v, int scale) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); }

}  // namespace desktop
