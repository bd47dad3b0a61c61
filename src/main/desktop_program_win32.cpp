#include "main/desktop_program.h"

#include <memory>
#include <string>

#include "app/program_start.h"
#include "desktop/backends/win32/win32_backend.h"
#include "desktop/text/gbk.h"
#include "desktop/window/window_system.h"
#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"

// After our own headers: the desktop layer names the platform's constants itself, and windows.h
// would turn those names into macros.
#include <windows.h>

namespace desktop_program {
namespace {

// A GBK text as Windows' wide text. Every GBK character lies in the Basic Multilingual Plane, so
// each code point is one UTF-16 unit.
std::wstring WideFromGbk(const std::string& gbk) {
  const std::u32string code_points = desktop::GbkToUnicode(gbk);
  return std::wstring(code_points.begin(), code_points.end());
}

// Windows' own box, without owner, with the stop icon and OK; the wide form, so that the text
// reads the same on a Windows of any display language.
void ShowFatalBox(const std::string& text_gbk) {
  MessageBoxW(nullptr, WideFromGbk(text_gbk).c_str(), WideFromGbk(kErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

// Every window that is left, and the backend with its Windows windows.
void ReleaseDesktop() { desktop::WindowSystem::Get().Reset(); }

}  // namespace

int RunOnTheDesktop() {
  runtime::SetFatalErrorPresenter(ShowFatalBox);
  runtime::SetFrameworkRelease(ReleaseDesktop);
  desktop::WindowSystem::Get().SetBackend(std::make_unique<desktop::Win32Backend>());
  return app::RunProgram();
}

}  // namespace desktop_program
