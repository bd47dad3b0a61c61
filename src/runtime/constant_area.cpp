/*
 * Tells whether a pointer falls in the constant area's bytes by comparing integer addresses
 * against their half-open range.
 */
#include "runtime/constant_area.h"

#include <cstdint>

namespace runtime {

bool IsInConstantArea(const void* p) {
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  const auto begin = reinterpret_cast<std::uintptr_t>(kConstantArea.bytes);
  return address >= begin && address < begin + sizeof(kConstantArea.bytes);
}

}  // namespace runtime
