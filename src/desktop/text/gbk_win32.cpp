// The GBK module's code page 936 through Windows' own conversions, whatever the system's display
// language: the answers are those of a Chinese Windows.
#include <windows.h>

#include "desktop/text/gbk_code_page.h"

namespace desktop::gbk_code_page {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr UINT kCodePage = 936;

}  // namespace

char32_t ToUnicode(const char* bytes, size_t n) {
  wchar_t out[2] = {};
  const int got = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(n), out, 2);
  return got == 1 ? static_cast<char32_t>(out[0]) : kReplacement;
}

bool EncodeUtf8(std::string_view utf8, bool stop_at_refusal, std::string& out) {
  out.clear();
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      utf8.remove_prefix(1);
      continue;
    }
    const size_t n = Utf8CharLength(utf8);
    wchar_t wide[2] = {};
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(n), wide, 2);
    char gbk[4] = {};
    BOOL used_default = FALSE;
    // No best fit: a character GBK lacks is refused, never swapped for a look-alike.
    const int bytes = units > 0 ? WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, units, gbk, sizeof gbk,
                                                      nullptr, &used_default)
                                : 0;
    if (bytes > 0 && !used_default) {
      out.append(gbk, static_cast<size_t>(bytes));
    } else if (stop_at_refusal) {
      out.clear();
      return false;
    } else {
      out += '?';
    }
    utf8.remove_prefix(n);
  }
  return true;
}

}  // namespace desktop::gbk_code_page
