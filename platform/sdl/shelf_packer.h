// Places rectangles on a page from the left in rows ("shelves"), each row as tall as its
// tallest rectangle. Pictures are loaded once and never freed one by one, so space is never
// given back.
#pragma once

#include <SDL.h>

namespace tano_kit {

class CShelfPacker {
 public:
  CShelfPacker(int width, int height) : width_(width), height_(height) {}
  virtual ~CShelfPacker() = default;

  // Takes a free spot of width x height and gives its top-left corner; false when the page
  // has none.
  virtual bool Place(int width, int height, SDL_Point* at);

 private:
  int width_;
  int height_;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfEnd_ = 0;  // where the next rectangle on the shelf starts
};

}  // namespace tano_kit
