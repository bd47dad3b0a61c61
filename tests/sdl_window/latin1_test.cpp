// The clipboard's STRING target is Latin-1: a text has that form only when every character is
// U+0000 to U+00FF.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop/backends/sdl/x11_selections.h"

namespace sdl_test {
namespace {

struct Latin1Case {
  const char* name;
  std::string utf8;
  std::optional<std::string> latin1;
};

TEST(Utf8ToLatin1, GivesLatin1OnlyWhereEveryCharacterHasIt) {
  const Latin1Case cases[] = {
      {"ASCII stays", "mp3 123", "mp3 123"},
      {"empty", "", ""},
      {"the first two-byte character", "\xC2\x80", "\x80"},
      {"e acute", "caf\xC3\xA9", "caf\xE9"},
      {"the last Latin-1 character", "\xC3\xBF", "\xFF"},
      {"the first beyond it", "\xC4\x80", std::nullopt},
      {"a Chinese character", "a\xE4\xB8\xAD", std::nullopt},
      {"an emoji", "\xF0\x9F\x98\x80", std::nullopt},
      {"a lead byte cut off at the end", "a\xC3", std::nullopt},
      {"a lead byte without a continuation", "\xC3" "a", std::nullopt},
  };
  for (const Latin1Case& c : cases) EXPECT_EQ(desktop::Utf8ToLatin1(c.utf8), c.latin1) << c.name;
}

}  // namespace
}  // namespace sdl_test
