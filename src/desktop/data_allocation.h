#pragma once
// Blocks whose size comes from data the program was given (a stored picture's width and height, a
// stored window size): a failure to allocate one is reported with its byte count to the one hook
// the program points at its fatal run-time error at start-up, never left to escape as an
// exception that would abort the process.
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

namespace desktop {

// Reports a failed allocation of `bytes` bytes; it does not return.
using AllocationFailure = void (*)(std::size_t bytes);
// Null restores the default, which throws std::bad_alloc.
void SetAllocationFailure(AllocationFailure report);
[[noreturn]] void ReportAllocationFailure(std::size_t bytes);

// Test seam: the first data-sized allocation of exactly `bytes` bytes from now on behaves as if
// the memory could not be had.
void FailDataAllocationOf(std::size_t bytes);

namespace detail {
bool TakeFailedAllocation(std::size_t bytes);
}  // namespace detail

// Runs `allocate`, which makes a block of `bytes` bytes; a failure goes to the hook with that count.
template <typename Allocate>
void AllocateData(std::size_t bytes, Allocate&& allocate) {
  if (detail::TakeFailedAllocation(bytes)) ReportAllocationFailure(bytes);
  try {
    allocate();
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure(bytes);
  } catch (const std::length_error&) {
    ReportAllocationFailure(bytes);
  }
}

template <typename T>
std::size_t BytesOf(std::size_t count) {
  return count <= SIZE_MAX / sizeof(T) ? count * sizeof(T) : SIZE_MAX;
}

// `v` becomes `count` copies of `value`.
template <typename T>
void AssignData(std::vector<T>& v, std::size_t count, const T& value) {
  AllocateData(BytesOf<T>(count), [&] { v.assign(count, value); });
}

// Room for `count` elements in `v`.
template <typename T>
void ReserveData(std::vector<T>& v, std::size_t count) {
  AllocateData(BytesOf<T>(count), [&] { v.reserve(count); });
}

}  // namespace desktop
