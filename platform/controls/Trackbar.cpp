/*
 * Lays out, paints and drives the trackbar. ComputeLayout derives every size from the client
 * rectangle and the style, working in along/across terms that Layout::Make turns into screen
 * rectangles. ThumbStartOf and PositionAtThumbStart convert between a position and the thumb's
 * pixel start, both rounding to the nearest value. Mouse input is tracked in m_tracking: a press
 * on the thumb drags it, and a press elsewhere pages toward the pointer on a timer. Both ways of
 * ending a mouse action, release and loss of capture, go through EndMouseAction. Moves made by the
 * user reach the parent through Notify, while the TBM_ setters change state silently.
 */
#include "platform/controls/Trackbar.h"

#include <algorithm>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {
namespace {

constexpr int kMargin = 2;          // room for the focus rectangle
constexpr int kTickSpace = 5;       // gap of 2, tick of 3
constexpr int kMaxThumbLength = 21;
constexpr int kChannelThickness = 4;
// The paging timer first fires after kFirstPageDelayMs, then repeats every kPageRepeatMs until the
// mouse action ends.
constexpr uintptr_t kPageTimer = 1;
constexpr uint32_t kFirstPageDelayMs = 500;
constexpr uint32_t kPageRepeatMs = 100;

// The thumb is drawn in its own frame: u runs along the channel, v across it
// toward the point. Each outline pixel is lit or shaded by the direction its
// edge faces on the screen, light coming from the top left.
enum class ThumbShape { Box, PointDown, PointUp, PointRight, PointLeft };

// Maps thumb-frame coordinates to screen pixels. For flipped shapes, the across coordinate is
// mirrored so that v still grows toward the point.
struct ThumbFrame {
    Rect r;
    ThumbShape shape;
    bool vertical;
    bool flipped;  // the point toward the top or left
    int length;    // size across the channel

    Point Map(int u, int v) const {
        int across = flipped ? length - 1 - v : v;
        return vertical ? Point{r.left + across, r.top + u} : Point{r.left + u, r.top + across};
    }
    // Whether an edge whose outward normal is (nu, nv) in the thumb's frame
    // faces the light.
    bool Lit(int nu, int nv) const {
        // The normal is turned into screen terms by mirroring its across part for flipped shapes
        // and swapping axes for vertical ones. An edge is lit when it faces up or left. For a
        // downward point, the left slope (-1,1) gives 0 and is lit, while the right slope (1,1)
        // gives 2 and is shaded.
        if (flipped) nv = -nv;
        int nx = vertical ? nv : nu;
        int ny = vertical ? nu : nv;
        return nx + ny <= 0;
    }
};

void DrawThumb(Dc& dc, const Rect& r, ThumbShape shape, bool dithered) {
    bool vertical = shape == ThumbShape::PointRight || shape == ThumbShape::PointLeft;
    // A box has no point, so its orientation follows the rectangle's shape.
    if (shape == ThumbShape::Box) vertical = r.Height() > r.Width();
    ThumbFrame f{r, shape, vertical, shape == ThumbShape::PointUp || shape == ThumbShape::PointLeft,
                 vertical ? r.Width() : r.Height()};
    int width = vertical ? r.Height() : r.Width();
    bool pointed = shape != ThumbShape::Box;
    int half = (width - 1) / 2;
    // The point starts half a width before the far end and narrows by one pixel per side per row.
    // With width 11 and length 21, it starts at row 15 and ends as a single pixel at row 20. A box
    // uses tipStart = length, so it never narrows.
    int tipStart = pointed ? f.length - 1 - half : f.length;
    Color face = GetSysColor(SysColor::Face), hi = GetSysColor(SysColor::Highlight);
    Color light = GetSysColor(SysColor::Light), shadow = GetSysColor(SysColor::Shadow);
    Color dark = GetSysColor(SysColor::DarkShadow);
    auto put = [&](int u, int v, Color c) {
        Point p = f.Map(u, v);
        dc.SetPixel(p.x, p.y, c);
    };
    for (int v = 0; v < f.length; ++v) {
        int d = v >= tipStart ? v - tipStart : 0;
        int a = d, b = width - 1 - d;
        // Stops once the two sides have crossed, so nothing is drawn past the tip.
        if (a > b) break;
        // Rows strictly inside the point have diagonal sides. The row where the point starts still
        // has straight sides.
        int slope = v > tipStart ? 1 : 0;
        // Only a box has a flat far end, which gets an outer and an inner ring row like the other
        // edges.
        bool bottom = !pointed && v == f.length - 1;
        bool innerBottom = !pointed && v == f.length - 2;
        for (int u = a; u <= b; ++u) {
            // Where two edges meet, the shaded one wins, as with DrawEdge.
            auto litAt = [&](int ring, bool atBottom) {
                bool lit = true;
                if (u == a + ring) lit = lit && f.Lit(-1, slope);
                if (u == b - ring) lit = lit && f.Lit(1, slope);
                if (v == ring) lit = lit && f.Lit(0, -1);
                if (atBottom) lit = lit && f.Lit(0, 1);
                return lit;
            };
            // The interior is the face colour, or a checkerboard of highlight and face when
            // dithered.
            Color c = dithered && ((u + v) & 1) ? hi : face;
            // The outer ring is highlight or dark, and the second ring is light or shadow, each
            // chosen by the direction the edge faces.
            if (u == a || u == b || v == 0 || bottom) c = litAt(0, bottom) ? hi : dark;
            else if (u == a + 1 || u == b - 1 || v == 1 || innerBottom) c = litAt(1, innerBottom) ? light : shadow;
            put(u, v, c);
        }
    }
}

}  // namespace

