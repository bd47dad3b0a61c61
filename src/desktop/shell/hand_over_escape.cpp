/*
 * Copies an address byte by byte, turning each control byte, the space and every byte from 0x7F up
 * into % and two upper-case hex digits.
 */
#include "desktop/shell/hand_over_escape.h"

namespace desktop {

std::string EscapeForHandOver(std::string_view address) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(address.size());
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace desktop
