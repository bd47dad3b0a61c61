// The life of the process in this process: ProgramStart through the event loop to the exit step.
#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/program_start.h"
#include "desktop/backends/headless/headless_backend.h"
#include "desktop/window/win_defs.h"
#include "desktop/window/window_system.h"
#include "links/program_texts.h"
#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"
#include "ui/loaded_windows.h"

namespace mainwindow_test {
namespace {

using namespace desktop;

// SetUp resets this count and installs CountRelease as the framework release, so each test can
// check how many release calls the exit step made, 1 in the tests below.
int framework_releases = 0;
void CountRelease() { ++framework_releases; }

class ProgramRun : public testing::Test {
 protected:
  void SetUp() override {
    // The window system, shell state, event loop and program texts are shared by every test in the
    // process. They are reset here and again in TearDown so that no test sees another's windows or
    // loop state.
    WindowSystem::Get().Reset();
    runtime::ResetShellStateForTesting();
    app::ResetEventLoopForTesting();
    links::ResetProgramTextsForTesting();
    app::SetChangeWorkingDirectory(false);
    // The headless backend is installed last, after the resets, so the test uses the backend it
    // holds.
    app::UseBuiltInDescription();
    framework_releases = 0;
    runtime::SetFrameworkRelease(CountRelease);
    backend_ = &InstallHeadlessBackend();
  }
  void TearDown() override {
    WindowSystem::Get().Reset();
    runtime::ResetShellStateForTesting();
    app::ResetEventLoopForTesting();
  }
  HeadlessBackend* backend_ = nullptr;
};

// Input arrives only once the loop waits for it: the key goes to the window the program built.
TEST_F(ProgramRun, EscEndsTheLoopWithExitCodeZeroAndRunsTheExitStep) {
  int asked = 0;
  // The loop calls the feeder whenever it waits for input. Only the first call queues Esc and
  // returns true, so asked == 1 after the run shows that Esc ended the loop at the first wait.
  backend_->SetFeeder([&] {
    ++asked;
    if (asked == 1) backend_->PressKey(VK_ESCAPE);
    return asked == 1;
  });
  EXPECT_EQ(app::RunProgram(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(app::EventLoopEntered());
  EXPECT_TRUE(runtime::EndHasBegun());
  EXPECT_EQ(framework_releases, 1);
  EXPECT_EQ(ui::LoadedWindowCount(), 0u);
}

TEST_F(ProgramRun, TheCloseButtonEndsItTheSameWay) {
  backend_->SetFeeder([&] {
    // Each wait closes every top-level window there is.
    for (desktop::Window* top : WindowSystem::Get().TopLevels()) backend_->CloseWindow(top);
    return true;
  });
  EXPECT_EQ(app::RunProgram(), 0);
  EXPECT_EQ(framework_releases, 1);
}

TEST_F(ProgramRun, LoopReturnsAtOnceWithoutAWindow) {
  // RunProgram is never called, so no window exists; the loop is entered, returns and posts no
  // quit.
  app::RunEventLoop();
  EXPECT_TRUE(app::EventLoopEntered());
  EXPECT_FALSE(WindowSystem::Get().QuitPosted());
}

}  // namespace
}  // namespace mainwindow_test
