/*
 * Keeps one running count of decoded pixels for all DecodeStoredPicture calls until
 * RenewPictureAllowance sets it back to zero.
 */
#include "ui/stored_pictures.h"

namespace ui {
namespace {

std::int64_t decoded_pixels = 0;

}  // namespace

desktop::Picture DecodeStoredPicture(std::span<const std::uint8_t> data, int icon_width) {
  if (decoded_pixels >= kStoredPicturePixels) return {};
  desktop::Picture picture = desktop::DecodePicture(data, icon_width);
  // Only pictures that decode count against the allowance.
  if (picture.IsValid()) decoded_pixels += static_cast<std::int64_t>(picture.image.width) * picture.image.height;
  return picture;
}

void RenewPictureAllowance() { decoded_pixels = 0; }

}  // namespace ui
