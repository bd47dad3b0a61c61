#pragma once
// The platform's set-up before the system first uses its shell.

namespace platform {

// Safe to call more than once. On this desktop: the process made ready to start and collect the
// programs that open addresses (the child signal at its default, the standard streams open).
void InitializePlatform();

}  // namespace platform
