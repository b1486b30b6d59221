#pragma once
// Formatted text in a rectangle: alignment, single line or word-wrapped
// lines, and measuring. Text is CP932. Wrapping breaks at spaces between
// words of Latin text and between any two characters of Japanese text,
// never inside a double-byte character.
#include <string_view>

#include "platform/gfx/Dc.h"

namespace platform {

enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,   // single line only
    DT_BOTTOM = 0x8,    // single line only
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,  // measures only: *rect gets the size the text needs
    DT_NOPREFIX = 0x800,  // without it "&x" underlines x and "&&" shows "&"
    DT_END_ELLIPSIS = 0x8000,
};

// Draws text into *rect with the context's font, colours and background
// mode; returns the height of the text drawn. With DT_CALCRECT nothing is
// drawn and rect's right and bottom are set to what the text needs (its
// width kept when DT_WORDBREAK is given).
int DrawText(Dc& dc, std::string_view text, Rect* rect, unsigned format);

}  // namespace platform
