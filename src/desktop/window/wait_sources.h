#pragma once
// Descriptors beyond the display connection that the event loop's one wait watches, each with the
// work to do once they are ready. A module loaded at run time (the accessibility bridge, with its
// GLib main context) or the session-bus watch registers one, so that the backend watches them all
// in the same poll() without linking what lies behind them.
#include <poll.h>

#include <vector>

namespace desktop {

class WaitSource {
 public:
  virtual ~WaitSource() = default;
  // Before the wait: appends the descriptors to watch and may shorten `timeout_ms` (-1: none).
  virtual void Prepare(std::vector<pollfd>& fds, int& timeout_ms) = 0;
  // After the wait: `fds` are the ones this source appended, with what poll() returned for them.
  virtual void Dispatch(const pollfd* fds, int count) = 0;
};

void AddWaitSource(WaitSource* source);
void RemoveWaitSource(WaitSource* source);
bool HasWaitSources();

// For the backends: the wait over `fds` (the backend's own come first, `own` of them) plus every
// registered source's, at most `timeout_ms`; then each source handles its part. Sources that
// register or leave meanwhile take part from the next wait on.
void WaitWithSources(std::vector<pollfd>& fds, int own, int timeout_ms);

}  // namespace desktop
