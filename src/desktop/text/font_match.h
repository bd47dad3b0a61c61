#pragma once
// Which font file a logical font record stands for. On Linux "宋体", its relatives and the default
// GUI font are AR PL UMing CN, from its package's file when it is there and through fontconfig
// otherwise, and without it a Chinese face that fontconfig has; every other face is fontconfig's
// best match. On Windows "宋体" is SimSun, and without it a face that holds the Chinese
// characters; every other face is the installed one of that name (font_match_win32.cpp).
#include <string>

#include "desktop/text/font.h"

namespace desktop {

struct FontSource {
  std::string path;
  int index = 0;
  bool song = false;             // the UMing Song face: cell height = pixel size, bitmap strikes
  bool synthetic_bold = false;   // bold asked for, the face found is not bold
  bool synthetic_italic = false; // italic asked for, the face found is upright
};

// The face name of a record as GBK bytes, up to its terminating zero (at most 32 bytes).
std::string FaceNameOf(const LogFont& lf);
// True for the names that mean the Song face: "宋体", "新宋体", SimSun, NSimSun, the dialog font
// names and the empty name (the system's own choice, which for this Chinese program is Song).
bool IsSongFaceName(const std::string& gbk_face_name);
// True when the face at path and index is AR PL UMing CN, the Song face.
bool IsSongFaceFile(const std::string& path, int index);
// Where the Song face is when its package's file would be `package_file`: that file when it holds
// AR PL UMing CN; else AR PL UMing wherever fontconfig knows it; else fontconfig's best face for
// Simplified Chinese that holds the Chinese characters (song false); an empty path when fontconfig
// knows no face at all. On Windows `package_file` is the UMing file beside the program, taken
// when SimSun is missing and before the Chinese faces of Windows (song false).
FontSource FindSongSource(const std::string& package_file);
// False when nothing can be found (no fontconfig, no font file).
bool MatchFont(const LogFont& lf, int pixel_size, FontSource* out);

}  // namespace desktop
