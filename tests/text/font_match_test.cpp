// Where the Song face comes from: its package's file, recognised by its family name, and without
// fontconfig reading its configuration; other faces still go through fontconfig.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/text/font_match.h"
#include "desktop/text/freetype_font.h"
#include "text_canvas.h"

namespace desktop {
namespace {

constexpr const char* kUming = "/usr/share/fonts/truetype/arphic/uming.ttc";

struct FaceFileCase {
  const char* path;
  int index;
  bool song;
};

class SongFaceFileTest : public ::testing::TestWithParam<FaceFileCase> {};

TEST_P(SongFaceFileTest, OnlyTheFirstFaceOfTheUmingFileIsTheSongFace) {
  const auto& c = GetParam();
  EXPECT_EQ(IsSongFaceFile(c.path, c.index), c.song) << c.path << " #" << c.index;
}

INSTANTIATE_TEST_SUITE_P(
    FontMatch, SongFaceFileTest,
    ::testing::Values(FaceFileCase{kUming, 0, true},
                      FaceFileCase{kUming, 1, false},   // AR PL UMing HK
                      FaceFileCase{kUming, 3, false},   // AR PL UMing TW MBE
                      FaceFileCase{kUming, 9, false},   // no such face in the collection
                      FaceFileCase{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, false},
                      FaceFileCase{"/nonexistent/uming.ttc", 0, false},
                      FaceFileCase{__FILE__, 0, false}));  // not a font at all

// Whether fontconfig has read its configuration in this process: it maps its font caches then.
bool FontconfigCachesMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("fontconfig") != std::string::npos && line.find(".cache-") != std::string::npos) return true;
  return false;
}

// In a process of its own, so that no other test has started fontconfig before.
TEST(FontMatch, TheWindowsSongFontsNeedNoFontconfigOtherFacesDo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (int height : {-12, -14, 16, 0}) {
          auto font = std::dynamic_pointer_cast<FreeTypeFont>(Font::Create(testing::SongFont(height)));
          if (!font || font->FilePath() != kUming || !font->UsesBitmapStrike()) std::_Exit(2);
        }
        if (Font::DefaultGui()->Measure("\xCB\xCE" "a").width != 18) std::_Exit(3);  // 宋 and a
        if (FontconfigCachesMapped()) std::_Exit(4);
        // The probe sees fontconfig when it does start.
        if (Font::Create(testing::NamedFont("DejaVu Sans", -13)) == nullptr) std::_Exit(5);
        std::_Exit(FontconfigCachesMapped() ? 0 : 6);
      },
      ::testing::ExitedWithCode(0), "");
}

// Without AR PL UMing at its package's place, on a desktop whose fontconfig knows only the font
// folders of the case (a private configuration, in a process of its own).
struct FallbackCase {
  const char* name;
  std::vector<const char*> folders;
  const char* file;  // the face file expected (a pattern)
  bool song;
};

class SongFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(SongFallbackTest, IsAFaceThatHoldsTheChineseCharacters) {
  const FallbackCase& c = GetParam();
  const std::string home = ::testing::TempDir() + "song_fallback_" + c.name;
  std::string config = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const char* folder : c.folders) config += std::string("  <dir>") + folder + "</dir>\n";
  config += "  <cachedir>" + home + "/cache</cachedir>\n</fontconfig>\n";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::filesystem::create_directories(home);
        std::ofstream(home + "/fonts.conf") << config;
        setenv("FONTCONFIG_FILE", (home + "/fonts.conf").c_str(), 1);
        const FontSource found = FindSongSource("/nonexistent/uming.ttc");
        std::fprintf(stderr, "found %s song=%d\n", found.path.c_str(), found.song ? 1 : 0);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), std::string("found [^ ]*") + c.file + " song=" + (c.song ? "1" : "0"));
}

INSTANTIATE_TEST_SUITE_P(
    FontMatch, SongFallbackTest,
    ::testing::Values(
        FallbackCase{"UmingElsewhere", {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/arphic"},
                     "/uming\\.ttc", true},
        // DejaVu is fontconfig's first choice for "serif" and even claims Chinese in part; the
        // Droid face holds the characters.
        FallbackCase{"ChineseFaceBesideLatinFaces",
                     {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/droid"},
                     "/DroidSansFallbackFull\\.ttf", false},
        // With no Chinese face at all, a face that shows the Latin text.
        FallbackCase{"NoChineseFace", {"/usr/share/fonts/truetype/dejavu"}, "/DejaVu[^ ]*\\.ttf", false}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

}  // namespace
}  // namespace desktop
