#include "desktop/backends/sdl/inside_placement.h"

#include <algorithm>

namespace desktop {

namespace {

// The new start of a span of `length` starting at `start`, kept within [low, high).
int KeepSpanInside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

Rect KeepInside(const Rect& popup, const Rect& area) {
  const int x = KeepSpanInside(popup.left, popup.Width(), area.left, area.right);
  const int y = KeepSpanInside(popup.top, popup.Height(), area.top, area.bottom);
  return Rect::FromSize(x, y, popup.Width(), popup.Height());
}

}  // namespace desktop
