#pragma once
// The whole program in the fuzzer's process on the headless backend, started afresh for each
// input: the main window built from a description, the desktop's side recorded, a fatal error
// turned into an exception.
#include <cstdint>
#include <span>

#include "desktop/backends/headless/headless_backend.h"
#include "ui/main_window.h"

namespace fuzz {

struct FatalShown {};

// Starts the program with `description` (the built-in one when empty) on a 1024 x 768 screen.
// The main window, or null when the description built none (the fatal error of a real start).
ui::MainWindow* StartProgram(std::span<const std::uint8_t> description);
desktop::HeadlessBackend& Backend();
// Forgets the addresses handed to the desktop so far.
void ForgetHandOvers();
// Every window gone and the shell's state as before the start.
void StopProgram();

}  // namespace fuzz
