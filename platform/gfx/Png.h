#pragma once
// Writes a surface as an 8-bit PNG file: RGB, or RGBA taking each pixel's
// top byte as its alpha.
#include <string>

#include "platform/gfx/Surface.h"

namespace platform {

// Returns false and fills *error (when given) if the file cannot be written.
bool SavePng(const Surface& surface, const std::string& path, std::string* error = nullptr);
bool SavePngWithAlpha(const Surface& surface, const std::string& path, std::string* error = nullptr);

}  // namespace platform
