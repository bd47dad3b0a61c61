/*
 * Tests ReadControlProperty(window, control, property, index) against a FakeLoadedWindow made
 * visible through ScopedLoadedWindow, which records every property read the control receives.
 * Under ScopedFatalErrorCapture a fatal error surfaces as a FatalErrorRaised exception whose text
 * FatalTextOfRead returns. SetUp and TearDown compare the live heap block count, so each test must
 * release every text block a read hands back. The tests cover the two fatal cases, how raw values
 * convert by declared type, how text is copied into fresh blocks, and the reads that quietly yield
 * zero.
 */
#include "platform/read_control_property.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_loaded_window.h"
#include "fatal_error_capture.h"
#include "gbk_text.h"
#include "runtime/heap.h"

namespace {

using platform::PropertyType;
using platform::RawProperty;
using platform::ReadControlProperty;
using test_support::FakeLoadedWindow;
using test_support::FatalErrorRaised;
using test_support::Gbk;

constexpr std::uint32_t kWindow = 0x52010001;
constexpr std::uint32_t kEdit = 0x16010041;
constexpr std::uint32_t kCheck = 0x16010052;

class ReadControlPropertyTest : public testing::Test {
 protected:
  // The count taken here lets TearDown fail any test that leaks a text block returned by a read.
  void SetUp() override { blocks_before_ = runtime::LiveHeapBlocks(); }
  void TearDown() override { EXPECT_EQ(runtime::LiveHeapBlocks(), blocks_before_); }

  // The fatal error text that reading raises, or empty when it raises none.
  std::string FatalTextOfRead(std::uint32_t window, std::uint32_t control, int property) {
    // A read that does not raise still has its text released, so this helper leaves the heap count
    // balanced.
    try {
      platform::PropertyValue value = ReadControlProperty(window, control, property, -1);
      runtime::ReleaseMemory(value.text);
    } catch (const FatalErrorRaised& raised) {
      return raised.text;
    }
    return {};
  }

  // While this member lives, fatal errors throw FatalErrorRaised, which FatalTextOfRead catches.
  test_support::ScopedFatalErrorCapture capture_;
  FakeLoadedWindow window_{kWindow};
  std::size_t blocks_before_ = 0;
};

// The window is set up but never registered, so the lookup fails before any control is asked.
TEST_F(ReadControlPropertyTest, WindowNotLoadedIsFatal) {
  window_.SetChecked(kCheck, {1});
  // Not registered.
  EXPECT_EQ(FatalTextOfRead(kWindow, kCheck, platform::kPropertyChecked),
            runtime::ComposeFatalText(Gbk("未载入欲访问窗口组件所在的窗口").c_str(), 0));
  EXPECT_TRUE(window_.reads().empty());
}

// Only an exact identity match finds a loaded window; kWindow + 1 is treated as not loaded.
TEST_F(ReadControlPropertyTest, OtherWindowIdentityIsNotLoaded) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetChecked(kCheck, {1});
  EXPECT_EQ(FatalTextOfRead(kWindow + 1, kCheck, platform::kPropertyChecked),
            runtime::ComposeFatalText(Gbk("未载入欲访问窗口组件所在的窗口").c_str(), 0));
}

// A control whose platform window does not exist raises a different fatal text for its own
// properties, yet property 0, the left edge, still reads 120.
TEST_F(ReadControlPropertyTest, MissingPlatformWindowIsFatalForOwnPropertiesOnly) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.AddControl(kCheck, /*window_exists=*/false);
  window_.SetCommon(kCheck, 0, {PropertyType::kInteger, 120, {}});
  EXPECT_EQ(FatalTextOfRead(kWindow, kCheck, platform::kPropertyChecked),
            runtime::ComposeFatalText(Gbk("指定窗口尚未载入").c_str(), 0));
  EXPECT_TRUE(window_.reads().empty()) << "the control must not be asked";

  // The left edge comes from the description and needs no platform window.
  EXPECT_EQ(ReadControlProperty(kWindow, kCheck, 0, -1).integer, 120);
}

