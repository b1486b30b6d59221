#pragma once
// What every screen shares: the wooden desk, the framed panel, the title
// cut into the wood.
#include <string_view>
#include "platform/gfx/Geometry.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

constexpr int kScreenWidth = 630;
constexpr int kScreenHeight = 440;

void DrawDesk(Canvas& canvas);
// The panel over the upper part; returns its cream inner rectangle.
platform::Rect DrawMainPanel(Canvas& canvas, const platform::Rect& outer);
void DrawTitle(Canvas& canvas, std::string_view subtitle);
// The oval burgundy button of the lower right (exit, back).
void DrawOvalButton(Canvas& canvas, const platform::Rect& spot, std::string_view label, bool pressed);

}  // namespace artgen
