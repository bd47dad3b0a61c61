#pragma once
// The folder the program's file is in, as the process services report it.

namespace desktop {

// Makes the program's own folder the working directory. False, with the old directory kept,
// when the program's file or its folder cannot be found.
bool SetWorkingDirectoryToProgramFolder();

}  // namespace desktop
