/*
 * Checks the canvas's DrawEdge pixel by pixel for each Edge kind against the system button
 * colours, and checks DrawFocusRect's dotted, inverting outline. EdgeTest is parameterised: each
 * EdgeCase pairs an edge kind with sample pixels of a 10 x 10 rectangle drawn through a canvas
 * origin of (5, 5). Each case also checks that no ink lands just outside that square. Separate
 * tests require that tiny and empty rectangles stay within their bounds, and that drawing the same
 * focus rectangle twice restores every pixel.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace desktop {
namespace {

using testing::CanvasFixture;
using testing::kPaper;

// Short names for the system colours that the expected pixels use.
constexpr ColorRef kHighlight = syscolor::kButtonHighlight;
constexpr ColorRef kLight = syscolor::kButtonLight;
constexpr ColorRef kShadow = syscolor::kButtonShadow;
constexpr ColorRef kDark = syscolor::kDarkShadow;
constexpr ColorRef kFace = syscolor::kButtonFace;
constexpr ColorRef kFrame = syscolor::kWindowFrame;

struct EdgePixel {
  int x;
  int y;
  ColorRef expected;
};

// The name becomes the test's suffix through the name generator at the end of the instantiation.
struct EdgeCase {
  const char* name;
  Edge edge;
  std::vector<EdgePixel> pixels;  // in a 10 x 10 edge drawn at (5, 5)
};

class EdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeTest, RingsHaveTheClassicColours) {
  const EdgeCase& c = GetParam();
  CanvasFixture f;
  // With the origin at (5, 5), the rectangle {0, 0, 10, 10} lands on canvas pixels 5 to 14. Each
  // expected pixel is therefore read at 5 plus its offset.
  f.canvas().SetOrigin({5, 5});
  f.canvas().DrawEdge({0, 0, 10, 10}, c.edge);
  for (const EdgePixel& p : c.pixels) EXPECT_EQ(f.At(5 + p.x, 5 + p.y), p.expected) << p.x << "," << p.y;
  // Nothing outside the rectangle.
  for (int i = 0; i < 20; ++i) {
    // Row 4, row 15, column 4 and column 15 are the lines just outside the drawn square. Each is
    // checked over 0 to 19, covering the whole border around it.
    EXPECT_EQ(f.At(i, 4), kPaper);
    EXPECT_EQ(f.At(4, i), kPaper);
    EXPECT_EQ(f.At(i, 15), kPaper);
    EXPECT_EQ(f.At(15, i), kPaper);
  }
}

// Corners: the top-right and bottom-left pixels of a ring take the bottom-right colour.
INSTANTIATE_TEST_SUITE_P(
    Canvas, EdgeTest,
    ::testing::Values(
        EdgeCase{"Raised",
                 Edge::Raised,
                 {{0, 0, kHighlight}, {8, 0, kHighlight}, {0, 8, kHighlight}, {9, 0, kDark}, {0, 9, kDark},
                  {9, 9, kDark}, {1, 1, kLight}, {7, 1, kLight}, {8, 1, kShadow}, {1, 8, kShadow}, {8, 8, kShadow},
                  {2, 2, kPaper}, {7, 7, kPaper}}},
        // A window frame: the 3-D light outside and the white line inside at the top left.
        EdgeCase{"FrameRaised",
                 Edge::FrameRaised,
                 {{0, 0, kLight}, {8, 0, kLight}, {0, 8, kLight}, {9, 0, kDark}, {0, 9, kDark}, {9, 9, kDark},
                  {1, 1, kHighlight}, {7, 1, kHighlight}, {1, 7, kHighlight}, {8, 1, kShadow}, {1, 8, kShadow},
                  {8, 8, kShadow}, {2, 2, kPaper}, {7, 7, kPaper}}},
        EdgeCase{"Sunken",
                 Edge::Sunken,
                 {{0, 0, kShadow}, {8, 0, kShadow}, {9, 0, kHighlight}, {0, 9, kHighlight}, {9, 9, kHighlight},
                  {1, 1, kDark}, {8, 1, kLight}, {1, 8, kLight}, {8, 8, kLight}, {2, 2, kPaper}}},
        EdgeCase{"StaticEdge",
                 Edge::SunkenOuter,
                 {{0, 0, kShadow}, {0, 8, kShadow}, {9, 9, kHighlight}, {9, 0, kHighlight}, {1, 1, kPaper}}},
        EdgeCase{"RaisedOuter",
                 Edge::RaisedOuter,
                 {{0, 0, kHighlight}, {9, 9, kShadow}, {9, 0, kShadow}, {1, 1, kPaper}}},
        EdgeCase{"Etched",
                 Edge::Etched,
                 {{0, 0, kShadow}, {9, 9, kHighlight}, {1, 1, kHighlight}, {8, 8, kShadow}, {2, 2, kPaper}}},
        EdgeCase{"DialogModalFrame",
                 Edge::DoubleRaised,
                 {{0, 0, kLight}, {5, 0, kLight}, {0, 5, kLight}, {9, 9, kDark}, {9, 0, kDark}, {1, 1, kHighlight},
                  {5, 1, kHighlight}, {1, 5, kHighlight}, {8, 8, kShadow}, {8, 1, kShadow}, {2, 2, kFace},
                  {7, 7, kFace}, {2, 7, kFace}, {3, 3, kPaper}}},
        EdgeCase{"Pushed",
                 Edge::Pushed,
                 {{0, 0, kFrame}, {9, 0, kFrame}, {9, 9, kFrame}, {1, 1, kShadow}, {8, 8, kShadow}, {8, 1, kShadow},
                  {2, 2, kPaper}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasEdge, TinyRectanglesDoNotSpill) {
  for (Edge e : {Edge::Raised, Edge::FrameRaised, Edge::Sunken, Edge::DoubleRaised, Edge::Etched}) {
    CanvasFixture f;
    // {5, 5, 6, 7} is one pixel wide and two tall, and {10, 10, 10, 10} is empty. Only (5, 5) and
    // (5, 6) may be inked, whatever the edge kind, so the empty rectangle must draw nothing.
    f.canvas().DrawEdge({5, 5, 6, 7}, e);
    f.canvas().DrawEdge({10, 10, 10, 10}, e);
    int inked = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (f.At(x, y) != kPaper) {
          ++inked;
          EXPECT_TRUE(x == 5 && (y == 5 || y == 6)) << x << "," << y;
        }
    // Exactly two: both pixels of the narrow rectangle are inked and nothing else is.
    EXPECT_EQ(inked, 2);
  }
}

TEST(CanvasFocusRect, DottedOutlineInvertedAndUndoneByASecondCall) {
  // The canvas starts black, so each inverted pixel reads as white and can be counted.
  CanvasFixture f(10, 10, Rgb(0, 0, 0));
  const ColorRef inverted = Rgb(255, 255, 255);
  f.canvas().DrawFocusRect({1, 1, 7, 6});
  // Outline pixels whose x + y is even are inverted, such as (1, 1), (3, 1), (1, 3), (6, 2) and
  // (5, 5). Those with odd sums, such as (2, 1), (6, 3) and (4, 5), stay black.
  EXPECT_EQ(f.At(1, 1), inverted);
  EXPECT_EQ(f.At(2, 1), Rgb(0, 0, 0));
  EXPECT_EQ(f.At(3, 1), inverted);
  EXPECT_EQ(f.At(1, 3), inverted);
  EXPECT_EQ(f.At(6, 2), inverted);
  EXPECT_EQ(f.At(6, 3), Rgb(0, 0, 0));
  EXPECT_EQ(f.At(5, 5), inverted);
  EXPECT_EQ(f.At(4, 5), Rgb(0, 0, 0));
  EXPECT_EQ(f.At(3, 3), Rgb(0, 0, 0));  // inside stays
  // Outline of 6 x 5 has 18 pixels, half of them on the checkerboard.
  EXPECT_EQ(f.CountOf(inverted), 9);
  // Inverting twice restores the original colour, so the same call again turns every outline pixel
  // back to black.
  f.canvas().DrawFocusRect({1, 1, 7, 6});
  EXPECT_EQ(f.CountOf(inverted), 0);
}

}  // namespace
}  // namespace desktop
