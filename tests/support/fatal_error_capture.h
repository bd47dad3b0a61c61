#pragma once
// Watching a fatal run-time error without ending the test process: the presenter leaves by
// throwing the composed text.
#include <string>

#include "runtime/fatal_error.h"
#include "runtime/shell_state.h"

namespace test_support {

struct FatalErrorRaised {
  std::string text;
};

inline void ThrowingPresenter(const std::string& text) { throw FatalErrorRaised{text}; }

class ScopedFatalErrorCapture {
 public:
  ScopedFatalErrorCapture() { runtime::SetFatalErrorPresenter(ThrowingPresenter); }
  ~ScopedFatalErrorCapture() {
    runtime::SetFatalErrorPresenter(nullptr);
    runtime::ResetShellStateForTesting();
  }
  ScopedFatalErrorCapture(const ScopedFatalErrorCapture&) = delete;
  ScopedFatalErrorCapture& operator=(const ScopedFatalErrorCapture&) = delete;
};

}  // namespace test_support
