/*
 * Tests the runtime's fatal-error path. ComposeFatalText must build the message-box text in GBK
 * from an optional message and a code: a code of 0 adds no code line, and an empty or null message
 * adds no message line. Death tests run FatalError in a child process and check several things: it
 * exits with kFatalExitStatus, releases the framework but skips the exit callback, and writes
 * pending standard output. It must also end at once on a second fatal error raised while the first
 * box is shown.
 */
#include "runtime/fatal_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "fatal_error_capture.h"
#include "fatal_exit_status.h"
#include "gbk_text.h"
#include "runtime/shell_state.h"

namespace {

using test_support::Gbk;

struct TextCase {
  const char* name;
  const char* message;  // UTF-8 in the test, GBK for the system; null stays null
  int code;
  std::string expected;  // UTF-8, CR LF line breaks
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ComposeFatalTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ComposeFatalTextTest, ComposesTheMessageBoxText) {
  // A null message stays null. The empty string converted here is never passed, so the NullMessage
  // case really exercises the null argument while every other case passes GBK bytes.
  const std::string message = GetParam().message != nullptr ? Gbk(GetParam().message) : "";
  const char* argument = GetParam().message != nullptr ? message.c_str() : nullptr;
  EXPECT_EQ(runtime::ComposeFatalText(argument, GetParam().code), Gbk(GetParam().expected));
}

// Each case's name becomes its test name, so names must be unique and valid identifiers. Example:
// CodeOnly has an empty message and code 5, so it expects only the header and the code line, each
// followed by a blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeFatalTextTest,
    testing::Values(
        TextCase{"MessageOnly", "分配 40 字节内存失败!", 0, "运行时出错!\r\n\r\n错误信息：分配 40 字节内存失败!\r\n"},
        TextCase{"NeitherMessageNorCode", "", 0, "运行时出错!\r\n\r\n"},
        TextCase{"NullMessage", nullptr, 0, "运行时出错!\r\n\r\n"},
        TextCase{"CodeOnly", "", 5, "运行时出错!\r\n\r\n错误代码：5\r\n\r\n"},
        TextCase{"NegativeCode", nullptr, -3, "运行时出错!\r\n\r\n错误代码：-3\r\n\r\n"},
        TextCase{"CodeAndMessage", "载入启动窗口失败", 1234,
                 "运行时出错!\r\n\r\n错误代码：1234\r\n\r\n错误信息：载入启动窗口失败\r\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(FatalError, PresenterGetsTheTextAndTheEndHasBegun) {
  test_support::ScopedFatalErrorCapture capture;
  ASSERT_FALSE(runtime::EndHasBegun());
  const std::string message = Gbk("未找到引发事件的窗口");
  // If nothing is raised the text check is skipped, but EndHasBegun is still checked below.
  try {
    runtime::FatalError(message.c_str(), 0);
  } catch (const test_support::FatalErrorRaised& raised) {
    EXPECT_EQ(raised.text, Gbk("运行时出错!\r\n\r\n错误信息：未找到引发事件的窗口\r\n"));
  }
  EXPECT_TRUE(runtime::EndHasBegun()) << "no event may reach a handler while the box is shown";
}

void WriteCallbackRan() { std::fputs("exit callback ran\n", stderr); }
void WriteFrameworkReleased() { std::fputs("framework released\n", stderr); }

// The block runs in a child process. Its standard error must hold the box text and the release
// line but not the callback's line.
TEST(FatalErrorDeathTest, EndsWithMinusOneWithoutTheExitCallback) {
  EXPECT_EXIT(
      {
        runtime::SetExitCallback(WriteCallbackRan);
        runtime::SetFrameworkRelease(WriteFrameworkReleased);
        runtime::FatalError(Gbk("载入启动窗口失败").c_str(), 0);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus),
      testing::AllOf(testing::HasSubstr("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"),
                     testing::HasSubstr("framework released"),
                     testing::Not(testing::HasSubstr("exit callback ran"))));
}

// The terminal gets UTF-8 even when the message holds a byte that is no GBK character: that byte
// alone shows as U+FFFD.
TEST(FatalErrorDeathTest, AStrayByteInTheMessageLeavesTheRestReadable) {
  // The stray byte is appended after conversion, so it reaches FatalError raw. EF BF BD is U+FFFD
  // in UTF-8.
  EXPECT_EXIT(runtime::FatalError((Gbk("文件") + "\xFF").c_str(), 0), testing::ExitedWithCode(test_support::kFatalExitStatus),
              testing::HasSubstr("运行时出错!\r\n\r\n错误信息：文件\xEF\xBF\xBD\r\n"));
}

void PresentAndReturn(const std::string&) { std::fputs("presented\n", stderr); }

TEST(FatalErrorDeathTest, EndsTheProcessAfterThePresenterReturns) {
  EXPECT_EXIT(
      {
        runtime::SetFatalErrorPresenter(PresentAndReturn);
        runtime::FatalError("x", 7);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr("presented"));
}

// The presenter fails again before returning. The test then expects only the first box's line and
// the fatal exit status.
void FailAgainWhilePresenting(const std::string&) {
  std::fputs("first box\n", stderr);
  runtime::FatalError("second", 0);
}

TEST(FatalErrorDeathTest, ASecondFatalErrorWhileTheFirstIsShownEndsAtOnce) {
  EXPECT_EXIT(
      {
        runtime::SetFatalErrorPresenter(FailAgainWhilePresenting);
        runtime::FatalError("first", 0);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr("first box\n"));
}

// Full buffering keeps the line in stdio's buffer. dup2 points standard output's descriptor at
// standard error, so whatever flushes that buffer before exit becomes visible to the death test.
TEST(FatalErrorDeathTest, OutputWaitingInStandardOutputIsWritten) {
  EXPECT_EXIT(
      {
        static char buffer[4096];
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
        std::fputs("pending line\n", stdout);  // still in the buffer
        dup2(fileno(stderr), fileno(stdout));   // where the death test can see it
        runtime::FatalError("", 0);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr("pending line"));
}

}  // namespace
