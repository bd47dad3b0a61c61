// Any bytes as the stored description the program starts with: the main window is built from it
// (or the start ends in the fatal error) and every page of every tab control is shown and painted.
// A crash, a sanitizer report or a window larger than the bound of its building is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "desktop/window/window_system.h"
#include "program_harness.h"
#include "ui/tab_control.h"

namespace {

// Enough pages to reach every header and row layout a description can ask for.
constexpr int kMostPagesShown = 16;

void PaintWhole(ui::MainWindow& window) {
  window.InvalidateFrame();
  desktop::WindowSystem::Get().UpdateAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No bytes means the built-in description, which is a seed of its own.
  if (size == 0) return 0;
  ui::MainWindow* window = fuzz::StartProgram({data, size});
  if (window != nullptr) {
    // Building bounds the window to twice the 1024 x 768 screen.
    const desktop::Size built = window->WindowRect().GetSize();
    if (built.width > 2048 || built.height > 1536) std::abort();
    PaintWhole(*window);
    for (const auto& control : window->Controls()) {
      auto* tab = dynamic_cast<ui::TabControlWindow*>(control->window);
      if (tab == nullptr) continue;
      for (int page = 0; page < tab->PageCount() && page < kMostPagesShown; ++page) {
        tab->SelectPage(page);
        desktop::WindowSystem::Get().PumpPending();
        PaintWhole(*window);
      }
    }
  }
  fuzz::StopProgram();
  return 0;
}
