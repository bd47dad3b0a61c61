// The driver's command line: what each option takes in, what it refuses, and what the process
// writes and answers for --help and for a command line it does not understand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "drive_options.h"
#include "drive_usage.h"

namespace drive {
namespace {

// The arguments are given without the program name. holds is called only when error is empty, so
// refused cases leave it null.
struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;  // "" when the command line is accepted
  bool (*holds)(const Options&);
};

class ParseOptionsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseOptionsTest, TakesInOrRefuses) {
  const ParseCase& c = GetParam();
  std::string error;
  // On refusal ParseOptions returns no value and writes the message to error. On acceptance, error
  // is printed only to explain a failed assertion.
  const std::optional<Options> options = ParseOptions(c.args, &error);
  if (c.error.empty()) {
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_TRUE(c.holds(*options));
  } else {
    EXPECT_FALSE(options.has_value());
    EXPECT_EQ(error, c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drive, ParseOptionsTest,
    testing::Values(
        ParseCase{"Defaults", {}, "",
                  [](const Options& o) {
                    // The defaults are a 1024 x 768 screen, shell ok, no description files and no
                    // registry entries.
                    return !o.help && !o.write_description && !o.description && o.screen.width == 1024 &&
                           o.screen.height == 768 && o.shell_ok && o.registry.empty();
                  }},
        ParseCase{"Help", {"--help"}, "", [](const Options& o) { return o.help; }},
        ParseCase{"Screen", {"--screen", "800x600"}, "",
                  [](const Options& o) { return o.screen.width == 800 && o.screen.height == 600; }},
        ParseCase{"ShellFails", {"--shell", "fail"}, "", [](const Options& o) { return !o.shell_ok; }},
        ParseCase{"Descriptions", {"--description", "in.bin", "--write-description", "out.bin"}, "",
                  [](const Options& o) { return o.description == "in.bin" && o.write_description == "out.bin"; }},
        ParseCase{"RegistrySplitsAtTheFirstEquals",
                  {"--registry", ".htm=web.desktop", "--registry", "web.desktop\\shell\\open\\command=b \"%1\"=x"},
                  "",
                  [](const Options& o) {
                    // Each --registry adds one pair, in order, split at its first '='. The second
                    // value keeps its later '=' and quotes: key web.desktop\shell\open\command,
                    // value b "%1"=x.
                    return o.registry == std::vector<std::pair<std::string, std::string>>{
                                             {".htm", "web.desktop"},
                                             {"web.desktop\\shell\\open\\command", "b \"%1\"=x"}};
                  }},
        ParseCase{"UnknownOption", {"--bogus"}, "unknown option --bogus", nullptr},
        ParseCase{"ValueMissing", {"--screen"}, "--screen needs a value", nullptr},
        ParseCase{"ScreenWithoutHeight", {"--screen", "800x"}, "--screen wants WIDTHxHEIGHT, not 800x", nullptr},
        ParseCase{"ScreenOfNothing", {"--screen", "0x600"}, "--screen wants WIDTHxHEIGHT, not 0x600", nullptr},
        ParseCase{"ShellOfAnotherWord", {"--shell", "maybe"}, "--shell wants ok or fail, not maybe", nullptr},
        ParseCase{"RegistryWithoutEquals", {"--registry", ".htm"}, "--registry wants KEY=VALUE, not .htm", nullptr},
        ParseCase{"HelpTakesNoValue", {"--help", "x"}, "unknown option x", nullptr}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The file is read whole and in binary, so the captured text compares byte for byte. A file that
// cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// status is the exit code WaitForChild reports. out and err hold the child's standard output and
// standard error.
struct ProcessCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string out;  // exactly
  std::string err;  // exactly
};

class DriveProcessTest : public testing::TestWithParam<ProcessCase> {};

// Standard input is /dev/null: a driver that went on to run the program would end at once and
// write "exit 0".
TEST_P(DriveProcessTest, AnswersOnTheRightStreamWithTheRightStatus) {
  const ProcessCase& c = GetParam();
  // The folder is named by the process id, so separate test processes do not write into each
  // other's output files. It is removed only if the test reaches its end.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("shopassist-drive-usage-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The macro SHOPASSIST_DRIVE supplies argv[0], and the case's arguments follow it.
  std::vector<std::string> argv{SHOPASSIST_DRIVE};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const pid_t pid = test_support::StartChild(
      argv, {.input = "/dev/null", .output = (folder / "out").string(), .errors = (folder / "err").string()});
  ASSERT_GT(pid, 0);
  // The status is taken before the files are read, so the child has finished writing them.
  EXPECT_EQ(test_support::WaitForChild(pid, 20), c.status);
  EXPECT_EQ(ReadAll(folder / "out"), c.out);
  EXPECT_EQ(ReadAll(folder / "err"), c.err);
  std::filesystem::remove_all(folder);
}

// --help wins even after other options: the driver exits 0 and writes the usage to standard output
// only. A refused command line exits 2 and writes "shopassist-drive: " with the message, then the
// usage, to standard error only.
INSTANTIATE_TEST_SUITE_P(
    Drive, DriveProcessTest,
    testing::Values(ProcessCase{"Help", {"--help"}, 0, UsageText(), ""},
                    ProcessCase{"HelpAmongOthers", {"--screen", "800x600", "--help"}, 0, UsageText(), ""},
                    ProcessCase{"UnknownOption", {"--bogus"}, 2, "",
                                "shopassist-drive: unknown option --bogus\n" + UsageText()},
                    ProcessCase{"RefusedValue", {"--shell", "maybe"}, 2, "",
                                "shopassist-drive: --shell wants ok or fail, not maybe\n" + UsageText()}),
    [](const testing::TestParamInfo<ProcessCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drive
