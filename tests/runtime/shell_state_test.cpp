/*
 * Tests the shell's exit step. RunExitStep marks the end, runs the current exit callback once and
 * forgets it, then calls the framework release. The tests also check that a later callback
 * replaces an earlier one, that a dropped callback never runs, and that MarkEndBegun only sets the
 * flag.
 */
#include "runtime/shell_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One shared log that the plain function callbacks append to, so the order of their calls can be
// compared as a string.
std::string& Log() {
  static std::string log;
  return log;
}
void FirstCallback() { Log() += "first;"; }
void SecondCallback() { Log() += "second;"; }
void FrameworkRelease() { Log() += "framework;"; }

class ShellStateTest : public testing::Test {
 protected:
  // The state is reset both before and after each test, so no callback or end flag leaks between
  // tests or into other suites.
  void SetUp() override {
    runtime::ResetShellStateForTesting();
    Log().clear();
  }
  void TearDown() override { runtime::ResetShellStateForTesting(); }
};

TEST_F(ShellStateTest, ExitStepMarksTheEndRunsTheCallbackThenReleasesTheFramework) {
  runtime::SetExitCallback(FirstCallback);
  runtime::SetFrameworkRelease(FrameworkRelease);
  EXPECT_FALSE(runtime::EndHasBegun());
  runtime::RunExitStep();
  EXPECT_TRUE(runtime::EndHasBegun());
  EXPECT_EQ(Log(), "first;framework;");
}

TEST_F(ShellStateTest, CallbackRunsOnceAndIsForgotten) {
  runtime::SetExitCallback(FirstCallback);
  runtime::RunExitStep();
  runtime::RunExitStep();
  EXPECT_EQ(Log(), "first;");
}

TEST_F(ShellStateTest, ALaterCallbackReplacesTheEarlier) {
  runtime::SetExitCallback(FirstCallback);
  runtime::SetExitCallback(SecondCallback);
  runtime::RunExitStep();
  EXPECT_EQ(Log(), "second;");
}

TEST_F(ShellStateTest, DroppedCallbackNeverRuns) {
  runtime::SetExitCallback(FirstCallback);
  runtime::DropExitCallback();
  runtime::RunExitStep();
  EXPECT_EQ(Log(), "");
}

TEST_F(ShellStateTest, ExitStepWithoutCallbackOrFramework) {
  runtime::RunExitStep();
  EXPECT_TRUE(runtime::EndHasBegun());
  EXPECT_EQ(Log(), "");
}

TEST_F(ShellStateTest, MarkingTheEndLeavesTheCallbackInPlace) {
  runtime::SetExitCallback(FirstCallback);
  // Only the flag changes here. The callback stays registered and still runs in the following exit
  // step.
  runtime::MarkEndBegun();
  EXPECT_TRUE(runtime::EndHasBegun());
  runtime::RunExitStep();
  EXPECT_EQ(Log(), "first;");
}

}  // namespace
