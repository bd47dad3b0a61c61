/*
 * Wraps the running program for the kind tests. SetUp starts it in a 1024 by 768 window and keeps
 * its backend, and TearDown stops it. The helpers find controls by name, send keys, clicks, focus
 * changes and tab page switches, and read check state and text back through the platform property
 * reader. Click and ShowPage move the backend clock on after each click.
 */
#include "program_fixture.h"

#include "platform/read_control_property.h"
#include "runtime/heap.h"
#include "ui/description/stored_form.h"
#include "ui/tab_control.h"

namespace kinds_test {

using namespace desktop;

void ProgramTest::SetUp() {
  window_ = program_.Start({1024, 768});
  backend_ = program_.Backend();
  // Both fields are set before this check. A fatal failure in SetUp keeps gtest from running the
  // test body.
  ASSERT_NE(window_, nullptr);
}

void ProgramTest::TearDown() { program_.Stop(); }

ui::Control& ProgramTest::Named(std::string_view name_utf8) const { return program_.Named(name_utf8); }

std::string ProgramTest::FocusName() const { return program_.FocusName(); }

void ProgramTest::Press(int vk, Modifiers mods) { program_.Press(vk, mods); }

void ProgramTest::Type(std::string_view utf8) { program_.Type(utf8); }

void ProgramTest::Click(std::string_view name_utf8) {
  program_.ClickCentre(WindowOf(name_utf8));
  // Each click stands alone, never the second half of a double-click.
  backend_->AdvanceClock(1000);
}

void ProgramTest::Focus(std::string_view name_utf8) {
  WindowOf(name_utf8).SetFocus();
  Pump();
}

// Pages count from 1, as on the tab headers, while CurrentPage counts from 0, so ShowPage(2)
// expects CurrentPage() to be 1. The pump runs before the check so the switch has landed.
void ProgramTest::ShowPage(int page) {
  auto* tab = dynamic_cast<ui::TabControlWindow*>(&WindowOf("高级选择夹1"));
  ASSERT_NE(tab, nullptr);
  backend_->Click(tab, program_.UncoveredHeaderPoint(page));
  Pump();
  backend_->AdvanceClock(1000);
  ASSERT_EQ(tab->CurrentPage(), page - 1);
}

int ProgramTest::Checked(std::string_view name_utf8) {
  // Only the integer field of the property result is used. kNoIndex with the main window identity
  // addresses the control as a whole.
  return platform::ReadControlProperty(ui::description::kMainWindowIdentity, Named(name_utf8).Identity(),
                                       platform::kPropertyChecked, platform::kNoIndex)
      .integer;
}

std::string ProgramTest::TextOf(std::string_view name_utf8) {
  char* text = platform::ReadControlProperty(ui::description::kMainWindowIdentity, Named(name_utf8).Identity(),
                                             platform::kPropertyText, platform::kNoIndex)
                   .text;
  if (text == nullptr) return "<none>";
  std::string copy = text;
  runtime::ReleaseMemory(text);
  return copy;
}

}  // namespace kinds_test
