#pragma once
// The main screen: "TOPVIEW" (every button up, lamps dark, balloon help
// OFF) and "TOPVIEW2" (every button pressed, lamps lit, balloon help ON).
#include "platform/gfx/Surface.h"

namespace artgen {

platform::Surface DrawTopView(bool pressed);

}  // namespace artgen
