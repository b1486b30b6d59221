#pragma once
// Colours as the program writes them: 0x00BBGGRR, red in the low byte.
// Surfaces store pixels as 0x00RRGGBB; the conversion happens when drawing.
#include <cstdint>

namespace platform {

using Color = uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// Surface pixel (0x00RRGGBB) from a colour and back.
constexpr uint32_t PixelOf(Color c) {
    return (static_cast<uint32_t>(RedOf(c)) << 16) | (static_cast<uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
}
constexpr Color ColorOf(uint32_t pixel) {
    return Rgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The classic grey 3-D scheme.
enum class SysColor {
    Face,         // button face, dialog background
    Shadow,       // lower-right inner edge
    Highlight,    // upper-left outer edge
    Light,        // upper-left inner edge
    DarkShadow,   // lower-right outer edge
    WindowBg,     // edit and list background
    WindowText,
    GrayText,
    ActiveCaption,
    ActiveCaptionEnd,
    InactiveCaption,
    InactiveCaptionEnd,
    CaptionText,
    InactiveCaptionText,
    Desktop,
    HighlightBg,  // selected item background
    HighlightText,
};

Color GetSysColor(SysColor which);

}  // namespace platform
