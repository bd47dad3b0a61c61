/*
 * Gives the description tests two things: lookups into the built-in window description, and a
 * builder for little-endian byte sequences. The built-in description is read once, on first use,
 * and every later call shares it. ControlNamed and DataOf both go through BuiltInWindow, so a
 * built-in description that fails to read makes every lookup throw std::runtime_error. ByteBuilder
 * appends to one vector in call order and returns itself, so calls chain.
 */
#pragma once
// Helpers of the description tests: GBK texts of the expectations, the built-in description read
// whole, and little-endian byte building for hand-made data.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gbk_text.h"
#include "ui/description/built_in_description.h"
#include "ui/description/stored_form.h"
#include "ui/description/window_description.h"

namespace description_tests {

using test_support::Gbk;

inline const ui::description::WindowDescription& BuiltInWindow() {
  // A function-local static is initialised once, on the first call. The error check below sits
  // outside that initialisation, so after a failed read every later call throws again.
  static const auto result =
      ui::description::ReadWindowDescription(ui::description::BuiltInDescription(), ui::description::kMainWindowIdentity);
  if (result.error != ui::description::DescriptionError::kNone) throw std::runtime_error("built-in does not read");
  return result.window;
}

inline const ui::description::ControlDescription& ControlNamed(std::string_view utf8_name) {
  // Control names are compared as stored, in GBK, so the UTF-8 name is converted first. The first
  // control with that name is returned.
  const std::string name = Gbk(utf8_name);
  for (const auto& control : BuiltInWindow().controls) {
    if (control.common.name == name) return control;
  }
  throw std::runtime_error("no control named " + std::string(utf8_name));
}

template <typename T>
const T& DataOf(std::string_view utf8_name) {
  // std::get_if gives null when the control's data variant holds another alternative, and that
  // null is turned into an exception.
  const auto* data = std::get_if<T>(&ControlNamed(utf8_name).data);
  if (data == nullptr) throw std::runtime_error("control of another kind: " + std::string(utf8_name));
  return *data;
}

// Little-endian bytes made by hand, independent of the writer under test.
class ByteBuilder {
 public:
  ByteBuilder& U32(std::uint32_t v) {
    // The low byte comes first: 0x11223344 gives the bytes 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  ByteBuilder& U32s(std::initializer_list<std::uint32_t> values) {
    for (auto v : values) U32(v);
    return *this;
  }
  ByteBuilder& U16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  ByteBuilder& Text(std::string_view text) {
    // A text is its byte count as four little-endian bytes, then the bytes themselves with no
    // terminator: "ab" gives 02 00 00 00 61 62.
    U32(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  ByteBuilder& Raw(const std::vector<std::uint8_t>& raw) {
    bytes_.insert(bytes_.end(), raw.begin(), raw.end());
    return *this;
  }
  const std::vector<std::uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace description_tests
