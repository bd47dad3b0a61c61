#pragma once
// The button styles that picture buttons, check boxes and radio buttons share: where the content
// sits across and down the face, and whether a picture replaces the caption.
#include <cstdint>

#include "desktop/bitmap.h"
#include "desktop/window/win_defs.h"
#include "ui/description/kind_data.h"

namespace ui {

// Stored alignments: any value not named is right across and bottom down.
// A valid picture adds the icon style for an icon or cursor file and the bitmap style otherwise.
inline std::uint32_t ButtonContentStyles(std::uint32_t horizontal, std::uint32_t vertical,
                                         const desktop::Picture* picture) {
  using namespace desktop;
  namespace across = description::horizontal_alignment;
  namespace down = description::vertical_alignment;
  std::uint32_t style = horizontal == across::kLeft ? BS_LEFT : horizontal == across::kCentre ? BS_CENTER : BS_RIGHT;
  style |= vertical == down::kTop ? BS_TOP : vertical == down::kCentre ? BS_VCENTER : BS_BOTTOM;
  if (picture != nullptr && picture->IsValid()) style |= picture->kind == Picture::Kind::Icon ? BS_ICON : BS_BITMAP;
  return style;
}

}  // namespace ui
