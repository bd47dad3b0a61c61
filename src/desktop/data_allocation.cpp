#include "desktop/data_allocation.h"

#include <optional>

namespace desktop {
namespace {

AllocationFailure hook = nullptr;
std::optional<std::size_t> failing_size;

}  // namespace

void SetAllocationFailure(AllocationFailure report) { hook = report; }

void ReportAllocationFailure(std::size_t bytes) {
  if (hook != nullptr) hook(bytes);
  // Without a hook (or one that returned) the failure stays what the platform made it.
  throw std::bad_alloc();
}

void FailDataAllocationOf(std::size_t bytes) { failing_size = bytes; }

namespace detail {

bool TakeFailedAllocation(std::size_t bytes) {
  if (failing_size != bytes) return false;
  failing_size.reset();
  return true;
}

}  // namespace detail
}  // namespace desktop
