#include "desktop/shell/program_folder.h"

#include <windows.h>

#include <string>

namespace desktop {

bool SetWorkingDirectoryToProgramFolder() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  std::string folder(path, n);
  const std::size_t slash = folder.find_last_of("\\/");
  if (slash == std::string::npos) return false;
  // A drive's root keeps its backslash: "C:" alone would name the drive's current folder.
  folder.resize(slash == 2 && folder[1] == ':' ? 3 : slash);
  return SetCurrentDirectoryA(folder.c_str()) != 0;
}

}  // namespace desktop
