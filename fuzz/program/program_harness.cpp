/*
 * Runs the whole program inside the fuzzer's process, one start per input. StartProgram resets the
 * shell's shared state, points the platform operations at a recorder and fatal errors at a
 * thrower, then initializes the application and loads the main window. A fatal error during that
 * start unwinds to StartProgram, which returns null. StopProgram resets the same shared state
 * again.
 */
#include "program_harness.h"

#include "app/event_loop.h"
#include "app/program_start.h"
#include "desktop/window/window_system.h"
#include "links/program_texts.h"
#include "platform/platform_operations.h"
#include "platform/scripted_platform_operations.h"
#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"
#include "ui/description/stored_form.h"
#include "ui/load_window.h"
#include "ui/loaded_windows.h"

namespace fuzz {
namespace {

platform::ScriptedPlatformOperations desktop_side;
desktop::HeadlessBackend* backend = nullptr;

// Thrown from the fatal error presenter, it unwinds to the catch in StartProgram, which then
// returns null.
void ThrowFatal(const std::string&) { throw FatalShown{}; }

void ResetShell() {
  desktop::WindowSystem::Get().Reset();
  runtime::ResetShellStateForTesting();
  app::ResetEventLoopForTesting();
  links::ResetProgramTextsForTesting();
}

}  // namespace

ui::MainWindow* StartProgram(std::span<const std::uint8_t> description) {
  ResetShell();
  // The recorder lives for the whole process, so the calls recorded for an earlier input are
  // cleared here.
  desktop_side.calls.clear();
  platform::SetPlatformOperations(&desktop_side);
  runtime::SetFatalErrorPresenter(ThrowFatal);
  app::SetChangeWorkingDirectory(false);
  if (description.empty()) app::UseBuiltInDescription();
  else app::SetDescriptionSource(description);
  backend = &desktop::InstallHeadlessBackend({1024, 768});
  try {
    app::InitializeApplication();  // reads the description
    ui::LoadWindow(ui::description::kMainWindowIdentity);
  } catch (const FatalShown&) {
    return nullptr;
  }
  desktop::WindowSystem::Get().PumpPending();
  return ui::FindLoadedWindow(ui::description::kMainWindowIdentity);
}

desktop::HeadlessBackend& Backend() { return *backend; }

void ForgetHandOvers() { desktop_side.calls.clear(); }

void StopProgram() { ResetShell(); }

}  // namespace fuzz
