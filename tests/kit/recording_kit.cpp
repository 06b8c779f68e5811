/*
 * Every kit and Windows call from platform/kit.h and win.h is recorded into one global
 * CRecordingKit. Each call appends a "Name args" string to calls, and draws and sounds go into the
 * current frame until PresentBackBuffer moves it to frames. Picture and sound loads succeed only
 * for names the test scripted, and picture handles index the handles list. Reset swaps in a fresh
 * kit and reseeds the fallback generator, so a test has to script the kit only after the reset.
 */
#include "recording_kit.h"

#include <algorithm>
#include <memory>
#include <random>

#include "platform/kit.h"
#include "platform/win.h"

namespace recording {
namespace {

// Reset destroys this object, so a reference from Kit() taken before a Reset dangles afterwards.
std::unique_ptr<CRecordingKit> theKit = std::make_unique<CRecordingKit>();
// Unscripted random draws still need to be reproducible.
std::mt19937 fallbackRandom(1);

// A sound handle is 1000 plus the file's index in soundFiles, so the second scripted sound file
// loads as 1001.
constexpr int kFirstSound = 1000;  // sound handles are kept apart from picture handles

// The fold expression appends each argument after a space through std::to_string, so
// Record("MoveMouseTo", 3, 4) gives "MoveMouseTo 3 4". Only numeric arguments fit, which is why
// the calls taking text build their strings by hand.
template <typename... Args>
void Record(const char* name, Args... args) {
  std::string call = name;
  ((call += " " + std::to_string(args)), ...);
  theKit->calls.push_back(call);
}

// Only indices into handles count, so a sound handle such as 1000 fails unless that many pictures
// exist.
bool ValidPicture(int handle) {
  return handle >= 0 && handle < static_cast<int>(theKit->handles.size());
}

}  // namespace

CRecordingKit& Kit() { return *theKit; }

void Reset() {
  theKit = std::make_unique<CRecordingKit>();
  // Reseeding to the same value makes unscripted RandomUpTo results repeat from test to test.
  fallbackRandom.seed(1);
}

void CRecordingKit::AddGameData() {
  pictures["tanotano00.dat"] = {128, 16};
  pictures["tanotano01.dat"] = {318, 138};
  pictures["tanotano02.dat"] = {210, 23};
  soundFiles = {"tanotano10.dat", "tanotano11.dat"};
}

std::vector<std::string> CRecordingKit::CallsNamed(const std::string& name) const {
  std::vector<std::string> found;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
               [&](const std::string& c) { return c == name || c.starts_with(name + " "); });
  return found;
}

std::vector<Draw> CRecordingKit::AllDraws() const {
  std::vector<Draw> all;
  // Presented frames come first, in order, and the unpresented current frame comes last.
  for (const Frame& frame : frames) all.insert(all.end(), frame.draws.begin(), frame.draws.end());
  all.insert(all.end(), current.draws.begin(), current.draws.end());
  return all;
}

}  // namespace recording

using recording::Record;
using recording::theKit;

int SetWindowTitle(const char* title) {
  theKit->calls.push_back(std::string("SetWindowTitle ") + title);
  return 0;
}

int SetWindowIconResource(int resource) {
  Record("SetWindowIconResource", resource);
  return 0;
}

int ConfigureScreen(int width, int height, int bits) {
  Record("ConfigureScreen", width, height, bits);
  return 0;
}

int ChangeWindowMode(int windowed) {
  Record("ChangeWindowMode", windowed);
  return 0;
}

int StartKit() {
  Record("StartKit");
  // started is set only when the scripted result is 0, and that result is returned unchanged.
  theKit->started = theKit->startResult == 0;
  return theKit->startResult;
}

int StopKit() {
  Record("StopKit");
  theKit->stopped = true;
  return 0;
}

int PumpMessages() {
  Record("PumpMessages");
  // The pass number is taken before the increment, so the first call is pass 0. With quitAtPass 3,
  // passes 0 to 2 answer 0 and pass 3 answers 1. The default of -1 never quits.
  const int pass = theKit->passes++;
  // beforePass runs before the answer, so a test can change the pad, clock or quit pass for the
  // pass being answered.
  if (theKit->beforePass) theKit->beforePass(pass);
  return theKit->quitAtPass >= 0 && pass >= theKit->quitAtPass ? 1 : 0;
}

int ClearTargetScreen() {
  Record("ClearTargetScreen");
  return 0;
}

int PresentBackBuffer() {
  Record("PresentBackBuffer");
  // Each present adds one frame, even one with no draws, and then current starts empty.
  theKit->frames.push_back(std::move(theKit->current));
  theKit->current = {};
  return 0;
}

