// PumpMessages (close requests, waiting while inactive) and the pad and keys.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "kit_test_support.h"
#include "platform/kit.h"
#include "platform/sdl/kit_internal.h"

namespace kit_test {
namespace {

using Clock = std::chrono::steady_clock;

// Queues one window event addressed to the kit's test window. SDL_PushEvent returns 1 when the
// event is queued, and ASSERT_EQ needs this function to return void because it returns early on
// failure.
void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = SDL_GetWindowID(tano_kit::TestWindow());
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Pumps while another thread pushes `later` after 200 ms; the pump's result and its duration.
std::pair<int, long> PumpWhile(Uint8 first, Uint8 later) {
  // `first` is queued before the pump starts, so the pump's first pass handles it and begins
  // waiting. The window is looked up once on this thread and copied into the lambda, which then
  // only needs SDL_GetWindowID.
  PushWindowEvent(first);
  SDL_Window* window = tano_kit::TestWindow();
  std::thread pusher([window, later] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = later;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
  });
  // Timing starts after the thread is launched. A pump that really waits for `later` therefore
  // measures at least about 200 ms, and the tests allow down to 180 for clock slack.
  auto start = Clock::now();
  int result = PumpMessages();
  long waited = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  // Joining before returning keeps a joinable std::thread from being destroyed, which would call
  // std::terminate. It also makes sure `later` has been pushed before the next step.
  pusher.join();
  return {result, waited};
}

using Pump = KitTest;

TEST_F(Pump, WindowThatNeverGotAFocusEventIsActive) {
  Start();
  auto start = Clock::now();
  // With no focus event ever seen, five pumps in a row must each return 0 and together take under
  // 100 ms, so the pump does not block.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PumpMessages(), 0);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(Pump, QuitEventClosesForGood) {
  Start();
  EXPECT_EQ(PumpMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  // Once SDL_QUIT is handled, every later pump keeps returning non-zero, with no further event
  // needed.
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PumpMessages(), 0);
}

TEST_F(Pump, WindowCloseEventCloses) {
  Start();
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PumpMessages(), 0);
}

