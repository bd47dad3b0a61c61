/*
 * Saves a Bitmap as an 8-bit RGB PNG. WritePngFile repacks each 32-bit pixel into three bytes and
 * builds one row pointer per line. It then opens the file, and WriteRows hands the rows to libpng.
 */
#include "desktop/backends/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace desktop {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by a long jump; everything that needs cleaning up lives outside the
// function that sets the jump point.
bool WriteRows(std::FILE* file, const Bitmap& image, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // After a libpng error, control returns here with a nonzero value: the structs are freed and
  // false returned, while the file and both vectors stay with the caller.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // Bit depth 8 with RGB is three bytes a pixel, the layout WritePngFile packs.
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngFile(const std::string& path, const Bitmap& image) {
  // A bitmap with fewer pixels than width * height is refused, so the loop below reads only
  // existing pixels.
  if (image.IsEmpty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height) return false;
  std::vector<png_byte> data(static_cast<size_t>(image.width) * image.height * 3);
  for (size_t i = 0; i < static_cast<size_t>(image.width) * image.height; ++i) {
    const Pixel p = image.pixels[i];
    // From 0xAARRGGBB, 0xFF336699 gives 0x33, 0x66, 0x99; the alpha byte is not written.
    data[i * 3] = static_cast<png_byte>((p >> 16) & 0xFF);
    data[i * 3 + 1] = static_cast<png_byte>((p >> 8) & 0xFF);
    data[i * 3 + 2] = static_cast<png_byte>(p & 0xFF);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  // At width 10, row 2 starts at byte 60.
  for (int y = 0; y < image.height; ++y) rows[y] = data.data() + static_cast<size_t>(y) * image.width * 3;

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wbe"));
  if (!file) return false;
  if (!WriteRows(file.get(), image, rows)) return false;
  return std::fflush(file.get()) == 0;
}

}  // namespace desktop
