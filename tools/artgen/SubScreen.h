#pragma once
// The two sub-screens: a column of pill buttons on the left, the grey page
// area on the right, the back button at the bottom right. The pressed
// picture holds every button pressed, the disabled ones included when the
// screen has a label for them.
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"

namespace artgen {

enum class SubScreenKind { Motto, Sarani };

// Where the pages are shown; flat RGB(192, 192, 192).
constexpr platform::Rect kPageArea{328, 58, 572, 302};

platform::Surface DrawSubScreen(SubScreenKind kind, bool pressed);

}  // namespace artgen
