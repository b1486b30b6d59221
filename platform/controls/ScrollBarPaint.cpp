/*
 * Lays out a vertical scroll bar from its rectangle and a ScrollRange, and paints it with arrow
 * buttons, a checkered track and a raised thumb. VScrollGeometry derives each part from the bar:
 * arrows at both ends, the track between them, and a thumb whose length follows page over count
 * and whose offset follows pos over MaxPos. HitTest and PosForThumbTop reuse the same rectangles
 * that DrawVScrollBar paints, so mouse handling matches the picture.
 */
#include "platform/controls/ScrollBarPaint.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kMinThumb = 8;

// A small solid triangle pointing up or down, centred in r.
void DrawArrowGlyph(Dc& dc, const Rect& r, bool up, Color color) {
    int cx = r.left + (r.Width() - 1) / 2;
    // At most 4 rows, fewer on narrow buttons; each row is one pixel wider on each side, so a
    // 12-pixel-wide face gives widths 1, 3, 5 and 7.
    int rows = std::max(1, std::min(4, (r.Width() - 4) / 2));
    int top = r.top + (r.Height() - rows) / 2;
    for (int i = 0; i < rows; ++i) {
        int half = up ? i : rows - 1 - i;
        dc.FillRect({cx - half, top + i, cx + half + 1, top + i + 1}, color);
    }
}

}  // namespace

void DrawScrollArrow(Dc& dc, const Rect& r, bool up, bool pressed, bool enabled) {
    Rect inner = r;
    if (pressed) {
        // Pressed: a flat sunken border, and the glyph shifted one pixel down and right.
        dc.DrawEdge(&inner, BDR_SUNKENOUTER, BF_RECT | BF_FLAT | BF_ADJUST);
        dc.FillRect(inner, GetSysColor(SysColor::Face));
        inner = inner.Offset(1, 1);
    } else {
        dc.DrawEdge(&inner, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    }
    if (enabled) {
        DrawArrowGlyph(dc, inner, up, GetSysColor(SysColor::WindowText));
    } else {
        // Disabled glyphs are drawn twice: a highlight copy one pixel down and right under a
        // shadow copy, for an etched look.
        DrawArrowGlyph(dc, inner.Offset(1, 1), up, GetSysColor(SysColor::Highlight));
        DrawArrowGlyph(dc, inner, up, GetSysColor(SysColor::Shadow));
    }
}

namespace {

// The classic track: a checkerboard of two colours.
void FillDotted(Dc& dc, const Rect& r, Color a, Color b) {
    dc.FillRect(r, a);
    for (int y = r.top; y < r.bottom; ++y) {
        // The start alternates with the parity of y + r.left, so every other pixel gets b and the
        // rows interleave.
        for (int x = r.left + ((y + r.left) & 1); x < r.right; x += 2) dc.SetPixel(x, y, b);
    }
}

}  // namespace

// Arrows are as tall as the bar is wide, but each shrinks to half a bar shorter than two widths,
// which leaves no track.
int VScrollGeometry::ArrowHeight() const { return std::min(kScrollBarWidth, m_bar.Height() / 2); }

Rect VScrollGeometry::UpArrow() const { return {m_bar.left, m_bar.top, m_bar.right, m_bar.top + ArrowHeight()}; }

Rect VScrollGeometry::DownArrow() const {
    return {m_bar.left, m_bar.bottom - ArrowHeight(), m_bar.right, m_bar.bottom};
}

Rect VScrollGeometry::Track() const { return {m_bar.left, UpArrow().bottom, m_bar.right, DownArrow().top}; }

Rect VScrollGeometry::Thumb() const {
    Rect track = Track();
    if (!m_range.CanScroll() || track.Height() < kMinThumb) return {};
    // Example: a 100-pixel track with page 7 and count 20 gives a 35-pixel thumb and 65 pixels of
    // travel; pos 13 (MaxPos) puts it 65 pixels down. The long long products cannot overflow int.
    int length = std::max(kMinThumb, static_cast<int>(static_cast<long long>(track.Height()) * m_range.page / m_range.count));
    int travel = track.Height() - length;
    int pos = std::clamp(m_range.pos, 0, m_range.MaxPos());
    int top = track.top + static_cast<int>(static_cast<long long>(travel) * pos / m_range.MaxPos());
    return {track.left, top, track.right, top + length};
}

ScrollPart VScrollGeometry::HitTest(Point p) const {
    if (!m_bar.Contains(p)) return ScrollPart::None;
    if (UpArrow().Contains(p)) return ScrollPart::LineUp;
    if (DownArrow().Contains(p)) return ScrollPart::LineDown;
    Rect thumb = Thumb();
    if (thumb.IsEmpty()) return ScrollPart::None;
    if (thumb.Contains(p)) return ScrollPart::Thumb;
    // Track above the thumb pages up; below it pages down.
    return p.y < thumb.top ? ScrollPart::PageUp : ScrollPart::PageDown;
}

int VScrollGeometry::PosForThumbTop(int thumbTop) const {
    Rect track = Track(), thumb = Thumb();
    int travel = track.Height() - thumb.Height();
    if (thumb.IsEmpty() || travel <= 0) return 0;
    int offset = std::clamp(thumbTop - track.top, 0, travel);
    // Rounded to the nearest line so that the thumb follows the pointer.
    return static_cast<int>((static_cast<long long>(offset) * m_range.MaxPos() + travel / 2) / travel);
}

void DrawVScrollBar(Dc& dc, const Rect& bar, const ScrollRange& range, ScrollPart pressed) {
    VScrollGeometry g(bar, range);
    bool enabled = range.CanScroll();
    DrawScrollArrow(dc, g.UpArrow(), true, pressed == ScrollPart::LineUp, enabled);
    DrawScrollArrow(dc, g.DownArrow(), false, pressed == ScrollPart::LineDown, enabled);
    Rect track = g.Track();
    // A bar too short for a track gets arrows only.
    if (track.IsEmpty()) return;
    Color face = GetSysColor(SysColor::Face), white = GetSysColor(SysColor::Highlight);
    FillDotted(dc, track, face, white);
    Rect thumb = g.Thumb();
    if (thumb.IsEmpty()) return;
    Color dark = GetSysColor(SysColor::DarkShadow), shadow = GetSysColor(SysColor::Shadow);
    // The held page area is redrawn darker, on its side of the thumb only.
    if (pressed == ScrollPart::PageUp) FillDotted(dc, {track.left, track.top, track.right, thumb.top}, dark, shadow);
    if (pressed == ScrollPart::PageDown) FillDotted(dc, {track.left, thumb.bottom, track.right, track.bottom}, dark, shadow);
    dc.DrawEdge(&thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

}  // namespace platform
