#pragma once
// Procedural wood: horizontal planks with growth rings bent by noise and
// fine pores, in two tones. The same seed always gives the same wood.
#include <cstdint>
#include "platform/gfx/Geometry.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

struct WoodTone {
    Rgbf light;
    Rgbf dark;
    int plankHeight = 0;  // 0: one piece, no seams
};

// Smooth value noise in [0, 1].
float ValueNoise(float x, float y, uint32_t seed);

// The wood colour at one point.
Rgbf WoodAt(const WoodTone& tone, float x, float y, uint32_t seed);

// Paints the area (only where shape is inside, when one is given).
void PaintWood(Canvas& canvas, const platform::Rect& area, const WoodTone& tone, uint32_t seed);
void PaintWood(Canvas& canvas, const platform::Rect& area, const Sdf& shape, const WoodTone& tone, uint32_t seed);

}  // namespace artgen
