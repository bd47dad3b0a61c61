// Invalidation and painting: what shows where after painting, in z-order and clipped, and what
// is painted again after a partial invalidation.
#include "window_test_support.h"

#include "colours.h"
#include "desktop/window/surface_geometry.h"

namespace window_test {
namespace {

using test_support::kRed;
using test_support::kGreen;
using test_support::kBlue;
using test_support::kYellow;
using test_support::kCyan;
using test_support::kWhite;

// A red pop-up with green A below blue B (overlapping at 50..110), a hidden yellow H and a
// yellow N nested in B reaching out of B's client area.
class PaintTest : public WindowSystemTest {
 public:
  // B is created after A and shows above it in their overlap. H lacks WS_VISIBLE and stays hidden.
  // N's {90, 90, 140, 140} in B's client lands at 140..190 in top and is cut off at B's edge, 150.
  // UpdateAll paints everything, so each test starts from a finished picture.
  void SetUp() override {
    WindowSystemTest::SetUp();
    top = MakeTop("top", Rect::FromSize(0, 0, 200, 200), kRed);
    A = MakeChild("A", top, {10, 10, 110, 110}, kGreen);
    B = MakeChild("B", top, {50, 50, 150, 150}, kBlue);
    H = MakeChild("H", top, {160, 160, 190, 190}, kYellow, WS_CHILD);
    N = MakeChild("N", B, {90, 90, 140, 140}, kYellow);
    ws().UpdateAll();
  }
  // Zeroes the paint and erase counters of all five windows, so a test counts only what happens
  // after this call.
  void ResetCounts() {
    for (TestWindow* w : {top, A, B, H, N}) w->paints = w->erases = 0;
  }
  TestWindow *top, *A, *B, *H, *N;
};

// (109, 109) is inside both A and B and shows B. (150, 150) is inside N's rectangle but past B's
// right and bottom edges, so the parent shows.
TEST_F(PaintTest, WindowsShowInZOrderClippedToTheirParents) {
  struct Case {
    Point at;
    ColorRef expected;
  };
  const Case cases[] = {
      {{5, 5}, kRed},        {{20, 20}, kGreen},  {{60, 60}, kBlue},     {{109, 109}, kBlue},
      {{120, 120}, kBlue},   {{139, 139}, kBlue},   {{140, 140}, kYellow},  // N inside B
      {{149, 149}, kYellow}, {{150, 150}, kRed},    // N cut at B's edge
      {{170, 170}, kRed},    // H hidden
      {{199, 199}, kRed},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelAt(*top, c.at), c.expected) << c.at.x << "," << c.at.y;
}

// A repaints in its new colour where it is uncovered, while B's part over the overlap stays blue.
TEST_F(PaintTest, InvalidatingALowerWindowKeepsTheUpperOneOnTop) {
  A->SetFill(kCyan);
  A->Invalidate();
  EXPECT_EQ(PixelAt(*top, {20, 20}), kCyan);
  EXPECT_EQ(PixelAt(*top, {60, 60}), kBlue);
}

TEST_F(PaintTest, ClippingSiblingsKeepsALowerWindowOutOfTheOverlap) {
  // With B and the parent not painting there, only the clip decides whether A shows through in
  // the overlap.
  top->SetStyle(top->Style() | WS_CLIPCHILDREN);
  struct Case {
    std::uint32_t a_style;
    ColorRef in_overlap;
  };
  // Without WS_CLIPSIBLINGS, A's repaint reaches into the overlap and cyan shows there. With it, A
  // is kept out and the blue painted earlier stays.
  const Case cases[] = {{WS_CHILD | WS_VISIBLE, kCyan}, {WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, kBlue}};
  for (const Case& c : cases) {
    A->SetStyle(c.a_style);
    A->SetFill(kGreen);
    // B fills only for the full repaint that sets the overlap to blue. It then stops filling, so a
    // later repaint of B cannot hide what A drew.
    B->SetFills(true);
    top->Invalidate();
    ws().UpdateAll();
    B->SetFills(false);
    A->SetFill(kCyan);
    A->Invalidate();
    EXPECT_EQ(PixelAt(*top, {60, 60}), c.in_overlap) << std::hex << c.a_style;
    EXPECT_EQ(PixelAt(*top, {20, 20}), kCyan);
  }
}

TEST_F(PaintTest, ClippingChildrenKeepsTheParentOutOfThem) {
  struct Case {
    std::uint32_t top_style;
    ColorRef under_a;
  };
  // A does not fill when top repaints white. Without WS_CLIPCHILDREN the white lands under A. With
  // it, the green left from the earlier full repaint stays.
  const Case cases[] = {{WS_POPUP | WS_VISIBLE, kWhite}, {WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kGreen}};
  for (const Case& c : cases) {
    top->SetStyle(c.top_style);
    top->SetFill(kRed);
    A->SetFills(true);
    top->Invalidate();
    ws().UpdateAll();
    A->SetFills(false);
    top->SetFill(kWhite);
    top->Invalidate();
    EXPECT_EQ(PixelAt(*top, {20, 20}), c.under_a) << std::hex << c.top_style;
    EXPECT_EQ(PixelAt(*top, {5, 5}), kWhite);
  }
}

TEST_F(PaintTest, PartialInvalidationPaintsOnlyWhatItTouches) {
  struct Case {
    const char* name;
    // A pointer to the PaintTest member holding the window to invalidate, so the table can be
    // built before SetUp runs.
    TestWindow* PaintTest::*window;
    Rect rect;  // client coordinates of the window
    std::vector<TestWindow* PaintTest::*> painted;
    Rect presented;  // on the surface
  };
  // A's client (50, 50) is (60, 60) in top, under B, so top, A and B all repaint. N's client (0,
  // 0) is (140, 140) in top. A is only 100 x 100, so 200..300 misses it: nothing paints and
  // nothing is presented.
  const Case cases[] = {
      {"top corner", &PaintTest::top, {0, 0, 5, 5}, {&PaintTest::top}, {0, 0, 5, 5}},
      {"A alone", &PaintTest::top, {15, 15, 25, 25}, {&PaintTest::top, &PaintTest::A}, {15, 15, 25, 25}},
      {"A's part under B", &PaintTest::A, {50, 50, 60, 60},
       {&PaintTest::top, &PaintTest::A, &PaintTest::B}, {60, 60, 70, 70}},
      {"N only", &PaintTest::N, {0, 0, 5, 5}, {&PaintTest::top, &PaintTest::B, &PaintTest::N}, {140, 140, 145, 145}},
      {"outside the client area", &PaintTest::A, {200, 200, 300, 300}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCounts();
    // Drains whatever earlier painting presented, so the check below sees only this case.
    backend().TakePresented(top);
    (this->*c.window)->InvalidateRect(c.rect);
    ws().UpdateAll();
    // Each window must paint exactly once if the case lists it and never otherwise. H is never
    // listed, being hidden.
    for (TestWindow* PaintTest::*w : {&PaintTest::top, &PaintTest::A, &PaintTest::B, &PaintTest::H, &PaintTest::N}) {
      const bool expected = std::find(c.painted.begin(), c.painted.end(), w) != c.painted.end();
      EXPECT_EQ((this->*w)->paints, expected ? 1 : 0) << (this->*w)->Name();
    }
    EXPECT_EQ(backend().TakePresented(top).Bounds(), c.presented);
  }
}

// B gets a 2-px client edge, yet the update region comes back exactly as invalidated, not shifted
// by the edge.
TEST_F(PaintTest, UpdateRegionIsInClientCoordinates) {
  B->SetExStyle(WS_EX_CLIENTEDGE);
  B->FrameChanged();
  ws().UpdateAll();
  ResetCounts();
  B->InvalidateRect({10, 12, 20, 22});
  ws().UpdateAll();
  EXPECT_EQ(B->last_update.Bounds(), (Rect{10, 12, 20, 22}));
}

TEST_F(PaintTest, EraseComesOnlyWhenAsked) {
  // A paints nothing itself: what shows is its class brush when erased, else its parent beneath.
  static const WindowClass kWhiteBrush{.name = "brush", .has_background = true, .background = kWhite};
  A->SetClass(&kWhiteBrush);
  A->SetFills(false);
  struct Case {
    bool erase;
    int erases;
    ColorRef shown;
  };
  // The cases alternate: an erase is done only when asked, and the next paint without one shows
  // the parent's red again. A paints once in every case.
  const Case cases[] = {{false, 0, kRed}, {true, 1, kWhite}, {false, 0, kRed}};
  for (const Case& c : cases) {
    ResetCounts();
    A->Invalidate(c.erase);
    EXPECT_EQ(PixelAt(*A, {5, 5}), c.shown) << c.erase;
    EXPECT_EQ(A->erases, c.erases);
    EXPECT_EQ(A->paints, 1);
  }
}

// While top is hidden, invalidating A paints nothing. Showing top paints top, A and N once each,
// and the check on top's paint count requires it to happen before the window appears.
TEST_F(PaintTest, NothingIsPaintedWhileHiddenAndAllOnShowing) {
  top->ShowWindow(SW_HIDE);
  ResetCounts();
  A->Invalidate();
  ws().UpdateAll();
  EXPECT_EQ(A->paints, 0);
  top->ShowWindow(SW_SHOWNA);
  EXPECT_EQ(top->paints, 1) << "painted before it appears";
  EXPECT_EQ(A->paints, 1);
  EXPECT_EQ(N->paints, 1);
  EXPECT_EQ(PixelAt(*top, {60, 60}), kBlue);
}

// B moves out to 150..190 by 10..40. Its old place shows the parent at (120, 120) and A at (60,
// 60).
TEST_F(PaintTest, MovingAWindowUncoversWhatWasBelow) {
  B->Move({150, 10, 190, 40});
  EXPECT_EQ(PixelAt(*top, {120, 120}), kRed);
  EXPECT_EQ(PixelAt(*top, {60, 60}), kGreen);
  EXPECT_EQ(PixelAt(*top, {160, 20}), kBlue);
}

TEST_F(PaintTest, StackingChangesRepaint) {
  A->BringToTop();
  EXPECT_EQ(PixelAt(*top, {60, 60}), kGreen);
  A->PlaceBelow(B);
  EXPECT_EQ(PixelAt(*top, {60, 60}), kBlue);
}

// N is inside B, so (140, 140) shows the parent once B is gone.
TEST_F(PaintTest, DestroyingAWindowUncoversWhatWasBelow) {
  B->Destroy();
  EXPECT_EQ(PixelAt(*top, {60, 60}), kGreen);
  EXPECT_EQ(PixelAt(*top, {140, 140}), kRed);
}

// The update region is a union of rectangles, not their bounding box. (25, 25) lies in the box {0,
// 0, 40, 40} but in none of the three rectangles. (19, 19) is the last pixel of the second one.
TEST_F(PaintTest, InvalidationsMergeIntoOnePaint) {
  ResetCounts();
  A->InvalidateRect({0, 0, 10, 10});
  A->InvalidateRect({5, 5, 20, 20});
  A->InvalidateRect({30, 30, 40, 40});
  ws().UpdateAll();
  EXPECT_EQ(A->paints, 1);
  const Region& u = A->last_update;
  EXPECT_TRUE(u.Contains({0, 0}));
  EXPECT_TRUE(u.Contains({19, 19}));
  EXPECT_TRUE(u.Contains({35, 35}));
  EXPECT_FALSE(u.Contains({25, 25}));
}

}  // namespace
}  // namespace window_test
