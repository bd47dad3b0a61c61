#pragma once
// Running a step that may hang or eat memory without end in a child process, so that a test of
// it always ends: the step's text answer, or none when it did not finish within the time limit
// (or died on the way).
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace test_support {

// Memory the step may take: far more than reading desktop records needs, far less than a read
// without end would grow to.
inline constexpr rlim_t kBoundedStepMemory = rlim_t{1} << 30;

inline std::optional<std::string> RunBounded(const std::function<std::string()>& step,
                                             std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHOPASSIST_BOUNDED_RUN_UNDER_ASAN 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(SHOPASSIST_BOUNDED_RUN_UNDER_ASAN)
    // (The address sanitizer reserves address space far beyond any such limit.)
    const rlimit memory{kBoundedStepMemory, kBoundedStepMemory};
    setrlimit(RLIMIT_AS, &memory);
#endif
    const std::string answer = step();
    std::size_t written = 0;
    while (written < answer.size()) {
      const ssize_t n = write(pipe_ends[1], answer.data() + written, answer.size() - written);
      if (n <= 0) _exit(2);
      written += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipe_ends[1]);
  if (child < 0) {
    close(pipe_ends[0]);
    return std::nullopt;
  }
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool finished = false;
  while (!finished) {
    using std::chrono::duration_cast;
    const auto left = duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd readable{pipe_ends[0], POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(pipe_ends[0], buffer, sizeof buffer);
    if (n > 0) {
      answer.append(buffer, static_cast<std::size_t>(n));
    } else {
      finished = true;  // the child closed its end: it has ended
    }
  }
  close(pipe_ends[0]);
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

}  // namespace test_support
