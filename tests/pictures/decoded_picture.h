// Test side of DecodePicture: the fixture files, a result that frees its surface, and its pixels.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "fixture_bytes.h"
#include "fixture_patterns.h"
#include "picture_fixtures.h"

struct OwnedPicture {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
  bool hasAlpha = false;
  std::string format;
  std::string error;
};

OwnedPicture Decode(const Bytes& bytes);

// The bytes of a fixture picture in the folder the fixture maker wrote.
Bytes ReadFixture(const std::string& file);

Rgba PixelAt(SDL_Surface* surface, int x, int y);

// Expects the bytes to give no surface and a reason; returns what the decoder said.
OwnedPicture ExpectRefused(const Bytes& bytes);

// Names a fixture in test output by its file, and a test over fixtures by the file's stem.
void PrintTo(const PictureFixture& fixture, std::ostream* out);
std::string FixtureTestName(const testing::TestParamInfo<PictureFixture>& info);
