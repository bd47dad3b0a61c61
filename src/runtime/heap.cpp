/*
 * Wraps malloc and free with a count of live blocks and a one-shot forced failure for tests. A
 * failed allocation ends in a fatal error naming the size, and releasing ignores null and
 * constant-area texts.
 */
#include "runtime/heap.h"

#include <cstdlib>
#include <string>

#include "runtime/constant_area.h"
#include "runtime/fatal_error.h"

namespace runtime {
namespace {

// Raised per block handed out and lowered per heap block freed; null and constant texts leave it
// unchanged.
std::size_t live_blocks = 0;
bool fail_next_allocation = false;

// "分配 " ... " 字节内存失败!"
constexpr char kAllocationFailedHead[] = "\xb7\xd6\xc5\xe4 ";
constexpr char kAllocationFailedTail[] = " \xd7\xd6\xbd\xda\xc4\xda\xb4\xe6\xca\xa7\xb0\xdc!";

}  // namespace

void* AllocateMemory(std::size_t n) {
  void* block = nullptr;
  // Cleared before failing, so only one allocation fails per call of FailNextAllocation.
  if (fail_next_allocation) {
    fail_next_allocation = false;
  } else {
    // The platform heap hands out a real block for zero bytes too.
    block = std::malloc(n == 0 ? 1 : n);
  }
  if (block == nullptr) ReportFailedAllocation(n);
  ++live_blocks;
  return block;
}

void ReportFailedAllocation(std::size_t n) {
  const std::string message = kAllocationFailedHead + std::to_string(n) + kAllocationFailedTail;
  FatalError(message.c_str(), 0);
}

void ReleaseMemory(const void* p) {
  if (p == nullptr || IsInConstantArea(p)) return;
  --live_blocks;
  std::free(const_cast<void*>(p));
}

std::size_t LiveHeapBlocks() { return live_blocks; }

void FailNextAllocation() { fail_next_allocation = true; }

}  // namespace runtime
