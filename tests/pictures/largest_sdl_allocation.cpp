#include "largest_sdl_allocation.h"

#include <algorithm>
#include <atomic>

namespace {

// SDL's allocator hooks are plain functions, so what they share lives here. The wrapped
// functions are libc's, which keeps blocks from before and after the swap interchangeable.
std::atomic<std::size_t> largest{0};
SDL_malloc_func wrappedMalloc;
SDL_calloc_func wrappedCalloc;
SDL_realloc_func wrappedRealloc;

void Note(std::size_t size) {
  std::size_t seen = largest.load();
  while (size > seen && !largest.compare_exchange_weak(seen, size)) {
  }
}

void* CountedMalloc(std::size_t size) {
  Note(size);
  return wrappedMalloc(size);
}

void* CountedCalloc(std::size_t count, std::size_t size) {
  Note(count * size);
  return wrappedCalloc(count, size);
}

void* CountedRealloc(void* block, std::size_t size) {
  Note(size);
  return wrappedRealloc(block, size);
}

}  // namespace

LargestSdlAllocation::LargestSdlAllocation() {
  SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
  wrappedMalloc = malloc_;
  wrappedCalloc = calloc_;
  wrappedRealloc = realloc_;
  largest = 0;
  SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, free_);
}

LargestSdlAllocation::~LargestSdlAllocation() {
  SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
}

std::size_t LargestSdlAllocation::Bytes() const { return largest.load(); }
