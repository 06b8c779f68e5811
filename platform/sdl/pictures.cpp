/*
 * Loads picture files into ARGB8888 surfaces, packs them onto shared page textures and hands out
 * integer handles, each a page index plus a rectangle. Load reads, decodes, converts and applies
 * the transparency rule; Place then puts the pixels on the first page with room, or on a new one
 * from AddPage. Cut adds a sub-rectangle handle on the same page. Handles are indices into
 * pictures_ and stay valid until FreeAll.
 */
#include "platform/sdl/pictures.h"

#include <algorithm>
#include <string>

#include "platform/sdl/file_bytes.h"
#include "platform/sdl/pictures/argb_surface.h"
#include "platform/sdl/pictures/picture_decoder.h"

namespace tano_kit {

void ApplyTransparencyRule(SDL_Surface* surface, bool hasAlpha) {
  if (hasAlpha) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = ArgbRow(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 rgb = row[x] & 0x00ffffffu;
      // Example: 0x12000000 has RGB 0 and becomes 0, fully transparent; 0x00010203 becomes
      // 0xff010203, so any stored fourth byte is replaced.
      row[x] = rgb == 0 ? 0u : (rgb | 0xff000000u);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

int CPictures::Load(SDL_Renderer* renderer, const char* fileName) {
  const char* name = fileName != nullptr ? fileName : "(null)";
  if (renderer == nullptr) {
    log_.Line("Picture %s: refused, the kit is not started", name);
    return -1;
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!ReadWholeFile(fileName, &bytes, &error)) {
    log_.Line("Picture %s: refused, %s", name, error.c_str());
    return -1;
  }
  DecodedPicture decoded = DecodePicture(bytes.data(), bytes.size());
  if (decoded.surface == nullptr) {
    log_.Line("Picture %s: refused, %s", name,
              decoded.error.empty() ? "not a picture" : decoded.error.c_str());
    return -1;
  }
  SDL_Surface* surface = decoded.surface;
  // Page textures and ArgbRow take ARGB8888, so any other decoded format is converted, and the
  // original is freed before the null check.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (surface == nullptr) {
      log_.Line("Picture %s: refused, cannot convert: %s", name, SDL_GetError());
      return -1;
    }
  }
  ApplyTransparencyRule(surface, decoded.hasAlpha);
  Picture placed;
  if (!Place(renderer, surface, name, &placed)) {
    SDL_FreeSurface(surface);
    return -1;
  }
  pictures_.push_back(placed);
  // Only whole files are recorded in files_, so FileUnder never matches a cut.
  files_.push_back(static_cast<int>(pictures_.size()) - 1);
  log_.Line("Picture %s: %s, %d x %d, %s", name, decoded.format.c_str(), surface->w, surface->h,
            decoded.hasAlpha ? "alpha" : "black transparent");
  SDL_FreeSurface(surface);
  return static_cast<int>(pictures_.size()) - 1;
}

bool CPictures::AddPage(SDL_Renderer* renderer, int width, int height, const char* name) {
  SDL_RendererInfo info{};
  int side = kPageSide;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    // The page side is 512, or the renderer's largest texture side when that is smaller.
    side = std::min({side, info.max_texture_width, info.max_texture_height});
  }
  // A picture larger than a side widens its page only in that dimension: a 700 x 100 file on 512
  // pages gets a 700 x 512 page.
  width = std::max(width, side);
  height = std::max(height, side);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    log_.Line("Picture %s: refused, no texture of %d x %d: %s", name, width, height,
              SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.push_back({texture, SDL_BLENDMODE_BLEND, CShelfPacker(width, height)});
  return true;
}

bool CPictures::Place(SDL_Renderer* renderer, SDL_Surface* surface, const char* name,
                      Picture* placed) {
  SDL_Point at{};
  // First fit: the first page whose packer accepts the size wins, and the packer writes the
  // top-left corner into at.
  auto page = std::find_if(textures_.begin(), textures_.end(), [&](Texture& t) {
    return t.shelves.Place(surface->w, surface->h, &at);
  });
  if (page == textures_.end()) {
    if (!AddPage(renderer, surface->w, surface->h, name)) return false;
    page = textures_.end() - 1;
    page->shelves.Place(surface->w, surface->h, &at);
  }
  placed->texture = static_cast<int>(page - textures_.begin());
  placed->rect = {at.x, at.y, surface->w, surface->h};
  if (SDL_UpdateTexture(page->texture, &placed->rect, surface->pixels, surface->pitch) != 0) {
    log_.Line("Picture %s: refused, cannot copy it to its texture: %s", name, SDL_GetError());
    return false;
  }
  return true;
}

bool CPictures::FileUnder(SDL_Texture* texture, const SDL_Rect& source, SDL_Point* fileSize,
                          SDL_Rect* onFile) const {
  for (const int file : files_) {
    const Picture& p = pictures_[file];
    SDL_Rect common{};
    // A file matches only when source lies wholly inside its rectangle on the same texture, that
    // is, when the intersection equals source itself.
    if (textures_[p.texture].texture != texture ||
        SDL_IntersectRect(&p.rect, &source, &common) == SDL_FALSE ||
        SDL_RectEquals(&common, &source) == SDL_FALSE) {
      continue;
    }
    *fileSize = {p.rect.w, p.rect.h};
    *onFile = {source.x - p.rect.x, source.y - p.rect.y, source.w, source.h};
    return true;
  }
  return false;
}

bool CPictures::Valid(int picture) const {
  return picture >= 0 && picture < static_cast<int>(pictures_.size());
}

bool CPictures::Rect(int picture, SDL_Rect* rect) const {
  if (!Valid(picture)) return false;
  *rect = pictures_[picture].rect;
  return true;
}

int CPictures::Cut(int x, int y, int width, int height, int picture) {
  if (!Valid(picture)) return -1;
  // Copied by value because the push_back below may reallocate pictures_.
  const Picture parent = pictures_[picture];
  // The origin must lie inside the parent; the extent may run past it and is clipped.
  if (x < 0 || y < 0 || x >= parent.rect.w || y >= parent.rect.h) return -1;
  if (width <= 0 || height <= 0) return -1;
  // Cut back to the right and bottom edges (in 64 bits: x + width may not fit in an int).
  long long right = std::min<long long>(static_cast<long long>(x) + width, parent.rect.w);
  long long bottom = std::min<long long>(static_cast<long long>(y) + height, parent.rect.h);
  // Example: a 100 x 50 parent cut at (90, 40) by 30 x 30 gives a 10 x 10 rectangle, offset by the
  // parent's page position.
  SDL_Rect rect{parent.rect.x + x, parent.rect.y + y, static_cast<int>(right - x),
                static_cast<int>(bottom - y)};
  pictures_.push_back({parent.texture, rect});
  return static_cast<int>(pictures_.size()) - 1;
}

int CPictures::Draw(SDL_Renderer* renderer, int x, int y, int picture, int transparent) {
  if (renderer == nullptr || !Valid(picture)) return -1;
  const Picture& p = pictures_[picture];
  Texture& t = textures_[p.texture];
  // Any nonzero transparent blends with the alpha; zero copies the pixels unblended.
  SDL_BlendMode mode = transparent != 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (t.mode != mode) {
    SDL_SetTextureBlendMode(t.texture, mode);
    t.mode = mode;
  }
  SDL_Rect target{x, y, p.rect.w, p.rect.h};
  return SDL_RenderCopy(renderer, t.texture, &p.rect, &target) == 0 ? 0 : -1;
}

void CPictures::FreeAll() {
  // Handles refer to pages by index, so pictures_ and files_ are cleared along with the textures.
  for (Texture& t : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
  pictures_.clear();
  files_.clear();
}

}  // namespace tano_kit
