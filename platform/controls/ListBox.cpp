/*
 * Implements a single-selection list of strings as a window. WindowProc routes the LB_ item
 * messages to the item methods, and routes mouse, key and timer input to handlers that move the
 * selection or scroll. The visible rows start at m_top and span PageRows rows of ItemHeight
 * pixels; SetTop clamps m_top to the range that Range derives from the item count. Scroll bar hit
 * tests and painting both build a VScrollGeometry from the same ScrollBarRect and Range, so clicks
 * land on what was drawn. With a drop-down owner set, the list takes neither focus nor capture,
 * selects under the pointer without notifying, and reports a choice or a dismissal to the owner
 * with LBM_DROPDOWNDONE. Mouse tracking state (m_tracking, the held and pressed parts, the repeat
 * timer) lasts until EndTracking clears it.
 */
#include "platform/controls/ListBox.h"

#include <algorithm>
#include <cstring>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {
namespace {

// Timer that repeats line and page scrolling while an arrow or the track is held: the first repeat
// comes after kRepeatDelayMs, later ones every kRepeatRateMs.
constexpr uintptr_t kRepeatTimer = 1;
constexpr uint32_t kRepeatDelayMs = 350;
constexpr uint32_t kRepeatRateMs = 50;
constexpr int kTextIndent = 2;


}  // namespace

LResult ListBox::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    // The row height is measured again after the base handler, and the window is trimmed to whole
    // rows before repainting.
    case WM_SETFONT: {
        LResult r = Control::WindowProc(message, wParam, lParam);
        UpdateItemHeight();
        FitIntegralHeight();
        InvalidateRect(Handle(), nullptr, false);
        return r;
    }
    case WM_SIZE:
        // A resize changes PageRows and so the largest top index; SetTop(m_top) clamps the current
        // top into the new range.
        SetTop(m_top);
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case WM_ENABLE:
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(PointFromLParam(lParam), message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(PointFromLParam(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lParam), (wParam & MK_LBUTTON) != 0);
        return 0;
    // Losing the capture to another window ends any drag or held scroll part, and a dropped list
    // tells its owner it was dismissed (wParam 0).
    case WM_CAPTURECHANGED:
        if (HwndOf(static_cast<uintptr_t>(lParam)) != Handle()) {
            EndTracking();
            if (InDropDownMode()) SendMessage(m_dropOwner, LBM_DROPDOWNDONE, 0, 0);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) OnTimer();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;

    case LB_ADDSTRING:
        return InsertItem(-1, reinterpret_cast<const char*>(lParam));
    case LB_INSERTSTRING:
        return InsertItem(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam));
    case LB_DELETESTRING:
        return DeleteItem(static_cast<int>(wParam));
    case LB_RESETCONTENT:
        ResetContent();
        return 0;
    case LB_SETCURSEL:
        return SetCurSel(static_cast<int>(wParam));
    case LB_GETCURSEL:
        return m_selected;
    // Only one item can be selected, so only m_selected answers 1.
    case LB_GETSEL: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(m_items.size())) return LB_ERR;
        return index == m_selected ? 1 : 0;
    }
    case LB_GETTEXT:
        return GetText(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
    case LB_GETTEXTLEN: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(m_items.size())) return LB_ERR;
        return static_cast<LResult>(m_items[index].size());
    }
    case LB_GETCOUNT:
        return static_cast<LResult>(m_items.size());
    case LB_GETTOPINDEX:
        return m_top;
    case LB_SETTOPINDEX: {
        int index = static_cast<int>(wParam);
        // Index 0 is accepted even on an empty list, where SetTop keeps the top at 0.
        if (index < 0 || (index >= static_cast<int>(m_items.size()) && index != 0)) return LB_ERR;
        SetTop(index);
        return 0;
    }
    case LB_GETITEMHEIGHT:
        return ItemHeight();
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

LResult ListBox::OnCreate() {
    UpdateItemHeight();
    FitIntegralHeight();
    return 0;
}

// ---- Items.

