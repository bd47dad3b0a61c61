#pragma once
// The platform's own tables of code page 936 (GBK), behind the GBK helpers of gbk.h: glibc's
// iconv on Linux, Windows' national language support on Windows.
#include <cstddef>
#include <string>
#include <string_view>

namespace desktop::code_page_936 {

// The character that one or two GBK bytes stand for; U+FFFD when the code page has none.
char32_t ToUnicode(const char* bytes, size_t n);
// The text in GBK. A character GBK cannot hold, and each malformed UTF-8 sequence, becomes "?".
std::string FromUtf8(std::string_view utf8);

}  // namespace desktop::code_page_936
