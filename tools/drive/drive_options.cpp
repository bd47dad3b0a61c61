/*
 * Parses the driver's command line against one table of options, each with a name, a value
 * placeholder, a meaning and a take function. ParseOptions matches each argument exactly against
 * the names, takes the next argument as the value when the placeholder is not empty, and lets the
 * take function store it or reject it with an error text. OptionTable hands the same table to the
 * usage text, so help and parsing describe the same options.
 */
#include "drive_options.h"

#include <charconv>

namespace drive {

namespace {

// Takes "WxH" split at the first x, for example "800x600" gives {800, 600}.
bool ParseScreen(const std::string& text, desktop::Size* size) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0;
  int h = 0;
  const char* begin = text.data();
  auto [end_w, ec_w] = std::from_chars(begin, begin + x, w);
  auto [end_h, ec_h] = std::from_chars(begin + x + 1, begin + text.size(), h);
  // Each part must parse and end exactly at the x or at the end, so "800x" and "800x600px" fail.
  if (ec_w != std::errc() || ec_h != std::errc() || end_w != begin + x || end_h != begin + text.size()) return false;
  // A minus sign parses, so zero and negative sizes are turned away here, as is anything above
  // 16384.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  *size = {w, h};
  return true;
}

bool TakeHelp(const std::string&, Options* options, std::string*) {
  options->help = true;
  return true;
}

bool TakeWriteDescription(const std::string& value, Options* options, std::string*) {
  options->write_description = value;
  return true;
}

bool TakeDescription(const std::string& value, Options* options, std::string*) {
  options->description = value;
  return true;
}

// ParseScreen writes the size only on success, so a rejected value leaves the default, though
// parsing then stops anyway.
bool TakeScreen(const std::string& value, Options* options, std::string* error) {
  if (ParseScreen(value, &options->screen)) return true;
  *error = "--screen wants WIDTHxHEIGHT, not " + value;
  return false;
}

bool TakeShell(const std::string& value, Options* options, std::string* error) {
  if (value != "ok" && value != "fail") {
    *error = "--shell wants ok or fail, not " + value;
    return false;
  }
  options->shell_ok = value == "ok";
  return true;
}

// Splits at the first "=", so "a=b=c" gives key "a" and value "b=c"; an empty key or value is
// accepted, and each occurrence is appended, duplicates kept in order.
bool TakeRegistry(const std::string& value, Options* options, std::string* error) {
  const std::size_t eq = value.find('=');
  if (eq == std::string::npos) {
    *error = "--registry wants KEY=VALUE, not " + value;
    return false;
  }
  options->registry.emplace_back(value.substr(0, eq), value.substr(eq + 1));
  return true;
}

// The usage text lists the options in this order.
constexpr Option kOptions[] = {
    {"--write-description", "FILE", "write the built-in stored description to FILE and end", TakeWriteDescription},
    {"--description", "FILE", "load this stored description instead of the built-in one", TakeDescription},
    {"--screen", "WxH", "the screen size (default 1024x768)", TakeScreen},
    {"--shell", "ok|fail", "whether the desktop's shell open succeeds (default ok)", TakeShell},
    {"--registry", "KEY=VALUE",
     "a default value of the registry substitute, split at the first \"=\" (e.g. .htm=web.desktop); repeatable; "
     "none given means every read fails",
     TakeRegistry},
    {"--help", "", "print this help and end", TakeHelp},
};

}  // namespace

std::span<const Option> OptionTable() { return kOptions; }

// A repeated option overwrites the earlier value, except --registry, which appends; --help does
// not stop parsing, so a later bad argument still fails.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = nullptr;
    for (const Option& o : kOptions)
      if (arg == o.name) option = &o;
    if (option == nullptr) {
      *error = "unknown option " + arg;
      return std::nullopt;
    }
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= args.size()) {
        *error = arg + " needs a value";
        return std::nullopt;
      }
      // The value is taken as it stands even when it looks like an option: "--description --help"
      // loads a file named --help.
      value = args[++i];
    }
    if (!option->take(value, &options, error)) return std::nullopt;
  }
  return options;
}

}  // namespace drive
