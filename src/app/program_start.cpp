#include "app/program_start.h"

#include <optional>
#include <string>

#include "app/control_events.h"
#include "app/event_loop.h"
#include "desktop/data_allocation.h"
#include "desktop/shell/program_folder.h"
#include "links/handler_table.h"
#include "links/program_texts.h"
#include "platform/platform_start.h"
#include "runtime/fatal_error.h"
#include "runtime/heap.h"
#include "runtime/shell_state.h"
#include "ui/control_events.h"
#include "ui/description/built_in_description.h"
#include "ui/description/stored_form.h"
#include "ui/description/window_description.h"
#include "ui/load_window.h"
#include "ui/loaded_descriptions.h"

namespace app {
namespace {

std::optional<std::span<const std::uint8_t>> description_source;
bool change_working_directory = true;

}  // namespace

void SetDescriptionSource(std::span<const std::uint8_t> bytes) { description_source = bytes; }

void UseBuiltInDescription() { description_source.reset(); }

void SetChangeWorkingDirectory(bool change) { change_working_directory = change; }

void InitializeApplication() {
  // The run-time heap is the process's C heap and the constant area is one static object: both
  // are ready before the first instruction of the program runs. The blocks the desktop sizes from
  // the data (pictures, drawing surfaces) fail as the heap's own blocks do.
  desktop::SetAllocationFailure(runtime::ReportFailedAllocation);
  platform::InitializePlatform();
  // The program's own folder becomes the working directory, as on the platform we stand in for;
  // when it cannot be found the old directory simply stays.
  if (change_working_directory) desktop::SetWorkingDirectoryToProgramFolder();
  const std::span<const std::uint8_t> bytes =
      description_source ? *description_source : ui::description::BuiltInDescription();
  if (!ui::LoadWindowDescriptions(bytes, links::ResolveHandler)) {
    const std::string message(
        ui::description::DescriptionErrorMessage(ui::description::DescriptionError::kUnreadable));
    runtime::FatalError(message.c_str(), 0);
  }
  // The window toolkit raises its controls' events; the handlers they are bound to are ours.
  ui::SetControlEventSink(DispatchControlEvent);
}

int ProgramStart() {
  InitializeApplication();
  runtime::SetExitCallback(links::ReleaseProgramTexts);
  ui::LoadWindow(ui::description::kMainWindowIdentity);
  RunEventLoop();
  return 0;
}

int RunProgram() {
  // ProgramStart answers 0, so the framework runs no loop of its own and goes to the exit step.
  ProgramStart();
  runtime::RunExitStep();
  return EventLoopExitCode();
}

}  // namespace app
