/*
 * Keeps the registered wait sources in one process-wide list, without duplicates or null, and runs
 * one poll() over the backend's descriptors followed by every source's. The offset where each
 * source's descriptors start is recorded, so each Dispatch sees only what its own Prepare
 * appended.
 */
#include "desktop/window/wait_sources.h"

#include <algorithm>

namespace desktop {
namespace {

std::vector<WaitSource*>& Sources() {
  static std::vector<WaitSource*> sources;
  return sources;
}

}  // namespace

void AddWaitSource(WaitSource* source) {
  if (source != nullptr && std::find(Sources().begin(), Sources().end(), source) == Sources().end())
    Sources().push_back(source);
}

void RemoveWaitSource(WaitSource* source) { std::erase(Sources(), source); }

bool HasWaitSources() { return !Sources().empty(); }

void WaitWithSources(std::vector<pollfd>& fds, int own, int timeout_ms) {
  fds.resize(static_cast<size_t>(own));
  const std::vector<WaitSource*> sources = Sources();
  std::vector<size_t> starts;
  starts.reserve(sources.size() + 1);
  for (WaitSource* s : sources) {
    starts.push_back(fds.size());
    s->Prepare(fds, timeout_ms);
  }
  starts.push_back(fds.size());
  if (poll(fds.data(), fds.size(), timeout_ms) < 0) {
    // A signal (the request to end) broke the wait: nothing is ready.
    for (pollfd& p : fds) p.revents = 0;
  }
  for (size_t i = 0; i < sources.size(); ++i) {
    // Dispatch runs over a copy of the list, so a source that an earlier Dispatch removed is
    // skipped, not called.
    if (std::find(Sources().begin(), Sources().end(), sources[i]) == Sources().end()) continue;
    sources[i]->Dispatch(fds.data() + starts[i], static_cast<int>(starts[i + 1] - starts[i]));
  }
}

}  // namespace desktop
