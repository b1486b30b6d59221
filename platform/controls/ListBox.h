#pragma once
// The single-selection list box: white sunken field, one line per item in
// the control's font, the selection highlighted, a classic vertical scroll
// bar (WS_VSCROLL) when the items do not fit. A combo box shows one in its
// drop-down popup, in drop-down mode.
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/ScrollBarPaint.h"

namespace platform {

// Sent by a list in drop-down mode to its combo box when the user is done:
// wParam 1 when an item was chosen (lParam its index), 0 when dismissed.
constexpr uint32_t LBM_DROPDOWNDONE = 0x01F0;

class ListBox : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

    // The list follows the pointer, a release on an item chooses it and a
    // press outside dismisses it; both are reported to owner. The combo box
    // holds the capture for the list while it is dropped.
    void SetDropDownOwner(Hwnd owner) { m_dropOwner = owner; }

private:
    enum class Tracking { None, Items, ScrollBar };

    LResult OnCreate();
    void Paint(Dc& dc) override;
    void OnFocusChanged(bool gained) override;
    void PaintItem(Dc& dc, int index, const Rect& row);
    void OnButtonDown(Point p, bool doubleClick);
    void OnButtonUp(Point p);
    void OnMouseMove(Point p, bool buttonDown);
    void OnKeyDown(int vk);
    void OnTimer();

    LResult InsertItem(int index, const char* text);
    LResult DeleteItem(int index);
    void ResetContent();
    LResult SetCurSel(int index);
    LResult GetText(int index, char* buffer) const;

    // Geometry.
    int ItemHeight() const { return m_itemHeight; }
    bool HasScrollBar() const;
    Rect ScrollBarRect() const;
    Rect ItemsRect() const;
    int PageRows() const;
    ScrollRange Range() const;
    int ItemAt(Point p) const;  // -1 outside the items
    Rect ItemRect(int index) const;

    void UpdateItemHeight();
    void FitIntegralHeight();
    void SetTop(int top);
    void EnsureVisible(int index);
    // Selects index (and makes it the caret item); notifies when asked and changed.
    void Select(int index, bool notify);
    void ScrollStep(ScrollPart part);
    void EndTracking();
    void Notify(int code);
    bool InDropDownMode() const { return static_cast<bool>(m_dropOwner); }

    std::vector<std::string> m_items;
    int m_selected = -1;
    int m_caret = 0;
    int m_top = 0;
    int m_itemHeight = 13;

    Tracking m_tracking = Tracking::None;
    ScrollPart m_pressedPart = ScrollPart::None;
    ScrollPart m_heldPart = ScrollPart::None;
    int m_thumbGrab = 0;  // pointer's distance below the thumb's top
    Hwnd m_dropOwner;
};

// The text of an item, empty when the window or the item does not exist.
std::string ListBoxText(Hwnd listBox, int index);

}  // namespace platform
