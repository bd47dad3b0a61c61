// The controls of this unit as the running window shows them: pixels at known places of labels,
// hyperlink boxes, check marks, keyword boxes and picture buttons, and the hyperlink boxes' open.
#include <gtest/gtest.h>

#include "colours.h"
#include "desktop/controls/checkable_button.h"
#include "desktop/controls/push_button.h"
#include "kind_fixture.h"
#include "pixels.h"
#include "program_fixture.h"
#include "ui/edit_box.h"
#include "ui/hyperlinker.h"
#include "ui/label.h"

namespace kinds_test {
namespace {

using namespace desktop;

using test_support::kWhite;
using test_support::kBlack;
using test_support::kBlue;
using test_support::kDarkRed;
using test_support::kNavy;

// Pixel helpers bound to the fixture's backend. CountPixels always scans the whole client
// rectangle of the window it is given.
class WindowLook : public ProgramTest {
 protected:
  ColorRef PixelAt(const Window& w, Point client) { return test_support::PixelAt(*backend_, w, client); }
  bool AnyPixel(const Window& w, const Rect& area, ColorRef c) { return test_support::AnyPixel(*backend_, w, area, c); }
  int CountPixels(const Window& w, ColorRef c) { return test_support::CountPixels(*backend_, w, w.ClientRect(), c); }
};

TEST_F(WindowLook, LabelsShowBlackTextOnWhite) {
  struct Case {
    int page;
    const char* name;
  };
  // Each case names the page that shows its label, and ShowPage switches to that page before any
  // pixel is read.
  const Case cases[] = {{1, "标签1"}, {2, "标签2"}, {2, "标签3"}, {2, "标签4"},
                        {3, "标签5"}, {3, "标签12"}, {3, "标签13"}};
  for (const Case& c : cases) {
    ShowPage(c.page);
    Window& label = WindowOf(c.name);
    ASSERT_NE(dynamic_cast<ui::LabelWindow*>(&label), nullptr) << c.name;
    const Rect client = label.ClientRect();
    EXPECT_EQ(PixelAt(label, {client.right - 1, 0}), kWhite) << c.name;  // 标签4 runs past the window's lower edge
    // More than 50 black pixels is the bar taken as proof that text was drawn.
    EXPECT_GT(CountPixels(label, kBlack), 50) << c.name;
  }
}

TEST_F(WindowLook, HelpTextOfPageOneStartsEachOfItsFiveLinesOnANewLine) {
  Window& label = WindowOf("标签1");
  // Brings pending painting up to date before pixels are read straight from the backend.
  WindowSystem::Get().UpdateAll();
  // The first column of text: each of the five paragraphs begins at the left edge.
  int starts = 0;
  bool in_run = false;
  // Counts runs of rows that have ink in the first 20 columns; a row with ink after a row without
  // starts a new run. Five paragraphs give at least five runs, and wrapped lines that also start
  // at the edge can add more, hence GE.
  for (int y = 0; y < label.ClientRect().bottom; ++y) {
    bool ink = false;
    for (int x = 0; x < 20; ++x) ink = ink || backend_->ClientPixel(label, {x, y}) != kWhite;
    if (ink && !in_run) ++starts;
    in_run = ink;
  }
  EXPECT_GE(starts, 5);
}

TEST_F(WindowLook, SunkenEdgeAroundTheHelpText) {
  Window& label = WindowOf("标签1");
  // The client edge style gives the sunken border. The client area inside it still measures 604 by
  // 127.
  EXPECT_NE(label.ExStyle() & WS_EX_CLIENTEDGE, 0u);
  EXPECT_EQ(label.ClientRect(), Rect::FromSize(0, 0, 604, 127));
  EXPECT_EQ(WindowOf("标签2").ClientRect(), Rect::FromSize(0, 0, 240, 80));
}

// The order matters. Hovering turns blue to navy, the press opens the address as a hand-over, and
// moving the pointer away leaves the visited colour, dark red.
TEST_F(WindowLook, HyperlinkBoxesBlueThenNavyUnderThePointerThenDarkRedOnceOpened) {
  Window& link = WindowOf("超级链接框1");
  EXPECT_GT(CountPixels(link, kBlue), 20);
  EXPECT_EQ(PixelAt(link, {1, 1}), kWhite);

  const Point centre{link.ClientRect().Width() / 2, link.ClientRect().Height() / 2};
  backend_->MoveMouse(&link, centre);
  Pump();
  EXPECT_EQ(CountPixels(link, kBlue), 0);
  EXPECT_GT(CountPixels(link, kNavy), 20);

  backend_->MouseDown(&link, centre);
  Pump();
  // The address opens on mouse down, since exactly one hand-over exists before MouseUp is sent.
  ASSERT_EQ(HandOvers().size(), 1u);
  // rfind at position 0 succeeds only when the hand-over starts with the prefix.
  EXPECT_EQ(HandOvers()[0].rfind("openlink http://", 0), 0u) << HandOvers()[0];
  backend_->MouseUp(&link, centre);
  // Moving the pointer onto another control ends the hover, so the visited colour is painted
  // rather than navy.
  backend_->MoveMouse(&WindowOf("标签1"), {5, 5});
  Pump();
  EXPECT_GT(CountPixels(link, kDarkRed), 20);
  EXPECT_EQ(CountPixels(link, kNavy), 0);
  // Its neighbour was never opened.
  EXPECT_GT(CountPixels(WindowOf("超级链接框2"), kBlue), 20);
  // Focus is still on the first keyword box after the press.
  EXPECT_EQ(FocusName(), "编辑框1") << "a hyperlink box takes no focus";
}

// Boxes hidden on the current page are skipped. The final count of 18 holds only if the boxes
// shown on pages 1 and 3 add up to 18 opens.
TEST_F(WindowLook, EveryHyperlinkBoxOpensItsOwnAddress) {
  std::vector<std::string> opened;
  for (int page : {1, 3}) {
    ShowPage(page);
    for (int i = 1; i <= 18; ++i) {
      ui::Control& control = Named("超级链接框" + std::to_string(i));
      if (!control.window->IsShown()) continue;
      // Cleared for each box so the single hand-over read back belongs to this click.
      ClearHandOvers();
      backend_->MouseDown(control.window, {5, 5});
      backend_->MouseUp(control.window, {5, 5});
      Pump();
      backend_->AdvanceClock(1000);
      ASSERT_EQ(HandOvers().size(), 1u) << i;
      opened.push_back(HandOvers()[0]);
      auto* box = dynamic_cast<ui::HyperLinker*>(control.window);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(HandOvers()[0], "openlink " + box->Data().web_address) << i;
      EXPECT_TRUE(box->Visited()) << i;
    }
  }
  EXPECT_EQ(opened.size(), 18u);
}

// The first check box and first radio button must show a mark, and the second of each must not. A
// mark is judged by black pixels inside MarkRect shrunk by 3 on every side, so only its inner area
// counts.
TEST_F(WindowLook, CheckMarkOfTheFirstFilterAndOfTheFirstSortOrder) {
  for (const char* name : {"选择框1", "单选框1"}) {
    auto* control = dynamic_cast<CheckableButton*>(&WindowOf(name));
    ASSERT_NE(control, nullptr) << name;
    const Rect mark = control->MarkRect();
    const Rect middle{mark.left + 3, mark.top + 3, mark.right - 3, mark.bottom - 3};
    EXPECT_TRUE(AnyPixel(*control, middle, kBlack)) << name;
    // Row 0 at the far right of the client area must stay white background.
    EXPECT_EQ(PixelAt(*control, {control->ClientRect().right - 1, 0}), kWhite) << name;
  }
  for (const char* name : {"选择框2", "单选框2"}) {
    auto* control = dynamic_cast<CheckableButton*>(&WindowOf(name));
    ASSERT_NE(control, nullptr) << name;
    const Rect mark = control->MarkRect();
    const Rect middle{mark.left + 3, mark.top + 3, mark.right - 3, mark.bottom - 3};
    EXPECT_FALSE(AnyPixel(*control, middle, kBlack)) << name;
  }
}

// Each page has its own keyword box, named by the page number. In the 32-pixel-tall window the
// client band must stay clear of rows 0 to 2 and 30 to 31, with margins equal to within 1 pixel.
// For example, top 9 and bottom 23 give margins of 7 and 7.
TEST_F(WindowLook, KeywordBoxesHaveTheirBandInTheMiddle) {
  for (int page : {1, 2, 3}) {
    ShowPage(page);
    auto* box = dynamic_cast<ui::EditBox*>(&WindowOf("编辑框" + std::to_string(page)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->WindowRect().Height(), 32);
    const Rect band = box->ClientInWindow();
    EXPECT_GT(band.top, 2);
    EXPECT_LT(band.bottom, 30);
    EXPECT_LE(std::abs((band.top - 2) - (30 - band.bottom)), 1);
  }
}

// Every listed push button must show an image and have BS_BITMAP set. Among these cases only 按钮2,
// 按钮3 and 按钮4 are default buttons.
TEST_F(WindowLook, PictureButtonsShowTheirPicturesAndNotTheirCaptions) {
  struct Case {
    int page;
    const char* name;
    bool is_default;
  };
  const Case cases[] = {{1, "按钮1", false}, {1, "按钮2", true}, {2, "按钮3", true}, {2, "按钮5", false},
                        {2, "按钮6", false}, {3, "按钮4", true},  {3, "按钮7", false}, {3, "按钮8", false}};
  for (const Case& c : cases) {
    ShowPage(c.page);
    auto* button = dynamic_cast<PushButton*>(&WindowOf(c.name));
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_TRUE(button->ShowsImage()) << c.name;
    EXPECT_NE(button->Style() & BS_BITMAP, 0u) << c.name;
    EXPECT_EQ(button->IsDefault(), c.is_default) << c.name;
  }
}

}  // namespace
}  // namespace kinds_test
