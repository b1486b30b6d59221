/*
 * Paints the pieces that the standard controls share, taking every colour from the system palette
 * through Sys. Texts go through DrawText with a transparent background, and ControlTextRect
 * measures the same call with DT_CALCRECT so that a caller can place DrawFocusAround's rectangle
 * around the text. Frames are built from the outside in: each ring is drawn as an edge pair, and
 * then the rectangle shrinks by one pixel. The glyphs come from character pictures that
 * DrawPattern turns into pixels, with a lambda choosing each pixel's colour.
 */
#include "platform/controls/ControlPaint.h"

#include <algorithm>

#include "platform/gfx/DrawText.h"

namespace platform {

namespace {

Color Sys(SysColor which) { return GetSysColor(which); }

// Draws a picture given as rows of characters; ' ' leaves the pixel.
template <size_t Rows, class ColorOf>
void DrawPattern(Dc& dc, Point at, const char* const (&rows)[Rows], ColorOf colorOf) {
    for (size_t y = 0; y < Rows; ++y) {
        // Each row ends at its terminating zero, so rows may differ in length. The colour callback
        // gets the character and its position inside the picture, not on the device.
        for (int x = 0; rows[y][x]; ++x) {
            if (rows[y][x] == ' ') continue;
            Point p{x, static_cast<int>(y)};
            dc.SetPixel(at.x + x, at.y + p.y, colorOf(rows[y][x], p));
        }
    }
}

}  // namespace

// The background mode and text colour are saved first and put back at the end, so the caller's Dc
// state is unchanged. rect is taken by value because DrawText receives a pointer to it.
void DrawControlText(Dc& dc, std::string_view text, Rect rect, unsigned format, bool enabled, Color color) {
    int oldMode = dc.SetBkMode(TRANSPARENT);
    Color oldColor = dc.TextColor();
    if (enabled) {
        dc.SetTextColor(color);
        DrawText(dc, text, &rect, format);
    } else {
        // The highlight copy goes first, one pixel right and down. The grey pass drawn afterwards
        // covers it except along the lower right edges, which gives the embossed look.
        Rect shifted = rect.Offset(1, 1);
        dc.SetTextColor(Sys(SysColor::Highlight));
        DrawText(dc, text, &shifted, format);
        dc.SetTextColor(Sys(SysColor::GrayText));
        DrawText(dc, text, &rect, format);
    }
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
}

Rect ControlTextRect(Dc& dc, std::string_view text, const Rect& rect, unsigned format) {
    Rect r = rect;
    // With DT_CALCRECT, DrawText writes the extent into r instead of drawing. This first
    // measurement supplies the height.
    DrawText(dc, text, &r, format | DT_CALCRECT);
    int w = r.Width(), h = r.Height();
    if (format & DT_WORDBREAK) {
        // The width DrawText keeps is the rectangle's; the lines may be narrower.
        Rect line = rect;
        // Measured again without word breaking, the single-line width is capped at the rectangle's
        // width: for example, a 300-pixel line in a 120-pixel rectangle gives w = 120.
        DrawText(dc, text, &line, (format & ~DT_WORDBREAK) | DT_CALCRECT);
        w = std::min(line.Width(), rect.Width());
    }
    int x = rect.left, y = rect.top;
    // Example: a rectangle 100 pixels wide starting at 10, with a 40-pixel text, centres the text
    // at 10 + (100 - 40) / 2 = 40.
    if (format & DT_CENTER) x = rect.left + (rect.Width() - w) / 2;
    else if (format & DT_RIGHT) x = rect.right - w;
    // Vertical placement is applied only together with DT_SINGLELINE; otherwise the text starts at
    // the top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = rect.top + (rect.Height() - h) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = rect.bottom - h;
    return Rect::FromSize(x, y, w, h);
}

void DrawFocusAround(Dc& dc, const Rect& inner, const Rect& bounds) {
    // Grows inner by one pixel on every side, then clips the result to bounds. When nothing is
    // left, no focus rectangle is drawn.
    Rect r = inner.Inflate(1, 1).Intersect(bounds);
    if (!r.IsEmpty()) dc.DrawFocusRect(r);
}

// Each ring shrinks r by one pixel before the next is drawn. Example: a raised default button on a
// 75 x 23 rect keeps 73 x 21 inside the black frame and 69 x 17 inside the two 3-D rings for the
// face, and it returns 67 x 15 for the content.
Rect DrawPushButtonFrame(Dc& dc, const Rect& rect, PushLook look, bool isDefault) {
    Rect r = rect;
    if (isDefault) {
        dc.FrameRect(r, Sys(SysColor::DarkShadow));
        r = r.Inflate(-1, -1);
    }
    // This returns one ring earlier than the other default looks, so its content area is one pixel
    // larger on each side than a raised default button's.
    if (look == PushLook::Pressed && isDefault) {
        // A pressed default button is flat: one dark grey line inside the black.
        dc.FrameRect(r, Sys(SysColor::Shadow));
        r = r.Inflate(-1, -1);
        dc.FillRect(r, Sys(SysColor::Face));
        return r.Inflate(-1, -1);
    }
    if (look == PushLook::Raised) {
        dc.Draw3dRect(r, Sys(SysColor::Highlight), Sys(SysColor::DarkShadow));
        r = r.Inflate(-1, -1);
        dc.Draw3dRect(r, Sys(SysColor::Face), Sys(SysColor::Shadow));
    } else {
        // Pressed and Latched swap the edge colours so that the edges look sunken.
        dc.Draw3dRect(r, Sys(SysColor::DarkShadow), Sys(SysColor::Highlight));
        r = r.Inflate(-1, -1);
        dc.Draw3dRect(r, Sys(SysColor::Shadow), Sys(SysColor::Face));
    }
    r = r.Inflate(-1, -1);
    if (look == PushLook::Latched) {
        // A button that stays down shows a white and grey checkerboard.
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                // (x + y) % 2 alternates at every pixel in both directions, counted in the Dc's
                // coordinates.
                dc.SetPixel(x, y, (x + y) % 2 ? Sys(SysColor::Highlight) : Sys(SysColor::Face));
            }
        }
    } else {
        dc.FillRect(r, Sys(SysColor::Face));
    }
    return r.Inflate(-1, -1);
}

