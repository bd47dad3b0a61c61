#pragma once
// The driver's commands, one line at a time, run against the program on the headless backend.
// The backend asks for the next line whenever the program waits for input, so the program's own
// start-up and event loop run unchanged underneath.
#include <cstdio>
#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "desktop/backends/headless/headless_backend.h"

namespace ui {
class MainWindow;
class TabControlWindow;
struct Control;
}  // namespace ui

namespace drive {

class Driver {
 public:
  // One command word: what follows it on the line, what it does, what it prints of its own ("" for
  // nothing), and the step that runs it with the rest of the line. The help text and the driver's
  // page are written from this table.
  struct Command {
    std::string_view word;
    std::string_view arguments;
    std::string_view effect;
    std::string_view prints;
    void (Driver::*run)(std::string_view rest);
  };
  static std::span<const Command> Commands();

  // `base_directory` resolves relative file names (the program moves to its own folder).
  Driver(desktop::HeadlessBackend& backend, std::istream& in, std::string base_directory);

  // The backend's feeder: runs the next command. False once the input has ended and the window
  // was already asked to close.
  bool Feed();

  // Runs one command line.
  void Execute(std::string_view line);

 private:
  ui::MainWindow* Window() const;
  ui::TabControlWindow* TabControl() const;
  ui::Control* ControlNamed(std::string_view name_utf8) const;
  std::string NameOf(const ui::Control& control) const;
  std::string PathOf(std::string_view file) const;

  void Click(std::string_view name, bool release);
  void PointerAt(std::string_view coordinates, bool click);

  // The commands, each given the rest of its line.
  void ClickCommand(std::string_view name) { Click(name, true); }
  void Down(std::string_view name) { Click(name, false); }
  void Up(std::string_view) { backend_.MouseUpAtPointer(); }
  void Header(std::string_view number);
  void Move(std::string_view coordinates) { PointerAt(coordinates, false); }
  void ClickAt(std::string_view coordinates) { PointerAt(coordinates, true); }
  void Key(std::string_view keys);
  void Type(std::string_view text) { backend_.TypeText(std::string(text)); }
  void Read(std::string_view name);
  void Focus(std::string_view);
  void Page(std::string_view);
  void Wait(std::string_view ms);
  void Hint(std::string_view);
  void Shot(std::string_view file);
  void Close(std::string_view);

  static const Command kCommands[];

  desktop::HeadlessBackend& backend_;
  std::istream& in_;
  std::string base_directory_;
  bool end_of_input_ = false;
};

// Standard output, one line at a time and at once: whoever reads it may be waiting for it.
void PrintLine(const std::string& line);
// Diagnostics for the person at the keyboard, never on standard output.
void Complain(const std::string& line);

}  // namespace drive
