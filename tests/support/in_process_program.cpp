/*
 * Runs the program inside the test process on the headless backend. Start resets the window
 * system, shell state, event loop and program texts, then installs three hooks: the test's
 * platform operations, an observer that records each hand-over as text, and a fatal-error
 * presenter that throws FatalShown. It then loads the main window from the given description, or
 * from the built-in one when none is given, and pumps pending work. Stop resets the shell and
 * removes those hooks. The input helpers feed the backend and pump afterwards, so their effects
 * are in place when they return.
 */
#include "in_process_program.h"

#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/program_start.h"
#include "desktop/text/gbk.h"
#include "links/program_texts.h"
#include "platform/hand_over_observer.h"
#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"
#include "ui/description/stored_form.h"
#include "ui/load_window.h"
#include "ui/loaded_windows.h"
#include "ui/tab_control.h"

namespace test_support {

using namespace desktop;

namespace {

std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

void Record(platform::HandOver what, const std::string& text) {
  // Any hand-over other than kOpen or kOpenLink is recorded as "exec "; for example, kOpenLink
  // with "x" gives "openlink x".
  const char* word = what == platform::HandOver::kOpen       ? "open "
                     : what == platform::HandOver::kOpenLink ? "openlink "
                                                             : "exec ";
  Seen().push_back(word + text);
}

// Throwing stops the code under test at the fatal error and lets the test catch it, instead of the
// process ending.
void ThrowFatal(const std::string& text) { throw FatalShown{text}; }

void ResetShell() {
  WindowSystem::Get().Reset();
  runtime::ResetShellStateForTesting();
  app::ResetEventLoopForTesting();
}

}  // namespace

ui::MainWindow* InProcessProgram::Start(Size screen, std::span<const std::uint8_t> description) {
  // Resetting comes before anything is installed, so state left by an earlier test does not reach
  // this one.
  ResetShell();
  links::ResetProgramTextsForTesting();
  Seen().clear();
  platform::SetPlatformOperations(&operations);
  platform::SetHandOverObserver(Record);
  runtime::SetFatalErrorPresenter(ThrowFatal);
  app::SetChangeWorkingDirectory(false);
  // The bytes are copied into the member description_, which outlives this call, before being
  // handed on.
  description_.assign(description.begin(), description.end());
  if (description_.empty()) app::UseBuiltInDescription();
  else app::SetDescriptionSource(description_);
  backend_ = &InstallHeadlessBackend(screen);
  // window_ is cleared first, so a start that throws or finds no window leaves no pointer from an
  // earlier run.
  window_ = nullptr;
  app::InitializeApplication();
  ui::LoadWindow(ui::description::kMainWindowIdentity);
  window_ = ui::FindLoadedWindow(ui::description::kMainWindowIdentity);
  if (window_ != nullptr) Pump();
  return window_;
}

void InProcessProgram::Stop() {
  ResetShell();
  platform::SetHandOverObserver(nullptr);
  platform::SetPlatformOperations(nullptr);
  runtime::SetFatalErrorPresenter(nullptr);
  app::UseBuiltInDescription();
  window_ = nullptr;
}

ui::Control& InProcessProgram::Named(std::string_view name_utf8) const {
  // Tests give names in UTF-8, while control records hold GBK.
  ui::Control* control = window_->FindControlByName(Utf8ToGbk(name_utf8));
  EXPECT_NE(control, nullptr) << name_utf8;
  return *control;
}

std::string InProcessProgram::FocusName() const {
  ui::Control* control = window_->FindControlByWindow(WindowSystem::Get().Focus());
  // Gives "none" when the focused window belongs to no control of the main window.
  return control != nullptr ? GbkToUtf8(control->record->common.name) : "none";
}

void InProcessProgram::Pump() { WindowSystem::Get().PumpPending(); }

void InProcessProgram::Press(int vk, Modifiers mods) {
  backend_->PressKey(vk, mods);
  Pump();
}

void InProcessProgram::Type(std::string_view utf8) {
  backend_->TypeText(std::string(utf8));
  Pump();
}

void InProcessProgram::ClickCentre(desktop::Window& window) {
  // The click lands at half the client width and height; for example, 200 by 100 gives (100, 50).
  backend_->Click(&window, {window.ClientRect().Width() / 2, window.ClientRect().Height() / 2});
  Pump();
}

Point InProcessProgram::UncoveredHeaderPoint(int page) const {
  auto* tab = dynamic_cast<ui::TabControlWindow*>(Named("高级选择夹1").window);
  if (tab == nullptr) {
    ADD_FAILURE() << "no tab control";
    return {};
  }
  // Pages are counted from 1, so page 1 reads headers[0]; at() throws for a page out of range.
  const Rect header = tab->Layout().headers.at(static_cast<std::size_t>(page - 1));
  // The scan runs row by row and takes the first point that hit-tests to the tab itself, so a
  // click there reaches the header and not a window over it.
  for (int y = header.top; y < header.bottom; ++y)
    for (int x = header.left; x < header.right; ++x)
      if (WindowSystem::Get().WindowFromPoint(tab->ClientToScreen({x, y})) == tab) return {x, y};
  ADD_FAILURE() << "header " << page << " is covered everywhere";
  return {};
}

// Returns a copy, so later hand-overs do not change a list a test already holds.
std::vector<std::string> InProcessProgram::HandOvers() const { return Seen(); }

void InProcessProgram::ClearHandOvers() { Seen().clear(); }

}  // namespace test_support
