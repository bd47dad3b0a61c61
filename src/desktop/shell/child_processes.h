#pragma once
// Starting desktop programs without a shell: an argument vector through posix_spawnp, in a session
// of their own (a signal to our terminal or process group does not reach the browser they start)
// and with standard input, output and error on /dev/null (the browser's chatter never mixes with
// our output, and no descriptor of ours, such as the display connection, is handed on). Children
// are never left as zombies: one that is still running when we stop waiting is remembered and
// reaped by a later call.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

// How long an opener is given to report before it counts as handed over.
inline constexpr std::chrono::milliseconds kHandOverWait{300};

enum class ChildOutcome {
  kNotStarted,     // no such program, or it could not be run
  kExitedZero,
  kFailed,         // exited non-zero, was killed, or its end could not be learned
  kStillRunning,   // did not finish within the wait; reaped later
};

// Starts argv[0] (looked up on PATH) with `argv` and waits at most `wait` for it to end. A wait of
// zero returns as soon as the child is started.
ChildOutcome SpawnAndWait(const std::vector<std::string>& argv, std::chrono::milliseconds wait);

// Reaps the remembered children that have ended since. Each spawn does this first; the event loop
// may also call it while idle.
void ReapFinishedChildren();

// Children started and not yet reaped.
std::size_t UnreapedChildCount();

// The process-wide set-up that starting and collecting children relies on, done once at start
// before anything opens a descriptor: SIGCHLD back to its default (a launcher may leave it
// ignored, and then the kernel discards our children's exit statuses), and standard input, output
// and error open (on /dev/null where they were closed, so that no descriptor opened later, such as
// the display connection, takes their place).
void PrepareProcessForChildren();

}  // namespace desktop
