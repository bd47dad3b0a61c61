// shopassist.exe: the program on Windows, a window program (GUI subsystem).
#include "main/desktop_program.h"

#include <windows.h>

// The command line and the start-up show state are not used.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return desktop_program::RunOnTheDesktop(); }
