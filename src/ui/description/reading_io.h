#pragma once
// The io that reads a field list (kind_fields.h) from stored bytes. A field that cannot be read,
// a refused version and a count that cannot fit all mark the cursor as failed; every later field
// then reads as zero or empty without allocating anything, and the caller checks once at the end.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/description/byte_cursor.h"
#include "ui/description/kind_fields.h"
#include "ui/description/stored_form.h"

namespace ui::description {

class ReadingIo {
 public:
  explicit ReadingIo(ByteCursor& cursor) : c_(cursor) {}

  void U32(std::uint32_t& v) { v = c_.U32(); }
  void I32(std::int32_t& v) { v = c_.I32(); }
  void U16(std::uint16_t& v) { v = c_.U16(); }
  void U8(std::uint8_t& v) { v = c_.U8(); }
  void Version(std::uint32_t& version, std::uint32_t highest) {
    version = c_.U32();
    if (version > highest) c_.Fail();
  }
  void CountedBlock(Bytes& block) { block = c_.CountedBlockCopy(); }
  void CountedText(std::string& text) { text = c_.CountedText(); }
  void ZeroTerminatedText(std::string& text) { text = c_.ZeroTerminatedText(); }
  template <std::size_t N>
  void FixedText(char (&text)[N]) {
    const auto stored = c_.Bytes(N);
    const std::size_t length =
        std::min<std::size_t>(std::find(stored.begin(), stored.end(), 0) - stored.begin(), N - 1);
    std::fill(std::begin(text), std::end(text), '\0');
    if (length > 0) std::memcpy(text, stored.data(), length);
  }
  void Reserved(std::size_t n) { c_.Skip(n); }
  void Font(FontField& font) { font = FontFrom(c_.CountedBlock()); }
  template <class D>
  void InCountedBlock(D& d) {
    const std::span<const std::uint8_t> block = c_.CountedBlock();
    if (c_.Failed()) return;
    ByteCursor inner(block);
    ReadingIo io(inner);
    Fields(io, d);
    if (inner.Failed()) c_.Fail();
  }
  template <class T>
  void Count(std::vector<T>& items, std::size_t least_size) {
    const std::uint32_t count = c_.U32();
    if (c_.Failed() || static_cast<std::uint64_t>(count) * least_size > c_.Remaining()) {
      c_.Fail();
      items.clear();
      return;
    }
    items.resize(count);
  }

  // A font block: the logical font record for exactly kLogFontSize bytes, else the default font.
  static FontField FontFrom(std::span<const std::uint8_t> block) {
    if (block.size() != static_cast<std::size_t>(kLogFontSize)) return std::nullopt;
    ByteCursor c(block);
    ReadingIo io(c);
    desktop::LogFont font;
    Fields(io, font);
    return font;
  }

 private:
  ByteCursor& c_;
};

// Data of type `T` read whole from `bytes`; nothing when the data is refused or ends before its
// last field. Bytes after the last field are ignored.
template <class T>
std::optional<T> ReadFields(std::span<const std::uint8_t> bytes) {
  ByteCursor c(bytes);
  ReadingIo io(c);
  T data;
  Fields(io, data);
  if (c.Failed()) return std::nullopt;
  return data;
}

}  // namespace ui::description
