#pragma once
// Where a pop-up drawn inside another window's surface goes: on desktops where a pop-up cannot be a
// window of its own (Wayland places no window where the program asks), hints and menus are drawn
// inside the window they belong to and must lie wholly inside it to be seen at all.
#include "desktop/geometry.h"

namespace desktop {

// `popup` moved the least distance that puts it inside `area`; one larger than `area` keeps its
// top-left corner in `area`'s.
Rect KeepInside(const Rect& popup, const Rect& area);

}  // namespace desktop
