#pragma once
// Draws a window frame the way a classic desktop does: border, dialog frame
// or sizing frame, caption bar with icon, title and close box, client edge.
#include <string>

#include "platform/gfx/Dc.h"

namespace platform {

// r: the window rectangle in dc's coordinates. The client area inside is
// left untouched.
void DrawClassicFrame(Dc& dc, const Rect& r, uint32_t style, uint32_t exStyle, const std::string& title, bool active);

}  // namespace platform
