#include "main/desktop_program.h"

#include <cstdio>
#include <string>

#include "app/program_start.h"
#include "desktop/backends/sdl/accessibility_status.h"
#include "desktop/backends/sdl/sdl_backend.h"
#include "desktop/controls/message_box.h"
#include "desktop/text/gbk.h"
#include "desktop/window/window_system.h"
#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"
#include "ui/description/window_description.h"

namespace desktop_program {
namespace {

// The box without owner, stop icon and OK; where no box can be shown the text goes to standard
// error instead.
void ShowFatalBox(const std::string& text_gbk) {
  if (desktop::ShowMessageBox(nullptr, text_gbk, kErrorCaption, desktop::MB_OK | desktop::MB_ICONERROR) != 0) return;
  const std::string text = desktop::GbkToUtf8(text_gbk);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// The window framework's own resources: the accessibility bridge, every window that is left, and
// the desktop connection.
void ReleaseDesktop() {
  desktop::StopAccessibility();
  desktop::WindowSystem::Get().Reset();
}

}  // namespace

int RunOnTheDesktop() {
  runtime::SetFatalErrorPresenter(ShowFatalBox);
  runtime::SetFrameworkRelease(ReleaseDesktop);
  if (!desktop::InstallSdlBackend()) {
    // No desktop to show the window on: the start window cannot be created.
    const std::string message(
        ui::description::DescriptionErrorMessage(ui::description::DescriptionError::kWindowNotBuilt));
    runtime::FatalError(message.c_str(), 0);
  }
  desktop::WatchAccessibilityStatus();
  return app::RunProgram();
}

}  // namespace desktop_program
