#pragma once
// UTF-8, the desktop layer's text at its edges, to and from Windows' UTF-16.
#include <string>
#include <string_view>

namespace desktop {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace desktop