int SelectDrawTarget(int target) {
  Record("SelectDrawTarget", target);
  return 0;
}

int SetCursorVisible(int visible) {
  Record("SetCursorVisible", visible);
  return 0;
}

int MoveMouseTo(int x, int y) {
  Record("MoveMouseTo", x, y);
  return 0;
}

int LoadImageFile(const char* fileName, int flags) {
  theKit->calls.push_back(std::string("LoadImageFile ") + fileName + " " + std::to_string(flags));
  // The name goes into opened even when it is not scripted, so failed loads show up as well.
  theKit->opened.push_back(fileName);
  const auto file = theKit->pictures.find(fileName);
  // An unknown file adds no handle, so the handle numbers of later loads do not shift.
  if (file == theKit->pictures.end()) return -1;
  theKit->handles.push_back({file->second.width, file->second.height, fileName});
  return static_cast<int>(theKit->handles.size()) - 1;
}

// The real kit's rules: the origin must lie inside the picture; the rest is cut back to its edges.
int CutImageRegion(int x, int y, int width, int height, int image) {
  Record("CutImageRegion", x, y, width, height, image);
  if (!recording::ValidPicture(image)) return -1;
  const recording::Picture parent = theKit->handles[image];
  // The origin must lie strictly inside the picture, so x equal to the width is refused, as is any
  // width or height of zero or less.
  if (x < 0 || y < 0 || x >= parent.width || y >= parent.height || width <= 0 || height <= 0) {
    return -1;
  }
  // For a 128x16 picture, CutImageRegion(120, 0, 16, 16, h) gives an 8x16 piece at x 120. Offsets
  // add to the parent's, so a cut from a cut keeps its place in the file.
  theKit->handles.push_back({std::min(width, parent.width - x), std::min(height, parent.height - y),
                             parent.file, parent.x + x, parent.y + y});
  return static_cast<int>(theKit->handles.size()) - 1;
}

int DrawImageAt(int x, int y, int image, int transparent) {
  // The draw is recorded before the handle is checked, so tests still see draws of bad handles,
  // which return -1.
  theKit->current.draws.push_back({x, y, image, transparent});
  return recording::ValidPicture(image) ? 0 : -1;
}

int LoadSoundFile(const char* fileName, int buffers, int flags) {
  theKit->calls.push_back(std::string("LoadSoundFile ") + fileName + " " + std::to_string(buffers) +
                          " " + std::to_string(flags));
  theKit->opened.push_back(fileName);
  const auto& files = theKit->soundFiles;
  const auto file = std::find(files.begin(), files.end(), fileName);
  if (file == files.end()) return -1;
  // No handle is stored for sounds, so a loaded sound's handle depends only on its position in the
  // list.
  return recording::kFirstSound + static_cast<int>(file - files.begin());
}

int StartSound(int sound, int mode, int restart) {
  Record("StartSound", sound, mode, restart);
  // Any handle is recorded as given, whether or not it was loaded.
  theKit->current.sounds.push_back(sound);
  return 0;
}

int ReadPadState(int source) {
  Record("ReadPadState", source);
  // Only kPadWithKeyboard returns the scripted bits; any other source reads 0.
  return source == kPadWithKeyboard ? theKit->pad : 0;
}

int IsKeyDown(int key) {
  Record("IsKeyDown", key);
  return key == kKeyEscape && theKit->escape ? 1 : 0;
}

int MillisecondClock(int) {
  Record("MillisecondClock");
  // Clearing the top bit keeps the result non-negative as an int, so a clock of 0x80000005 reads
  // as 5.
  return static_cast<int>(theKit->clock & 0x7fffffffu);
}

int RandomUpTo(int limit) {
  Record("RandomUpTo", limit);
  // Scripted values are used from the front until they run out. After that, values come from the
  // seeded generator, inclusive of limit.
  if (theKit->randoms.empty()) {
    return std::uniform_int_distribution<int>(0, limit)(recording::fallbackRandom);
  }
  const int value = theKit->randoms.front();
  theKit->randoms.erase(theKit->randoms.begin());
  return value;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  theKit->calls.push_back(std::string("MessageBoxA ") + text + " " + caption);
  theKit->boxes.push_back({text, caption, type});
  // The box is always answered with 1, and its text and caption are recorded both as a call and in
  // boxes.
  return 1;
}

// Sleeping lets the scripted clock run on, as real time would.
void Sleep(DWORD milliseconds) {
  Record("Sleep", milliseconds);
  theKit->sleeps.push_back(milliseconds);
  // The clock is unsigned, so a very long run of sleeps wraps it, and MillisecondClock masks off
  // the top bit.
  theKit->clock += milliseconds;
}
