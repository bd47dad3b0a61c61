// Where the faces are on Linux: AR PL UMing from its package, everything else through fontconfig.
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "desktop/text/font_match.h"
#include "desktop/text/freetype_faces.h"
#include "desktop/text/gbk.h"

namespace desktop {

namespace {

// fonts-arphic-uming's file; its first face is AR PL UMing CN.
constexpr const char* kSongPackageFile = "/usr/share/fonts/truetype/arphic/uming.ttc";
// 中: a face without it shows the window's Chinese texts as boxes.
constexpr FcChar32 kChineseProbe = 0x4E2D;

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool FontconfigReady() {
  static const bool ready = [] {
    if (FcInit() != FcTrue) return false;
    // Fontconfig keeps its parsed configuration until told to let go; nothing of it is held
    // past a match, so it can go at exit.
    std::atexit(FcFini);
    return true;
  }();
  return ready;
}

// The best match of a pattern after the configuration's substitutions; null when none.
PatternPtr BestMatch(FcPattern* pattern) {
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  return PatternPtr(FcFontMatch(nullptr, pattern, &result));
}

bool IsSongFamily(const FcPattern* match) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch || !family) return false;
  return std::strncmp(reinterpret_cast<const char*>(family), "AR PL UMing", 11) == 0;
}

bool ReadSource(const FcPattern* match, FontSource* out) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  out->path = reinterpret_cast<const char*>(file);
  out->index = index;
  out->song = IsSongFamily(match);
  return true;
}

// Where the Song face is, and the face itself, open for the life of the process: every font of the
// program uses it.
struct SongFace {
  FontSource source;
  std::shared_ptr<FreeTypeFace> face;
};

bool HoldsChineseCharacters(const FcPattern* match) {
  FcCharSet* characters = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) != FcResultMatch || characters == nullptr) return false;
  return FcCharSetHasChar(characters, kChineseProbe) == FcTrue;
}

// Without AR PL UMing: fontconfig's faces for Simplified Chinese, best first, and the first of them
// that really holds the Chinese characters. A face that only claims the language, or that
// fontconfig offers because nothing better is there, would draw every Chinese character as a box.
// With no such face at all the best one is taken anyway, so that at least the Latin text shows.
std::optional<FontSource> ChineseFallback() {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("serif"));  // Song is a serif face
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), &FcFontSetDestroy);
  if (!sorted || sorted->nfont == 0) return std::nullopt;
  FontSource source;
  for (int i = 0; i < sorted->nfont; ++i) {
    if (HoldsChineseCharacters(sorted->fonts[i]) && ReadSource(sorted->fonts[i], &source)) return source;
  }
  if (ReadSource(sorted->fonts[0], &source)) return source;
  return std::nullopt;
}

}  // namespace

FontSource FindSongSource(const std::string& package_file) {
  // Where its package puts it, the face is taken without fontconfig: reading fontconfig's
  // configuration takes longer than building and drawing the whole main window, and the
  // window's fonts are all this face.
  if (IsSongFaceFile(package_file, 0)) return FontSource{.path = package_file, .index = 0, .song = true};
  FontSource found;
  if (!FontconfigReady()) return found;
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("AR PL UMing CN"));
  PatternPtr match = BestMatch(pattern.get());
  if (match && IsSongFamily(match.get()) && ReadSource(match.get(), &found)) return found;
  return ChineseFallback().value_or(FontSource{});
}

namespace {

SongFace FindSongFace() {
  SongFace song;
  song.source = FindSongSource(kSongPackageFile);
  if (!song.source.path.empty()) song.face = FreeTypeFace::Open(song.source.path, song.source.index);
  return song;
}

bool MatchSong(FontSource* out) {
  // The configuration does not change while the program runs: one look-up serves every font.
  static const SongFace song = FindSongFace();
  *out = song.source;
  return !song.source.path.empty();
}

}  // namespace

bool MatchFont(const LogFont& lf, int pixel_size, FontSource* out) {
  *out = FontSource{};
  const bool bold = lf.weight >= 600;
  const bool italic = lf.italic != 0;
  const std::string face = FaceNameOf(lf);
  bool found = false;
  if (IsSongFaceName(face)) {
    found = MatchSong(out);
  } else if (FontconfigReady()) {
    PatternPtr pattern(FcPatternCreate());
    const std::string family = GbkToUtf8(face);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixel_size);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(lf.weight > 0 ? lf.weight : 400));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (lf.char_set == 134 || lf.char_set == 136) {  // GB2312 / Big5: ask for Chinese coverage
      FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    }
    PatternPtr match = BestMatch(pattern.get());
    found = match && ReadSource(match.get(), out);
    if (found) {
      int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
      out->synthetic_bold = bold && weight < FC_WEIGHT_DEMIBOLD;
      out->synthetic_italic = italic && slant == FC_SLANT_ROMAN;
      return true;
    }
  }
  if (!found) return false;
  // The Song face has one weight and no italic: both are made from it.
  out->synthetic_bold = bold;
  out->synthetic_italic = italic;
  return true;
}

}  // namespace desktop
