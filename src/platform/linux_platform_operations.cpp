/*
 * Maps the platform operations onto child processes. Shell opens run xdg-open with the address as
 * one escaped argument, and command lines are split Windows-style and started directly. Class
 * defaults come from the XDG registry reader. Child outcomes become the shell's result codes, so
 * the callers' above-32 test holds.
 */
#include "platform/linux_platform_operations.h"

#include "desktop/shell/child_processes.h"
#include "desktop/shell/hand_over_escape.h"
#include "desktop/shell/windows_command_line.h"
#include "desktop/shell/xdg_class_registry.h"

namespace platform {

WindowHandle LinuxPlatformOperations::FindOwnerWindow(const char*) { return nullptr; }

namespace {

std::vector<std::string> XdgOpenArguments(const char* file) {
  return {"xdg-open", desktop::EscapeForHandOver(file != nullptr ? file : "")};
}

}  // namespace

int LinuxPlatformOperations::ShellOpen(WindowHandle, const char*, const char* file, int) {
  // Not started gives 2 and a failed child 31, both 32 or less; a zero exit, or a child still
  // running after `wait_`, gives 42.
  switch (desktop::SpawnAndWait(XdgOpenArguments(file), wait_)) {
    case desktop::ChildOutcome::kNotStarted:
      return kFileNotFound;
    case desktop::ChildOutcome::kFailed:
      return kNoAssociation;
    case desktop::ChildOutcome::kExitedZero:
    case desktop::ChildOutcome::kStillRunning:
      break;
  }
  return kHandedOver;
}

void LinuxPlatformOperations::StartShellOpen(WindowHandle, const char*, const char* file, int) {
  // The zero wait keeps the caller from waiting on the child, and its outcome is dropped.
  desktop::SpawnAndWait(XdgOpenArguments(file), std::chrono::milliseconds::zero());
}

bool LinuxPlatformOperations::QueryClassDefault(const char* key_path, std::string* value) {
  return key_path != nullptr && desktop::ReadXdgClassDefault(key_path, value);
}

int LinuxPlatformOperations::StartCommandLine(const char* command_line, int) {
  const std::vector<std::string> argv = desktop::SplitWindowsCommandLine(command_line != nullptr ? command_line : "");
  // Started is all that counts; the browser runs on and is reaped later.
  if (desktop::SpawnAndWait(argv, std::chrono::milliseconds(0)) == desktop::ChildOutcome::kNotStarted) return kFileNotFound;
  return kHandedOver;
}

}  // namespace platform
