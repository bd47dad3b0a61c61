/* The program the end-to-end tests register as the command that opens web page files: it writes
   down its whole command line, as Windows handed it over, in UTF-8 with a closing zero byte, in a
   file of its own in the folder SHOPASSIST_E2E_BROWSER_CALLS names (a Unix path, reached through
   wine's Z: drive). The file is named "TIME.PID" and renamed into place whole, as the Linux
   tests' stand-in opener names its files. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

static int Record(const wchar_t* folder) {
  const wchar_t* command_line = GetCommandLineW();
  int size = WideCharToMultiByte(CP_UTF8, 0, command_line, -1, NULL, 0, NULL, NULL);
  char* text = malloc((size_t)size);
  if (text == NULL || WideCharToMultiByte(CP_UTF8, 0, command_line, -1, text, size, NULL, NULL) != size) {
    return 2;
  }
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  unsigned long long since_1601 = ((unsigned long long)now.dwHighDateTime << 32) | now.dwLowDateTime;
  wchar_t part[MAX_PATH];
  wchar_t done[MAX_PATH];
  _snwprintf(done, MAX_PATH, L"Z:%ls/%llu.%lu", folder, since_1601 * 100, GetCurrentProcessId());
  _snwprintf(part, MAX_PATH, L"%ls.part", done);
  FILE* file = _wfopen(part, L"wb");
  if (file == NULL) {
    return 3;
  }
  /* The zero byte too: it ends the one argument, as in the stand-in opener's files. */
  int written = fwrite(text, 1, (size_t)size, file) == (size_t)size;
  if (fclose(file) != 0 || !written || !MoveFileW(part, done)) {
    return 4;
  }
  free(text);
  return 0;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR arguments, int show) {
  (void)instance;
  (void)previous;
  (void)arguments;
  (void)show;
  const wchar_t* folder = _wgetenv(L"SHOPASSIST_E2E_BROWSER_CALLS");
  return folder == NULL ? 1 : Record(folder);
}
