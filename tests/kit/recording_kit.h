// The recording kit: every kit and Windows call of kit.h and win.h, without SDL, for the
// game's tests. It records what the game draws, plays, shows and sleeps, frame by frame, and
// plays back what a test scripts: the clock, the keys, the window's life, the random draws
// and which files load.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace recording {

struct Draw {
  int x;
  int y;
  int image;
  int transparent;
  bool operator==(const Draw&) const = default;
};

struct MessageBox {
  std::string text;
  std::string caption;
  unsigned type;
};

// What happened between two presents.
struct Frame {
  std::vector<Draw> draws;
  std::vector<int> sounds;  // handles passed to StartSound, in order
};

struct PictureFile {
  int width;
  int height;
};

struct Picture {
  int width;
  int height;
  std::string file;  // the file it came from
  int x = 0;         // its place in that file
  int y = 0;
};

class CRecordingKit {
 public:
  // --- what a test scripts ---
  int startResult = 0;                          // StartKit's result
  std::map<std::string, PictureFile> pictures;  // files that load as pictures
  std::vector<std::string> soundFiles;          // files that load as sounds
  unsigned clock = 0;                           // MillisecondClock reads this (top bit cleared)
  int pad = 0;                                  // ReadPadState's bits
  bool escape = false;                          // IsKeyDown(kKeyEscape)
  int quitAtPass = -1;                          // PumpMessages returns 1 from this pass on
  std::vector<int> randoms;                     // RandomUpTo's results, in order
  // Called by PumpMessages with the number of the pass (0 first), before it answers.
  std::function<void(int pass)> beforePass;

  // --- what the kit saw ---
  std::vector<std::string> calls;   // every call, in order, as "Name arg1 arg2"
  std::vector<Frame> frames;        // one entry a PresentBackBuffer
  Frame current;                    // draws and sounds since the last present
  std::vector<std::string> opened;  // files passed to LoadImageFile and LoadSoundFile
  std::vector<MessageBox> boxes;
  std::vector<unsigned> sleeps;
  std::vector<Picture> handles;  // picture handle h is handles[h]
  int passes = 0;                // PumpMessages calls so far
  bool started = false;
  bool stopped = false;

  // Sets up the files of the game's data at their real sizes.
  void AddGameData();
  // The calls whose name is `name`, with their arguments.
  std::vector<std::string> CallsNamed(const std::string& name) const;
  // Every draw of every presented frame followed by the current one.
  std::vector<Draw> AllDraws() const;
};

// The one recording kit, made anew by Reset().
CRecordingKit& Kit();
void Reset();

}  // namespace recording