LResult ListBox::InsertItem(int index, const char* text) {
    if (!text) return LB_ERR;
    int count = static_cast<int>(m_items.size());
    std::string item(text);
    // Under LBS_SORT only appends (negative index) take their sorted place, while an explicit
    // LB_INSERTSTRING index is kept. upper_bound puts a new item after any equal ones, comparing
    // CP932 text without case.
    if (index < 0 && (Style() & LBS_SORT)) {
        auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                   [](const std::string& a, const std::string& b) { return Cp932CompareNoCase(a, b) < 0; });
        index = static_cast<int>(at - m_items.begin());
    }
    // Any other out-of-range index appends.
    if (index < 0 || index > count) index = count;
    m_items.insert(m_items.begin() + index, std::move(item));
    // Indices at and after the insertion point shift by one, so the selected and caret items still
    // name the same strings. The caret stays 0 when the list was empty, because the new item is
    // then item 0 itself.
    if (m_selected >= index) ++m_selected;
    if (m_caret >= index && count > 0) ++m_caret;
    InvalidateRect(Handle(), nullptr, false);
    return index;
}

LResult ListBox::DeleteItem(int index) {
    int count = static_cast<int>(m_items.size());
    if (index < 0 || index >= count) return LB_ERR;
    m_items.erase(m_items.begin() + index);
    if (m_selected == index) m_selected = -1;
    else if (m_selected > index) --m_selected;
    // The caret moves up when an item above it goes, or when it stood on the last item. Example
    // with three items and the caret on 2: deleting item 0 or item 2 leaves it on 1. It never
    // drops below 0.
    if (m_caret > index || m_caret >= count - 1) m_caret = std::max(0, m_caret - 1);
    // Fewer items lower the largest top, so the current top is clamped again.
    SetTop(m_top);
    InvalidateRect(Handle(), nullptr, false);
    return static_cast<LResult>(m_items.size());
}

void ListBox::ResetContent() {
    m_items.clear();
    m_selected = -1;
    m_caret = 0;
    m_top = 0;
    InvalidateRect(Handle(), nullptr, false);
}

LResult ListBox::SetCurSel(int index) {
    // Clearing the selection still answers LB_ERR. Neither case notifies, so a selection set by
    // message never sends LBN_SELCHANGE.
    if (index == -1) {
        Select(-1, false);
        return LB_ERR;
    }
    if (index < 0 || index >= static_cast<int>(m_items.size())) return LB_ERR;
    Select(index, false);
    return index;
}

LResult ListBox::GetText(int index, char* buffer) const {
    if (!buffer || index < 0 || index >= static_cast<int>(m_items.size())) return LB_ERR;
    const std::string& item = m_items[index];
    // The caller's buffer must hold the item's bytes plus the terminating null; LB_GETTEXTLEN
    // gives that length beforehand.
    std::memcpy(buffer, item.c_str(), item.size() + 1);
    return static_cast<LResult>(item.size());
}

// ---- Geometry.

void ListBox::UpdateItemHeight() {
    Dc dc;
    dc.SelectFont(&ControlFont());
    // Never below 1, so the divisions by ItemHeight in the geometry stay defined.
    m_itemHeight = std::max(1, dc.GetTextMetrics().height);
}