// Everything in "along" (the channel's direction) and "across" coordinates.
struct Trackbar::Layout {
    bool vertical = false;
    bool ticksBefore = false;  // top or left
    bool ticksAfter = false;   // bottom or right
    int thumbAcross = 0;       // start of the thumb across the channel
    int thumbLength = 0;       // its size across
    int thumbWidth = 0;        // its size along
    int travelStart = 0;       // thumb start at the minimum
    int travelEnd = 0;         // thumb start at the maximum
    int channelAcross = 0;
    Size client;

    // Swaps the along and across coordinates into x and y for a vertical trackbar.
    Rect Make(int along0, int along1, int across0, int across1) const {
        return vertical ? Rect{across0, along0, across1, along1} : Rect{along0, across0, along1, across1};
    }
};

Trackbar::Layout Trackbar::ComputeLayout() const {
    Layout l;
    uint32_t style = Style();
    Rect client = GetClientRect(Handle());
    l.client = {client.Width(), client.Height()};
    l.vertical = IsVertical();
    bool ticks = !(style & TBS_NOTICKS);
    // TBS_BOTH puts ticks on both sides, and TBS_TOP puts them on the top or left only. Without
    // either, they go on the bottom or right. TBS_NOTICKS removes them all.
    l.ticksBefore = ticks && (style & (TBS_BOTH | TBS_TOP));
    l.ticksAfter = ticks && ((style & TBS_BOTH) || !(style & TBS_TOP));
    int along = l.vertical ? l.client.cy : l.client.cx;
    int across = l.vertical ? l.client.cx : l.client.cy;
    int tickRoom = (l.ticksBefore ? kTickSpace : 0) + (l.ticksAfter ? kTickSpace : 0);
    // The thumb gets the space across minus the margins and tick room, clamped to 6..21 pixels.
    // For a horizontal bar 24 pixels tall with ticks below, that is 24 - 4 - 5 = 15.
    l.thumbLength = std::clamp(across - 2 * kMargin - tickRoom, 6, kMaxThumbLength);
    // A thumb at least 16 long is 11 wide. A shorter one is half its length made odd, and never
    // under 5: length 15 gives 7, length 8 gives 5.
    l.thumbWidth = l.thumbLength >= 16 ? 11 : std::max(5, (l.thumbLength / 2) | 1);
    int group = l.thumbLength + tickRoom;
    // The thumb and its ticks are centred as a group, and the thumb is shifted past the ticks when
    // they come before it. With across 30, thumb 21 and ticks after, the group is 26 and the thumb
    // starts at 2.
    l.thumbAcross = (across - group) / 2 + (l.ticksBefore ? kTickSpace : 0);
    // The channel is centred in the thumb: for a thumb at 2 that is 21 long, it starts at 2 + (21
    // - 4) / 2 = 10.
    l.channelAcross = l.thumbAcross + (l.thumbLength - kChannelThickness) / 2;
    l.travelStart = kMargin + 1;
    // The thumb start travels from 3 to along - 3 - thumbWidth, and never below the start in a
    // tiny control. At width 200 with a thumb 11 wide, the travel ends at 186.
    l.travelEnd = std::max(l.travelStart, along - kMargin - 1 - l.thumbWidth);
    return l;
}

