// Writes a picture as an RGBA PNG file.
#pragma once

#include <string>

#include "image.h"

// Throws std::runtime_error when the file cannot be written.
void SavePng(const Image& image, const std::string& path);
