#pragma once
// The pictures a window description stores, decoded for the window and the controls that show
// them.
//
// One picture decodes to at most kMaxPicturePixels (16 Mi pixels, 64 MiB), but a few kilobytes of
// GIF, JPEG or PNG can ask for that much, so a description of many pictures could ask for
// gigabytes that the platform hands out lazily and no allocation ever reports as failed. The rule:
// a window's pictures are decoded while those decoded so far hold fewer than
// kStoredPicturePixels; since one more adds at most kMaxPicturePixels, all of them together never
// hold more than 64 Mi pixels (256 MiB), however many the description stores. A picture past that
// shows nothing, as one that cannot be read. Within the bound, a failed allocation is the fatal
// error naming its byte count.
#include <cstdint>
#include <span>

#include "desktop/pictures/picture.h"

namespace ui {

inline constexpr std::int64_t kStoredPicturePixels = 3 * desktop::kMaxPicturePixels;

// The picture of these bytes; Kind::None when it cannot be read or the window's pictures have
// used up their allowance.
desktop::Picture DecodeStoredPicture(std::span<const std::uint8_t> data, int icon_width = 32);

// A window about to be built starts with the whole allowance.
void RenewPictureAllowance();

}  // namespace ui
