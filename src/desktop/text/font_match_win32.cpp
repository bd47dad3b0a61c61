// Where the faces are on Windows: 宋体 is SimSun from the Windows fonts folder; without it (a
// Windows without East Asian fonts, or wine) a face that holds the Chinese characters: an AR PL
// UMing file beside the program, Microsoft YaHei, SimHei. Other faces are looked up by name in the
// system's list of installed fonts, and fall back to the Song face's source.
#include "desktop/text/font_match.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "desktop/text/freetype_faces.h"

// After our own headers: the desktop layer names the platform's constants (DT_LEFT, ...) itself,
// and windows.h would turn those names into macros.
#include <windows.h>

namespace desktop {

namespace {

// 中: a face without it shows the window's Chinese texts as boxes.
constexpr FT_ULong kChineseProbe = 0x4E2D;

std::string FontsFolder() {
  char windows[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryA(windows, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return "C:\\Windows\\Fonts\\";
  return std::string(windows, n) + "\\Fonts\\";
}

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::string();
  std::string folder(path, n);
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

bool HoldsChineseCharacters(const std::string& path, int index) {
  const std::shared_ptr<FreeTypeFace> face = FreeTypeFace::Open(path, index);
  return face && FT_Get_Char_Index(face->face(), kChineseProbe) != 0;
}

std::wstring WideFromGbk(const std::string& gbk) {
  if (gbk.empty()) return std::wstring();
  const int n = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(), n);
  return wide;
}

std::string GbkFromWide(const std::wstring& wide) {
  const int n = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string gbk(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), gbk.data(), n, nullptr, nullptr);
  return gbk;
}

std::string NarrowPath(const std::wstring& wide) {
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return std::string();
  std::string narrow(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, narrow.data(), n, nullptr, nullptr);
  narrow.resize(static_cast<size_t>(n - 1));
  return narrow;
}

// Which face of a font file is named `family`: a collection's faces are listed in its own order,
// and a value may name only one of them (wine lists each face of a collection on its own).
// `guess` when none of them is named so.
int FaceIndexIn(const std::string& path, const std::string& family, int guess) {
  const std::shared_ptr<FreeTypeFace> first = FreeTypeFace::Open(path, 0);
  const int faces = first ? static_cast<int>(first->face()->num_faces) : 0;
  for (int i = 0; i < faces; ++i) {
    const std::shared_ptr<FreeTypeFace> face = i == 0 ? first : FreeTypeFace::Open(path, i);
    const char* name = face ? face->face()->family_name : nullptr;
    if (name != nullptr && _stricmp(name, family.c_str()) == 0) return i;
  }
  return guess;
}

// The file and face index of an installed face, from the system's list of fonts: each value is
// named after the faces of one file ("MS Gothic & MS UI Gothic & MS PGothic (TrueType)"), the
// n-th name being the file's n-th face, and holds the file's name (in the fonts folder) or path.
bool FindFaceInList(HKEY root, const std::wstring& face, std::string* path, int* index) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return false;
  bool found = false;
  for (DWORD i = 0; !found; ++i) {
    wchar_t name[512];
    DWORD name_size = 512;
    wchar_t data[MAX_PATH];
    DWORD data_size = sizeof data;
    DWORD type = 0;
    const LONG rc = RegEnumValueW(key, i, name, &name_size, nullptr, &type, reinterpret_cast<BYTE*>(data), &data_size);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc != ERROR_SUCCESS || type != REG_SZ) continue;
    data[std::min<size_t>(data_size / sizeof(wchar_t), MAX_PATH - 1)] = L'\0';
    std::wstring names(name, name_size);
    const size_t paren = names.rfind(L" (");
    if (paren != std::wstring::npos) names.resize(paren);
    int n = 0;
    for (size_t start = 0;; ++n) {
      const size_t amp = names.find(L" & ", start);
      const std::wstring one = names.substr(start, amp == std::wstring::npos ? std::wstring::npos : amp - start);
      if (_wcsicmp(one.c_str(), face.c_str()) == 0) {
        const std::wstring file(data);
        const bool absolute = file.size() > 2 && (file[1] == L':' || file[0] == L'\\');
        *path = absolute ? NarrowPath(file) : FontsFolder() + NarrowPath(file);
        *index = FaceIndexIn(*path, NarrowPath(face), n);
        found = true;
        break;
      }
      if (amp == std::wstring::npos) break;
      start = amp + 3;
    }
  }
  RegCloseKey(key);
  return found;
}

