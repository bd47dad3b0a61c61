/*
 * Runs the drive program's command lines on the headless backend: Feed reads one non-empty line
 * from the input per call, and Execute looks up its first word in kCommands and calls the member
 * bound there with the rest of the line. Each command finds the main window afresh through the
 * loaded windows, so while it is not loaded or no longer alive most commands do nothing. Controls
 * are found by name, converted from UTF-8 to GBK; answers go to standard output and complaints to
 * standard error.
 */
#include "driver.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include "desktop/text/gbk.h"
#include "desktop/window/surface_geometry.h"
#include "desktop/window/window_system.h"
#include "key_names.h"
#include "platform/read_control_property.h"
#include "runtime/heap.h"
#include "ui/description/stored_form.h"
#include "ui/loaded_windows.h"
#include "ui/main_window.h"
#include "ui/tab_control.h"

namespace drive {

using namespace desktop;
using ui::description::RecordType;

namespace {

// The whole text must be one decimal number, so "12a" and "" fail; a leading minus is accepted,
// and callers check the range.
bool ParseInt(std::string_view text, int* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end;
}

bool IsType(const ui::Control& control, RecordType type) { return control.Type() == static_cast<std::uint32_t>(type); }

// The centre of a half-open rectangle.
Point Centre(const Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

}  // namespace

// Flushes after every line so whatever reads the output sees each answer before the next command
// is sent.
void PrintLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void Complain(const std::string& line) {
  std::fprintf(stderr, "shopassist-drive: %s\n", line.c_str());
  std::fflush(stderr);
}

// What other tools rely on: change no word and no output form.
const Driver::Command Driver::kCommands[] = {
    {"click", "NAME",
     "left press and release at the centre of the visible part of the control named NAME (按钮2, 编辑框1, ...)",
     "error NAME is not shown, when it is hidden", &Driver::ClickCommand},
    {"down", "NAME", "left press at the centre of the visible part of the control named NAME",
     "error NAME is not shown, when it is hidden", &Driver::Down},
    {"up", "", "left release where the pointer is", "", &Driver::Up},
    {"header", "N", "left press and release on tab header N (1 to 3), at a point no shown control covers", "",
     &Driver::Header},
    {"move", "X Y", "the pointer to (X, Y) in client coordinates", "", &Driver::Move},
    {"clickat", "X Y", "left press and release at (X, Y) in client coordinates", "", &Driver::ClickAt},
    {"key", "KEYS",
     "one key press and release: Enter, Tab, Esc, Space, Left, Right, Up, Down, Home, End, Backspace, Delete, "
     "Insert, PageUp, PageDown, Menu, F1 to F24, a letter or a digit, after any of Ctrl+, Shift+ and Alt+ "
     "(Shift+Tab, Ctrl+Right, Alt+A, Ctrl+V)",
     "", &Driver::Key},
    {"type", "TEXT", "TEXT as typed input to the focused control: the rest of the line, spaces included", "",
     &Driver::Type},
    {"read", "NAME", "reads the check box, radio button or edit box named NAME as the search handlers do",
     "NAME=VALUE: 0 or 1, or the text (empty for none)", &Driver::Read},
    {"focus", "", "tells which control has the focus", "focus NAME, or focus none", &Driver::Focus},
    {"page", "", "tells which page of the tab control is shown", "page N", &Driver::Page},
    {"wait", "MS", "advances the clock MS milliseconds; timers fire", "", &Driver::Wait},
    {"hint", "", "tells which hint is shown", "hint TEXT X Y (screen coordinates), or hint none", &Driver::Hint},
    {"shot", "FILE", "writes the client area (630 x 421) to FILE as PNG", "", &Driver::Shot},
    {"close", "", "the window's close button", "", &Driver::Close},
};

std::span<const Driver::Command> Driver::Commands() { return kCommands; }

Driver::Driver(HeadlessBackend& backend, std::istream& in, std::string base_directory)
    : backend_(backend), in_(in), base_directory_(std::move(base_directory)) {}

// Returns true when something was done for the backend to process: a command run or the closing of
// the window. Blank lines are skipped without returning; once input ends and no window is left,
// this and every later call return false.
bool Driver::Feed() {
  std::string line;
  while (!end_of_input_) {
    if (!std::getline(in_, line)) {
      end_of_input_ = true;
      // The end of the input closes the window as its close button does.
      if (Window() != nullptr) {
        backend_.CloseWindow(Window());
        return true;
      }
      return false;
    }
    // Drops the CR of CR LF input so the command word still matches.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    Execute(line);
    return true;
  }
  return false;
}

// The word must match exactly, case included. For "type  hi" the first space is at 4, so rest is "
// hi" with its leading space; a line with no space gives an empty rest.
void Driver::Execute(std::string_view line) {
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  // Everything after the one space that follows the word, spaces included.
  const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);

