/*
 * Keeps the end flag, the exit callback and the framework release as plain globals. RunExitStep
 * and FatalError both mark the end; each hook is cleared before it runs, so it runs at most once.
 */
#include "runtime/shell_state.h"

namespace runtime {
namespace {

bool end_has_begun = false;
void (*exit_callback)() = nullptr;
void (*framework_release)() = nullptr;

}  // namespace

bool EndHasBegun() { return end_has_begun; }

void MarkEndBegun() { end_has_begun = true; }

void SetExitCallback(void (*callback)()) { exit_callback = callback; }

void DropExitCallback() { exit_callback = nullptr; }

void SetFrameworkRelease(void (*release)()) { framework_release = release; }

void ReleaseFramework() {
  // Cleared before the call so that a fatal error raised while releasing cannot re-enter it.
  void (*release)() = framework_release;
  framework_release = nullptr;
  if (release != nullptr) release();
}

void RunExitStep() {
  MarkEndBegun();
  void (*callback)() = exit_callback;
  // Cleared first, so a callback that reaches RunExitStep again finds nothing to run.
  exit_callback = nullptr;
  if (callback != nullptr) callback();
  ReleaseFramework();
}

void ResetShellStateForTesting() {
  end_has_begun = false;
  exit_callback = nullptr;
  framework_release = nullptr;
}

}  // namespace runtime
