/*
 * Gives the main window's tests one in-process program and forwards most queries and input to it.
 * SetUp starts it on a 1024 x 768 screen with the built-in description, and TearDown stops it.
 * Start keeps the built main window and the headless backend, which later helpers use. The click
 * and pointer helpers pump after sending input, so its effects have been dispatched before the
 * test checks anything.
 */
#include "main_window_fixture.h"


namespace mainwindow_test {

using namespace desktop;

void MainWindowTest::SetUp() { Start({1024, 768}); }

// Tests that need another screen or description call this again after SetUp. window_ and backend_
// then hold what the latest start returned.
void MainWindowTest::Start(Size screen, std::vector<std::uint8_t> description) {
  window_ = program_.Start(screen, description);
  backend_ = program_.Backend();
  // A failed ASSERT here only leaves Start; the calling test goes on unless it checks for the
  // failure.
  ASSERT_NE(window_, nullptr);
}

void MainWindowTest::TearDown() { program_.Stop(); }

ui::TabControlWindow& MainWindowTest::Tab() const {
  // The tab control is found by its record name and must be built as a TabControlWindow.
  auto* tab = dynamic_cast<ui::TabControlWindow*>(Named("高级选择夹1").window);
  EXPECT_NE(tab, nullptr);
  return *tab;
}

ui::Control& MainWindowTest::Named(std::string_view name_utf8) const { return program_.Named(name_utf8); }

std::string MainWindowTest::FocusName() const { return program_.FocusName(); }

std::vector<std::string> MainWindowTest::ShownNames() const {
  std::vector<std::string> names;
  // A control that has no window, or whose window is hidden, is left out.
  for (const auto& control : window_->Controls())
    if (control->window != nullptr && control->window->IsShown()) names.push_back(Utf8(control->record->common.name));
  return names;
}

void MainWindowTest::Pump() { program_.Pump(); }

void MainWindowTest::Press(int vk, Modifiers mods) { program_.Press(vk, mods); }

void MainWindowTest::Type(std::string_view utf8) { program_.Type(utf8); }

void MainWindowTest::ClickControl(std::string_view name_utf8) { program_.ClickCentre(WindowOf(name_utf8)); }

void MainWindowTest::ClickTab(Point client) {
  // The press and release only reach the control once Pump dispatches them.
  backend_->Click(&Tab(), client);
  Pump();
}

Point MainWindowTest::UncoveredPointOf(int page) const { return program_.UncoveredHeaderPoint(page); }

void MainWindowTest::ClickHeader(int page) { ClickTab(UncoveredPointOf(page)); }

void MainWindowTest::MovePointerTo(desktop::Window& window, Point client) {
  backend_->MoveMouse(&window, client);
  Pump();
}

}  // namespace mainwindow_test
