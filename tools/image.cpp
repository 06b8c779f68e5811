/*
 * Pixel helpers over Image's flat, row-major pixel vector; PixelAt indexes it as y * width + x
 * without checking bounds, so callers keep x and y inside the image.
 */
#include "image.h"

Image BlankImage(int width, int height) {
  return Image{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
}

Rgba& PixelAt(Image& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

const Rgba& PixelAt(const Image& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

void DrawOver(Image& target, const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height; ++sy) {
    for (int sx = 0; sx < source.width; ++sx) {
      const Rgba& pixel = PixelAt(source, sx, sy);
      const int tx = x + sx;
      const int ty = y + sy;
      // Only fully transparent source pixels are skipped; any other alpha overwrites the target
      // pixel without blending.
      if (pixel.a != 0 && tx >= 0 && ty >= 0 && tx < target.width && ty < target.height) {
        PixelAt(target, tx, ty) = pixel;
      }
    }
  }
}

Image Enlarged(const Image& image, int scale) {
  Image result = BlankImage(image.width * scale, image.height * scale);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      // Integer division maps each result pixel back to the source: at scale 2, x 5 reads source x
      // 2.
      PixelAt(result, x, y) = PixelAt(image, x / scale, y / scale);
    }
  }
  return result;
}
