#include "runtime/fatal_error.h"

#include <cstdio>
#include <cstring>

#include "desktop/text/gbk.h"
#include "runtime/shell_state.h"

namespace runtime {
namespace {

constexpr char kLineBreak[] = "\r\n";
// "运行时出错!"
constexpr char kRuntimeErrorHead[] = "\xd4\xcb\xd0\xd0\xca\xb1\xb3\xf6\xb4\xed!";
// "错误代码："
constexpr char kCodeLabel[] = "\xb4\xed\xce\xf3\xb4\xfa\xc2\xeb\xa3\xba";
// "错误信息："
constexpr char kMessageLabel[] = "\xb4\xed\xce\xf3\xd0\xc5\xcf\xa2\xa3\xba";

void WriteToStandardError(const std::string& text) {
  // The terminal speaks UTF-8; the text is GBK.
  const std::string shown = desktop::GbkToUtf8(text);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fflush(stderr);
}

FatalErrorPresenter presenter = WriteToStandardError;
bool presenting = false;

// Lets a presenter that leaves by throwing (tests) leave the guard as it found it.
struct PresentingGuard {
  PresentingGuard() { presenting = true; }
  ~PresentingGuard() { presenting = false; }
};

}  // namespace

std::string ComposeFatalText(const char* message, int code) {
  std::string text = kRuntimeErrorHead;
  text += kLineBreak;
  text += kLineBreak;
  if (code != 0) {
    text += kCodeLabel;
    text += std::to_string(code);
    text += kLineBreak;
    text += kLineBreak;
  }
  if (message != nullptr && message[0] != '\0') {
    text += kMessageLabel;
    text += message;
    text += kLineBreak;
  }
  return text;
}

void SetFatalErrorPresenter(FatalErrorPresenter p) {
  presenter = p != nullptr ? p : WriteToStandardError;
}

void FatalError(const char* message, int code) {
  MarkEndBegun();
  // A second fatal error raised while the first one is being shown ends the process at once.
  if (!presenting) {
    PresentingGuard guard;
    presenter(ComposeFatalText(message, code));
  }
  DropExitCallback();
  ReleaseFramework();
  std::fflush(nullptr);
  // Exit code -1: 255 where a status is one byte, 0xFFFFFFFF on Windows. Without the exit
  // handlers the orderly end runs.
  std::_Exit(-1);
}

}  // namespace runtime
