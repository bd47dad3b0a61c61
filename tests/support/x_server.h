#pragma once
// A private X server for the tests that need a real display, what they read back from it (windows
// of a process, their titles, places and pixels), and xdotool to act on it.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "xvfb.h"

namespace test_support {

class XServer {
 public:
  // Starts Xvfb (1024 x 768, 24 bits) on a free display; false when it cannot run here.
  bool Start();
  // The same, and this process's DISPLAY pointed at it (for code under test that opens the
  // display itself).
  bool StartAsThisProcessDisplay();
  void Stop();
  ~XServer() { Stop(); }
  const std::string& Name() const { return name_; }

  // The viewable top-level windows of a process, topmost last.
  std::vector<unsigned long> WindowsOf(pid_t pid);
  std::string Title(unsigned long window);
  // Place on the screen and size.
  struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  Geometry GeometryOf(unsigned long window);
  // 0xRRGGBB of a pixel of the window; nothing when it cannot be read.
  std::optional<unsigned long> Pixel(unsigned long window, int x, int y);
  // Runs xdotool with these arguments on this display; its exit status.
  int Xdotool(const std::vector<std::string>& args) const;

 private:
  XvfbServer server_;
  void* display_ = nullptr;  // Display*: the connection stays open so that the server never resets
  std::string name_;
};

// Polls `condition` every 20 ms for at most `seconds`.
template <class F>
bool WaitUntil(F condition, double seconds);

}  // namespace test_support

#include <chrono>
#include <thread>

template <class F>
bool test_support::WaitUntil(F condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}
