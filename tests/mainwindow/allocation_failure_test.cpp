// Blocks whose size comes from the stored description: a failure to allocate one, anywhere from
// reading the description to building the window, is the fatal run-time error naming its byte
// count (exit -1, status 255), never an exception that aborts the process.
#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app/program_start.h"
#include "description_variants.h"
#include "desktop/backends/headless/headless_backend.h"
#include "desktop/data_allocation.h"
#include "fatal_exit_status.h"
#include "in_process_program.h"
#include "ui/description/built_in_description.h"
#include "ui/description/stored_form.h"
#include "ui/load_window.h"
#include "ui/stored_pictures.h"

namespace mainwindow_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutU16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(Bytes& b, std::uint32_t v) {
  PutU16(b, static_cast<std::uint16_t>(v));
  PutU16(b, static_cast<std::uint16_t>(v >> 16));
}

// A run-length encoded 8-bit BMP of one colour: a few bytes a row, whatever its width, so a
// picture of the largest size the decoders accept fits in a small description.
Bytes OneColourRle8Bmp(int width, int height) {
  Bytes stream;
  for (int y = 0; y < height; ++y) {
    for (int left = width; left > 0; left -= 255) {
      stream.push_back(static_cast<std::uint8_t>(std::min(left, 255)));
      stream.push_back(1);
    }
    stream.push_back(0);
    stream.push_back(y + 1 < height ? 0 : 1);  // end of row, and of the bitmap after the last
  }
  constexpr std::uint32_t kHeaders = 14 + 40 + 2 * 4;
  Bytes file = {'B', 'M'};
  PutU32(file, kHeaders + static_cast<std::uint32_t>(stream.size()));
  PutU32(file, 0);
  PutU32(file, kHeaders);
  PutU32(file, 40);
  PutU32(file, static_cast<std::uint32_t>(width));
  PutU32(file, static_cast<std::uint32_t>(height));
  PutU16(file, 1);
  PutU16(file, 8);
  PutU32(file, 1);  // RLE8
  PutU32(file, static_cast<std::uint32_t>(stream.size()));
  PutU32(file, 0);
  PutU32(file, 0);
  PutU32(file, 2);  // colours used
  PutU32(file, 0);
  PutU32(file, 0x000000);
  PutU32(file, 0x3366CC);
  file.insert(file.end(), stream.begin(), stream.end());
  return file;
}

// The program's start on the headless backend with this description, as the process start does:
// a fatal error writes its text to standard error and ends the process with status 255.
void StartProgram(const Bytes& description) {
  desktop::InstallHeadlessBackend({1024, 768});
  app::SetChangeWorkingDirectory(false);
  app::SetDescriptionSource(description);
  app::InitializeApplication();
  ui::LoadWindow(ui::description::kMainWindowIdentity);
}

// The same with the process's data allowed to grow by `room` bytes more than it holds now.
void StartWithDataRoom(const Bytes& description, rlim_t room) {
  unsigned long vm_data_kb = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::sscanf(line, "VmData: %lu kB", &vm_data_kb) == 1) break;
    }
    std::fclose(status);
  }
  const rlim_t limit = static_cast<rlim_t>(vm_data_kb) * 1024 + room;
  const rlimit data_limit{limit, limit};
  if (vm_data_kb == 0 || setrlimit(RLIMIT_DATA, &data_limit) != 0) std::exit(3);
  StartProgram(description);
  std::exit(0);
}

std::string FailureText(std::size_t bytes) { return "分配 " + std::to_string(bytes) + " 字节内存失败!"; }

struct RouteCase {
  const char* name;
  std::function<Bytes()> description;
  std::function<std::size_t()> bytes;  // the allocation made to fail
};

// A picture file of a size no other block of the description has: 8 bits, 41 x 13.
constexpr int kPictureWidth = 41;
constexpr int kPictureHeight = 13;
Bytes WithOddPicture() { return WithPicture("图片框1", OneColourRle8Bmp(kPictureWidth, kPictureHeight)); }

// A window of a size no other block has; its drawing surface is what the frame leaves of it.
Bytes WithOddWindowSize() {
  return WithCommonPart("", [](ui::description::CommonPart& c) {
    c.width = 613;
    c.height = 457;
  });
}
std::size_t SurfaceBytesOfOddWindow() {
  test_support::InProcessProgram program;
  program.Start({1024, 768}, WithOddWindowSize());
  const desktop::Bitmap surface = program.Backend()->SurfaceImage(program.Window());
  program.Stop();
  EXPECT_FALSE(surface.IsEmpty());
  return surface.pixels.size() * sizeof(desktop::Pixel);
}

class FailedDescriptionAllocation : public testing::TestWithParam<RouteCase> {};

TEST_P(FailedDescriptionAllocation, IsTheFatalErrorNamingTheByteCount) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const RouteCase& c = GetParam();
  const Bytes description = c.description();
  const std::size_t bytes = c.bytes();
  EXPECT_EXIT(
      {
        desktop::FailDataAllocationOf(bytes);
        StartProgram(description);
        std::fputs("window built\n", stderr);
        std::exit(0);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr(FailureText(bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FailedDescriptionAllocation,
    testing::Values(
        RouteCase{"CopyOfTheDescription",
                  [] {
                    const auto built_in = ui::description::BuiltInDescription();
                    return Bytes(built_in.begin(), built_in.end());
                  },
                  [] { return ui::description::BuiltInDescription().size(); }},
        RouteCase{"CopyOfAStoredPicture", WithOddPicture,
                  [] { return OneColourRle8Bmp(kPictureWidth, kPictureHeight).size(); }},
        RouteCase{"RunLengthCanvasOfAPicture", WithOddPicture,
                  [] { return std::size_t{kPictureWidth * kPictureHeight}; }},
        RouteCase{"PixelsOfAPicture", WithOddPicture, [] { return std::size_t{kPictureWidth * kPictureHeight * 4}; }},
        RouteCase{"DrawingSurfaceOfTheWindow", WithOddWindowSize, SurfaceBytesOfOddWindow}),
    [](const testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

// An allocation that fails as std::bad_alloc without reaching the heap's report (here: the hook
// taken away after start-up) still ends in the loading's own fatal error, never in an abort.
void LoadWithoutTheHook(const Bytes& description, std::size_t failing) {
  desktop::InstallHeadlessBackend({1024, 768});
  app::SetChangeWorkingDirectory(false);
  app::SetDescriptionSource(description);
  app::InitializeApplication();
  desktop::SetAllocationFailure(nullptr);
  desktop::FailDataAllocationOf(failing);
  ui::LoadWindow(ui::description::kMainWindowIdentity);
  std::exit(0);
}

TEST(FailedDescriptionAllocation, UnreportedBadAllocIsTheWindowNotBuilt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Bytes description = WithOddPicture();
  EXPECT_EXIT(LoadWithoutTheHook(description, kPictureWidth * kPictureHeight * 4), testing::ExitedWithCode(test_support::kFatalExitStatus),
              testing::HasSubstr("载入启动窗口失败"));
}

// What a process really gets when the memory runs out: the largest picture the decoders accept
// (4096 x 4096, 64 MiB of pixels) in a process whose data may grow by less than that. The
// platform's refusal, not a test seam, must end in the fatal error with the byte count.
TEST(FailedDescriptionAllocation, RealShortageOfMemoryIsTheFatalError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's allocator does not run under a data limit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Bytes description = WithPicture("图片框1", OneColourRle8Bmp(4096, 4096));
  // Room for 40 MiB more: the 16 MiB index canvas fits, the 64 MiB of pixels do not.
  EXPECT_EXIT(StartWithDataRoom(description, 40u << 20),
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr(FailureText(4096u * 4096u * 4u)));
}

// The pictures of one window together: decoded while those decoded before hold fewer than 48 Mi
// pixels, so that all of them never hold more than 64 Mi however many the description stores.
struct AllowanceCase {
  const char* name;
  std::vector<int> sides;      // square pictures, decoded in this order
  std::vector<bool> decoded;  // whether each one is a picture
};

class PictureAllowance : public testing::TestWithParam<AllowanceCase> {};

TEST_P(PictureAllowance, StopsDecodingOnceThePicturesHoldIt) {
  const AllowanceCase& c = GetParam();
  ui::RenewPictureAllowance();
  std::vector<bool> decoded;
  for (int side : c.sides) decoded.push_back(ui::DecodeStoredPicture(OneColourRle8Bmp(side, side)).IsValid());
  EXPECT_EQ(decoded, c.decoded);
  // The next window starts afresh.
  ui::RenewPictureAllowance();
  EXPECT_TRUE(ui::DecodeStoredPicture(OneColourRle8Bmp(1, 1)).IsValid());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PictureAllowance,
    testing::Values(AllowanceCase{"ThreeOfTheLargestSize", {4096, 4096, 4096, 1}, {true, true, true, false}},
                    // 4095 x 4095 leaves the three just under 48 Mi: one more of the largest size
                    // is still decoded, and the total stays under 64 Mi.
                    AllowanceCase{"LastOneRunsPast", {4096, 4096, 4095, 4096, 1}, {true, true, true, true, false}},
                    AllowanceCase{"ManySmallOnes", std::vector<int>(64, 64), std::vector<bool>(64, true)}),
    [](const testing::TestParamInfo<AllowanceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mainwindow_test
