#pragma once
// Turns .bmp files into a C++ source of byte arrays for res/Resources.cpp:
// a file named TOPVIEW.bmp becomes the resource "TOPVIEW", 219.bmp the
// resource 219. The 14-byte file header is dropped; the packed DIB stays.
#include <string>
#include <vector>

namespace artgen {

// Returns false with *error set when a file cannot be read or written.
bool EmbedBitmaps(const std::vector<std::string>& bmpPaths, const std::string& outputPath, std::string* error);

}  // namespace artgen
