/*
 * Runs the drive program as a child process with a script on its standard input and collects its
 * output as lines. Both streams go through numbered files in a per-process temporary folder from
 * TemporaryPath, and RunDrive removes them after reading.
 */
#include "drive_process.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "child_process.h"

namespace mainwindow_test {

DriveResult RunDrive(const std::vector<std::string>& args, const std::string& script) {
  // The script and the output go through files: a program that ends early leaves the rest of its
  // script unread and nothing waits on a pipe.
  static int runs = 0;
  // A static counter gives each run in the process its own file names.
  const std::string stem = "drive_" + std::to_string(++runs);
  const std::string in = TemporaryPath(stem + "_in.txt");
  const std::string out = TemporaryPath(stem + "_out.txt");
  std::ofstream(in, std::ios::binary) << script;

  std::vector<std::string> argv{SHOPASSIST_DRIVE};
  argv.insert(argv.end(), args.begin(), args.end());
  DriveResult result;
  result.status = test_support::RunChild(argv, {.input = in, .output = out});

  std::ifstream read(out, std::ios::binary);
  const std::string output((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  // Splits on '\n'. A last line without a newline is kept, while output ending in '\n' adds no
  // empty last line.
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = output.find('\n', start);
    result.lines.push_back(output.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return result;
}

std::string TemporaryPath(const std::string& name) {
  const char* base = std::getenv("TEST_TMPDIR");
  std::filesystem::path folder = base != nullptr ? base : std::filesystem::temp_directory_path();
  // The process id in the folder name keeps concurrent test processes from sharing files.
  folder /= "shopassist-mainwindow-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace mainwindow_test
