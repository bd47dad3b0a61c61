// The whole-number scale a desktop's dots per inch ask for, and the way back from screen pixels
// to ours, shared by the backends that draw at a scale.
#include "desktop/backends/pixel_scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PixelScale, DotsPerInchInWholeStepsOf96) {
  struct Case {
    double dpi;
    int scale;
  };
  const Case cases[] = {
      {96, 1},
      {120, 1},  // 125 %: no fractional scale, the window keeps its own size
      {144, 1},  // 150 %
      {191, 1},
      {191.9, 1},
      {192, 2},  // 200 %: every pixel doubled
      {240, 2},
      {288, 3},
      {384, 4},
      {72, 1},  // below the base: never smaller than our own pixels
      {1, 1},
      {0, 1},
      {-192, 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
      {767, 7},
      {768, 8},
      {100000, 8},  // bounded
      {std::numeric_limits<double>::infinity(), 8},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::WholeScaleFromDpi(c.dpi), c.scale) << c.dpi;
}

// Screen pixels of one of ours all lead back to it; those left of or above the origin to the
// pixels outside the window, not to its first row or column.
TEST(PixelScale, ScreenPixelsLeadBackToTheirOwnPixel) {
  struct Case {
    int screen;
    int scale;
    int ours;
  };
  const Case cases[] = {
      {0, 1, 0},  {7, 1, 7},   {-1, 1, -1}, {0, 2, 0},   {1, 2, 0},  {2, 2, 1},
      {3, 2, 1},  {-1, 2, -1}, {-2, 2, -1}, {-3, 2, -2}, {8, 3, 2},  {-4, 3, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop::Unscale(c.screen, c.scale), c.ours) << c.screen << " at scale " << c.scale;
}

}  // namespace