bool Trackbar::IsVertical() const { return Style() & TBS_VERT; }

// Working in 64 bits lets requests beyond the int range clamp without overflowing.
int Trackbar::Clamp(int64_t pos) const { return static_cast<int>(std::clamp<int64_t>(pos, m_min, RangeEnd())); }

int Trackbar::PageSize() const {
    if (m_pageSize >= 0) return m_pageSize;
    // With no page size set, a page is a fifth of the range and at least 1. A range of 0..100
    // gives 20, and 0..3 gives 1.
    return std::max(1, static_cast<int>((static_cast<int64_t>(RangeEnd()) - m_min) / 5));
}

namespace {

int ThumbStartOf(int pos, int min, int max, int travelStart, int travelEnd) {
    int64_t span = static_cast<int64_t>(max) - min;
    if (span <= 0) return travelStart;
    int64_t travel = travelEnd - travelStart;
    // The position is scaled to pixels and rounded to the nearest pixel. Position 50 in 0..100
    // over a travel of 183 gives (18300 + 100) / 200 = 92.
    int64_t offset = ((static_cast<int64_t>(pos) - min) * travel * 2 + span) / (span * 2);
    return travelStart + static_cast<int>(offset);
}

}  // namespace

Rect Trackbar::ThumbRect() const {
    Layout l = ComputeLayout();
    int start = ThumbStartOf(m_pos, m_min, RangeEnd(), l.travelStart, l.travelEnd);
    return l.Make(start, start + l.thumbWidth, l.thumbAcross, l.thumbAcross + l.thumbLength);
}

Rect Trackbar::ChannelRect() const {
    Layout l = ComputeLayout();
    // The channel runs under the thumb's whole travel, one pixel short at each end.
    return l.Make(l.travelStart + 1, l.travelEnd + l.thumbWidth - 1, l.channelAcross,
                  l.channelAcross + kChannelThickness);
}

