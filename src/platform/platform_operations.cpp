/*
 * Chooses the operations behind CurrentPlatformOperations: the installed one when set, otherwise
 * this build's real one. The real one is a function-local static, made on first use and kept for
 * the process.
 */
#include "platform/platform_operations.h"

#ifdef _WIN32
#include "platform/platform_operations_win32.h"
#else
#include "platform/linux_platform_operations.h"
#endif

namespace platform {
namespace {

PlatformOperations* installed = nullptr;

PlatformOperations& RealOperations() {
#ifdef _WIN32
  static WindowsPlatformOperations real;
#else
  static LinuxPlatformOperations real;
#endif
  return real;
}

}  // namespace

void SetPlatformOperations(PlatformOperations* operations) { installed = operations; }

PlatformOperations& CurrentPlatformOperations() {
  return installed != nullptr ? *installed : RealOperations();
}

}  // namespace platform
