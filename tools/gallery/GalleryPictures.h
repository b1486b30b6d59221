#pragma once
// The sample bitmaps of the gallery, made by code: packed DIBs in the
// formats the program's artwork uses.
#include <cstdint>
#include <vector>

namespace gallery {

// 200 x 120, 8 bits, RLE8: sky, hills, sun and stripes. pressed: the same
// scene in its "pressed" colours, for drawing parts of one over the other.
std::vector<uint8_t> SceneRle8(bool pressed);
// 50 x 100, 4 bits, RLE4: a little figure on a yellow ground.
std::vector<uint8_t> FigureRle4(bool jumping);

}  // namespace gallery