struct ConversionCase {
  const char* name;
  PropertyType type;
  std::int32_t raw;
  std::int32_t expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class RawConversionTest : public ReadControlPropertyTest,
                          public testing::WithParamInterface<ConversionCase> {};

// Boolean raw values become 1 only for exactly 1; 0, 2 and -1 all become 0. Integer values pass
// through unchanged, and neither type produces text.
TEST_P(RawConversionTest, ConvertsByDeclaredType) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetOwn(kCheck, test_support::kOwnChecked, {{GetParam().type, GetParam().raw, {}}});
  const platform::PropertyValue value = ReadControlProperty(kWindow, kCheck, platform::kPropertyChecked, -1);
  EXPECT_EQ(value.integer, GetParam().expected);
  EXPECT_EQ(value.text, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawConversionTest,
    testing::Values(ConversionCase{"BooleanChecked", PropertyType::kBoolean, 1, 1},
                    ConversionCase{"BooleanUnchecked", PropertyType::kBoolean, 0, 0},
                    ConversionCase{"BooleanIndeterminateCountsAsUnchecked", PropertyType::kBoolean, 2, 0},
                    ConversionCase{"BooleanMinusOneIsNotOne", PropertyType::kBoolean, -1, 0},
                    ConversionCase{"IntegerUnchanged", PropertyType::kInteger, -7, -7},
                    ConversionCase{"IntegerTwoStaysTwo", PropertyType::kInteger, 2, 2}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// The text property is forwarded to the control as its own number 8, with the caller's index -1
// passed along unchanged.
TEST_F(ReadControlPropertyTest, OwnPropertyIsAskedByItsOwnNumberWithTheIndex) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetText(kEdit, {"x"});
  platform::PropertyValue value = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1);
  runtime::ReleaseMemory(value.text);
  ASSERT_EQ(window_.reads().size(), 1u);
  EXPECT_EQ(window_.reads()[0], (FakeLoadedWindow::Read{kEdit, 8, -1}));
}

// Empty text comes back as null, and the unchanged block count shows no block was allocated for
// it.
TEST_F(ReadControlPropertyTest, EmptyTextReadsAsNoneWithoutABlock) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetText(kEdit, {""});
  const std::size_t before = runtime::LiveHeapBlocks();
  const platform::PropertyValue value = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1);
  EXPECT_EQ(value.text, nullptr);
  EXPECT_EQ(runtime::LiveHeapBlocks(), before);
}

// Each read allocates its own block, and the caller owns both, so two reads raise the live count
// by exactly 2.
TEST_F(ReadControlPropertyTest, TextIsANewBlockEachRead) {
  test_support::ScopedLoadedWindow loaded(&window_);
  const std::string keywords = Gbk("诺基亚 手机");
  window_.SetText(kEdit, {keywords});
  const std::size_t before = runtime::LiveHeapBlocks();
  char* first = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1).text;
  char* second = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1).text;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(std::string(first), keywords);
  EXPECT_EQ(std::string(second), keywords);
  EXPECT_EQ(runtime::LiveHeapBlocks(), before + 2);
  runtime::ReleaseMemory(first);
  runtime::ReleaseMemory(second);
}

// The fake hands out its scripted texts in order, so getting "two" proves the second read asked
// the control again.
TEST_F(ReadControlPropertyTest, TextAsksTheControlAfresh) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetText(kEdit, {"one", "two"});
  char* first = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1).text;
  char* second = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1).text;
  EXPECT_STREQ(first, "one");
  EXPECT_STREQ(second, "two");
  runtime::ReleaseMemory(first);
  runtime::ReleaseMemory(second);
}

// The copy stops at the first zero byte, so "ab\0cd" reads as "ab".
TEST_F(ReadControlPropertyTest, TextEndsAtAZeroByte) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetText(kEdit, {std::string("ab\0cd", 5)});
  char* text = ReadControlProperty(kWindow, kEdit, platform::kPropertyText, -1).text;
  EXPECT_STREQ(text, "ab");
  runtime::ReleaseMemory(text);
}

// An identity the window does not contain yields zero and null without any fatal error and without
// asking any control.
TEST_F(ReadControlPropertyTest, ControlNotInTheWindowReadsZeroAndNone) {
  test_support::ScopedLoadedWindow loaded(&window_);
  const platform::PropertyValue value = ReadControlProperty(kWindow, 0x16019999, platform::kPropertyText, -1);
  EXPECT_EQ(value.integer, 0);
  EXPECT_EQ(value.text, nullptr);
  EXPECT_TRUE(window_.reads().empty());
}

TEST_F(ReadControlPropertyTest, PropertyTheKindLacksReadsZero) {
  test_support::ScopedLoadedWindow loaded(&window_);
  window_.SetChecked(kCheck, {1});
  // Property 12 is not one a check box has; the read yields zero and null instead of raising.
  const platform::PropertyValue value = ReadControlProperty(kWindow, kCheck, 12, -1);
  EXPECT_EQ(value.integer, 0);
  EXPECT_EQ(value.text, nullptr);
}

// The later registration under the same identity wins, and the earlier window is never read.
TEST_F(ReadControlPropertyTest, ALaterRegistrationOfTheSameIdentityReplacesTheEarlier) {
  FakeLoadedWindow replacement(kWindow);
  window_.SetChecked(kCheck, {0});
  replacement.SetChecked(kCheck, {1});
  test_support::ScopedLoadedWindow first(&window_);
  test_support::ScopedLoadedWindow second(&replacement);
  EXPECT_EQ(ReadControlProperty(kWindow, kCheck, platform::kPropertyChecked, -1).integer, 1);
  EXPECT_TRUE(window_.reads().empty());
}

}  // namespace
