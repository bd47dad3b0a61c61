// shopassist-drive: the whole program on the headless backend, driven by commands on standard
// input, one a line. docs/drive.md (and --help) describe the options, commands and outputs.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_start.h"
#include "desktop/backends/headless/headless_backend.h"
#include "desktop/text/gbk.h"
#include "drive_options.h"
#include "drive_usage.h"
#include "driver.h"
#include "platform/hand_over_observer.h"
#include "platform/platform_operations.h"
#include "platform/scripted_platform_operations.h"
#include "runtime/fatal_error.h"
#include "ui/description/built_in_description.h"

namespace {

// Any hand-over other than kOpen and kOpenLink prints as exec; the text arrives as GBK and is
// printed as UTF-8.
void PrintHandOver(platform::HandOver what, const std::string& text) {
  const char* word = what == platform::HandOver::kOpen ? "open " : what == platform::HandOver::kOpenLink ? "openlink " : "exec ";
  drive::PrintLine(word + desktop::GbkToUtf8(text));
}

// The message box's text on one line, each CR LF written as "\n"; then the end.
void PrintFatal(const std::string& text_gbk) {
  std::string shown;
  const std::string utf8 = desktop::GbkToUtf8(text_gbk);
  // Only the CR LF pair becomes the two characters backslash and n; a lone CR or LF is copied as
  // it is.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
      shown += "\\n";
      ++i;
    } else {
      shown += utf8[i];
    }
  }
  drive::PrintLine("fatal " + shown);
  // The fatal path prints its own exit -1 line, as the usage text's output forms promise.
  drive::PrintLine("exit -1");
}

// Reaching end of file sets only the eof and fail bits, so only a bad stream counts as a failed
// read.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Opening truncates an existing file; the result is the stream's state after the write.
bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Gives an empty string when getcwd fails; PathOf then leaves relative file names as given.
std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

}  // namespace

// Help and --write-description end before anything is installed; otherwise the description source,
// platform substitute, observers and backend are all set up before the driver and RunProgram
// start.
int main(int argc, char** argv) {
  std::string error;
  const std::optional<drive::Options> options =
      drive::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    drive::Complain(error);
    std::fputs(drive::UsageText().c_str(), stderr);
    // Exit status 2 with the usage on standard error for a command line that does not parse.
    return 2;
  }
  if (options->help) {
    std::fputs(drive::UsageText().c_str(), stdout);
    return 0;
  }
  if (options->write_description) {
    // Writes the built-in description bytes and ends without starting the program.
    if (WriteFile(*options->write_description, ui::description::BuiltInDescription())) return 0;
    drive::Complain("cannot write " + *options->write_description);
    return 2;
  }

  // A description file that cannot be read is loaded as no bytes: the program then finds its
  // descriptions unreadable, as it would find a damaged one.
  std::vector<std::uint8_t> description;
  if (options->description) {
    if (!ReadFile(*options->description, &description)) description.clear();
    // Only called with --description; without it the built-in description stays in use.
    app::SetDescriptionSource(description);
  }

  platform::ScriptedPlatformOperations desktop_operations;
  // The shell result follows --shell, while the start fallback always reports success, so an exec
  // line is never followed by a failed start.
  desktop_operations.shell_result = options->shell_ok ? platform::kHandedOver : platform::kNoAssociation;
  desktop_operations.start_result = platform::kHandedOver;
  // Registry keys and values are turned from UTF-8 to GBK before they are stored.
  for (const auto& [key, value] : options->registry)
    desktop_operations.SetClassDefault(desktop::Utf8ToGbk(key), desktop::Utf8ToGbk(value));
  platform::SetPlatformOperations(&desktop_operations);
  platform::SetHandOverObserver(PrintHandOver);
  runtime::SetFatalErrorPresenter(PrintFatal);

  desktop::HeadlessBackend& backend = desktop::InstallHeadlessBackend(options->screen);
  drive::Driver driver(backend, std::cin, CurrentDirectory());
  // The backend calls this feeder for more input; each call of Feed runs at most one command line.
  backend.SetFeeder([&driver] { return driver.Feed(); });

  const int code = app::RunProgram();
  // RunProgram's result is printed as the exit line and also returned as the process status.
  drive::PrintLine("exit " + std::to_string(code));
  return code;
}
