#pragma once
// The part of the GBK module (gbk.h) that each platform answers from its own tables of code page
// 936: glibc's iconv on Linux (gbk_linux.cpp), Windows' national language support on Windows
// (gbk_win32.cpp), whatever the system's display language. Only the module's files include it.
#include <cstddef>
#include <string>
#include <string_view>

namespace desktop::gbk_code_page {

// The character that one or two GBK bytes stand for; U+FFFD when the code page has none.
char32_t ToUnicode(const char* bytes, size_t n);

// UTF-8 into GBK. A character the code page cannot hold, and each malformed run of bytes, becomes
// one "?"; with `stop_at_refusal` the first one ends the conversion instead, and the answer is
// false. False as well when the conversion is not available.
bool EncodeUtf8(std::string_view utf8, bool stop_at_refusal, std::string& out);

// Bytes of the UTF-8 character at the start of `s` that a "?" stands for: a whole character, or
// the longest start of one that is still well-formed (at least 1 byte), so that each refused
// character, and each stray byte, gives one mark.
inline size_t Utf8CharLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0xC2 || lead > 0xF4) return 1;
  const size_t want = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  const unsigned char lo = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char hi = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (s.size() < 2 || byte(1) < lo || byte(1) > hi) return 1;
  size_t n = 2;
  while (n < want && n < s.size() && (byte(n) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace desktop::gbk_code_page
