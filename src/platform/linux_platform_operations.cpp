#include "platform/linux_platform_operations.h"

#include "platform/child_processes.h"
#include "platform/hand_over_escape.h"
#include "platform/windows_command_line.h"
#include "platform/xdg_class_registry.h"

namespace platform {

WindowHandle LinuxPlatformOperations::FindOwnerWindow(const char*) { return nullptr; }

namespace {

std::vector<std::string> XdgOpenArguments(const char* file) {
  return {"xdg-open", EscapeForHandOver(file != nullptr ? file : "")};
}

}  // namespace

int LinuxPlatformOperations::ShellOpen(WindowHandle, const char*, const char* file, int) {
  switch (SpawnAndWait(XdgOpenArguments(file), wait_)) {
    case ChildOutcome::kNotStarted:
      return kFileNotFound;
    case ChildOutcome::kFailed:
      return kNoAssociation;
    case ChildOutcome::kExitedZero:
    case ChildOutcome::kStillRunning:
      break;
  }
  return kHandedOver;
}

void LinuxPlatformOperations::StartShellOpen(WindowHandle, const char*, const char* file, int) {
  SpawnAndWait(XdgOpenArguments(file), std::chrono::milliseconds::zero());
}

bool LinuxPlatformOperations::QueryClassDefault(const char* key_path, std::string* value) {
  return key_path != nullptr && ReadXdgClassDefault(key_path, value);
}

int LinuxPlatformOperations::StartCommandLine(const char* command_line, int) {
  const std::vector<std::string> argv = SplitWindowsCommandLine(command_line != nullptr ? command_line : "");
  // Started is all that counts; the browser runs on and is reaped later.
  if (SpawnAndWait(argv, std::chrono::milliseconds(0)) == ChildOutcome::kNotStarted) return kFileNotFound;
  return kHandedOver;
}

}  // namespace platform
