/*
 * Tests the GBK text helpers: conversion both ways between GBK and UTF-8, decoding of one
 * character into a code point, and the byte positions where characters start. Parameterised cases
 * pair an input with its expected output, and the lambda after each case list turns the case's
 * name into gtest's parameter name. Malformed GBK bytes become U+FFFD one byte at a time, so the
 * byte after a bad lead is never swallowed. Boundary searches must agree with a scan from the
 * start of the text, because a second byte can look like a lead byte.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop/text/gbk.h"

namespace desktop {
namespace {

// A pair in a row that GB2312 leaves empty: glibc's code page 936 has no character for it, Windows'
// own gives that row private-use characters (U+E585 for this one). Either way it is one character.
#ifdef _WIN32
constexpr const char* kPairA2A0 = "\xEE\x96\x85";
#else
// The UTF-8 bytes of U+FFFD, the replacement character that the malformed cases below expect as
// well.
constexpr const char* kPairA2A0 = "\xEF\xBF\xBD";
#endif

// One case of GbkToUtf8; `name` becomes the test's parameter name, so it must be a unique
// identifier.
struct ToUtf8Case {
  const char* name;
  std::string gbk;
  std::string utf8;
};

class GbkToUtf8Test : public ::testing::TestWithParam<ToUtf8Case> {};

TEST_P(GbkToUtf8Test, Converts) { EXPECT_EQ(GbkToUtf8(GetParam().gbk), GetParam().utf8); }

// A lead byte followed by a byte that cannot end a pair gives U+FFFD for the lead alone and keeps
// the next byte as its own character, e.g. "\x81\x20z" gives replacement, space, z.
INSTANTIATE_TEST_SUITE_P(
    Gbk, GbkToUtf8Test,
    ::testing::Values(ToUtf8Case{"Empty", "", ""}, ToUtf8Case{"Ascii", "ab c&1", "ab c&1"},
                      ToUtf8Case{"SongFaceName", "\xCB\xCE\xCC\xE5", "宋体"},
                      ToUtf8Case{"FullWidthPunctuation", "\xA3\xAC\xA1\xA3\xA1\xB0\xA1\xB1\xA3\xA5\xA1\xFC", "，。“”％↑"},
                      ToUtf8Case{"EuroSingleByte", "\x80", "€"},
                      ToUtf8Case{"LoneLeadAtEnd", "a\xB0", "a\xEF\xBF\xBD"},
                      ToUtf8Case{"LeadWithBadSecondByteKeepsIt", "\x81\x20z", "\xEF\xBF\xBD z"},
                      ToUtf8Case{"LeadBeforeDeleteKeepsIt", "\x81\x7F", "\xEF\xBF\xBD\x7F"},
                      ToUtf8Case{"ByteFF", "\xFF" "a", "\xEF\xBF\xBD" "a"},
                      ToUtf8Case{"UnassignedPairIsOneCharacter", "\xA2\xA0" "b", std::string(kPairA2A0) + "b"},
                      ToUtf8Case{"SecondByteThatLooksLikeALead", "\xB0\xA1\xB0\xA1", "啊啊"},
                      ToUtf8Case{"ZeroByteKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// What the exact conversion answers when GBK cannot hold the text.
const std::optional<std::string> kRefused = std::nullopt;

// Each case checks both conversions: Utf8ToGbk against `gbk`, and Utf8ToGbkExact against `exact`,
// which is kRefused wherever `gbk` holds a "?" that the input did not.
struct ToGbkCase {
  const char* name;
  std::string utf8;
  std::string gbk;                  // the marked conversion: "?" for what GBK cannot hold
  std::optional<std::string> exact;  // the exact one
};

class Utf8ToGbkTest : public ::testing::TestWithParam<ToGbkCase> {};

TEST_P(Utf8ToGbkTest, Converts) { EXPECT_EQ(Utf8ToGbk(GetParam().utf8), GetParam().gbk); }

TEST_P(Utf8ToGbkTest, ConvertsExactlyOrRefuses) { EXPECT_EQ(Utf8ToGbkExact(GetParam().utf8), GetParam().exact); }

INSTANTIATE_TEST_SUITE_P(
    Gbk, Utf8ToGbkTest,
    ::testing::Values(ToGbkCase{"Empty", "", "", ""}, ToGbkCase{"Ascii", "ddr3 x", "ddr3 x", "ddr3 x"},
                      ToGbkCase{"Chinese", "宋体", "\xCB\xCE\xCC\xE5", "\xCB\xCE\xCC\xE5"},
                      ToGbkCase{"Euro", "€", "\x80", "\x80"},
                      ToGbkCase{"ZeroByteKept", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
                      ToGbkCase{"EmojiBecomesQuestionMark", "a😀b", "a?b", kRefused},
                      ToGbkCase{"HangulBecomesQuestionMark", "한", "?", kRefused},
                      ToGbkCase{"EachUnmappableIsOneMark", "😀😀", "??", kRefused},
                      ToGbkCase{"QuestionMarkOfItsOwn", "为何?", "\xCE\xAA\xBA\xCE?", "\xCE\xAA\xBA\xCE?"},
                      ToGbkCase{"LoneContinuationByte", "a\x80z", "a?z", kRefused},
                      ToGbkCase{"BadLeadByte", "\xFFz", "?z", kRefused},
                      ToGbkCase{"CutShortAtEnd", "a\xE4\xB8", "a?", kRefused},
                      ToGbkCase{"CutShortBeforeAscii", "\xE4\xB8z", "?z", kRefused},
                      ToGbkCase{"Surrogate", "\xED\xA0\x80z", "???z", kRefused},
                      ToGbkCase{"OverlongSlash", "\xC0\xAF", "??", kRefused}),
    [](const auto& info) { return std::string(info.param.name); });

// ASCII, Chinese, full-width punctuation and an arrow are all held by GBK, so the marked
// conversion loses nothing and the round trip returns the input unchanged.
TEST(Gbk, RoundTripOfEveryLabelCharacterClass) {
  const std::string utf8 = "京东商城承诺：所售商品100％正品行货，全国联保；支持POS刷卡↑“ddr3 内存”^_^";
  EXPECT_EQ(GbkToUtf8(Utf8ToGbk(utf8)), utf8);
}

// A pair decodes to one code point, while a stray 0xFF and a lead byte at the very end each give
// their own U+FFFD.
TEST(Gbk, GbkToUnicodeCountsMalformedBytesOneEach) {
  EXPECT_EQ(GbkToUnicode("\xCB\xCE" "a\xFF\x81"), (std::u32string{U'宋', U'a', 0xFFFD, 0xFFFD}));
}

struct DecodeCase {
  const char* name;
  std::string text;
  size_t pos;
  char32_t code;
  size_t length;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// DecodeGbkChar reports both the code point and the bytes it took; past the end both are 0.
TEST_P(DecodeTest, DecodesOneCharacter) {
  const DecodeCase& c = GetParam();
  const GbkChar got = DecodeGbkChar(c.text, c.pos);
  EXPECT_EQ(got.code, c.code);
  EXPECT_EQ(got.length, c.length);
}

// "SecondByteReadAlone" starts at the second byte of a pair: decoding at a position does not look
// back, so that byte alone is malformed.
INSTANTIATE_TEST_SUITE_P(Gbk, DecodeTest,
                         ::testing::Values(DecodeCase{"Ascii", "a", 0, U'a', 1},
                                           DecodeCase{"DoubleByte", "x\xCB\xCE", 1, U'宋', 2},
                                           DecodeCase{"PastTheEnd", "x", 1, 0, 0},
                                           DecodeCase{"LeadAtEnd", "\xCB", 0, 0xFFFD, 1},
                                           DecodeCase{"SecondByteReadAlone", "\xCB\xCE", 1, 0xFFFD, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which search a case calls: GbkBoundaryBefore, GbkNextBoundary or GbkPrevBoundary.
enum class Op { Before, Next, Prev };

struct BoundaryCase {
  const char* name;
  std::string text;
  Op op;
  size_t pos;
  size_t expected;
};

class BoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

// Before rounds a position down to a character start, Next moves to the start after the character
// holding the position, and Prev to the start before. A position past the end is clamped to the
// size first, e.g. Prev from 50 in "a\xCB\xCE" clamps to 3 and then goes back to 1.
TEST_P(BoundaryTest, NeverInsideADoubleByteCharacter) {
  const BoundaryCase& c = GetParam();
  size_t got = 0;
  switch (c.op) {
    case Op::Before: got = GbkBoundaryBefore(c.text, c.pos); break;
    case Op::Next: got = GbkNextBoundary(c.text, c.pos); break;
    case Op::Prev: got = GbkPrevBoundary(c.text, c.pos); break;
  }
  EXPECT_EQ(got, c.expected);
}

// "a宋b" = 61 CB CE 62; "啊啊" = B0 A1 B0 A1, whose second bytes could start characters too.
INSTANTIATE_TEST_SUITE_P(
    Gbk, BoundaryTest,
    ::testing::Values(BoundaryCase{"BeforeOnBoundary", "a\xCB\xCE" "b", Op::Before, 1, 1},
                      BoundaryCase{"BeforeInsidePair", "a\xCB\xCE" "b", Op::Before, 2, 1},
                      BoundaryCase{"BeforeAfterPair", "a\xCB\xCE" "b", Op::Before, 3, 3},
                      BoundaryCase{"BeforePastEnd", "a\xCB\xCE" "b", Op::Before, 99, 4},
                      BoundaryCase{"NextOverPair", "a\xCB\xCE" "b", Op::Next, 1, 3},
                      BoundaryCase{"NextFromInsidePair", "a\xCB\xCE" "b", Op::Next, 2, 3},
                      BoundaryCase{"NextAtEnd", "a\xCB\xCE" "b", Op::Next, 4, 4},
                      BoundaryCase{"PrevOverPair", "a\xCB\xCE" "b", Op::Prev, 3, 1},
                      BoundaryCase{"PrevFromInsidePair", "a\xCB\xCE" "b", Op::Prev, 2, 1},
                      BoundaryCase{"PrevAtStart", "a\xCB\xCE" "b", Op::Prev, 0, 0},
                      BoundaryCase{"PrevPastEnd", "a\xCB\xCE", Op::Prev, 50, 1},
                      BoundaryCase{"SecondByteLooksLikeLeadBefore", "\xB0\xA1\xB0\xA1", Op::Before, 3, 2},
                      BoundaryCase{"SecondByteLooksLikeLeadPrev", "\xB0\xA1\xB0\xA1", Op::Prev, 4, 2},
                      BoundaryCase{"SecondByteLooksLikeLeadNext", "\xB0\xA1\xB0\xA1", Op::Next, 1, 2},
                      BoundaryCase{"MalformedLeadIsOneByte", "\xB0 a", Op::Next, 0, 1},
                      BoundaryCase{"AsciiLetterCanBeASecondByte", "\xB0" "a", Op::Next, 0, 2},
                      BoundaryCase{"EmptyText", "", Op::Next, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stepping from boundary to boundary by character lengths visits the boundaries the searches from
// the start of the text find, however the bytes pair up.
TEST(GbkCharLengthAt, StepsFromBoundaryToBoundary) {
  // These texts hold lone lead bytes, 0x7F and 0xFF after leads, and CR LF around a pair, all
  // places where a pair must break exactly as the searches say.
  for (const std::string text : {"a\xCB\xCE" "b", "\xB0\xA1\xB0\xA1", "\xB0 a\xB0", "\xB0" "a\x7F\xFF\x81\x40",
                                 "\x81\x7F\x81", "\r\n\xD6\xD0\r\n"}) {
    size_t stepped = 0;
    while (stepped < text.size()) {
      // A length of 0 would hang this loop. The two checks tie GbkCharLengthAt to both searches:
      // in "\xB0\xA1\xB0\xA1" the steps go 0, 2, 4, and GbkBoundaryBefore(text, 1) gives 0.
      const size_t next = stepped + GbkCharLengthAt(text, stepped);
      EXPECT_EQ(next, GbkNextBoundary(text, stepped)) << testing::PrintToString(text) << " at " << stepped;
      EXPECT_EQ(GbkBoundaryBefore(text, next - 1), stepped) << testing::PrintToString(text) << " at " << stepped;
      stepped = next;
    }
    // Stepping ends exactly at the end, so the last character's length never reaches past the
    // text.
    EXPECT_EQ(stepped, text.size());
  }
}

}  // namespace
}  // namespace desktop
