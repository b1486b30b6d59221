#pragma once
// Writes a surface as an 8-bit RGB PNG file.
#include <string>

#include "platform/gfx/Surface.h"

namespace platform {

// Returns false and fills *error (when given) if the file cannot be written.
bool SavePng(const Surface& surface, const std::string& path, std::string* error = nullptr);

}  // namespace platform