// State 0 draws no mark and state 2 draws the grey mark; any other state draws the normal check
// mark.
void DrawCheckBoxGlyph(Dc& dc, Point at, int state, bool pressed, bool enabled) {
    Rect box = Rect::FromSize(at.x, at.y, kCheckBoxSize, kCheckBoxSize);
    dc.Draw3dRect(box, Sys(SysColor::Shadow), Sys(SysColor::Highlight));
    box = box.Inflate(-1, -1);
    dc.Draw3dRect(box, Sys(SysColor::DarkShadow), Sys(SysColor::Face));
    box = box.Inflate(-1, -1);
    bool grey = pressed || !enabled;
    // The checkerboard marks an indeterminate box only while the box is neither pressed nor
    // disabled; otherwise one flat colour fills it.
    if (state == 2 && !grey) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                dc.SetPixel(x, y, (x + y) % 2 ? Sys(SysColor::Highlight) : Sys(SysColor::Face));
            }
        }
    } else {
        dc.FillRect(box, grey ? Sys(SysColor::Face) : Sys(SysColor::WindowBg));
    }
    if (state == 0) return;
    static const char* const mark[] = {
        "      x",
        "     xx",
        "x   xxx",
        "xx xxx ",
        "xxxxx  ",
        " xxx   ",
        "  x    ",
    };
    Color markColor = (state == 2 || !enabled) ? Sys(SysColor::GrayText) : Sys(SysColor::WindowText);
    // The 7 x 7 mark starts 3 pixels in: inside the two 1-pixel rings, with one pixel of margin
    // around it in the 9 x 9 interior.
    DrawPattern(dc, {at.x + 3, at.y + 3}, mark, [&](char, Point) { return markColor; });
}

void DrawRadioButtonGlyph(Dc& dc, Point at, bool checked, bool pressed, bool enabled) {
    // o: outer ring, i: inner ring, w: inside, d: dot. The rings are dark on
    // the upper left and light on the lower right of the diagonal.
    static const char* const circle[] = {
        "    oooo    ",
        "  ooiiiioo  ",
        " oiiwwwwiio ",
        " oiwwwwwwio ",
        "oiwwwddwwwio",
        "oiwwddddwwio",
        "oiwwddddwwio",
        "oiwwwddwwwio",
        " oiwwwwwwio ",
        " oiiwwwwiio ",
        "  ooiiiioo  ",
        "    oooo    ",
    };
    bool grey = pressed || !enabled;
    DrawPattern(dc, at, circle, [&](char c, Point p) {
        // In the 12 x 12 picture, the anti-diagonal runs through the pixels whose column and row
        // sum to 11. A sum below 11 lies above it.
        bool upperLeft = p.x + p.y < 11;
        switch (c) {
        case 'o': return Sys(upperLeft ? SysColor::Shadow : SysColor::Highlight);
        case 'i': return Sys(upperLeft ? SysColor::DarkShadow : SysColor::Face);
        // An unchecked dot falls through to the inside colour, so it disappears.
        case 'd':
            if (checked) return Sys(!enabled ? SysColor::GrayText : SysColor::WindowText);
            [[fallthrough]];
        default: return Sys(grey ? SysColor::Face : SysColor::WindowBg);
        }
    });
}

void DrawEtchedFrame(Dc& dc, const Rect& rect) {
    // The white frame, shifted one pixel right and down, is drawn first. The grey frame then
    // overwrites where they overlap, leaving white only just right of and below each grey line.
    dc.FrameRect({rect.left + 1, rect.top + 1, rect.right, rect.bottom}, Sys(SysColor::Highlight));
    dc.FrameRect({rect.left, rect.top, rect.right - 1, rect.bottom - 1}, Sys(SysColor::Shadow));
}

}  // namespace platform
