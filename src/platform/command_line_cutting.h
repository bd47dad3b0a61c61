#pragma once
// Turning the command that opens web page files into a command line for one address.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/platform_operations.h"

namespace platform {

// Longest command line the fallback starts (its buffer holds this and a zero byte).
inline constexpr std::size_t kMaxCommandLine = 519;

// The command up to its placeholder: just before the first quoted "%1", else just before the
// first bare %1, else all of it. The quoted one is searched character by character in the system
// code page, so that it never starts inside a double-byte character; in UTF-8 every byte of a
// multibyte character is above 0x7F, so there it is searched byte by byte.
std::string_view CutAtPlaceholder(std::string_view command, ClassValueBytes bytes);

// The cut command, one space and the address. False when that would exceed kMaxCommandLine.
bool BuildBrowserCommandLine(std::string_view command, ClassValueBytes bytes, std::string_view address,
                             std::string* command_line);

}  // namespace platform
