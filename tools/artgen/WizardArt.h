#pragma once
// The pictures of the initial setup wizard, 16 colours each:
//   179, 180  ringing style (352 x 109): who rings for the subscriber
//             number and for the additional number
//   181-183   ports in use (205 x 154): both, TEL2 only, TEL1 only
//   184, 185  ringing while both ports are idle (205 x 154): both ring,
//             TEL1 rings
//   175-177   catch tone, both ports (133 x 186): the grid, its catch marks
//             (phases 2 and 3), its ringing marks (phase 1)
//   172, 174, 229  catch tone, dial-in (240 x 200): the grid twice, its
//             ringing marks (phase 1), its catch marks (phases 2 and 3)
// The pages show each picture 1:1 in a black frame that leaves out its
// outermost pixels; what matters is drawn inside the part the frame shows.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gfx/Surface.h"

namespace artgen {

// Each picture by resource id, encoded as a 4-bit packed DIB.
std::vector<std::pair<int, std::vector<uint8_t>>> BuildWizardArt();

// The pictures as drawn, before encoding.
platform::Surface DrawWizardPicture(int id);

}  // namespace artgen
