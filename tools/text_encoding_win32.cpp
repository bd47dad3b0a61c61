/*
 * The same two conversions through Windows code page 936, going through UTF-16 in both directions.
 */
#include <windows.h>

#include "text_encoding.h"

namespace tools {
namespace {

constexpr UINT kGbk = 936;

}  // namespace

std::optional<std::string> Utf8ToGbkStrict(std::string_view utf8) {
  // MultiByteToWideChar treats a zero length as an error, so empty input returns early instead of
  // yielding nothing.
  if (utf8.empty()) return std::string();
  const int size = static_cast<int>(utf8.size());
  // The first call only measures and the second fills. MB_ERR_INVALID_CHARS makes malformed UTF-8
  // fail, which gives nothing.
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), units);
  BOOL used_default = FALSE;
  // WC_NO_BEST_FIT_CHARS stops a look-alike from being substituted. A character GBK cannot hold
  // sets used_default instead, which also gives nothing.
  const int bytes = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide.data(), units, nullptr, 0, nullptr, &used_default);
  if (bytes <= 0 || used_default) return std::nullopt;
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide.data(), units, out.data(), bytes, nullptr, &used_default);
  return out;
}

std::string GbkToUtf8Lenient(std::string_view gbk) {
  std::string out;
  for (size_t pos = 0; pos < gbk.size();) {
    // One character at a time: a double-byte one when the code page knows the pair, else one byte.
    wchar_t wide[2] = {};
    int length = 1;
    int units = 0;
    // A pair is tried only when a second byte exists and the first is 0x81 or above. If the pair
    // is rejected, length returns to 1 and the byte is tried alone, so its follower is examined on
    // its own.
    if (pos + 1 < gbk.size() && static_cast<unsigned char>(gbk[pos]) >= 0x81) {
      units = MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.data() + pos, 2, wide, 2);
      length = 2;
    }
    if (units <= 0) {
      length = 1;
      units = MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.data() + pos, 1, wide, 2);
    }
    // Eight bytes hold the UTF-8 of two UTF-16 units, at most four bytes.
    char utf8[8] = {};
    const int bytes = units > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8, nullptr, nullptr) : 0;
    if (bytes > 0) {
      out.append(utf8, static_cast<size_t>(bytes));
    } else {
      out += "\xEF\xBF\xBD";
    }
    pos += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace tools
