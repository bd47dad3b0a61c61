/*
 * Starts test programs with posix_spawnp, which searches PATH for argv[0], and collects their ends
 * with waitpid. StartChild, RunChild and ChildOutput all go through Spawn. Spawn turns
 * ChildOptions into file actions on descriptors 0, 1 and 2 and builds an environment from this
 * process's own, with the added variables replacing inherited ones of the same name. ChildEnded
 * checks without blocking, and WaitForChild repeats that check until a deadline, then kills the
 * child and reaps it. Statuses pass through StatusOf, so a child ended by a signal reports -1.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test_support {

namespace {

// The name includes its '=', so "PATHX=1" never matches "PATH=". An entry without '=' gives an
// empty name, because npos + 1 wraps to 0.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=') + 1); }

// This process's environment with the display and the given variables put in.
std::vector<std::string> Environment(const ChildOptions& options) {
  std::vector<std::string> added = options.environment;
  if (!options.display.empty()) added.push_back("DISPLAY=" + options.display);
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) {
    bool replaced = false;
    // An inherited entry is dropped when any added entry shares its name. The added entries are
    // appended after the loop.
    for (const std::string& a : added) replaced = replaced || NameOf(*e) == NameOf(a);
    if (!replaced) out.push_back(*e);
  }
  out.insert(out.end(), added.begin(), added.end());
  return out;
}

// The pointers point into `strings`, so it must stay alive and unresized until the spawn. The
// trailing nullptr ends the array, as exec-style calls require.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

int StatusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

pid_t Spawn(const std::vector<std::string>& args, const ChildOptions& options, posix_spawn_file_actions_t* actions) {
  if (!options.input.empty()) posix_spawn_file_actions_addopen(actions, 0, options.input.c_str(), O_RDONLY, 0);
  const auto put = [&](int fd, const std::string& file) {
    if (!file.empty()) posix_spawn_file_actions_addopen(actions, fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else if (options.quiet) posix_spawn_file_actions_addopen(actions, fd, "/dev/null", O_WRONLY, 0);
  };
  put(1, options.output);
  put(2, options.errors);
  std::vector<std::string> argv_strings = args;
  std::vector<std::string> env_strings = Environment(options);
  std::vector<char*> argv = Pointers(argv_strings);
  std::vector<char*> envp = Pointers(env_strings);
  pid_t pid = -1;
  // An empty argv leaves argv[0] null and returns -1 without spawning. A failed posix_spawnp also
  // gives -1.
  if (argv[0] == nullptr || posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  return pid;
}

}  // namespace

pid_t StartChild(const std::vector<std::string>& argv, const ChildOptions& options) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const pid_t pid = Spawn(argv, options, &actions);
  // File actions are only used during posix_spawnp, so they can be destroyed once Spawn returns.
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool ChildEnded(pid_t pid, int* status) {
  int raw = 0;
  // WNOHANG makes waitpid return 0 while the child still runs and -1 on error. In both cases
  // `status` is left untouched.
  if (waitpid(pid, &raw, WNOHANG) != pid) return false;
  *status = StatusOf(raw);
  return true;
}

int WaitForChild(pid_t pid, int seconds) {
  int status = 0;
  // The loop makes 50 checks per second, 20 ms apart; for example, seconds = 3 gives 150 checks. A
  // limit of zero or less kills at once.
  for (int i = 0; i < seconds * 50; ++i) {
    if (ChildEnded(pid, &status)) return status;
    usleep(20 * 1000);
  }
  kill(pid, SIGKILL);
  // The blocking wait after SIGKILL reaps the killed child, so it does not stay behind as a
  // zombie.
  waitpid(pid, &status, 0);
  return -1;
}

int RunChild(const std::vector<std::string>& argv, const ChildOptions& options) {
  const pid_t pid = StartChild(argv, options);
  if (pid <= 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return StatusOf(status);
}

std::string ChildOutput(const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, and its copy of the read end is
  // closed.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const pid_t pid = Spawn(argv, {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end, so that read reports end-of-file once the child's copies
  // close.
  close(fds[1]);
  std::string out;
  char buf[256];
  ssize_t n = 0;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  // The child is reaped only after its output is drained, so it never blocks on a full pipe.
  if (pid > 0) waitpid(pid, nullptr, 0);
  return out;
}

}  // namespace test_support
