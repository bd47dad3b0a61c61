/*
 * Reads the /proc/self/exe link for the program's path and makes its folder the working directory.
 */
#include "desktop/shell/program_folder.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace desktop {

bool SetWorkingDirectoryToProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return false;
  std::string folder(path, static_cast<std::size_t>(n));
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return false;
  // A program directly under the root, such as /prog, gives slash 0 and keeps "/" rather than an
  // empty path.
  folder.resize(slash == 0 ? 1 : slash);
  return chdir(folder.c_str()) == 0;
}

}  // namespace desktop
