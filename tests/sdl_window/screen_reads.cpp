/*
 * Screenshot captures the X root window with ImageMagick's import into a PNG file named per
 * process, then reads it with libpng's simplified API as 8-bit RGB. Each pixel is packed as opaque
 * 0xFFRRGGBB, row by row. A failed capture or read gives an empty Bitmap. The file is removed once
 * import has succeeded.
 */
#include "screen_reads.h"

#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"

namespace sdl_test {

desktop::Bitmap Screenshot() {
  desktop::Bitmap out;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("sdl_window_shot_" + std::to_string(getpid()) + ".png")).string();
  if (test_support::RunChild({"import", "-window", "root", "png24:" + path}) != 0) return out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str())) {
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> data(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, data.data(), 0, nullptr)) {
      out.width = static_cast<int>(image.width);
      out.height = static_cast<int>(image.height);
      for (size_t i = 0; i + 2 < data.size(); i += 3)
        out.pixels.push_back(0xFF000000u | (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    }
  }
  std::filesystem::remove(path);
  return out;
}

}  // namespace sdl_test

