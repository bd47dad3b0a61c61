// Rectangles built from stored numbers: sums and differences stop at the ends of int, so that a
// rectangle made from any numbers is still a rectangle (never turned inside out by a wrap).
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "desktop/geometry.h"

namespace desktop {
namespace {

struct RectCase {
  const char* name;
  std::function<Rect()> make;
  Rect expected;
};

class SaturatingRect : public testing::TestWithParam<RectCase> {};

TEST_P(SaturatingRect, StopsAtTheEndsOfInt) { EXPECT_EQ(GetParam().make(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Geometry, SaturatingRect,
    testing::Values(
        RectCase{"FromSizeInRange", [] { return Rect::FromSize(-5, 7, 10, 20); }, Rect{-5, 7, 5, 27}},
        RectCase{"FromSizePastTheEnd", [] { return Rect::FromSize(INT_MAX, 100, INT_MAX, 1); },
                 Rect{INT_MAX, 100, INT_MAX, 101}},
        RectCase{"FromSizeNegativePastTheStart", [] { return Rect::FromSize(INT_MIN, 0, -1, INT_MIN); },
                 Rect{INT_MIN, 0, INT_MIN, INT_MIN}},
        RectCase{"OffsetPastTheEnd", [] { return Rect{0, 0, 10, 10}.Offset(INT_MAX, INT_MAX - 5); },
                 Rect{INT_MAX, INT_MAX - 5, INT_MAX, INT_MAX}},
        RectCase{"OffsetPastTheStart", [] { return Rect{-10, -10, 10, 10}.Offset(INT_MIN, INT_MIN); },
                 Rect{INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10}},
        RectCase{"InflatePastBothEnds", [] { return Rect{INT_MIN + 1, -1, INT_MAX - 1, 1}.Inflate(3, INT_MAX); },
                 Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}),
    [](const testing::TestParamInfo<RectCase>& info) { return info.param.name; });

TEST(SaturatingRect, WidthAndHeightOfTheWidestRectangle) {
  const Rect widest{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_EQ(widest.Width(), INT_MAX);
  EXPECT_EQ(widest.Height(), INT_MAX);
  EXPECT_FALSE(widest.IsEmpty());
  EXPECT_EQ((Rect{5, 5, -5, -5}.GetSize()), (Size{-10, -10}));
}

}  // namespace
}  // namespace desktop