// The machine's list, then the user's: Windows 10 and later install a user's own fonts there, each
// value with the file's whole path.
bool FindInstalledFace(const std::wstring& face, std::string* path, int* index) {
  return FindFaceInList(HKEY_LOCAL_MACHINE, face, path, index) || FindFaceInList(HKEY_CURRENT_USER, face, path, index);
}

struct Candidate {
  std::string path;
  bool song;  // the Song face itself (SimSun, or AR PL UMing CN), not a stand-in
};

BOOL CALLBACK AddChineseFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM families) {
  // "@" names are the same faces turned for vertical writing.
  if ((type & TRUETYPE_FONTTYPE) != 0 && font->lfFaceName[0] != L'@')
    reinterpret_cast<std::vector<std::wstring>*>(families)->emplace_back(font->lfFaceName);
  return TRUE;
}

// The installed families that say they cover simplified Chinese, in the system's order.
std::vector<std::wstring> ChineseFamilies() {
  std::vector<std::wstring> families;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return families;
  LOGFONTW wanted{};
  wanted.lfCharSet = GB2312_CHARSET;
  EnumFontFamiliesExW(dc, &wanted, AddChineseFamily, reinterpret_cast<LPARAM>(&families), 0);
  DeleteDC(dc);
  return families;
}

// Any installed face with the Chinese characters, a Song face first: for a Windows whose Chinese
// faces are not the usual files (installed for one user, another vendor's), and for wine, which
// lists the faces of the system it runs on.
FontSource InstalledChineseSource() {
  FontSource first;
  for (const std::wstring& family : ChineseFamilies()) {
    std::string path;
    int index = 0;
    if (!FindInstalledFace(family, &path, &index) || !HoldsChineseCharacters(path, index)) continue;
    const bool song = IsSongFaceFile(path, index) || IsSongFaceName(GbkFromWide(family));
    if (song) return FontSource{.path = path, .index = index, .song = true};
    if (first.path.empty()) first = FontSource{.path = path, .index = index, .song = false};
  }
  return first;
}

// The Song face's source: SimSun, then the UMing file beside the program (the one this program
// ships for such systems), then the Chinese faces Windows itself carries, then any installed face
// with the Chinese characters.
FontSource SongSource(const std::string& uming_beside_program) {
  const std::string fonts = FontsFolder();
  const Candidate candidates[] = {
      {fonts + "simsun.ttc", true},
      {uming_beside_program, IsSongFaceFile(uming_beside_program, 0)},
      {fonts + "msyh.ttc", false},
      {fonts + "msyh.ttf", false},
      {fonts + "simhei.ttf", false},
  };
  for (const Candidate& c : candidates) {
    if (c.path.empty() || !HoldsChineseCharacters(c.path, 0)) continue;
    return FontSource{.path = c.path, .index = 0, .song = c.song};
  }
  return InstalledChineseSource();
}

bool MatchSong(FontSource* out) {
  // The installed fonts do not change while the program runs: one look-up serves every font.
  static const FontSource song = FindSongSource(ProgramFolder() + "uming.ttc");
  *out = song;
  return !song.path.empty();
}

}  // namespace

FontSource FindSongSource(const std::string& package_file) { return SongSource(package_file); }

bool MatchFont(const LogFont& lf, int /*pixel_size*/, FontSource* out) {
  *out = FontSource{};
  const std::string face = FaceNameOf(lf);
  bool found = false;
  if (!IsSongFaceName(face)) {
    std::string path;
    int index = 0;
    if (FindInstalledFace(WideFromGbk(face), &path, &index) && FreeTypeFace::Open(path, index)) {
      *out = FontSource{.path = path, .index = index, .song = false};
      found = true;
    }
  }
  if (!found && !MatchSong(out)) return false;
  // Styles are made from the face found: the installed list names one file per face and style.
  out->synthetic_bold = lf.weight >= 600;
  out->synthetic_italic = lf.italic != 0;
  return true;
}

}  // namespace desktop
