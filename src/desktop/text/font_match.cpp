/*
 * Tells whether a logical font record's face name, or a face inside a font file, means the Song
 * face. Names are checked against a fixed list with ASCII-only case folding; files are opened
 * through FreeType and their family name must match exactly.
 */
#include "desktop/text/font_match.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "desktop/text/freetype_faces.h"

namespace desktop {

namespace {

constexpr const char* kSongFamily = "AR PL UMing CN";

bool EqualsIgnoringAsciiCase(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    // Only A–Z are folded, so GBK lead and trail bytes compare byte for byte, while "simsun" still
    // equals "SimSun".
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool IsSongFaceFile(const std::string& path, int index) {
  const std::shared_ptr<FreeTypeFace> face = FreeTypeFace::Open(path, index);
  if (!face) return false;
  const char* family = face->face()->family_name;
  // Exact and case-sensitive, so "AR PL UMing TW" in the same collection is not taken.
  return family != nullptr && std::strcmp(family, kSongFamily) == 0;
}

std::string FaceNameOf(const LogFont& lf) {
  // With no zero among the 32 bytes, find returns the end and all 32 bytes become the name.
  const size_t n = std::find(std::begin(lf.face_name), std::end(lf.face_name), '\0') - std::begin(lf.face_name);
  return std::string(lf.face_name, n);
}

bool IsSongFaceName(const std::string& name) {
  static const std::array<const char*, 8> kNames = {
      "",
      "\xCB\xCE\xCC\xE5",          // 宋体
      "\xD0\xC2\xCB\xCE\xCC\xE5",  // 新宋体
      "SimSun", "NSimSun", "MS Shell Dlg", "MS Shell Dlg 2", "System",
  };
  return std::any_of(kNames.begin(), kNames.end(), [&](const char* k) { return EqualsIgnoringAsciiCase(name, k); });
}

}  // namespace desktop
