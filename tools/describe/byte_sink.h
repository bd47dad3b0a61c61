/*
 * Appends integers low byte first, and raw or length-prefixed byte runs, to one growing vector. It
 * can also patch a 32-bit value in place once a count becomes known. Length prefixes are always
 * four bytes. Text goes in as its bytes unchanged, either counted or followed by a zero byte. Take
 * moves the buffer out.
 */
#pragma once
// Writes little-endian fields one after another, the inverse of ByteCursor.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace ui::description {

class ByteSink {
 public:
  void U32(std::uint32_t v) {
    // For example, 0x12345678 is written as the bytes 78 56 34 12.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void Bytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  void CountedBlock(std::span<const std::uint8_t> data) {
    U32(static_cast<std::uint32_t>(data.size()));
    Bytes(data);
  }
  void CountedText(std::string_view text) {
    CountedBlock({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }
  void ZeroTerminatedText(std::string_view text) {
    Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    bytes_.push_back(0);
  }
  // Overwrites four bytes already written, for counts known only later.
  void PatchU32(std::size_t at, std::uint32_t v) {
    // at must have four bytes already written from it, usually a placeholder U32. The vector is
    // indexed directly, without growing.
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Data() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace ui::description
