#pragma once
// The io that writes a field list (kind_fields.h) as stored bytes: each field as it is, counts
// from the lists' sizes, reserved bytes as zeros.
#include <cstdint>
#include <string>
#include <vector>

#include "describe/byte_sink.h"
#include "ui/description/kind_fields.h"
#include "ui/description/stored_form.h"

namespace ui::description {

class WritingIo {
 public:
  explicit WritingIo(ByteSink& out) : out_(out) {}

  void U32(std::uint32_t v) { out_.U32(v); }
  void I32(std::int32_t v) { out_.I32(v); }
  void U16(std::uint16_t v) { out_.U16(v); }
  void U8(std::uint8_t v) { out_.U8(v); }
  void Version(std::uint32_t version, std::uint32_t /*highest*/) { out_.U32(version); }
  void CountedBlock(const Bytes& block) { out_.CountedBlock(block); }
  void CountedText(const std::string& text) { out_.CountedText(text); }
  void ZeroTerminatedText(const std::string& text) { out_.ZeroTerminatedText(text); }
  template <std::size_t N>
  void FixedText(const char (&text)[N]) {
    out_.Bytes({reinterpret_cast<const std::uint8_t*>(text), N});
  }
  void Reserved(std::size_t n) { out_.Zeros(n); }
  void Font(const FontField& font) {
    if (!font) {
      out_.U32(0);
      return;
    }
    out_.U32(kLogFontSize);
    Fields(*this, *font);
  }
  template <class D>
  void InCountedBlock(const D& d) {
    ByteSink inner;
    WritingIo io(inner);
    Fields(io, d);
    out_.CountedBlock(inner.Data());
  }
  template <class T>
  void Count(const std::vector<T>& items, std::size_t /*least_size*/) {
    out_.U32(static_cast<std::uint32_t>(items.size()));
  }

 private:
  ByteSink& out_;
};

}  // namespace ui::description
