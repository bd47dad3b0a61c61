/*
 * Checks links::JoinTexts, which joins its texts in order into one new heap block ending in a
 * single zero byte and treats null items as empty. Each case checks the joined bytes, that the
 * result is outside the constant area and is none of the inputs, that exactly one block was added,
 * and that releasing it restores the count. The death test shows the size requested is the sum of
 * the lengths plus one.
 */
#include "links/join_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fatal_exit_status.h"
#include "runtime/constant_area.h"
#include "runtime/heap.h"

namespace {

struct JoinCase {
  const char* name;
  std::vector<const char*> texts;
  std::string expected;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class JoinTextsTest : public testing::TestWithParam<JoinCase> {};

// JoinTexts takes a braced list, so each supported count is written out. Any other count fails the
// test and returns null, which the ASSERT in the caller then stops on.
char* Join(const std::vector<const char*>& texts) {
  switch (texts.size()) {
    case 1: return links::JoinTexts({texts[0]});
    case 2: return links::JoinTexts({texts[0], texts[1]});
    case 3: return links::JoinTexts({texts[0], texts[1], texts[2]});
    case 7: return links::JoinTexts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
    default: ADD_FAILURE() << "no case for " << texts.size() << " texts"; return nullptr;
  }
}

TEST_P(JoinTextsTest, JoinsIntoANewBlock) {
  const std::size_t before = runtime::LiveHeapBlocks();
  char* joined = Join(GetParam().texts);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(std::string(joined), GetParam().expected);
  EXPECT_EQ(std::strlen(joined), GetParam().expected.size()) << "ends with one zero byte";
  EXPECT_FALSE(runtime::IsInConstantArea(joined));
  // The result is a fresh block even for a single input text.
  for (const char* text : GetParam().texts) EXPECT_NE(joined, text);
  EXPECT_EQ(runtime::LiveHeapBlocks(), before + 1);
  runtime::ReleaseMemory(joined);
  EXPECT_EQ(runtime::LiveHeapBlocks(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinTextsTest,
    testing::Values(
        JoinCase{"OneText", {"abc"}, "abc"},
        JoinCase{"OneEmptyText", {""}, ""},
        JoinCase{"OneNullText", {nullptr}, ""},
        JoinCase{"TwoInOrder", {"http://a/?q=", "nokia"}, "http://a/?q=nokia"},
        JoinCase{"NullCountsAsEmpty", {"ab", nullptr, "cd"}, "abcd"},
        JoinCase{"AllNull", {nullptr, nullptr, nullptr}, ""},
        JoinCase{"ConstantEmptyText", {runtime::ConstantText(runtime::ConstantTextId::kEmpty), "x"}, "x"},
        JoinCase{"GbkBytesKept", {"q=", "\xd6\xd0\xce\xc4\x81\x5c", " "}, "q=\xd6\xd0\xce\xc4\x81\x5c "},
        JoinCase{"SevenTexts", {"p", "&a", "", nullptr, "&d", "&q=", "k w"}, "p&a&d&q=k w"}),
    [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

// FailNextAllocation makes the join's one request fail, which ends the process with the fatal
// status. EXPECT_EXIT runs this in a child process, so the exit does not end the test runner.
TEST(JoinTextsDeathTest, AsksTheHeapForTheTotalAndOneByte) {
  // The byte count in the fatal message shows what was asked for: 3 + 0 + 2 + 1.
  EXPECT_EXIT(
      {
        runtime::FailNextAllocation();
        links::JoinTexts({"abc", nullptr, "de"});
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr("分配 6 字节内存失败!"));
}

}  // namespace
