#pragma once
// Lets a real backend's windows see what was posted to them and the window system handle what came
// of it, for tests that drive the window system without its loop.
#include <chrono>
#include <thread>

#include "desktop/window/window_system.h"

namespace test_support {

inline void PumpWindowSystem() {
  for (int i = 0; i < 5; ++i) desktop::WindowSystem::Get().PumpPending();
}

// Pumps until `done` holds, for at most five seconds: for what the real pointer or the system
// brings in its own time. True when it came.
template <typename Predicate>
bool PumpWindowSystemUntil(Predicate done) {
  for (int waited = 0; waited < 5000; waited += 10) {
    desktop::WindowSystem::Get().PumpPending();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace test_support