  for (const Command& command : kCommands) {
    if (word == command.word) {
      (this->*command.run)(rest);
      return;
    }
  }
  Complain("unknown command: " + std::string(line));
}

ui::MainWindow* Driver::Window() const {
  // A window still registered after it was destroyed counts as absent.
  ui::MainWindow* window = ui::FindLoadedWindow(ui::description::kMainWindowIdentity);
  return window != nullptr && window->IsAlive() ? window : nullptr;
}

// Gives the first page control whose window really is a TabControlWindow, or null.
ui::TabControlWindow* Driver::TabControl() const {
  ui::MainWindow* window = Window();
  if (window == nullptr) return nullptr;
  for (const auto& control : window->Controls()) {
    if (IsType(*control, RecordType::kPageControl))
      if (auto* tab = dynamic_cast<ui::TabControlWindow*>(control->window)) return tab;
  }
  return nullptr;
}

// Complains only when no control has the name; a named control without a window, or no main window
// at all, gives null silently.
ui::Control* Driver::ControlNamed(std::string_view name_utf8) const {
  ui::MainWindow* window = Window();
  if (window == nullptr) return nullptr;
  ui::Control* control = window->FindControlByName(Utf8ToGbk(name_utf8));
  if (control == nullptr) Complain("no control is named " + std::string(name_utf8));
  return control != nullptr && control->window != nullptr ? control : nullptr;
}

std::string Driver::NameOf(const ui::Control& control) const { return GbkToUtf8(control.record->common.name); }

// "a.png" with the directory "/tmp" becomes "/tmp/a.png"; an absolute or empty name, or an unknown
// directory, leaves the name as given.
std::string Driver::PathOf(std::string_view file) const {
  if (file.empty() || file.front() == '/' || base_directory_.empty()) return std::string(file);
  return base_directory_ + "/" + std::string(file);
}

// A press (and release) at the centre of the part of the control that can be seen.
void Driver::Click(std::string_view name, bool release) {
  ui::Control* control = ControlNamed(name);
  if (control == nullptr) return;
  if (!control->window->IsShown()) {
    PrintLine("error " + std::string(name) + " is not shown");
    return;
  }
  // The control's rectangle is clipped to the area where it can be shown, both on the surface. For
  // visible {100, 50, 140, 70} the centre is {120, 60}; with the client area's top left at {8, 30}
  // the press lands at {112, 30} in client coordinates.
  const Rect visible = WindowRectOnSurface(*control->window).Intersect(ShowableAreaOnSurface(*control->window));
  if (visible.IsEmpty()) {
    PrintLine("error " + std::string(name) + " is not shown");
    return;
  }
  ui::MainWindow* window = Window();
  const Point at = Centre(visible) - ClientRectOnSurface(*window).TopLeft();
  backend_.MouseDown(window, at);
  // The down command passes false, leaving the button held until an up command.
  if (release) backend_.MouseUp(window, at);
}

// A press and release on tab header N, where no shown control covers it.
void Driver::Header(std::string_view number) {
  int n = 0;
  ui::TabControlWindow* tab = TabControl();
  // Headers are numbered from 1, up to the count the tab control's layout reports.
  if (!ParseInt(number, &n) || tab == nullptr || n < 1 || n > static_cast<int>(tab->Layout().headers.size())) {
    Complain("no tab header " + std::string(number));
    return;
  }
  const Rect header = tab->Layout().headers[static_cast<std::size_t>(n - 1)];
  WindowSystem& ws = WindowSystem::Get();
  // A point is uncovered when the window system's hit test at its screen position gives the tab
  // control itself rather than a control lying over the header.
  auto uncovered = [&](Point client) { return ws.WindowFromPoint(tab->ClientToScreen(client)) == tab; };
  Point at = Centre(header);
  bool found = uncovered(at);
  // When the centre is covered, rows are scanned top to bottom, each left to right, and the first
  // uncovered point is taken.
  for (int y = header.top; y < header.bottom && !found; ++y) {
    for (int x = header.left; x < header.right && !found; ++x) {
      at = {x, y};
      found = uncovered(at);
    }
  }
  if (!found) {
    Complain("tab header " + std::string(number) + " is covered everywhere");
    return;
  }
  backend_.Click(tab, at);
}

// X and Y must be separated by exactly one space, since " 20" does not parse; a bad pair is
// complained about even when no window exists, which otherwise makes this do nothing.
void Driver::PointerAt(std::string_view coordinates, bool click) {
  const std::size_t space = coordinates.find(' ');
  int x = 0;
  int y = 0;
  ui::MainWindow* window = Window();
  if (space == std::string_view::npos || !ParseInt(coordinates.substr(0, space), &x) ||
      !ParseInt(coordinates.substr(space + 1), &y)) {
    Complain("wants X Y: " + std::string(coordinates));
    return;
  }
  if (window == nullptr) return;
  if (click) backend_.Click(window, {x, y});
  else backend_.MoveMouse(window, {x, y});
}

void Driver::Key(std::string_view keys) {
  const std::optional<KeyEvent> key = ParseKeyName(keys);
  if (!key) {
    Complain("unknown key: " + std::string(keys));
    return;
  }
  backend_.PressKey(key->vk, key->mods);
}

// As the search handlers read it: the checked state of a check box or radio button, the text of
// an edit box.
void Driver::Read(std::string_view name) {
  ui::Control* control = ControlNamed(name);
  if (control == nullptr) return;
  // Reads through ReadControlProperty with the main window's identity, the same way the search
  // handlers read controls.
  const std::uint32_t window = ui::description::kMainWindowIdentity;
  if (IsType(*control, RecordType::kCheckBox) || IsType(*control, RecordType::kRadioBox)) {
    const platform::PropertyValue value =
        platform::ReadControlProperty(window, control->Identity(), platform::kPropertyChecked, platform::kNoIndex);
    PrintLine(std::string(name) + "=" + std::to_string(value.integer));
  } else if (IsType(*control, RecordType::kEditBox)) {
    const platform::PropertyValue value =
        platform::ReadControlProperty(window, control->Identity(), platform::kPropertyText, platform::kNoIndex);
    PrintLine(std::string(name) + "=" + (value.text != nullptr ? GbkToUtf8(value.text) : std::string()));
    // The text returned by the property read is released here, after conversion; a null text
    // prints as an empty value.
    runtime::ReleaseMemory(value.text);
  } else {
    Complain(std::string(name) + " has no state to read");
  }
}

void Driver::Focus(std::string_view) {
  ui::MainWindow* window = Window();
  // The focused window is mapped back to a control of the main window; focus anywhere else prints
  // focus none.
  ui::Control* control = window != nullptr ? window->FindControlByWindow(WindowSystem::Get().Focus()) : nullptr;
  PrintLine(control != nullptr ? "focus " + NameOf(*control) : std::string("focus none"));
}

void Driver::Page(std::string_view) {
  // CurrentPage counts from 0 and is printed from 1; without a tab control nothing is printed at
  // all.
  if (ui::TabControlWindow* tab = TabControl()) PrintLine("page " + std::to_string(tab->CurrentPage() + 1));
}

void Driver::Wait(std::string_view ms) {
  int n = 0;
  // Non-numeric and negative values are rejected; 0 is accepted and passed on.
  if (!ParseInt(ms, &n) || n < 0) {
    Complain("wants milliseconds: " + std::string(ms));
    return;
  }
  backend_.AdvanceClock(n);
}

void Driver::Hint(std::string_view) {
  ui::TabControlWindow* tab = TabControl();
  if (tab == nullptr || !tab->Hint().IsShown()) {
    PrintLine("hint none");
    return;
  }
  const Point at = tab->Hint().Position();
  PrintLine("hint " + GbkToUtf8(tab->Hint().Text()) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
}

void Driver::Shot(std::string_view file) {
  ui::MainWindow* window = Window();
  if (window == nullptr) return;
  // Brings every window up to date before writing, so the PNG shows the current state rather than
  // what was last painted.
  WindowSystem::Get().UpdateAll();
  if (!backend_.WriteClientPng(*window, PathOf(file))) Complain("cannot write " + std::string(file));
}

void Driver::Close(std::string_view) {
  // With no live main window the command does nothing.
  if (ui::MainWindow* window = Window()) backend_.CloseWindow(window);
}

}  // namespace drive
