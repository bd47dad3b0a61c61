#include "platform/platform_start.h"

// After our own headers: the desktop layer names the platform's constants itself, and windows.h
// would turn those names into macros.
#include <windows.h>
#include <ole2.h>

namespace platform {

// OLE on the program's one thread, as the shell's calls expect of a window program; once per
// process, however often the start-up runs.
void InitializePlatform() {
  static const bool initialized = SUCCEEDED(OleInitialize(nullptr));
  (void)initialized;
}

}  // namespace platform
