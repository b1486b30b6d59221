#pragma once
// The classic vertical scroll bar that list boxes draw inside their client
// area: two arrow buttons, a dotted track and a raised thumb. The geometry
// and the hit test live here too, so that drawing and mouse handling agree.
#include "platform/gfx/Dc.h"

namespace platform {

constexpr int kScrollBarWidth = 16;

// A range of lines of which a page is visible from pos on.
struct ScrollRange {
    int count = 0;  // lines in all
    int page = 1;   // lines visible at once
    int pos = 0;    // first visible line, 0 .. MaxPos()
    int MaxPos() const { return count > page ? count - page : 0; }
    bool CanScroll() const { return count > page; }
};

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

// bar: the scroll bar's rectangle.
class VScrollGeometry {
public:
    VScrollGeometry(const Rect& bar, const ScrollRange& range) : m_bar(bar), m_range(range) {}

    Rect UpArrow() const;
    Rect DownArrow() const;
    // Between the arrows.
    Rect Track() const;
    // Empty when nothing can scroll.
    Rect Thumb() const;
    ScrollPart HitTest(Point p) const;
    // The position that puts the thumb's top at thumbTop.
    int PosForThumbTop(int thumbTop) const;

private:
    int ArrowHeight() const;
    Rect m_bar;
    ScrollRange m_range;
};

// One arrow button, as on a scroll bar or a combo box.
void DrawScrollArrow(Dc& dc, const Rect& r, bool up, bool pressed, bool enabled);

// pressed: the part held down by the mouse (drawn pushed in). Without a
// range to scroll the arrows are grey and no thumb shows.
void DrawVScrollBar(Dc& dc, const Rect& bar, const ScrollRange& range, ScrollPart pressed);

}  // namespace platform
