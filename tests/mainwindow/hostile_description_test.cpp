// Stored descriptions with numbers no sane description holds: every one ends in a working window
// (or the fatal error), never a crash, an abort or an allocation the size of the stored numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>

#include "description_variants.h"
#include "drive_process.h"
#include "main_window_fixture.h"

namespace mainwindow_test {
namespace {

using desktop::Rect;
using ui::description::CommonPart;

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::function<void(CommonPart&)> Place(int left, int top, int width, int height) {
  return [=](CommonPart& c) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
  };
}

struct LoadCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
};

// In a process of its own, so that a crash or an abort is seen as such: the window is built, the
// keyword box has the focus, Tab moves it on, and the first page is shown.
class HostileLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(HostileLoad, BuildsAWorkingWindow) {
  const std::string path = TemporaryPath(std::string("hostile_") + GetParam().name + ".bin");
  WriteBytes(path, GetParam().bytes());
  const DriveResult r = RunDrive({"--description", path}, "page\nfocus\nkey Tab\nfocus\nclose\n");
  EXPECT_EQ(r.lines, (std::vector<std::string>{"page 1", "focus 编辑框1", "focus 按钮2", "exit 0"}));
  EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, HostileLoad,
    testing::Values(LoadCase{"CurrentPageWithTheTopBit", [] { return WithCurrentPage(0x80000000u); }},
                    LoadCase{"CurrentPageAllOnes", [] { return WithCurrentPage(0xFFFFFFFFu); }},
                    LoadCase{"CurrentPageJustPastTheLast", [] { return WithCurrentPage(3); }},
                    LoadCase{"WindowOfTenBillionPixels", [] { return WithCommonPart("", Place(0, 0, 100000, 100000)); }},
                    LoadCase{"WindowOfTheLargestSize", [] { return WithCommonPart("", Place(0, 0, INT_MAX, INT_MAX)); }},
                    LoadCase{"WindowOfTheSmallestSize", [] { return WithCommonPart("", Place(0, 0, INT_MIN, INT_MIN)); }},
                    LoadCase{"TabControlAtTheEndOfInt",
                             [] { return WithCommonPart("高级选择夹1", Place(INT_MAX, INT_MAX, INT_MAX, INT_MAX)); }},
                    LoadCase{"KeywordBoxAtTheStartOfInt",
                             [] { return WithCommonPart("编辑框1", Place(INT_MIN, INT_MIN, INT_MAX, INT_MAX)); }}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The rule the building applies to stored places and sizes, seen on the built windows: a
// control's place within [-32768, 32767] and its size within [0, 32767]; the window's size within
// [0, twice the screen's], centred on the screen as stored.
struct PlaceCase {
  const char* name;
  const char* record;  // "" for the window
  std::function<void(CommonPart&)> change;
  Rect expected;
};

class StoredPlace : public MainWindowTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(StoredPlace, IsBoundedToWhatAScreenHolds) {
  const PlaceCase& c = GetParam();
  Start({1024, 768}, WithCommonPart(c.record, c.change));
  const desktop::Window& built = *c.record == '\0' ? static_cast<const desktop::Window&>(Window()) : WindowOf(c.record);
  EXPECT_EQ(built.WindowRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, StoredPlace,
    testing::Values(
        // 30000 x 30000 would be a surface of 3.6 GB.
        PlaceCase{"LargeWindow", "", Place(5, 5, 30000, 30000), Rect::FromSize(-512, -384, 2048, 1536)},
        PlaceCase{"LargestWindow", "", Place(0, 0, INT_MAX, INT_MAX), Rect::FromSize(-512, -384, 2048, 1536)},
        PlaceCase{"NegativeWindowSize", "", Place(0, 0, -640, INT_MIN), Rect::FromSize(512, 384, 0, 0)},
        PlaceCase{"WindowJustFitsTwiceTheScreen", "", Place(0, 0, 2048, 1536), Rect::FromSize(-512, -384, 2048, 1536)},
        PlaceCase{"ControlAtTheEndOfInt", "标签13", Place(INT_MAX, INT_MAX, INT_MAX, INT_MAX),
                  Rect::FromSize(32767, 32767, 32767, 32767)},
        PlaceCase{"ControlAtTheStartOfInt", "标签13", Place(INT_MIN, INT_MIN, -1, INT_MIN),
                  Rect::FromSize(-32768, -32768, 0, 0)},
        PlaceCase{"ControlInRangeKeepsItsPlace", "标签13", Place(-32768, 32767, 32767, 0),
                  Rect::FromSize(-32768, 32767, 32767, 0)}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// A current page out of range shows the first page, with its controls, as a valid one would.
TEST_F(MainWindowTest, CurrentPageOutOfRangeShowsTheFirstPage) {
  const std::vector<std::string> first_page = ShownNames();  // of the built-in description
  for (std::uint32_t page : {0x80000000u, 0xFFFFFFFFu, 3u}) {
    Start({1024, 768}, WithCurrentPage(page));
    EXPECT_EQ(Tab().SendMessage(desktop::TCM_GETCURSEL), 0) << page;
    EXPECT_EQ(ShownNames(), first_page) << page;
  }
}

}  // namespace
}  // namespace mainwindow_test
