#include <gtest/gtest.h>

#include <string>

#include "desktop/text/font.h"
#include "desktop/text/font_match.h"
#include "desktop/text/freetype_faces.h"

#include <windows.h>

namespace desktop {
namespace {

std::string FontsFolder() {
  char windows[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryA(windows, MAX_PATH);
  return std::string(windows, n) + "\\Fonts\\";
}

std::string BesideProgram(const char* file) {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, n);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + file;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The Chinese faces of Windows, any of which comes before a file beside the program or stands in
// for it.
bool WindowsHasChineseFaces() {
  for (const char* f : {"simsun.ttc", "msyh.ttc", "msyh.ttf", "simhei.ttf"}) {
    if (Exists(FontsFolder() + f)) return true;
  }
  return false;
}

LogFont Record(const std::string& gbk_face, int weight = 400) {
  LogFont lf{};
  lf.height = -12;
  lf.weight = weight;
  lf.char_set = 134;
  gbk_face.copy(lf.face_name, sizeof lf.face_name - 1);
  return lf;
}

struct SongCase {
  const char* name;
  std::string file;  // the candidate beside the program
  bool taken;        // it becomes the Song face; otherwise an installed face with the characters does
};

class WindowsSongSourceTest : public ::testing::TestWithParam<SongCase> {};

TEST_P(WindowsSongSourceTest, IsAFaceWithTheChineseCharacters) {
  if (WindowsHasChineseFaces()) GTEST_SKIP() << "this Windows has its own Chinese faces";
  const SongCase& c = GetParam();
  if (c.taken && !Exists(c.file)) GTEST_SKIP() << c.file << " is not on this machine";
  const FontSource found = FindSongSource(c.file);
  EXPECT_TRUE(found.song);
  if (c.taken) {
    EXPECT_EQ(found.path, c.file);
    return;
  }
  // None of the usual files is there: the Song face among the installed ones, which under wine
  // are the faces of the system it runs on (AR PL UMing there).
  EXPECT_NE(found.path, c.file);
  const std::shared_ptr<FreeTypeFace> face = FreeTypeFace::Open(found.path, found.index);
  ASSERT_TRUE(face) << "no installed face with the Chinese characters was taken: " << found.path;
  EXPECT_STREQ(face->face()->family_name, "AR PL UMing CN") << found.path << " #" << found.index;
  EXPECT_NE(FT_Get_Char_Index(face->face(), 0x4E2D), 0u);  // 中
}

INSTANTIATE_TEST_SUITE_P(
    FontMatch, WindowsSongSourceTest,
    ::testing::Values(SongCase{"UmingBesideTheProgram", BesideProgram("uming.ttc"), true},
                      SongCase{"NoFileBesideTheProgram", BesideProgram("no-such-font.ttc"), false},
                      // Latin only: it would show every Chinese character as a box.
                      SongCase{"LatinFace", "Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MatchCase {
  const char* name;
  std::string gbk_face;
  int weight;
  const char* family;  // of the face found
  bool song;
  bool synthetic_bold;
};

class WindowsMatchFontTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WindowsMatchFontTest, FindsTheFace) {
  if (WindowsHasChineseFaces()) GTEST_SKIP() << "this Windows has its own Chinese faces";
  const MatchCase& c = GetParam();
  FontSource found;
  ASSERT_TRUE(MatchFont(Record(c.gbk_face, c.weight), 12, &found));
  const std::shared_ptr<FreeTypeFace> face = FreeTypeFace::Open(found.path, found.index);
  ASSERT_TRUE(face) << found.path << " #" << found.index;
  EXPECT_STREQ(face->face()->family_name, c.family) << found.path << " #" << found.index;
  EXPECT_EQ(found.song, c.song);
  EXPECT_EQ(found.synthetic_bold, c.synthetic_bold);
}

INSTANTIATE_TEST_SUITE_P(
    FontMatch, WindowsMatchFontTest,
    ::testing::Values(MatchCase{"SongName", "\xCB\xCE\xCC\xE5", 400, "AR PL UMing CN", true, false},
                      MatchCase{"SongNameBold", "\xCB\xCE\xCC\xE5", 700, "AR PL UMing CN", true, true},
                      MatchCase{"UnknownFaceFallsBackToSong", "No Such Face", 400, "AR PL UMing CN", true, false},
                      // An installed face that is not the first of its collection file.
                      MatchCase{"LaterFaceOfACollection", "AR PL UMing TW", 400, "AR PL UMing TW", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop
