/*
 * Tests the runtime heap. Every allocated block counts as live until released, a zero-byte request
 * still yields a block, and releasing null or a constant-area text changes nothing. A forced
 * allocation failure becomes a fatal error whose message names the requested byte count and
 * carries no code line.
 */
#include "runtime/heap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "fatal_exit_status.h"
#include "runtime/constant_area.h"
#include "runtime/shell_state.h"

namespace {

TEST(Heap, BlocksAreCountedUntilReleased) {
  // Counts are compared with the value at the start, so blocks that are already live do not affect
  // the test.
  const std::size_t before = runtime::LiveHeapBlocks();
  void* a = runtime::AllocateMemory(40);
  void* b = runtime::AllocateMemory(1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  std::memset(a, 0x5A, 40);  // the whole block is ours
  EXPECT_EQ(runtime::LiveHeapBlocks(), before + 2);
  runtime::ReleaseMemory(a);
  EXPECT_EQ(runtime::LiveHeapBlocks(), before + 1);
  runtime::ReleaseMemory(b);
  EXPECT_EQ(runtime::LiveHeapBlocks(), before);
}

TEST(Heap, ZeroBytesStillGiveABlock) {
  void* block = runtime::AllocateMemory(0);
  EXPECT_NE(block, nullptr);
  runtime::ReleaseMemory(block);
}

TEST(Heap, ReleasingNullOrConstantTextsDoesNothing) {
  const std::size_t before = runtime::LiveHeapBlocks();
  runtime::ReleaseMemory(nullptr);
  runtime::ReleaseMemory(runtime::ConstantText(runtime::ConstantTextId::kEmpty));
  runtime::ReleaseMemory(runtime::ConstantText(runtime::ConstantTextId::kFilterDescribedAsIs));
  runtime::ReleaseMemory(runtime::ConstantText(runtime::ConstantTextId::kTaobaoSearchPriceAsc));
  EXPECT_EQ(runtime::LiveHeapBlocks(), before);
  EXPECT_STREQ(runtime::ConstantText(runtime::ConstantTextId::kFilterDescribedAsIs), "&isprepay=1");
}

TEST(Heap, ABlockIsNeverInTheConstantArea) {
  void* block = runtime::AllocateMemory(16);
  EXPECT_FALSE(runtime::IsInConstantArea(block));
  runtime::ReleaseMemory(block);
}

TEST(HeapDeathTest, FailedAllocationIsAFatalErrorNamingTheByteCount) {
  // The message box text, as standard error shows it.
  const std::string expected = "运行时出错!\r\n\r\n错误信息：分配 40 字节内存失败!\r\n";
  // The failure flag is set in the death test's child, so it never affects this process.
  EXPECT_EXIT(
      {
        runtime::FailNextAllocation();
        runtime::AllocateMemory(40);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::HasSubstr(expected));
}

TEST(HeapDeathTest, FailedAllocationShowsOnlyTheMessageLine) {
  // No code line: the code is 0.
  EXPECT_EXIT(
      {
        runtime::FailNextAllocation();
        runtime::AllocateMemory(123456789);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus),
      testing::AllOf(testing::HasSubstr("分配 123456789 字节内存失败!"), testing::Not(testing::HasSubstr("错误代码"))));
}

TEST(Heap, OnlyTheNextAllocationFails) {
  // Watched in a child: the first allocation ends it, so a second one never happens there. Here
  // the flag must not leak into later allocations once used.
  EXPECT_EXIT(
      {
        runtime::FailNextAllocation();
        runtime::AllocateMemory(8);
      },
      testing::ExitedWithCode(test_support::kFatalExitStatus), testing::_);
  // In this process the flag was never set, so the allocation must succeed.
  void* block = runtime::AllocateMemory(8);
  EXPECT_NE(block, nullptr);
  runtime::ReleaseMemory(block);
}

}  // namespace
