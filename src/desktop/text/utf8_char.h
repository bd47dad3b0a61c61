#pragma once
#include <cstddef>
#include <string_view>

namespace desktop {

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

}  // namespace desktop
