#pragma once
// Programs the tests start, each without a shell: posix_spawnp with the argument vector as given.
#include <sys/types.h>

#include <string>
#include <vector>

namespace test_support {

struct ChildOptions {
  std::string display;                   // DISPLAY for it; "" keeps this process's
  std::vector<std::string> environment;  // "NAME=value" added, each replacing an inherited NAME
  std::string input;                     // a file on its standard input; "" keeps this process's
  std::string output;                    // a file for its standard output; "" keeps this process's
  std::string errors;                    // a file for its standard error; "" keeps this process's
  bool quiet = false;                    // output and errors given no file go to /dev/null
};

// Its process id, or -1 when it could not be started.
pid_t StartChild(const std::vector<std::string>& argv, const ChildOptions& options = {});
// Whether it has ended, without waiting; its exit status in `status` (-1 after a signal).
bool ChildEnded(pid_t pid, int* status);
// Waits for its end at most `seconds`; its exit status, or -1 (then it is killed).
int WaitForChild(pid_t pid, int seconds);
// Runs it to its end; its exit status, or -1 when it could not be started.
int RunChild(const std::vector<std::string>& argv, const ChildOptions& options = {});
// Runs it to its end and answers what it wrote on standard output.
std::string ChildOutput(const std::vector<std::string>& argv);

}  // namespace test_support
