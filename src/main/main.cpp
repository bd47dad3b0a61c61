// shopassist: the program on the real desktop.
#include "main/desktop_program.h"
#include "desktop/shell/child_processes.h"

int main() {
  // Before the display connection or any other descriptor is opened.
  desktop::PrepareProcessForChildren();
  // The command line and the start-up show state are not used.
  return desktop_program::RunOnTheDesktop();
}
