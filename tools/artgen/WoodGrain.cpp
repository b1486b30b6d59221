/*
 * Colours wood pixel by pixel from seeded, hashed value noise, so the same seed gives the same
 * picture. WoodAt splits the height into planks and gives each plank its own seed, its own offset
 * along the grain and its own shade. Within a plank, sharpened sine rings bent by slow noise
 * combine with fine pores and broad blotches. PaintWood hands WoodAt to the canvas as the colour
 * of each point it fills.
 */
#include "tools/artgen/WoodGrain.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Mixes the lattice point and seed into a 32-bit integer, then keeps 24 bits and scales them into
// [0, 1].
float Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / float(0xFFFFFF);
}

// Smoothstep: eases 0..1 so that the noise has no visible creases at lattice lines.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// Four octaves, each at about twice the frequency and half the weight. The weights 0.5 + 0.25 +
// 0.125 + 0.0625 add up to 0.9375, so dividing by that brings the sum back into [0, 1].
float Fractal(float x, float y, uint32_t seed) {
    float sum = 0, amplitude = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += ValueNoise(x, y, seed + octave * 101) * amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / 0.9375f;
}

}  // namespace

float ValueNoise(float x, float y, uint32_t seed) {
    // Interpolates bilinearly between the hashes of the four lattice corners around the point,
    // with eased weights.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = Smooth(x - ix), fy = Smooth(y - iy);
    float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Rgbf WoodAt(const WoodTone& tone, float x, float y, uint32_t seed) {
    // With plankHeight 12, y = 30 lies in plank 2. With plankHeight 0, everything is plank 0.
    int plank = tone.plankHeight > 0 ? int(y) / tone.plankHeight : 0;
    uint32_t s = seed + plank * 7919;
    // Shifting the seed and the position per plank keeps neighbouring planks' grain from lining
    // up.
    float along = x + plank * 173.0f;
    // Rings: stretched along the plank, bent by slow noise.
    float warp = Fractal(along / 190.0f, y / 38.0f, s) * 9.0f;
    float ring = y / 5.5f + warp + std::sin(along / 97.0f + plank) * 0.8f;
    float band = 0.5f + 0.5f * std::sin(ring * 3.14159f);
    // Cubing pushes most values toward 0, leaving thin dark ring lines.
    band = std::pow(band, 3.0f);
    float pores = Fractal(along / 9.0f, y / 0.9f, s + 3);
    float broad = Fractal(along / 320.0f, y / 60.0f, s + 5);
    float t = 0.55f * band + 0.25f * pores + 0.35f * (broad - 0.5f);
    // broad - 0.5 can be negative and the weights sum to more than 1, so t is clamped.
    Rgbf c = Mix(tone.light, tone.dark, std::clamp(t, 0.0f, 1.0f));
    // Each plank a slightly different shade.
    c = Scale(c, 0.94f + 0.1f * Hash(plank, 0, seed));
    // Seams: for example, with plankHeight 12, rows 0, 1 and 11 of each plank are darkened,
    // brightened and darkened.
    if (tone.plankHeight > 0) {
        int inPlank = int(y) % tone.plankHeight;
        if (inPlank == 0) c = Scale(c, 0.55f);
        else if (inPlank == 1) c = Scale(c, 1.12f);
        else if (inPlank == tone.plankHeight - 1) c = Scale(c, 0.8f);
    }
    return c;
}

void PaintWood(Canvas& canvas, const platform::Rect& area, const WoodTone& tone, uint32_t seed) {
    // Stands for a shape that every point is inside, so the whole area is painted.
    PaintWood(canvas, area, [](float, float) { return -10.0f; }, tone, seed);
}

void PaintWood(Canvas& canvas, const platform::Rect& area, const Sdf& shape, const WoodTone& tone, uint32_t seed) {
    canvas.Fill(area, shape, [&tone, seed](float x, float y) { return WoodAt(tone, x, y, seed); });
}

}  // namespace artgen
