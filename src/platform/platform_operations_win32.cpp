/*
 * Implements the platform operations with the wide-text Windows calls. Each GBK text is converted
 * to UTF-16 on the way in, and registry text back to GBK on the way out, with code page 936 fixed
 * rather than taken from the system. Shell opens and process starts report in the shell's above-32
 * convention.
 */
#include "platform/platform_operations_win32.h"

#include <string>
#include <string_view>

// After our own headers: the desktop layer names the platform's constants itself, and windows.h
// would turn those names into macros.
#include <windows.h>
#include <shellapi.h>

namespace platform {
namespace {

constexpr UINT kGbk = 936;

std::wstring Wide(std::string_view gbk) {
  if (gbk.empty()) return std::wstring();
  // The first call asks only for the length; an empty input or a failed conversion answers an
  // empty text.
  const int n = MultiByteToWideChar(kGbk, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kGbk, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(), n);
  return wide;
}

std::string Gbk(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int n = WideCharToMultiByte(kGbk, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string gbk(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(kGbk, 0, wide.data(), static_cast<int>(wide.size()), gbk.data(), n, nullptr, nullptr);
  return gbk;
}

}  // namespace

WindowHandle WindowsPlatformOperations::FindOwnerWindow(const char* title) {
  const std::wstring wide = Wide(title != nullptr ? title : "");
  return FindWindowExW(nullptr, nullptr, nullptr, wide.c_str());
}

int WindowsPlatformOperations::ShellOpen(WindowHandle owner, const char* verb, const char* file, int show) {
  const std::wstring wide_verb = Wide(verb != nullptr ? verb : "");
  const std::wstring wide_file = Wide(file != nullptr ? file : "");
  // A null verb is passed on as null, not as an empty text, so the shell uses the file's default
  // verb.
  const HINSTANCE result = ShellExecuteW(static_cast<HWND>(owner), verb != nullptr ? wide_verb.c_str() : nullptr,
                                         wide_file.c_str(), nullptr, nullptr, show);
  // ShellExecuteW returns an integer code in a handle type; it is narrowed so that Succeeded can
  // test it.
  return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

bool WindowsPlatformOperations::QueryClassDefault(const char* key_path, std::string* value) {
  HKEY key = nullptr;
  const std::wstring path = Wide(key_path != nullptr ? key_path : "");
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0;
  DWORD size = 0;
  // Only string values are read; any other type, or a key without a default value, answers false
  // and leaves `value` untouched.
  bool read = RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
              (type == REG_SZ || type == REG_EXPAND_SZ);
  std::wstring text;
  if (read) {
    // One wide character of room beyond the reported size, so that a value stored without its zero
    // still fits.
    text.resize(size / sizeof(wchar_t) + 1);
    DWORD got = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    read = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got) == ERROR_SUCCESS;
    // `got` is the byte count actually written, so the text shrinks to the characters read.
    text.resize(got / sizeof(wchar_t));
    // The stored value may or may not carry its terminating zero.
    while (!text.empty() && text.back() == L'\0') text.pop_back();
  }
  RegCloseKey(key);
  if (read) *value = Gbk(text);
  return read;
}

int WindowsPlatformOperations::StartCommandLine(const char* command_line, int show) {
  std::wstring line = Wide(command_line != nullptr ? command_line : "");
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    // The three file errors are returned as their own numbers, each 32 or less; any other failure
    // answers 0.
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND: return ERROR_FILE_NOT_FOUND;
      case ERROR_PATH_NOT_FOUND: return ERROR_PATH_NOT_FOUND;
      case ERROR_BAD_EXE_FORMAT: return ERROR_BAD_FORMAT;
      default: return 0;
    }
  }
  // Nothing waits for the program: its handles go at once.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // 33 is the lowest success code under the above-32 rule.
  return 33;
}

}  // namespace platform
