#pragma once
// A switch field of the stored data (a window's or a control's flag held in a u32) is on only for
// the value 1; every other value, 0 and stray ones alike, is off.
#include <cstdint>

namespace ui::description {

constexpr bool On(std::uint32_t value) { return value == 1; }

}  // namespace ui::description
