// The multimedia kit: the window, drawing, sounds, input, the clock and random numbers.
// The game calls these free functions directly; the program links the SDL kit, the tests the
// recording kit. Handles are ints and every operation reports failure as -1.
#pragma once

// Values the game passes to the kit.
constexpr int kBackBuffer = -2;         // SelectDrawTarget: draw into the back buffer
constexpr int kPadWithKeyboard = 0x1001;  // ReadPadState: the first pad merged with the keyboard
constexpr int kPadTurn = 0x10;          // ReadPadState bit: Z or the pad's first button
constexpr int kPadStart = 0x100;        // ReadPadState bit: S or the pad's fifth button
constexpr int kKeyEscape = 1;           // IsKeyDown: the Escape key

// Window and screen, set before StartKit.
int SetWindowTitle(const char* title);
int SetWindowIconResource(int resource);
int ConfigureScreen(int width, int height, int bits);
int ChangeWindowMode(int windowed);

// Life cycle and frame.
int StartKit();  // 0, or -1 when the kit cannot start (another copy runs, no display)
int StopKit();
int PumpMessages();  // non-zero once the window has been closed
int ClearTargetScreen();
int PresentBackBuffer();  // waits for the display's vertical blank
int SelectDrawTarget(int target);
int SetCursorVisible(int visible);
int MoveMouseTo(int x, int y);

// Pictures. A cut is a picture of its own; an invalid handle draws nothing.
int LoadImageFile(const char* fileName, int flags);
int CutImageRegion(int x, int y, int width, int height, int image);
int DrawImageAt(int x, int y, int image, int transparent);

// Sounds. Each sound has `buffers` playback buffers that StartSound takes in turn.
int LoadSoundFile(const char* fileName, int buffers, int flags);
int StartSound(int sound, int mode, int restart);

// Input, read at the moment of the call.
int ReadPadState(int source);
int IsKeyDown(int key);

// Time and chance.
int MillisecondClock(int unused);  // 0 ... 2^31 - 1, then 0 again
int RandomUpTo(int limit);         // uniform over 0 ... limit inclusive
