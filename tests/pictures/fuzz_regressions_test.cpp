// The inputs that fuzzing found to hurt, replayed: each is refused, without a large allocation.
#include <gtest/gtest.h>

#include <filesystem>

#include "decoded_picture.h"
#include "largest_sdl_allocation.h"

namespace {

TEST(FuzzRegression, IsRefusedWithoutALargeAllocation) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TANO_PICTURE_REGRESSIONS_DIR)) {
    SCOPED_TRACE(entry.path().filename().string());
    const Bytes bytes = ReadBytes(entry.path().string());
    const LargestSdlAllocation allocation;
    ExpectRefused(bytes);
    EXPECT_LT(allocation.Bytes(), std::size_t{1} << 20);
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "nothing in " << TANO_PICTURE_REGRESSIONS_DIR;
}

}  // namespace