// StopKit followed by Start clears the closed state left by the close event.
TEST_F(Pump, RestartedKitIsOpenAgain) {
  Start();
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_NE(PumpMessages(), 0);
  StopKit();
  Start();
  EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(Pump, WaitsWhileUnfocusedUntilFocusedAgain) {
  Start();
  // The pump blocks after FOCUS_LOST until the thread's FOCUS_GAINED arrives, then returns 0
  // because the window is open.
  auto [result, waited] = PumpWhile(SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(result, 0);
  EXPECT_GE(waited, 180);
  EXPECT_LT(waited, 2000);
  // Focused again: no more waiting.
  auto start = Clock::now();
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(Pump, WaitsWhileMinimisedUntilRestored) {
  Start();
  auto [result, waited] = PumpWhile(SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(result, 0);
  EXPECT_GE(waited, 180);
  EXPECT_LT(waited, 2000);
}

TEST_F(Pump, CloseRequestEndsTheWait) {
  Start();
  // The close request ends the wait with a non-zero result, and the next pump stays closed.
  auto [result, waited] = PumpWhile(SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_CLOSE);
  EXPECT_NE(result, 0);
  EXPECT_GE(waited, 180);
  EXPECT_LT(waited, 2000);
  EXPECT_NE(PumpMessages(), 0);
}

// The table shows that `z` or `b0` sets 0x10, and `s` or `b4` sets 0x100. Any mix of them is OR'd
// together, and no other bits ever appear.
TEST(PadBits, KeyboardAndButtonsMerge) {
  struct Case {
    bool z, s, b0, b4;
    int bits;
  };
  const Case cases[] = {
      {false, false, false, false, 0},       {true, false, false, false, 0x10},
      {false, false, true, false, 0x10},     {true, false, true, false, 0x10},
      {false, true, false, false, 0x100},    {false, false, false, true, 0x100},
      {true, true, false, false, 0x110},     {false, false, true, true, 0x110},
      {true, false, false, true, 0x110},
  };
  for (const Case& c : cases) {
    // Streaming the four bools into the failure message names the row that failed, for example
    // "1001".
    EXPECT_EQ(tano_kit::TestPadBits(c.z, c.s, c.b0, c.b4), c.bits) << c.z << c.s << c.b0 << c.b4;
  }
}

using Input = KitTest;

TEST_F(Input, NothingHeldReadsZeroAndOtherCodesAreZero) {
  Start();
  PumpMessages();
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), 0);
  EXPECT_EQ(ReadPadState(0), 0);
  EXPECT_EQ(ReadPadState(0x1000), 0);
  EXPECT_EQ(IsKeyDown(kKeyEscape), 0);
  EXPECT_EQ(IsKeyDown(2), 0);
}

TEST_F(Input, PadPluggedInWhileRunningIsReadAndLetGoWhenUnplugged) {
  Start();
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(tano_kit::TestPad(), nullptr);
  // The arguments are the device type, 0 axes, 8 buttons and 0 hats. The kit opens the pad only
  // after a pump handles SDL_JOYDEVICEADDED.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 8, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  EXPECT_EQ(PumpMessages(), 0);  // sees SDL_JOYDEVICEADDED
  ASSERT_NE(tano_kit::TestPad(), nullptr);
  // SDL_JoystickOpen on a device that is already open hands back the same SDL_Joystick with its
  // reference count raised. That is why the pointers compare equal.
  SDL_Joystick* pad = SDL_JoystickOpen(device);  // the same joystick, to press its buttons
  ASSERT_EQ(pad, tano_kit::TestPad());

  EXPECT_EQ(ReadPadState(kPadWithKeyboard), 0);
  // Button 0 maps to kPadTurn and button 4 to kPadStart. The pad is read with no PumpMessages
  // between setting a button and reading it, and with code 0 a held button is not reported.
  SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), kPadTurn);
  EXPECT_EQ(ReadPadState(0), 0);
  SDL_JoystickSetVirtualButton(pad, 4, SDL_PRESSED);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), kPadTurn | kPadStart);
  SDL_JoystickSetVirtualButton(pad, 0, SDL_RELEASED);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), kPadStart);
  SDL_JoystickSetVirtualButton(pad, 4, SDL_RELEASED);
  // Buttons 1, 2, 3, 5, 6 and 7 held on their own each read as nothing.
  for (int other : {1, 2, 3, 5, 6, 7}) {
    SDL_JoystickSetVirtualButton(pad, other, SDL_PRESSED);
    EXPECT_EQ(ReadPadState(kPadWithKeyboard), 0) << "button " << other;
    SDL_JoystickSetVirtualButton(pad, other, SDL_RELEASED);
  }
  EXPECT_EQ(IsKeyDown(kKeyEscape), 0);

  SDL_JoystickClose(pad);  // ours; the kit still holds its own
  // Detaching while the kit still holds its reference makes the next pump drop the pad, read 0 and
  // log "unplugged".
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
  EXPECT_EQ(PumpMessages(), 0);  // sees SDL_JOYDEVICEREMOVED
  EXPECT_EQ(tano_kit::TestPad(), nullptr);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), 0);
  EXPECT_NE(ReadText(work_ / "Log.txt").find("unplugged"), std::string::npos);

  // A new pad is picked up again.
  int again = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 5, 0);
  ASSERT_GE(again, 0);
  EXPECT_EQ(PumpMessages(), 0);
  ASSERT_NE(tano_kit::TestPad(), nullptr);
  SDL_Joystick* second = SDL_JoystickOpen(again);
  SDL_JoystickSetVirtualButton(second, 4, SDL_PRESSED);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), kPadStart);
  SDL_JoystickClose(second);
}

TEST_F(Input, OnlyTheFirstPadIsRead) {
  Start();
  // Both pads are attached before the first pump, so the kit chooses between them in a single
  // pass.
  int first = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 8, 0);
  int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 8, 0);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  PumpMessages();
  SDL_Joystick* other = SDL_JoystickOpen(second);
  // Since opening an already-open device returns the shared object, a different pointer shows that
  // the kit does not hold `second`.
  ASSERT_NE(other, tano_kit::TestPad());
  SDL_JoystickSetVirtualButton(other, 0, SDL_PRESSED);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), 0);
  SDL_JoystickClose(other);
}

}  // namespace
}  // namespace kit_test
