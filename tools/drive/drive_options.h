#pragma once
// The driver's command line.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/geometry.h"

namespace drive {

struct Options {
  bool help = false;                              // print the usage and end
  std::optional<std::string> write_description;  // write the built-in description here and end
  std::optional<std::string> description;        // load this stored description instead
  desktop::Size screen{1024, 768};
  bool shell_ok = true;
  std::vector<std::pair<std::string, std::string>> registry;  // key, value
};

// One option: its name, the value that follows it ("" for none), what it means, and the step that
// takes it in (false, with `error` saying why, for a value it does not accept). The parser and the
// usage text both walk this table.
struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view meaning;
  bool (*take)(const std::string& value, Options* options, std::string* error);
};
std::span<const Option> OptionTable();

// Nothing when the command line is not understood; `error` then says why.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);

}  // namespace drive