std::vector<int> Trackbar::TickPositions() const {
    std::vector<int> ticks;
    uint32_t style = Style();
    if (style & TBS_NOTICKS) return ticks;
    int end = RangeEnd();
    ticks.push_back(m_min);
    if (style & TBS_AUTOTICKS) {
        // A step below 1 is treated as 1. Counting in 64 bits keeps the loop from overflowing near
        // the top of the int range.
        int64_t step = std::max(1, m_ticFreq);
        for (int64_t p = static_cast<int64_t>(m_min) + step; p < end; p += step) ticks.push_back(static_cast<int>(p));
    }
    for (int t : m_customTicks) {
        // Only custom ticks strictly inside the range are added here, because both ends are always
        // added.
        if (t > m_min && t < end) ticks.push_back(t);
    }
    if (end != m_min) ticks.push_back(end);
    // Sorting and removing duplicates make a custom tick that matches an automatic one count once.
    // Range 0..10 with frequency 3 gives 0, 3, 6, 9, 10.
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

int Trackbar::PositionAtThumbStart(int thumbStart) const {
    Layout l = ComputeLayout();
    int64_t travel = l.travelEnd - l.travelStart;
    // With no travel, every thumb start maps to the minimum.
    if (travel <= 0) return m_min;
    int64_t span = static_cast<int64_t>(RangeEnd()) - m_min;
    // Clamping the offset pins drags beyond either end at the minimum or the maximum. The division
    // rounds to the nearest position, the inverse of ThumbStartOf.
    int64_t offset = std::clamp<int64_t>(thumbStart - l.travelStart, 0, travel);
    return Clamp(m_min + (offset * span * 2 + travel) / (travel * 2));
}

void Trackbar::SetPos(int64_t pos, bool redraw) {
    int clamped = Clamp(pos);
    // An unchanged position returns early, so nothing is repainted even when redraw was asked for.
    if (clamped == m_pos) return;
    m_pos = clamped;
    if (redraw) InvalidateRect(Handle(), nullptr, false);
}

void Trackbar::SetRange(int min, int max, bool redraw) {
    m_min = min;
    m_max = max;
    // The current position is re-clamped to the new range. With a maximum below the minimum,
    // RangeEnd collapses to the minimum: SetRange(10, 5) moves the position to 10.
    m_pos = Clamp(m_pos);
    if (redraw) InvalidateRect(Handle(), nullptr, false);
}

void Trackbar::Notify(int code) {
    bool thumbCode = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    Hwnd self = Handle();
    // Only the thumb codes carry m_pos in the wParam, and all others carry 0. lParam is the
    // trackbar's own handle.
    SendMessage(GetParent(self), IsVertical() ? WM_VSCROLL : WM_HSCROLL, MakeWParam(code, thumbCode ? m_pos : 0),
                static_cast<LParam>(self.value));
}

void Trackbar::MoveAndNotify(int64_t pos, int code) {
    SetPos(pos, true);
    Notify(code);
}

void Trackbar::Paint(Dc& dc) {
    Layout l = ComputeLayout();
    Rect client{0, 0, l.client.cx, l.client.cy};
    dc.FillRect(client, GetSysColor(SysColor::Face));
    bool enabled = IsEnabled();

    Rect channel = ChannelRect();
    dc.DrawEdge(&channel, EDGE_SUNKEN, BF_RECT);

    Color tickColor = GetSysColor(enabled ? SysColor::WindowText : SysColor::Shadow);
    int span = RangeEnd() - m_min;
    for (int t : TickPositions()) {
        // Each tick sits at the middle of the thumb as it would stand at that position.
        int at = ThumbStartOf(t, m_min, RangeEnd(), l.travelStart, l.travelEnd) + l.thumbWidth / 2;
        // The ends stand out by one pixel, as on the desktop.
        int extra = (t == m_min || (span > 0 && t == RangeEnd())) ? 1 : 0;
        if (l.ticksBefore) {
            // Ticks before the thumb end two pixels short of it and are 3 pixels long, or 4 at the
            // ends. Ticks after it mirror this on the far side.
            int a1 = l.thumbAcross - 2;
            dc.FillRect(l.Make(at, at + 1, a1 - 3 - extra, a1), tickColor);
        }
        if (l.ticksAfter) {
            int a0 = l.thumbAcross + l.thumbLength + 2;
            dc.FillRect(l.Make(at, at + 1, a0, a0 + 3 + extra), tickColor);
        }
    }

    if (!(Style() & TBS_NOTHUMB)) {
        ThumbShape shape = ThumbShape::Box;
        // TBS_BOTH gives a box thumb. Otherwise the thumb points toward the side that carries the
        // ticks.
        if (!(Style() & TBS_BOTH)) {
            bool before = Style() & TBS_TOP;
            shape = l.vertical ? (before ? ThumbShape::PointLeft : ThumbShape::PointRight)
                               : (before ? ThumbShape::PointUp : ThumbShape::PointDown);
        }
        // The thumb is dithered while it is dragged or while the control is disabled.
        DrawThumb(dc, ThumbRect(), shape, m_tracking == Tracking::Thumb || !enabled);
    }
    if (HasFocus()) dc.DrawFocusRect(client);
}

void Trackbar::OnButtonDown(Point p) {
    SetFocus(Handle());
    // Capture keeps moves and the release coming to the control when the pointer leaves it.
    SetCapture(Handle());
    m_pointer = p;
    Rect thumb = ThumbRect();
    bool vertical = IsVertical();
    int along = vertical ? p.y : p.x;
    int thumbStart = vertical ? thumb.top : thumb.left;
    // With TBS_NOTHUMB, a click on the thumb's area pages instead of dragging.
    if (thumb.Contains(p) && !(Style() & TBS_NOTHUMB)) {
        m_tracking = Tracking::Thumb;
        // The grab offset keeps the thumb from jumping under the pointer when a drag starts.
        m_grabOffset = along - thumbStart;
        InvalidateRect(Handle(), nullptr, false);
        return;
    }
    m_tracking = Tracking::Paging;
    // The paging direction is fixed at the press, and paging goes on only while the pointer stays
    // on that side.
    m_pageDirection = along < thumbStart ? -1 : 1;
    PageTowardPointer();
    // The first page happens at once. Telling the parent can lead to a capture change that ends
    // the action, so the timer starts only if paging is still under way.
    if (m_tracking == Tracking::Paging) SetTimer(Handle(), kPageTimer, kFirstPageDelayMs);
}

bool Trackbar::PageTowardPointer() {
    Rect thumb = ThumbRect();
    bool vertical = IsVertical();
    int along = vertical ? m_pointer.y : m_pointer.x;
    int start = vertical ? thumb.top : thumb.left;
    int end = vertical ? thumb.bottom : thumb.right;
    // Paging up needs the pointer before the thumb, and paging down needs it at or after the
    // thumb's end. Paging stops once the thumb reaches the pointer.
    bool beside = m_pageDirection < 0 ? along < start : along >= end;
    if (!beside) return false;
    int code = m_pageDirection < 0 ? TB_PAGEUP : TB_PAGEDOWN;
    MoveAndNotify(static_cast<int64_t>(m_pos) + m_pageDirection * static_cast<int64_t>(PageSize()),
                  code);
    return true;
}

void Trackbar::OnMouseMove(Point p) {
    m_pointer = p;
    if (m_tracking != Tracking::Thumb) return;
    int along = IsVertical() ? p.y : p.x;
    // Subtracting the grab offset turns the pointer into a thumb start. A move that keeps the
    // position sends nothing.
    int pos = PositionAtThumbStart(along - m_grabOffset);
    if (pos == m_pos) return;
    MoveAndNotify(pos, TB_THUMBTRACK);
}

void Trackbar::OnTimer() {
    if (m_tracking != Tracking::Paging) {
        KillTimer(Handle(), kPageTimer);
        return;
    }
    PageTowardPointer();
    // Later repeats come every kPageRepeatMs, and setting the timer with the same id again
    // replaces the earlier timing.
    if (m_tracking == Tracking::Paging) SetTimer(Handle(), kPageTimer, kPageRepeatMs);
}

void Trackbar::OnButtonUp() {
    if (m_tracking == Tracking::None) return;
    Tracking was = m_tracking;
    // The action is ended before the parent is told, so its handlers see the control idle. A drag
    // reports TB_THUMBPOSITION before TB_ENDTRACK.
    EndMouseAction();
    if (was == Tracking::Thumb) Notify(TB_THUMBPOSITION);
    Notify(TB_ENDTRACK);
}

void Trackbar::EndMouseAction() {
    bool wasThumb = m_tracking == Tracking::Thumb;
    m_tracking = Tracking::None;
    KillTimer(Handle(), kPageTimer);
    if (GetCapture() == Handle()) ReleaseCapture();
    // The thumb is repainted after a drag so its dithering goes away.
    if (wasThumb) InvalidateRect(Handle(), nullptr, false);
}

void Trackbar::OnKeyDown(int vk) {
    int64_t pos = m_pos;
    switch (vk) {
    case VK_LEFT:
    // Up and Left both move toward the minimum. Every key notifies the parent, even at an end
    // where the position does not change.
    case VK_UP: MoveAndNotify(Clamp(pos - m_lineSize), TB_LINEUP); break;
    case VK_RIGHT:
    case VK_DOWN: MoveAndNotify(Clamp(pos + m_lineSize), TB_LINEDOWN); break;
    case VK_PRIOR: MoveAndNotify(Clamp(pos - PageSize()), TB_PAGEUP); break;
    case VK_NEXT: MoveAndNotify(Clamp(pos + PageSize()), TB_PAGEDOWN); break;
    case VK_HOME: MoveAndNotify(m_min, TB_TOP); break;
    case VK_END: MoveAndNotify(RangeEnd(), TB_BOTTOM); break;
    default: break;
    }
}

void Trackbar::OnKeyUp(int vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    // Releasing any navigation key ends the keyboard action with TB_ENDTRACK.
    case VK_END: Notify(TB_ENDTRACK); break;
    default: break;
    }
}