// Without LBS_NOINTEGRALHEIGHT the window loses the part of a row at its
// bottom, so no item is ever cut.
void ListBox::FitIntegralHeight() {
    if (Style() & LBS_NOINTEGRALHEIGHT) return;
    Rect client = GetClientRect(Handle());
    // Example: with 13-pixel rows and a 100-pixel client area, spare is 9, and the window shrinks
    // by 9 to show exactly seven rows. A client area shorter than one row is left alone.
    int spare = client.Height() % ItemHeight();
    if (client.Height() < ItemHeight() || spare == 0) return;
    Rect window = GetWindowRect(Handle());
    SetWindowPos(Handle(), kNoWindow, 0, 0, window.Width(), window.Height() - spare,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ListBox::HasScrollBar() const {
    if (!(Style() & WS_VSCROLL)) return false;
    // With LBS_DISABLENOSCROLL the bar stays even when everything fits (it is then drawn
    // disabled).
    return Range().CanScroll() || (Style() & LBS_DISABLENOSCROLL);
}

Rect ListBox::ScrollBarRect() const {
    Rect client = GetClientRect(Handle());
    // The bar takes the rightmost kScrollBarWidth pixels, or the whole client area when that is
    // narrower.
    return {std::max(client.left, client.right - kScrollBarWidth), client.top, client.right, client.bottom};
}

Rect ListBox::ItemsRect() const {
    Rect client = GetClientRect(Handle());
    if (HasScrollBar()) client.right = ScrollBarRect().left;
    return client;
}

// Whole rows only, at least 1: a 91-pixel area with 13-pixel rows gives 7.
int ListBox::PageRows() const { return std::max(1, GetClientRect(Handle()).Height() / ItemHeight()); }

ScrollRange ListBox::Range() const { return {static_cast<int>(m_items.size()), PageRows(), m_top}; }

int ListBox::ItemAt(Point p) const {
    Rect items = ItemsRect();
    if (!items.Contains(p)) return -1;
    // Example: with 13-pixel rows and m_top 4, a point 30 pixels below the top gives 4 + 2 = item
    // 6. A row past the last item gives -1.
    int index = m_top + (p.y - items.top) / ItemHeight();
    return index < static_cast<int>(m_items.size()) ? index : -1;
}

Rect ListBox::ItemRect(int index) const {
    Rect items = ItemsRect();
    // Items above m_top get rectangles above the area; painting clips them away.
    int top = items.top + (index - m_top) * ItemHeight();
    return {items.left, top, items.right, top + ItemHeight()};
}

void ListBox::SetTop(int top) {
    // MaxPos is the count minus PageRows, or 0 when everything fits, so the last page is always
    // full: 20 items and 7 rows allow tops 0 to 13.
    top = std::clamp(top, 0, Range().MaxPos());
    if (top == m_top) return;
    m_top = top;
    InvalidateRect(Handle(), nullptr, false);
}

void ListBox::EnsureVisible(int index) {
    if (index < 0) return;
    int page = PageRows();
    // Scrolls as little as needed: an item above the page becomes the top row, and one below
    // becomes the bottom row (m_top 0, page 7, index 10 gives top 4).
    if (index < m_top) SetTop(index);
    else if (index >= m_top + page) SetTop(index - page + 1);
}

// ---- Selection.

void ListBox::Select(int index, bool notify) {
    bool changed = index != m_selected;
    m_selected = index;
    // Clearing the selection (-1) leaves the caret item where it was.
    if (index >= 0) {
        m_caret = index;
        EnsureVisible(index);
    }
    InvalidateRect(Handle(), nullptr, false);
    if (notify && changed) Notify(LBN_SELCHANGE);
}

void ListBox::Notify(int code) {
    // Drop-down lists never notify; other lists notify only with LBS_NOTIFY.
    if (!InDropDownMode() && (Style() & LBS_NOTIFY)) NotifyParent(code);
}

void ListBox::OnKeyDown(int vk) {
    int count = static_cast<int>(m_items.size());
    if (count == 0) return;
    // Page keys move one row less than a page. With nothing selected, moves start from the caret
    // item, and Up or Down just selects that item. Example: 5 items, item 3 selected, page 7:
    // VK_NEXT gives 9, clamped to 4.
    int page = std::max(1, PageRows() - 1);
    int from = m_selected >= 0 ? m_selected : m_caret;
    int to = from;
    switch (vk) {
    case VK_UP: to = m_selected >= 0 ? from - 1 : from; break;
    case VK_DOWN: to = m_selected >= 0 ? from + 1 : from; break;
    case VK_PRIOR: to = from - page; break;
    case VK_NEXT: to = from + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    default: return;
    }
    Select(std::clamp(to, 0, count - 1), true);
}

// ---- Mouse.

void ListBox::OnButtonDown(Point p, bool doubleClick) {
    Hwnd self = Handle();
    // While dropped, a press outside the list dismisses it (wParam 0).
    if (InDropDownMode() && !GetClientRect(self).Contains(p)) {
        SendMessage(m_dropOwner, LBM_DROPDOWNDONE, 0, 0);
        return;
    }
    if (HasScrollBar() && ScrollBarRect().Contains(p)) {
        VScrollGeometry geometry(ScrollBarRect(), Range());
        ScrollPart part = geometry.HitTest(p);
        if (part == ScrollPart::None) return;
        m_tracking = Tracking::ScrollBar;
        // m_heldPart is the part first pressed; m_pressedPart is drawn pushed and becomes None
        // while the pointer leaves it. A thumb press records the grab offset, and any other part
        // steps once at once and then starts the repeat timer.
        m_heldPart = m_pressedPart = part;
        SetCapture(self);
        if (part == ScrollPart::Thumb) {
            m_thumbGrab = p.y - geometry.Thumb().top;
        } else {
            ScrollStep(part);
            SetTimer(self, kRepeatTimer, kRepeatDelayMs);
        }
        InvalidateRect(self, nullptr, false);
        return;
    }
    if (!InDropDownMode()) {
        // SetFocus sends focus notifications whose handlers may destroy this window, so the handle
        // is checked before the capture is taken.
        SetFocus(self);
        if (!IsWindow(self)) return;
        SetCapture(self);
    }
    m_tracking = Tracking::Items;
    int index = ItemAt(p);
    if (index < 0) return;
    // A click notifies only outside drop-down mode; LBN_DBLCLK follows only if the window outlived
    // the LBN_SELCHANGE handler.
    Select(index, !InDropDownMode());
    if (doubleClick && IsWindow(self)) Notify(LBN_DBLCLK);
}

void ListBox::OnMouseMove(Point p, bool buttonDown) {
    if (m_tracking == Tracking::ScrollBar) {
        VScrollGeometry geometry(ScrollBarRect(), Range());
        if (m_heldPart == ScrollPart::Thumb) {
            // The thumb's top follows the pointer less the grab offset, mapped to the nearest
            // position.
            SetTop(geometry.PosForThumbTop(p.y - m_thumbGrab));
            return;
        }
        // Other held parts are drawn pushed only while the pointer is over them, and a repaint
        // happens only when that changes.
        ScrollPart shown = geometry.HitTest(p) == m_heldPart ? m_heldPart : ScrollPart::None;
        if (shown != m_pressedPart) {
            m_pressedPart = shown;
            InvalidateRect(Handle(), nullptr, false);
        }
        return;
    }
    if (InDropDownMode()) {
        int index = ItemAt(p);
        // A dropped list highlights the item under the pointer without notifying; the choice waits
        // for the release.
        if (index >= 0 && index != m_selected) Select(index, false);
        return;
    }
    if (m_tracking != Tracking::Items || !buttonDown || m_items.empty()) return;
    Rect items = ItemsRect();
    int index = ItemAt(p);
    // Dragging above or below the rows selects the item just outside the page, which Select
    // scrolls into view, so each move scrolls one row. Example: m_top 4 and 7 rows: below the rows
    // selects item 11, clamped to the last item.
    if (p.y < items.top) index = std::max(0, m_top - 1);
    else if (p.y >= items.bottom) index = std::min(static_cast<int>(m_items.size()) - 1, m_top + PageRows());
    if (index >= 0 && index != m_selected) Select(index, true);
}

void ListBox::OnButtonUp(Point p) {
    Tracking was = m_tracking;
    EndTracking();
    // Releasing over an item of a dropped list chooses it (wParam 1, lParam the index). A release
    // after a scroll bar drag, or away from the items, chooses nothing.
    if (InDropDownMode() && was != Tracking::ScrollBar) {
        int index = ItemAt(p);
        if (index >= 0) SendMessage(m_dropOwner, LBM_DROPDOWNDONE, 1, index);
    }
}

void ListBox::OnTimer() {
    Hwnd self = Handle();
    // The timer stops once the hold has ended or is a thumb drag. Otherwise it is re-armed at the
    // faster rate and steps only while the pointer is over the held part.
    if (m_tracking != Tracking::ScrollBar || m_heldPart == ScrollPart::Thumb) {
        KillTimer(self, kRepeatTimer);
        return;
    }
    SetTimer(self, kRepeatTimer, kRepeatRateMs);
    if (m_pressedPart == m_heldPart) ScrollStep(m_heldPart);
}

void ListBox::ScrollStep(ScrollPart part) {
    // The same page as the keys: one row less than a screen.
    int page = std::max(1, PageRows() - 1);
    switch (part) {
    case ScrollPart::LineUp: SetTop(m_top - 1); break;
    case ScrollPart::LineDown: SetTop(m_top + 1); break;
    case ScrollPart::PageUp: SetTop(m_top - page); break;
    case ScrollPart::PageDown: SetTop(m_top + page); break;
    default: break;
    }
}

void ListBox::EndTracking() {
    Tracking was = m_tracking;
    m_tracking = Tracking::None;
    if (was == Tracking::None) return;
    KillTimer(Handle(), kRepeatTimer);
    m_pressedPart = m_heldPart = ScrollPart::None;
    InvalidateRect(Handle(), nullptr, false);
    // In drop-down mode the owner holds the capture, so only a list outside that mode releases it.
    if (!InDropDownMode() && GetCapture() == Handle()) ReleaseCapture();
}

// ---- Painting.

void ListBox::OnFocusChanged(bool gained) { Notify(gained ? LBN_SETFOCUS : LBN_KILLFOCUS); }

void ListBox::Paint(Dc& dc) {
    dc.SelectFont(&ControlFont());
    dc.SetBkMode(TRANSPARENT);
    Rect items = ItemsRect();
    dc.FillRect(items, GetSysColor(SysColor::WindowBg));
    // The clip is saved and restored so that the scroll bar, drawn afterwards, is not clipped to
    // the item area.
    std::vector<Rect> saved = dc.ClipRegion();
    dc.IntersectClipRect(items);
    // One row past the page is painted so that a partly visible bottom row (with
    // LBS_NOINTEGRALHEIGHT) shows; the clip keeps it off the scroll bar.
    int last = std::min(static_cast<int>(m_items.size()), m_top + PageRows() + 1);
    for (int i = m_top; i < last; ++i) PaintItem(dc, i, ItemRect(i));
    bool showFocus = HasFocus() && !InDropDownMode() && m_caret >= m_top && m_caret <= last;
    if (showFocus) dc.DrawFocusRect(ItemRect(m_caret));
    dc.SetClipRegion(std::move(saved));
    if (HasScrollBar()) DrawVScrollBar(dc, ScrollBarRect(), Range(), m_pressedPart);
}

void ListBox::PaintItem(Dc& dc, int index, const Rect& row) {
    bool selected = index == m_selected;
    Color text = GetSysColor(SysColor::WindowText);
    // A disabled list draws every item grey and shows no highlight.
    if (!IsEnabled()) {
        text = GetSysColor(SysColor::GrayText);
    } else if (selected) {
        dc.FillRect(row, GetSysColor(SysColor::HighlightBg));
        text = GetSysColor(SysColor::HighlightText);
    }
    dc.SetTextColor(text);
    dc.TextOut(row.left + kTextIndent, row.top, m_items[index]);
}

std::string ListBoxText(Hwnd listBox, int index) {
    // The length is asked first to size the buffer, with room for the null that LB_GETTEXT writes.
    // A zero or negative answer, or a copy of another length, yields an empty string.
    LResult length = SendMessage(listBox, LB_GETTEXTLEN, static_cast<WParam>(index), 0);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    LResult copied = SendMessage(listBox, LB_GETTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(text.data()));
    if (copied != length) return {};
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace platform
