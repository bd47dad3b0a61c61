// GBK <-> Unicode through the platform's code page 936. Conversions run on every text draw, so
// each double-byte character is asked of the platform only once: its answer is kept in a table
// indexed by the two bytes.
#include "desktop/text/gbk.h"

#include <array>
#include <cstdint>

#include "desktop/text/gbk_code_page.h"

namespace desktop {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Every double-byte code: lead 0x81..0xFE times second byte 0x40..0xFE.
constexpr int kTrailSpan = 0xFE - 0x40 + 1;
constexpr int kDoubleByteCodes = (0xFE - 0x81 + 1) * kTrailSpan;
constexpr char16_t kNotAskedYet = 0;  // no double-byte code maps to U+0000

struct Codec {
  std::array<char16_t, kDoubleByteCodes> double_byte{};
  char32_t byte_80 = kReplacement;

  Codec() { byte_80 = Ask("\x80", 1); }

  // One character; U+FFFD when the code page has no such character.
  static char32_t Ask(const char* bytes, size_t n) { return gbk_code_page::ToUnicode(bytes, n); }

  char32_t DoubleByte(unsigned char lead, unsigned char trail) {
    char16_t& slot = double_byte[(lead - 0x81) * kTrailSpan + (trail - 0x40)];
    if (slot == kNotAskedYet) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      slot = static_cast<char16_t>(Ask(bytes, 2));
    }
    return slot;
  }
};

Codec& ThreadCodec() {
  thread_local Codec codec;
  return codec;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

GbkChar DecodeGbkChar(std::string_view gbk, size_t pos) {
  if (pos >= gbk.size()) return {};
  const auto b = static_cast<unsigned char>(gbk[pos]);
  if (b < 0x80) return {b, 1};
  if (b == 0x80) return {ThreadCodec().byte_80, 1};
  if (IsGbkLeadByte(b) && pos + 1 < gbk.size()) {
    const auto trail = static_cast<unsigned char>(gbk[pos + 1]);
    if (IsGbkTrailByte(trail)) return {ThreadCodec().DoubleByte(b, trail), 2};
  }
  return {kReplacement, 1};
}

std::u32string GbkToUnicode(std::string_view gbk) {
  std::u32string out;
  out.reserve(gbk.size());
  for (size_t pos = 0; pos < gbk.size();) {
    const GbkChar c = DecodeGbkChar(gbk, pos);
    out += c.code;
    pos += c.length;
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (size_t pos = 0; pos < gbk.size();) {
    const GbkChar c = DecodeGbkChar(gbk, pos);
    AppendUtf8(out, c.code);
    pos += c.length;
  }
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  gbk_code_page::EncodeUtf8(utf8, false, out);
  return out;
}

std::optional<std::string> Utf8ToGbkExact(std::string_view utf8) {
  std::string out;
  if (!gbk_code_page::EncodeUtf8(utf8, true, out)) return std::nullopt;
  return out;
}

}  // namespace desktop
