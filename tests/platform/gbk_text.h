#pragma once
// Test texts are written in UTF-8 and turned into the system's GBK bytes here, independently of
// the code under test.
#include <stdexcept>
#include <string>

#include "text_encoding.h"

namespace testing_support {

// Through the tools' own conversion (iconv on Linux, Windows' code page 936 on Windows).
inline std::string Gbk(const std::string& utf8) {
  std::optional<std::string> gbk = tools::Utf8ToGbkStrict(utf8);
  if (!gbk) throw std::runtime_error("not convertible to GBK");
  return *gbk;
}

}  // namespace testing_support
