#pragma once
// The buttons, lamps and frames of the screens. Each draws entirely inside
// the rectangle it is given, in its normal or pressed look; the pressed look
// sinks the body by two pixels and drops the shadow.
#include <string_view>
#include "platform/gfx/Geometry.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/WoodGrain.h"

namespace artgen {

enum class ButtonShape { Rounded, Pill, Oval };

struct ButtonStyle {
    ButtonShape shape = ButtonShape::Rounded;
    float radius = 8;
    Rgbf colour;
    platform::Color text = platform::Rgb(255, 255, 255);
    platform::Color textUnder = platform::Rgb(0, 0, 0);
    int textHeight = 16;
    int inset = 3;  // free space kept around the body, shadow included
};

// A coloured, glossy button with one or two lines of label (split at '\n').
void DrawButton(Canvas& canvas, const platform::Rect& spot, const ButtonStyle& style, std::string_view label,
                bool pressed);

// A wooden key with a caption; the body's lower part is left to the caller,
// which gets its rectangle back (already moved when pressed).
platform::Rect DrawWoodenKey(Canvas& canvas, const platform::Rect& spot, std::string_view caption, bool pressed);

// A small round knob.
void DrawKnob(Canvas& canvas, const platform::Rect& spot, Rgbf colour, bool pressed);

// The black box holding the TEL1 and TEL2 lamps of one row.
void DrawLampBox(Canvas& canvas, const platform::Rect& tel1, const platform::Rect& tel2);
// One lamp inside its rectangle: dark, or lit in the given colour.
void DrawLamp(Canvas& canvas, const platform::Rect& lamp, std::string_view label, bool lit, Rgbf colour);

// A framed panel with a cream surface; returns the inner rectangle.
platform::Rect DrawPanel(Canvas& canvas, const platform::Rect& outer, const WoodTone& frameWood);

// A groove cut into a surface, horizontal or vertical.
void DrawGroove(Canvas& canvas, platform::Point from, platform::Point to);

// Text cut into wood: dark letters with a light lower edge.
void EngravedText(Canvas& canvas, int x, int y, std::string_view utf8, const platform::Font& font);

}  // namespace artgen
