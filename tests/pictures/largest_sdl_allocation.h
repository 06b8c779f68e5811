// The largest block that SDL asks its allocator for while an object of this class lives: how a
// test sees that a decoder refused a picture before making the surface it claims.
#pragma once

#include <SDL.h>

#include <cstddef>

class LargestSdlAllocation {
 public:
  LargestSdlAllocation();
  ~LargestSdlAllocation();
  LargestSdlAllocation(const LargestSdlAllocation&) = delete;
  LargestSdlAllocation& operator=(const LargestSdlAllocation&) = delete;

  std::size_t Bytes() const;

 private:
  SDL_malloc_func malloc_ = nullptr;
  SDL_calloc_func calloc_ = nullptr;
  SDL_realloc_func realloc_ = nullptr;
  SDL_free_func free_ = nullptr;
};
