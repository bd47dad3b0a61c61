// The rules of putting pixels on the screen that need no display: the desktop's scale, pixels
// doubled with pop-ups drawn over them, and pop-ups kept inside the window that shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "desktop/backends/pixel_layers.h"
#include "desktop/backends/sdl/desktop_scale.h"
#include "desktop/backends/sdl/inside_placement.h"

namespace sdl_test {
namespace {

using namespace desktop;

TEST(DesktopScale, XftDpiInWholeStepsOf96) {
  struct Case {
    const char* resources;
    int scale;
  };
  const Case cases[] = {
      {"", 1},
      {"Xft.dpi:\t96\n", 1},
      {"Xft.dpi:\t144\n", 1},  // 1.5: no fractional scale
      {"Xft.dpi:\t191.9\n", 1},
      {"Xft.dpi:\t192\n", 2},
      {"Xft.antialias:\t1\nXft.dpi: 192\nXft.hinting:\t1\n", 2},
      {"Xft.dpi:\t288", 3},  // last line without its line end
      {"Xft.dpi:\t192\nXft.dpi:\t96\n", 1},  // the last one holds
      {"Xft.dpi:\tlarge\n", 1},
      {"Xft.dpi:\t-192\n", 1},
      {"Xft.dpiX:\t192\n*Xft.dpi:\t192\n", 1},  // other names
      {"Xft.dpi:\t100000\n", 8},  // bounded
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleFromXResources(c.resources), c.scale) << c.resources;
}

TEST(DesktopScale, GdkScaleWinsOverTheResourcesWhenItIsAWholeNumber) {
  struct Case {
    const char* gdk_scale;
    int scale;
  };
  const Case cases[] = {{nullptr, 2}, {"", 2}, {"1", 1}, {"2", 2}, {" 3 ", 3}, {"1.5", 2}, {"0", 2}, {"-2", 2},
                        {"x", 2},     {"99", 8}};
  for (const Case& c : cases)
    EXPECT_EQ(X11DesktopScale(c.gdk_scale, "Xft.dpi:\t192\n"), c.scale) << (c.gdk_scale ? c.gdk_scale : "(unset)");
}

// A 3 x 2 window whose pixels are numbered, with a 1 x 1 pop-up drawn over it.
class DrawLayersTest : public ::testing::Test {
 protected:
  std::vector<Pixel> base{1, 2, 3, 4, 5, 6};
  std::vector<Pixel> popup{9};
  static constexpr std::uint32_t kUntouched = 0xDEAD;
};

TEST_F(DrawLayersTest, EachPixelBecomesASquareAndOnlyTheAreaIsWritten) {
  struct Case {
    int scale;
    Rect area;
    std::vector<std::uint32_t> expected;  // 3 * scale pixels a row
  };
  const std::uint32_t U = kUntouched;
  const Case cases[] = {
      {1, {0, 0, 3, 2}, {1, 2, 3, 4, 5, 6}},
      {1, {1, 1, 3, 2}, {U, U, U, U, 5, 6}},
      {2, {0, 0, 3, 2}, {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6}},
      {2, {2, 0, 3, 1}, {U, U, U, U, 3, 3, U, U, U, U, 3, 3, U, U, U, U, U, U, U, U, U, U, U, U}},
      {1, {-5, -5, 1, 1}, {1, U, U, U, U, U}},  // only the part inside the window
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> dst(static_cast<size_t>(6 * c.scale * c.scale), kUntouched);
    DrawLayers({PixelLayer{base.data(), 3, 2, {0, 0}}}, c.area, c.scale, dst.data(), 3 * c.scale);
    EXPECT_EQ(dst, c.expected) << "scale " << c.scale << " area " << c.area.left << "," << c.area.top;
  }
}

TEST_F(DrawLayersTest, APopUpCoversTheWindowWhereItLiesAndIsCutAtItsEdge) {
  struct Case {
    Point at;
    std::vector<std::uint32_t> expected;
  };
  const Case cases[] = {
      {{1, 0}, {1, 9, 3, 4, 5, 6}},
      {{2, 1}, {1, 2, 3, 4, 5, 9}},
      {{3, 1}, {1, 2, 3, 4, 5, 6}},  // past the right edge: not drawn
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> dst(6, kUntouched);
    DrawLayers({PixelLayer{base.data(), 3, 2, {0, 0}}, PixelLayer{popup.data(), 1, 1, c.at}}, {0, 0, 3, 2}, 1,
               dst.data(), 3);
    EXPECT_EQ(dst, c.expected) << c.at.x << "," << c.at.y;
  }
  // Doubled: the pop-up's pixel is a square too, over the window's second column.
  std::vector<std::uint32_t> doubled(24, kUntouched);
  DrawLayers({PixelLayer{base.data(), 3, 2, {0, 0}}, PixelLayer{popup.data(), 1, 1, {1, 1}}}, {0, 0, 3, 2}, 2,
             doubled.data(), 6);
  EXPECT_EQ(std::vector<std::uint32_t>(doubled.begin() + 12, doubled.end()),
            (std::vector<std::uint32_t>{4, 4, 9, 9, 6, 6, 4, 4, 9, 9, 6, 6}));
}

TEST(KeepInside, MovedTheLeastDistanceIntoTheArea) {
  const Rect area{100, 50, 734, 475};
  struct Case {
    Rect popup;
    Rect kept;
  };
  const Case cases[] = {
      {Rect::FromSize(200, 100, 80, 40), Rect::FromSize(200, 100, 80, 40)},  // inside already
      {Rect::FromSize(700, 100, 80, 40), Rect::FromSize(654, 100, 80, 40)},  // past the right edge
      {Rect::FromSize(200, 460, 80, 40), Rect::FromSize(200, 435, 80, 40)},  // past the bottom
      {Rect::FromSize(60, 20, 80, 40), Rect::FromSize(100, 50, 80, 40)},     // past the left and top
      {Rect::FromSize(-900, 900, 80, 40), Rect::FromSize(100, 435, 80, 40)},
      {Rect::FromSize(300, 100, 900, 40), Rect::FromSize(100, 100, 900, 40)},  // wider: its left edge shows
  };
  for (const Case& c : cases) {
    const Rect kept = KeepInside(c.popup, area);
    EXPECT_EQ(kept, c.kept) << c.popup.left << "," << c.popup.top << " -> " << kept.left << "," << kept.top;
  }
}

}  // namespace
}  // namespace sdl_test
