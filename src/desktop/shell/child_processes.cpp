#include "desktop/shell/child_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

extern char** environ;

namespace desktop {
namespace {

constexpr char kNullDevice[] = "/dev/null";

std::vector<pid_t>& Unreaped() {
  static std::vector<pid_t> pids;
  return pids;
}

enum class Collected {
  kRunning,
  kEnded,  // `status` holds how it ended
  kLost,   // no longer ours to wait for: someone else collected it, its status is unknown
};

Collected Collect(pid_t pid, int* status) {
  while (true) {
    const pid_t result = waitpid(pid, status, WNOHANG);
    if (result == pid) return Collected::kEnded;
    if (result == 0) return Collected::kRunning;
    if (errno != EINTR) return Collected::kLost;
  }
}

bool Spawn(const std::vector<std::string>& argv, pid_t* pid) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const std::string& word : argv) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  // Whatever our own descriptors are, the child gets /dev/null as its standard streams and none
  // of the rest (a descriptor opened by a library without close-on-exec included).
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, kNullDevice, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNullDevice, O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kNullDevice, O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  // The child starts with ordinary signal handling whatever ours is, in a session of its own.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal_number : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    sigaddset(&defaults, signal_number);
  }
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  const int error = posix_spawnp(pid, arguments[0], &actions, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0;
}

}  // namespace

void ReapFinishedChildren() {
  std::erase_if(Unreaped(), [](pid_t pid) {
    int status = 0;
    return Collect(pid, &status) != Collected::kRunning;
  });
}

std::size_t UnreapedChildCount() { return Unreaped().size(); }

ChildOutcome SpawnAndWait(const std::vector<std::string>& argv, std::chrono::milliseconds wait) {
  ReapFinishedChildren();
  pid_t pid = 0;
  if (!Spawn(argv, &pid)) return ChildOutcome::kNotStarted;
  if (wait <= std::chrono::milliseconds::zero()) {
    Unreaped().push_back(pid);
    return ChildOutcome::kStillRunning;
  }

  const auto deadline = std::chrono::steady_clock::now() + wait;
  int status = 0;
  Collected collected;
  while ((collected = Collect(pid, &status)) == Collected::kRunning) {
    if (std::chrono::steady_clock::now() >= deadline) {
      Unreaped().push_back(pid);
      return ChildOutcome::kStillRunning;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child whose end we could not see may as well have failed: never take it for a success.
  if (collected == Collected::kEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    return ChildOutcome::kExitedZero;
  }
  return ChildOutcome::kFailed;
}

void PrepareProcessForChildren() {
  signal(SIGCHLD, SIG_DFL);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one, since the lower ones are open by now.
    const int opened = open(kNullDevice, stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != -1 && opened != stream) {
      dup2(opened, stream);
      close(opened);
    }
  }
}

}  // namespace desktop
