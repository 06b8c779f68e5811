// What a measurement runs, on the game and the real kit or on bare SDL doing the same work.
#pragma once

#include <string>

class CPlaySession {
 public:
  virtual ~CPlaySession() = default;

  virtual void Load() = 0;    // the five data files and the high-score file
  virtual void Unload() = 0;  // all that Load made, so that Load can run again as the first time
  virtual void Pump() = 0;    // the window's events, as a pass of the frame loop does
  virtual void Frame() = 0;   // one frame of play: clear, the draws, present
  // Returns once the frames so far are drawn: a renderer on OpenGL may still be drawing them.
  virtual void Finish() = 0;
  virtual std::string RendererName() const = 0;
  // Every frame since the start was the same frame of play (the game: no crash, no item taken).
  virtual bool Steady() const = 0;
};
