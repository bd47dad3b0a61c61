#pragma once
// The framework part of the process on the real desktop: the backend (SDL on Linux, Win32 on
// Windows), the fatal error's message box, then the program itself and the exit step.

namespace desktop_program {

// The fatal error box's caption: 错误
inline constexpr char kErrorCaption[] = "\xb4\xed\xce\xf3";

// Runs the program on the desktop and answers the process exit code. A fatal error shows its box
// and ends the process with exit code -1 instead.
int RunOnTheDesktop();

}  // namespace desktop_program
