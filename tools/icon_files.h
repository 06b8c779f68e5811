// The window icon as a C++ header (the picture compiled into the program) and as a Windows
// icon file.
#pragma once

#include <string>
#include <vector>

#include "image.h"

// Declares kIconWidth, kIconHeight and kIconPixels (RGBA, rows top down).
void SaveIconHeader(const Image& icon, const std::string& path);
// One 32-bit BMP entry for each picture, in the order given; each at most 255 pixels square.
void SaveIco(const std::vector<Image>& sizes, const std::string& path);