LResult Trackbar::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    // For the TBM_ setters, wParam says whether to repaint.
    bool redraw = wParam != 0;
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_ENABLE:
    case WM_SIZE: InvalidateRect(Handle(), nullptr, false); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnButtonDown(PointFromLParam(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(PointFromLParam(lParam)); return 0;
    case WM_LBUTTONUP: OnButtonUp(); return 0;
    case WM_CAPTURECHANGED:
        // Losing capture to another window ends the action with TB_ENDTRACK. A change to the
        // control's own handle is ignored.
        if (m_tracking != Tracking::None && HwndOf(static_cast<uintptr_t>(lParam)) != Handle()) {
            EndMouseAction();
            Notify(TB_ENDTRACK);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kPageTimer) OnTimer();
        return 0;
    case WM_KEYDOWN: OnKeyDown(static_cast<int>(wParam)); return 0;
    case WM_KEYUP: OnKeyUp(static_cast<int>(wParam)); return 0;

    case TBM_GETPOS: return m_pos;
    case TBM_GETRANGEMIN: return m_min;
    case TBM_GETRANGEMAX: return m_max;
    case TBM_SETPOS: SetPos(lParam, redraw); return 0;
    case TBM_SETRANGE:
        // The low word is the minimum and the high word the maximum, each read as a signed 16-bit
        // value, so 0xFFF6 gives -10.
        SetRange(static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lParam))),
                 static_cast<int16_t>(HiWord(static_cast<uintptr_t>(lParam))), redraw);
        return 0;
    case TBM_SETRANGEMIN: SetRange(static_cast<int>(lParam), m_max, redraw); return 0;
    case TBM_SETRANGEMAX: SetRange(m_min, static_cast<int>(lParam), redraw); return 0;
    case TBM_SETTIC:
        // A tick outside the range is refused with 0. An accepted tick always repaints, whatever
        // the redraw flag says.
        if (lParam < m_min || lParam > RangeEnd()) return 0;
        m_customTicks.push_back(static_cast<int>(lParam));
        InvalidateRect(Handle(), nullptr, false);
        return 1;
    case TBM_CLEARTICS:
        m_customTicks.clear();
        if (redraw) InvalidateRect(Handle(), nullptr, false);
        return 0;
    case TBM_GETNUMTICS: return static_cast<LResult>(TickPositions().size());
    case TBM_SETTICFREQ:
        // A frequency below 1 is raised to 1.
        m_ticFreq = std::max(1, static_cast<int>(wParam));
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case TBM_SETPAGESIZE: {
        int old = PageSize();
        // A negative size restores the default fifth of the range. The reply is the previous
        // effective page size.
        m_pageSize = lParam < 0 ? -1 : static_cast<int>(lParam);
        return old;
    }
    case TBM_GETPAGESIZE: return PageSize();
    case TBM_SETLINESIZE: {
        int old = m_lineSize;
        // A negative line size is stored as 0.
        m_lineSize = static_cast<int>(std::max<LParam>(0, lParam));
        return old;
    }
    case TBM_GETLINESIZE: return m_lineSize;
    default: return Control::WindowProc(message, wParam, lParam);
    }
}

}  // namespace platform
