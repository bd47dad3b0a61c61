// The driver's usage and its page say what the driver's own tables hold: every option, command
// word and output form, and nothing the driver does not know.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drive_options.h"
#include "drive_usage.h"
#include "driver.h"

namespace drive {
namespace {

std::string Page() {
  std::ifstream in(DRIVE_PAGE);
  EXPECT_TRUE(in) << DRIVE_PAGE;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithArguments(std::string_view word, std::string_view arguments) {
  std::string out(word);
  if (!arguments.empty()) out += " " + std::string(arguments);
  return out;
}

// The first cells of the rows of the table under a heading of the page, without the back quotes
// and with "\|" (a "|" inside a cell) read as "|": "| `click NAME` | ..." gives "click NAME".
std::vector<std::string> FirstCells(const std::string& page, const std::string& heading) {
  std::vector<std::string> cells;
  std::size_t at = page.find("\n## " + heading + "\n");
  if (at == std::string::npos) return cells;
  const std::size_t end = page.find("\n## ", at + 1);
  while ((at = page.find("\n| `", at)) != std::string::npos && at < end) {
    const std::size_t begin = at + 4;
    const std::size_t close = page.find('`', begin);
    std::string cell = page.substr(begin, close - begin);
    for (std::size_t bar; (bar = cell.find("\\|")) != std::string::npos;) cell.erase(bar, 1);
    cells.push_back(cell);
    at = close;
  }
  return cells;
}

// Each entry of the driver's tables as the usage and the page write it: the section of the page
// and the entry's form ("--screen WxH", "click NAME", "open ADDRESS").
struct Entry {
  std::string section;
  std::string form;
};

std::vector<Entry> Entries() {
  std::vector<Entry> out;
  for (const Option& o : OptionTable()) out.push_back({"Options", WithArguments(o.name, o.value)});
  for (const Driver::Command& c : Driver::Commands()) out.push_back({"Commands", WithArguments(c.word, c.arguments)});
  for (const OutputForm& f : OutputForms()) out.push_back({"Output forms", std::string(f.form)});
  return out;
}

TEST(DriveUsage, EveryOptionCommandAndOutputFormIsInTheUsageAndOnThePage) {
  const std::string usage = UsageText();
  const std::string page = Page();
  for (const Entry& e : Entries()) {
    // The form begins a line; its meaning follows on the same line or the next.
    const std::string line_start = "\n  " + e.form;
    EXPECT_THAT(usage, testing::AnyOf(testing::HasSubstr(line_start + " "), testing::HasSubstr(line_start + "\n")))
        << e.form;
    const std::vector<std::string> cells = FirstCells(page, e.section);
    EXPECT_NE(std::find(cells.begin(), cells.end(), e.form), cells.end()) << e.section << ": " << e.form;
  }
}

TEST(DriveUsage, ThePageListsNothingTheDriverDoesNotKnow) {
  const std::string page = Page();
  const std::vector<Entry> entries = Entries();
  for (const char* section : {"Options", "Commands", "Output forms"}) {
    const std::vector<std::string> cells = FirstCells(page, section);
    EXPECT_FALSE(cells.empty()) << "no table under " << section;
    for (const std::string& form : cells) {
      const bool known = std::any_of(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return e.section == section && e.form == form; });
      EXPECT_TRUE(known) << section << ": " << form;
    }
  }
}

}  // namespace
}  // namespace drive
