#pragma once
// The nine frames of the callback film (216 x 77, 16 colours): the caller
// on the left, the adapter with its telephone and the called party on the
// right, and what passes between them.
#include <vector>

#include "platform/gfx/Surface.h"
#include "tools/artgen/ArtSet.h"

namespace artgen {

constexpr int kCallBackArtWidth = 216;
constexpr int kCallBackArtHeight = 77;

// Frame 1 to 9, as the callback dialog's frame table numbers them.
platform::Surface DrawCallBackFrame(int nFrame);
// Bitmaps 186 to 194: frames 1 to 9.
void AddCallBackFrames(std::vector<ArtResource>& out);

}  // namespace artgen
