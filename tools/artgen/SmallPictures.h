#pragma once
// The small pictures: the credits figures (50 x 100, on the balloon yellow)
// and the picture beside the AT log (on the dialog face colour).
#include "platform/gfx/Surface.h"

namespace artgen {

enum class FigurePose { Standing, Crouching, Jumping };

constexpr int kFigureWidth = 50;
constexpr int kFigureHeight = 100;
// The AT log picture fills its 90 x 185 dialog-unit control at the page
// font's base units (6 x 12 pixels).
constexpr int kAtLogWidth = 135;
constexpr int kAtLogHeight = 277;

platform::Surface DrawCreditsFigure(FigurePose pose);
platform::Surface DrawAtLogPicture();

}  // namespace artgen
