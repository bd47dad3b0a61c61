// What Windows itself (wine, in the tests) knows of the program's windows, for the end-to-end
// tests: started beside the program in the same wine prefix, it writes one line per shown window
// of the program and one for its thread's input state, in UTF-8 on standard output:
//   window HWND topmost|- noactivate|- TITLE
//   thread active=HWND focus=HWND foreground=HWND
// Window handles in hexadecimal, 0 for none. The program's windows are those of its window class.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kProgramClass[] = L"ShopassistTopLevel";

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

unsigned long Handle(HWND hwnd) { return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(hwnd)); }

BOOL CALLBACK ListWindow(HWND hwnd, LPARAM thread) {
  wchar_t class_name[64] = {};
  GetClassNameW(hwnd, class_name, 64);
  if (lstrcmpW(class_name, kProgramClass) != 0 || !IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<DWORD*>(thread) = GetWindowThreadProcessId(hwnd, nullptr);
  const LONG ex_style = GetWindowLongW(hwnd, GWL_EXSTYLE);
  wchar_t title[256] = {};
  GetWindowTextW(hwnd, title, 256);
  std::printf("window %lx %s %s %s\n", Handle(hwnd), (ex_style & WS_EX_TOPMOST) ? "topmost" : "-",
              (ex_style & WS_EX_NOACTIVATE) ? "noactivate" : "-", Utf8(title).c_str());
  return TRUE;
}

}  // namespace

int main() {
  DWORD thread = 0;
  EnumWindows(ListWindow, reinterpret_cast<LPARAM>(&thread));
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (thread != 0 && GetGUIThreadInfo(thread, &info)) {
    std::printf("thread active=%lx focus=%lx foreground=%lx\n", Handle(info.hwndActive), Handle(info.hwndFocus),
                Handle(GetForegroundWindow()));
  }
  return 0;
}
