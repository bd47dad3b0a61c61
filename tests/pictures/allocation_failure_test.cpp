// Every buffer a decoder sizes from the picture's own numbers: a failure to allocate it is the
// fatal run-time error naming its byte count (exit -1, status 255), never an exception that
// aborts the process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "desktop/data_allocation.h"
#include "desktop/pictures/picture.h"
#include "fatal_exit_status.h"
#include "picture_fixtures.h"
#include "runtime/heap.h"
#include "test_palettes.h"

namespace {

using fixtures::Bytes;

// The values cycle through the colours: count 5 with colours 3 gives 0, 1, 2, 0, 1.
std::vector<std::uint32_t> Indexes(int count, int colours) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(static_cast<std::uint32_t>(i % colours));
  return values;
}

Bytes Bmp8(int width, int height) {
  fixtures::DibSpec spec{.width = width, .height = height, .bit_count = 8};
  // The full 256-entry palette makes the palette buffer 256 * 4 = 1024 bytes, which the BmpPalette
  // case fails.
  spec.palette = fixtures::DistinctPalette(256);
  spec.values = Indexes(width * height, 256);
  return fixtures::MakeBmp(spec);
}

// 6 x 3, every row one run of colour 1 and an end of row.
Bytes Rle8() {
  fixtures::DibSpec spec{.width = 6, .height = 3, .bit_count = 8, .compression = 1, .colors_used = 4};
  spec.palette = fixtures::DistinctPalette(4);
  // Each row is one run, "6, 1", meaning 6 pixels of colour 1, followed by "0, 0", the end of the
  // row. The last row ends with "0, 1", the end of the bitmap.
  spec.encoded = {6, 1, 0, 0, 6, 1, 0, 0, 6, 1, 0, 1};
  return fixtures::MakeBmp(spec);
}

Bytes Gif(int width, int height) {
  fixtures::GifSpec spec{.screen_width = width, .screen_height = height};
  spec.global_palette = fixtures::DistinctPalette(16);
  fixtures::GifImage image{.width = width, .height = height};
  // Taking i % 16 keeps every index within the 16-colour global palette.
  for (int i = 0; i < width * height; ++i) image.indexes.push_back(static_cast<std::uint8_t>(i % 16));
  spec.images.push_back(image);
  return fixtures::MakeGif(spec);
}

Bytes Pcx8(int width, int height) {
  fixtures::PcxSpec spec{.width = width, .height = height};
  spec.values = Indexes(width * height, 256);
  spec.palette256 = fixtures::DistinctPalette(256);
  return fixtures::MakePcx(spec);
}

Bytes Jpeg(int width, int height) {
  return fixtures::MakeJpeg(width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0x336699),
                            false, false);
}

Bytes PngIcon(int width, int height) {
  // The directory's width and height are single bytes, so sizes up to 255 are stored unchanged,
  // and 24 fits.
  fixtures::IconEntry entry{.dir_width = static_cast<std::uint8_t>(width), .dir_height = static_cast<std::uint8_t>(height)};
  entry.image = fixtures::MakePng(width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF123456));
  return fixtures::MakeIconFile(1, {entry});
}

struct FailureCase {
  const char* name;
  std::function<Bytes()> file;
  std::size_t bytes;  // the allocation made to fail
};
// This makes gtest print the case's name rather than the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailedPictureAllocation : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedPictureAllocation, IsTheFatalErrorNamingTheByteCount) {
  // The threadsafe style runs the death statement in a fresh run of the test binary instead of in
  // a fork of the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FailureCase& c = GetParam();
  const Bytes file = c.file();
  // For BmpPixels this is "分配 1628 字节内存失败!", since 37 * 11 * 4 = 1628.
  const std::string expected = "分配 " + std::to_string(c.bytes) + " 字节内存失败!";
  // The hook and the failing size are set inside the death statement, so only the child process
  // that is expected to exit gets them.
  EXPECT_EXIT(
      {
        desktop::SetAllocationFailure(runtime::ReportFailedAllocation);
        desktop::FailDataAllocationOf(c.bytes);
        desktop::DecodePicture(file);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr(expected));
}

// Pixel buffers take 4 bytes per pixel. The RLE index canvas takes 1 byte per pixel, 6 * 3 = 18.
// The GIF row takes 1 byte per column, 29. The JPEG row takes 3 bytes per column, 23 * 3 = 69. The
// PCX row of 31 pixels is padded to 32.
INSTANTIATE_TEST_SUITE_P(
    Buffers, FailedPictureAllocation,
    testing::Values(FailureCase{"BmpPixels", [] { return Bmp8(37, 11); }, 37 * 11 * 4},
                    FailureCase{"BmpPalette", [] { return Bmp8(37, 11); }, 256 * 4},
                    FailureCase{"RleIndexCanvas", Rle8, 6 * 3},
                    FailureCase{"RlePixels", Rle8, 6 * 3 * 4},
                    FailureCase{"GifPixels", [] { return Gif(29, 7); }, 29 * 7 * 4},
                    FailureCase{"GifPalette", [] { return Gif(29, 7); }, 16 * 4},
                    FailureCase{"GifRow", [] { return Gif(29, 7); }, 29},
                    FailureCase{"PcxPixels", [] { return Pcx8(31, 5); }, 31 * 5 * 4},
                    FailureCase{"PcxRow", [] { return Pcx8(31, 5); }, 32},  // rows padded to an even count
                    FailureCase{"JpegPixels", [] { return Jpeg(23, 9); }, 23 * 9 * 4},
                    FailureCase{"JpegRow", [] { return Jpeg(23, 9); }, 23 * 3},
                    FailureCase{"PngIconPixels", [] { return PngIcon(24, 24); }, 24 * 24 * 4}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Without a hook (a program that never started the heap) the failure stays the platform's own,
// and only the one allocation fails.
TEST(FailedPictureAllocationWithoutHook, ThrowsBadAllocOnce) {
  // Without a hook, the failed allocation throws std::bad_alloc. The second decode of the same
  // file succeeding shows that only the first allocation of that size failed.
  desktop::SetAllocationFailure(nullptr);
  const Bytes file = Bmp8(37, 11);
  desktop::FailDataAllocationOf(37 * 11 * 4);
  EXPECT_THROW(desktop::DecodePicture(file), std::bad_alloc);
  EXPECT_TRUE(desktop::DecodePicture(file).IsValid());
}

}  // namespace
