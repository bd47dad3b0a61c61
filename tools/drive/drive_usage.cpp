/*
 * Builds the --help text from the option table, the driver's command table and the output forms
 * below, so the help is written from the same tables the parser and driver run on. AddRow lays out
 * each row: the left part padded to a fixed column, the right part wrapped word by word beneath
 * it.
 */
#include "drive_usage.h"

#include "drive_options.h"
#include "driver.h"

namespace drive {

namespace {

// What drive_main writes for the program's hand-overs, a fatal error and the end.
constexpr OutputForm kOutputForms[] = {
    {"open ADDRESS", "the program asked the desktop to open ADDRESS (OpenAddress), as handed over, escaped"},
    {"openlink ADDRESS", "the same from OpenLinkAddress"},
    {"exec COMMANDLINE", "the fallback started a command line (the start then succeeds)"},
    {"fatal TEXT", "a fatal error: the message box text, each CR LF written as \\n"},
    {"exit CODE", "the end: 0, or -1 after a fatal error"},
};

// "  LEFT" padded to `width`, then `right` wrapped at kLineLength with its lines under each other;
// a LEFT too long for the column gets a line of its own.
constexpr std::size_t kLineLength = 100;

// With width 28, "  --write-description FILE" is 26 characters; 26 plus 2 is not above 28, so it
// is padded to 28 and the meaning starts on the same line.
void AddRow(std::string& out, const std::string& left, std::string_view right, std::size_t width) {
  std::string line = "  " + left;
  if (line.size() + 2 > width) {
    out += line + "\n";
    line.clear();
  }
  line.resize(width, ' ');
  bool first_word = true;
  while (!right.empty()) {
    const std::size_t space = right.find(' ');
    const std::string_view word = right.substr(0, space);
    right = space == std::string_view::npos ? std::string_view() : right.substr(space + 1);
    // A word is never split and the first word on a line is never checked, so a single long word
    // can make a line longer than kLineLength.
    if (!first_word && line.size() + 1 + word.size() > kLineLength) {
      out += line + "\n";
      line.assign(width, ' ');
      first_word = true;
    }
    if (!first_word) line += ' ';
    line += word;
    first_word = false;
  }
  out += line + "\n";
}

// Joins with one space only when there are arguments: "--help" with none stays "--help".
std::string WithArguments(std::string_view word, std::string_view arguments) {
  std::string out(word);
  if (!arguments.empty()) out += " " + std::string(arguments);
  return out;
}

}  // namespace

std::span<const OutputForm> OutputForms() { return kOutputForms; }

std::string UsageText() {
  constexpr std::size_t kColumn = 28;
  std::string out =
      "Usage: shopassist-drive [OPTION]... < COMMANDS\n"
      "Runs the whole program on a headless screen, driven by commands on standard input, one a line,\n"
      "in UTF-8. End of input closes the window as the close command does.\n"
      "\nOptions:\n";
  for (const Option& o : OptionTable()) AddRow(out, WithArguments(o.name, o.value), o.meaning, kColumn);
  out += "\nCommands:\n";
  for (const Driver::Command& c : Driver::Commands()) {
    std::string right(c.effect);
    // A command's printed answer, when it has one, is appended to its effect after "; prints ".
    if (!c.prints.empty()) right += "; prints " + std::string(c.prints);
    AddRow(out, WithArguments(c.word, c.arguments), right, kColumn);
  }
  out += "\nOutput on standard output, one line each, besides the commands' answers:\n";
  for (const OutputForm& f : OutputForms()) AddRow(out, std::string(f.form), f.when, kColumn);
  out +=
      "\nExit status: 0 when the window was closed, 255 (-1) after a fatal error, 2 for a command line\n"
      "it does not understand or a description it cannot write.\n";
  return out;
}

}  // namespace drive
