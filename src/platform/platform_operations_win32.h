#pragma once
// The platform operations on Windows: the real shell, registry and process start. Our texts are
// GBK; each one crosses into Windows through code page 936 and the call's wide form, so that the
// program reads them right on a Windows of any display language, as the single-byte calls do on
// a Chinese one.
#include "platform/platform_operations.h"

namespace platform {

class WindowsPlatformOperations : public PlatformOperations {
 public:
  // FindWindowExW over the top-level windows; the title compared without regard to case.
  WindowHandle FindOwnerWindow(const char* title) override;
  // ShellExecuteW; its result code.
  int ShellOpen(WindowHandle owner, const char* verb, const char* file, int show) override;
  // RegOpenKeyExW and RegQueryValueExW under HKEY_CLASSES_ROOT, the value read back to GBK.
  bool QueryClassDefault(const char* key_path, std::string* value) override;
  // CreateProcessW with the show command, in place of WinExec, which has no wide form: 33 when
  // started, otherwise WinExec's code for the failure (2 file not found, 3 path not found,
  // 11 not a program, 0 otherwise).
  int StartCommandLine(const char* command_line, int show) override;
};

}  // namespace platform
