// Control events on their way to the handlers: the bound handler runs, nothing runs once the end
// has begun, and a window or control that cannot be found or is not valid is a fatal error.
#include <gtest/gtest.h>

#include "app/control_events.h"
#include "links/control_ids.h"
#include "main_window_fixture.h"
#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"

namespace mainwindow_test {
namespace {

using Dispatch = MainWindowTest;

TEST_F(Dispatch, ClickEventOfASearchButtonRunsItsHandler) {
  // Event code 0 is the click; this search handler hands over two addresses.
  app::DispatchControlEvent(links::kMainWindowId, links::control::kButton4, 0);
  EXPECT_EQ(HandOvers().size(), 2u);
}

TEST_F(Dispatch, UnboundEventsRunNothing) {
  // Code 1 on a search button, and code 0 on an edit box or a hyperlink, have no handler bound.
  app::DispatchControlEvent(links::kMainWindowId, links::control::kButton4, 1);
  app::DispatchControlEvent(links::kMainWindowId, links::control::kEditBox1, 0);
  app::DispatchControlEvent(links::kMainWindowId, links::control::kHyperLinker1, 0);
  EXPECT_TRUE(HandOvers().empty());
}

TEST_F(Dispatch, NothingReachesAHandlerOnceTheEndHasBegun) {
  // Once the end is marked, neither a dispatched event nor a simulated click reaches a handler.
  runtime::MarkEndBegun();
  app::DispatchControlEvent(links::kMainWindowId, links::control::kButton2, 0);
  ClickControl("按钮3");
  EXPECT_TRUE(HandOvers().empty());
}

struct FatalCase {
  const char* name;
  std::uint32_t window;
  std::uint32_t control;
  bool drop_control_window;
  const char* message;
};

// Each case names an event source that fails in a different way, together with the message the
// fatal error must carry.
const FatalCase kFatalCases[] = {
    {"WindowNotFound", 0x52010002, links::control::kButton2, false, "未找到引发事件的窗口"},
    {"ControlNotFound", links::kMainWindowId, 0x16019999, false, "未找到引发事件的窗口组件"},
    {"ControlNotValid", links::kMainWindowId, links::control::kButton2, true, "引发事件的窗口组件无效"},
};

class DispatchFatal : public MainWindowTest, public testing::WithParamInterface<FatalCase> {};

TEST_P(DispatchFatal, EndsWithItsMessage) {
  const FatalCase& c = GetParam();
  // Clearing the control's window pointer leaves the control findable but not valid.
  if (c.drop_control_window) Window().FindControl(c.control)->window = nullptr;
  try {
    app::DispatchControlEvent(c.window, c.control, 0);
    FAIL() << "no fatal error";
  } catch (const FatalShown& shown) {
    EXPECT_EQ(shown.text_gbk, runtime::ComposeFatalText(Gbk(c.message).c_str(), 0));
  }
  EXPECT_TRUE(HandOvers().empty());
  // A fatal dispatch also marks the end as begun, so any later event runs nothing.
  EXPECT_TRUE(runtime::EndHasBegun());
}

INSTANTIATE_TEST_SUITE_P(Causes, DispatchFatal, testing::ValuesIn(kFatalCases),
                         [](const testing::TestParamInfo<FatalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mainwindow_test
