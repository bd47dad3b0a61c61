/*
 * Linux start-up: the desktop layer readies the process for child programs.
 */
#include "platform/platform_start.h"

#include "desktop/shell/child_processes.h"

namespace platform {

void InitializePlatform() { desktop::PrepareProcessForChildren(); }

}  // namespace platform
