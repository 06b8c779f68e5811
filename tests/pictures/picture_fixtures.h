// The catalogue of fixture pictures: one small picture of known pixels per format and variant.
// The fixture maker writes them; the tests decode them and compare with their pattern.
#pragma once

#include <span>
#include <string>

#include "fixture_patterns.h"

struct PictureFixture;
using FixtureWriter = bool (*)(const PictureFixture& fixture, const std::string& path);

struct PictureFixture {
  const char* file;
  const char* format;  // what DecodePicture must call it
  int width;
  int height;
  Pattern pattern;
  Alpha alpha;
  bool hasAlpha;  // what DecodePicture must report
  int tolerance;  // largest channel difference allowed (lossy formats)
  FixtureWriter write;
};

// Pictures that decode to their pattern.
std::span<const PictureFixture> PictureFixtures();

// Well-formed pictures that the decoder refuses on purpose.
std::span<const PictureFixture> RefusedPictureFixtures();

Rgba FixturePixel(const PictureFixture& fixture, int x, int y);
