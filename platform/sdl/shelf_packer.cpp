/*
 * Packs rectangles left to right on a shelf, opening a new shelf below when the current one is
 * full.
 */
#include "platform/sdl/shelf_packer.h"

#include <algorithm>

namespace tano_kit {

bool CShelfPacker::Place(int width, int height, SDL_Point* at) {
  if (width <= 0 || height <= 0 || width > width_) return false;
  int top = shelfTop_;
  int left = shelfEnd_;
  int shelfHeight = shelfHeight_;
  if (left > width_ - width) {  // a new shelf below this one
    top += shelfHeight_;
    left = 0;
    shelfHeight = 0;
  }
  // Written as subtraction so that top + height cannot overflow an int; a refusal here leaves the
  // packer's state unchanged.
  if (top > height_ - height) return false;
  shelfTop_ = top;
  shelfEnd_ = left + width;
  shelfHeight_ = std::max(shelfHeight, height);
  *at = {left, top};
  return true;
}

}  // namespace tano_kit
