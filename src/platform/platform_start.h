#pragma once
// The platform's set-up before the system first uses its shell.

namespace platform {

// Safe to call more than once. On Linux: the process made ready to start and collect the programs
// that open addresses (the child signal at its default, the standard streams open). On Windows:
// OLE initialized for the program's thread.
void InitializePlatform();

}  // namespace platform
