/*
 * Cuts a registered open command at its placeholder and appends one address. The fallback can then
 * start a browser with a command line that stays within a fixed size.
 */
#include "platform/command_line_cutting.h"

#include "runtime/constant_area.h"

namespace platform {
namespace {

bool IsGbkLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // 0x81 to 0xFE is the GBK lead-byte range; a lead byte's partner may itself be a quote byte,
  // which must not start a match.
  return byte >= 0x81 && byte <= 0xFE;
}

// Like a multibyte string search: a match starts only at a character boundary, and a lead byte
// takes the next byte with it whatever that byte is.
std::size_t FindAtCharacterBoundary(std::string_view text, std::string_view wanted) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.substr(at, wanted.size()) == wanted) return at;
    // A lead byte in the last position steps by one, so the walk never runs past the text.
    at += (IsGbkLeadByte(text[at]) && at + 1 < text.size()) ? 2 : 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::string_view CutAtPlaceholder(std::string_view command, ClassValueBytes bytes) {
  using runtime::ConstantTextId;
  const std::string_view quoted(runtime::ConstantText(ConstantTextId::kQuotedPlaceholder),
                                runtime::ConstantTextLength(ConstantTextId::kQuotedPlaceholder));
  const std::string_view bare(runtime::ConstantText(ConstantTextId::kPlaceholder),
                              runtime::ConstantTextLength(ConstantTextId::kPlaceholder));
  // For `app.exe "%1"` the cut is `app.exe ` with its trailing space; a command with neither
  // placeholder is kept whole.
  std::size_t end = bytes == ClassValueBytes::kSystemCodePage ? FindAtCharacterBoundary(command, quoted)
                                                               : command.find(quoted);
  if (end == std::string_view::npos) end = command.find(bare);
  return end == std::string_view::npos ? command : command.substr(0, end);
}

bool BuildBrowserCommandLine(std::string_view command, ClassValueBytes bytes, std::string_view address,
                             std::string* command_line) {
  const std::string_view cut = CutAtPlaceholder(command, bytes);
  // A 500-byte cut and a 19-byte address make 520, one over the limit, so nothing is written to
  // `command_line`.
  if (cut.size() + 1 + address.size() > kMaxCommandLine) return false;
  command_line->assign(cut);
  *command_line += ' ';
  *command_line += address;
  return true;
}

}  // namespace platform
