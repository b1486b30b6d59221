#pragma once
// The application icon for the windows, drawn by quilmo-artgen: for each
// image its width, its height and its pixels (0xAARRGGBB, rows top-down),
// as the _NET_WM_ICON property holds them.
#include <cstddef>
#include <cstdint>

extern const uint32_t kAppIcon[];
extern const size_t kAppIconSize;
