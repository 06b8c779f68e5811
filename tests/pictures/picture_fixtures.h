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
  bool hasAlpha;  // what DecodePicture must report; without it every pixel comes out opaque
  int tolerance;  // largest channel difference allowed (lossy formats)
  FixtureWriter write;
};

// Pictures that decode to their pattern.
std::span<const PictureFixture> PictureFixtures();

// The pixel that the file holds.
Rgba FixturePixel(const PictureFixture& fixture, int x, int y);
// The pixel that decoding it gives: the file's, opaque in a picture without alpha.
Rgba DecodedFixturePixel(const PictureFixture& fixture, int x, int y);
