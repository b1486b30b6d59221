#pragma once
// The up-down control: two arrow buttons that step an integer position
// through a range, repeating while a button is held. The up (or, with
// UDS_HORZ, the right) arrow moves toward the range's maximum, so a range
// whose maximum is below its minimum counts down; as on the desktop, the
// range starts as 100 (minimum) to 0 (maximum).
//
// A buddy window (UDM_SETBUDDY, or the previous sibling with UDS_AUTOBUDDY)
// can be placed beside it (UDS_ALIGNRIGHT, UDS_ALIGNLEFT), show the position
// as decimal text and be read back as the position (UDS_SETBUDDYINT).
// UDM_GETPOS32 takes a bool* in lParam for the error flag.
#include <cstdint>

#include "platform/controls/Control.h"

namespace platform {

class UpDown : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

    // The buttons, client coordinates: toward the maximum, toward the minimum.
    Rect IncrementRect() const;
    Rect DecrementRect() const;

private:
    enum Button { kNone = 0, kIncrement = 1, kDecrement = -1 };

    bool IsHorizontal() const;
    int Low() const { return m_min < m_max ? m_min : m_max; }
    int High() const { return m_min < m_max ? m_max : m_min; }
    int Clamp(int64_t pos) const;
    Button ButtonAt(Point p) const;

    void SetPos(int64_t pos);
    void SetRange(int min, int max);
    // Takes the buddy's number as the position; false when it holds none in
    // the range.
    bool ReadBuddy();
    void WriteBuddy();
    void SetBuddy(Hwnd buddy);
    void AlignWithBuddy();

    // One step of a button: asks the parent, moves, tells the parent.
    void Step(Button button);
    void Press(Button button);
    void Release();
    void NotifyScroll(int code);

    void Paint(Dc& dc) override;
    void OnButtonDown(Point p);
    void OnMouseMove(Point p);
    void OnTimer();
    void OnKey(int vk, bool down);

    int m_min = 100;
    int m_max = 0;
    int m_pos = 0;
    Hwnd m_buddy;
    Button m_held = kNone;     // the button held by the mouse or a key
    bool m_byMouse = false;
    bool m_pointerIn = false;  // the pointer is over the held button
};

// Up and Down keys for the buddy of an up-down with UDS_ARROWKEYS step that
// up-down instead. Keyboard navigation (the dialog) calls this before the
// message reaches the buddy; true means the message was taken.
bool ForwardBuddyArrowKey(const Message& message);

}  // namespace platform
