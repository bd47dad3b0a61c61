#pragma once
// Test texts are written in UTF-8 and turned into the system's GBK bytes here.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/text/gbk.h"

namespace test_support {

// The GBK bytes of a UTF-8 text; throws when GBK cannot hold it, so that a test never compares
// against a text with "?" in it by mistake.
inline std::string Gbk(std::string_view utf8) {
  std::optional<std::string> gbk = desktop::Utf8ToGbkExact(utf8);
  if (!gbk) throw std::runtime_error("text has no GBK form: " + std::string(utf8));
  return *gbk;
}

// A GBK text shown in UTF-8, for messages and comparisons with UTF-8 literals.
inline std::string Utf8(std::string_view gbk) { return desktop::GbkToUtf8(gbk); }

}  // namespace test_support
