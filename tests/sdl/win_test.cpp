// MessageBoxA and Sleep outside Windows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "kit_test_support.h"
#include "platform/kit.h"
#include "platform/win.h"

namespace kit_test {
namespace {

class MessageBoxes : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // No display: the box fails quietly, the stderr line stands.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
};

TEST_F(MessageBoxes, WritesCaptionAndTextToStderrWithoutAWindow) {
  testing::internal::CaptureStderr();
  int result = MessageBoxA(nullptr, "LOAD FILE ERROR", "MESSAGE", MB_OK);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 1);
  EXPECT_NE(err.find("MESSAGE: LOAD FILE ERROR\n"), std::string::npos) << err;
}

TEST_F(MessageBoxes, WritesCaptionAndTextToStderrWithTheKitStarted) {
  Start();
  testing::internal::CaptureStderr();
  int result = MessageBoxA(nullptr, "SAVE FILE ERROR", "MESSAGE", MB_OK);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 1);
  EXPECT_NE(err.find("MESSAGE: SAVE FILE ERROR\n"), std::string::npos) << err;
}

TEST(SleepCall, SleepsTheGivenMilliseconds) {
  auto start = std::chrono::steady_clock::now();
  Sleep(30);
  auto slept = std::chrono::steady_clock::now() - start;
  EXPECT_GE(slept, std::chrono::milliseconds(30));
  EXPECT_LT(slept, std::chrono::milliseconds(1000));
  start = std::chrono::steady_clock::now();
  Sleep(0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace kit_test
