// Where a registered command is cut depends on how its bytes are written: in the system code page
// a lead byte takes the next byte with it, in UTF-8 every byte stands for itself in the search.
#include "platform/command_line_cutting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ClassValueBytes;

struct CutCase {
  const char* name;
  std::string command;
  ClassValueBytes bytes;
  std::string expected;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutAtPlaceholderTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutAtPlaceholderTest, EndsBeforeThePlaceholder) {
  EXPECT_EQ(platform::CutAtPlaceholder(GetParam().command, GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutAtPlaceholderTest,
    testing::Values(
        // 题 in UTF-8 (E9 A2 98): its last byte is a GBK lead byte.
        CutCase{"Utf8CharacterBeforeQuotedPlaceholder", "b --\xe9\xa2\x98\"%1\"", ClassValueBytes::kUtf8,
                "b --\xe9\xa2\x98"},
        CutCase{"SameBytesReadAsGbkKeepTheQuote", "b --\xe9\xa2\x98\"%1\"", ClassValueBytes::kSystemCodePage,
                "b --\xe9\xa2\x98\""},
        // 中 in GBK (D6 D0), complete before the quote.
        CutCase{"GbkCharacterBeforeQuotedPlaceholder", "b \xd6\xd0\"%1\"", ClassValueBytes::kSystemCodePage,
                "b \xd6\xd0"},
        CutCase{"Utf8BarePlaceholder", "b \xe9\xa2\x98%1 x", ClassValueBytes::kUtf8, "b \xe9\xa2\x98"},
        CutCase{"Utf8NoPlaceholder", "b \xe9\xa2\x98", ClassValueBytes::kUtf8, "b \xe9\xa2\x98"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

}  // namespace
