#pragma once
// The trackbar: a thumb that slides along a sunken channel over a range of
// integer positions, with tick marks beside it. Horizontal ones have their
// minimum at the left, vertical ones at the top. The parent hears of every
// move through WM_HSCROLL or WM_VSCROLL (see ControlMessages.h); moves made
// by TBM_ messages are not reported.
#include <cstdint>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

class Trackbar : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

    int Position() const { return m_pos; }
    // Client coordinates of the parts, as they are drawn now.
    Rect ChannelRect() const;
    Rect ThumbRect() const;
    // Positions that carry a tick mark, ascending.
    std::vector<int> TickPositions() const;

private:
    struct Layout;
    Layout ComputeLayout() const;
    bool IsVertical() const;

    int RangeEnd() const { return m_max < m_min ? m_min : m_max; }
    int Clamp(int64_t pos) const;
    int PageSize() const;
    void SetPos(int64_t pos, bool redraw);
    void SetRange(int min, int max, bool redraw);
    // Moves to pos and tells the parent with code.
    void MoveAndNotify(int64_t pos, int code);
    void Notify(int code);
    int PositionAtThumbStart(int thumbStart) const;

    void Paint(Dc& dc) override;
    void OnButtonDown(Point p);
    void OnMouseMove(Point p);
    void OnButtonUp();
    void OnTimer();
    void OnKeyDown(int vk);
    void OnKeyUp(int vk);
    // Pages once toward the pointer if it is still beside the thumb.
    bool PageTowardPointer();
    void EndMouseAction();

    enum class Tracking { None, Thumb, Paging };

    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_lineSize = 1;
    int m_pageSize = -1;  // -1: a fifth of the range
    int m_ticFreq = 1;
    std::vector<int> m_customTicks;

    Tracking m_tracking = Tracking::None;
    int m_grabOffset = 0;   // pointer minus thumb start while dragging
    int m_pageDirection = 0;
    Point m_pointer;
};

}  // namespace platform
