// Windows keeps no finished child processes for their parent to collect, and the programs the
// platform operations start are not waited for: nothing to reap, nothing to prepare.
#include "desktop/shell/child_processes.h"

namespace desktop {

void ReapFinishedChildren() {}

std::size_t UnreapedChildCount() { return 0; }

void PrepareProcessForChildren() {}

}  // namespace desktop
