// MessageBoxA and Sleep outside Windows.
#include "platform/win.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "kit_test_support.h"
#include "platform/kit.h"

namespace kit_test {
namespace {

class MessageBoxes : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // No display: the box cannot be shown, and says so.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
};

// stderr has the game's own line for the failure; the box's words are the kit's to log.
TEST_F(MessageBoxes, WriteCaptionAndTextToTheLogAndNothingToStderr) {
  Start();
  testing::internal::CaptureStderr();
  int result = MessageBoxA(nullptr, "SAVE FILE ERROR", "MESSAGE", MB_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(result, 1);
  const std::string log = ReadText(work_ / "Log.txt");
  EXPECT_NE(log.find("Message box \"MESSAGE\": SAVE FILE ERROR\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Message box: not shown: "), std::string::npos) << log;
}

// Like every line of the kit's log while no log file is open.
TEST_F(MessageBoxes, WriteCaptionAndTextToStderrWithoutTheKit) {
  testing::internal::CaptureStderr();
  int result = MessageBoxA(nullptr, "LOAD FILE ERROR", "MESSAGE", MB_OK);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 1);
  EXPECT_NE(err.find("Message box \"MESSAGE\": LOAD FILE ERROR\n"), std::string::npos) << err;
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
