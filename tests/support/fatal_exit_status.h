#pragma once
// The exit status a death test sees after a fatal run-time error, whose exit code is -1: Windows
// keeps the whole 32-bit code, a POSIX process status only its low byte.

namespace test_support {

#ifdef _WIN32
inline constexpr int kFatalExitStatus = -1;
#else
inline constexpr int kFatalExitStatus = 255;
#endif

}  // namespace test_support
