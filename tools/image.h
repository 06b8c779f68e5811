// A picture in memory: RGBA pixels, rows top down.
#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};

Image BlankImage(int width, int height);
Rgba& PixelAt(Image& image, int x, int y);
const Rgba& PixelAt(const Image& image, int x, int y);
// Copies the visible pixels of source onto target with source's top-left corner at (x, y);
// what falls outside target is dropped.
void DrawOver(Image& target, const Image& source, int x, int y);
// Each pixel becomes a block of scale x scale pixels: pixel art stays crisp.
Image Enlarged(const Image& image, int scale);
