/*
 * Implements the tab control's items, layout, painting and messages. Every geometry query starts
 * from Measure, which sizes the font and each tab's text, so the layout is worked out again on
 * each call rather than cached. Tabs run left to right from kFirstTabX, each as wide as its text
 * plus padding. m_items and m_selected are the shared state. Each insert, delete or select updates
 * m_selected to match and invalidates the window. Clicks and arrow keys select through
 * ChangeSelection, which consults the parent, while TCM_SETCURSEL sets m_selected directly.
 */
#include "platform/controls/TabControl.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {
namespace {

constexpr int kPadX = 6;
constexpr int kPadY = 3;
constexpr int kFirstTabX = 2;
// How far the selected tab grows to the left, right and top. It is also the top of every
// unselected tab, which leaves the selected one room to reach y = 0.
constexpr int kSelectedGrow = 2;
// Frame and margin between the control's rectangle and the display area.
constexpr int kDisplayInset = 4;

}  // namespace

TabControl::Metrics TabControl::Measure() const {
    // A memory DC lets geometry be measured outside painting. Selecting the control font makes the
    // extents match what Paint draws.
    MemoryDc dc;
    dc.SelectFont(&ControlFont());
    Metrics m;
    m.textHeight = dc.GetTextMetrics().height;
    m.tabHeight = m.textHeight + 2 * kPadY;
    // For example, a text 30 pixels wide gives a tab 30 + 2 * 6 = 42 pixels wide.
    for (const Item& item : m_items) m.widths.push_back(dc.GetTextExtentPoint(item.text).cx + 2 * kPadX);
    return m;
}

Rect TabControl::ItemRect(int index) const { return ItemRect(Measure(), index); }

Rect TabControl::ItemRect(const Metrics& m, int index) const {
    // An out-of-range index gives an empty rectangle.
    if (index < 0 || index >= static_cast<int>(m.widths.size())) return {};
    int x = kFirstTabX;
    for (int i = 0; i < index; ++i) x += m.widths[i];
    // The tab runs from y = 2 down to PaneTop, and its x is the sum of the widths before it. With
    // widths 42 and 50, tab 1 spans x = 44 to 94.
    return {x, kSelectedGrow, x + m.widths[index], PaneTop(m)};
}

Rect TabControl::DrawnRect(const Metrics& m, int index) const {
    Rect r = ItemRect(m, index);
    // The selected tab grows by kSelectedGrow on each side and up to y = 0. It also reaches one
    // pixel below PaneTop, so its face fill covers the pane's top highlight line there and joins
    // the display area.
    if (index == m_selected) r = {r.left - kSelectedGrow, 0, r.right + kSelectedGrow, r.bottom + 1};
    return r;
}

int TabControl::HitTest(Point p) const {
    Metrics m = Measure();
    // The selected tab is tested first because its enlarged rectangle overlaps its neighbours, and
    // it is drawn on top of them.
    if (DrawnRect(m, m_selected).Contains(p)) return m_selected;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (DrawnRect(m, i).Contains(p)) return i;
    }
    return -1;
}

// With toWindow false, the rectangle shrinks from the control's rectangle to the display area;
// with true, it grows back. With PaneTop 21, {0,0,200,150} becomes {4,25,196,146}.
void TabControl::AdjustRect(bool toWindow, Rect* r) const {
    int top = PaneTop(Measure()) + kDisplayInset;
    int sign = toWindow ? -1 : 1;
    r->left += sign * kDisplayInset;
    r->top += sign * top;
    r->right -= sign * kDisplayInset;
    r->bottom -= sign * kDisplayInset;
}

int TabControl::InsertItem(int index, const TcItem& item) {
    // A negative index is refused. An index past the end appends the item.
    if (index < 0) return -1;
    index = std::min(index, static_cast<int>(m_items.size()));
    Item added;
    if ((item.mask & TCIF_TEXT) && item.text) added.text = item.text;
    if (item.mask & TCIF_PARAM) added.param = item.param;
    m_items.insert(m_items.begin() + index, std::move(added));
    // When nothing is selected, index 0 becomes selected. An insert at or before the selected
    // index shifts it up, so the same tab stays selected.
    if (m_selected < 0) m_selected = 0;
    else if (index <= m_selected) ++m_selected;
    InvalidateRect(Handle(), nullptr, false);
    return index;
}

bool TabControl::GetItem(int index, TcItem* item) const {
    if (!item || index < 0 || index >= static_cast<int>(m_items.size())) return false;
    const Item& it = m_items[index];
    if ((item->mask & TCIF_TEXT) && item->textBuffer && item->textMax > 0) {
        // At most textMax - 1 bytes are copied, followed by a terminator. With textMax 4, the text
        // "Hello" comes back as "Hel".
        size_t n = std::min(it.text.size(), static_cast<size_t>(item->textMax - 1));
        std::memcpy(item->textBuffer, it.text.data(), n);
        item->textBuffer[n] = '\0';
    }
    if (item->mask & TCIF_PARAM) item->param = it.param;
    return true;
}

bool TabControl::SetItem(int index, const TcItem& item) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
    // TCIF_TEXT with a null text clears the tab's text.
    if (item.mask & TCIF_TEXT) m_items[index].text = item.text ? item.text : "";
    if (item.mask & TCIF_PARAM) m_items[index].param = item.param;
    InvalidateRect(Handle(), nullptr, false);
    return true;
}

bool TabControl::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
    m_items.erase(m_items.begin() + index);
    // Deleting the selected tab leaves nothing selected. Deleting a tab before it moves the
    // selection down by one, so it stays on the same tab.
    if (index == m_selected) m_selected = -1;
    else if (index < m_selected) --m_selected;
    InvalidateRect(Handle(), nullptr, false);
    return true;
}

bool TabControl::ChangeSelection(int index) {
    NmHdr changing;
    changing.code = TCN_SELCHANGING;
    // A nonzero answer from the parent refuses the change. The IsWindow check stops the work if
    // the control was destroyed while the parent handled the notification.
    if (NotifyParent(changing) != 0 || !IsWindow(Handle())) return false;
    if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
    m_selected = index;
    InvalidateRect(Handle(), nullptr, false);
    NmHdr changed;
    changed.code = TCN_SELCHANGE;
    NotifyParent(changed);
    return true;
}

void TabControl::OnKeyDown(int vk) {
    int count = static_cast<int>(m_items.size());
    // Left and Right stop at the ends without wrapping. With nothing selected (-1), Right selects
    // tab 0 and Left does nothing.
    if (vk == VK_LEFT && m_selected > 0) ChangeSelection(m_selected - 1);
    if (vk == VK_RIGHT && m_selected + 1 < count) ChangeSelection(m_selected + 1);
}

void TabControl::DrawTab(Dc& dc, const Metrics& m, int index) {
    Rect r = DrawnRect(m, index);
    Color hi = GetSysColor(SysColor::Highlight), shadow = GetSysColor(SysColor::Shadow);
    Color dark = GetSysColor(SysColor::DarkShadow);
    // The face fill stops two columns short of the right edge, which are left for the shadow and
    // dark lines. The bottom stays open so the tab joins the area below.
    dc.FillRect({r.left + 1, r.top + 1, r.right - 2, r.bottom}, GetSysColor(SysColor::Face));
    // The left and top edges are highlighted, and a single pixel rounds the top-left corner
    // between them.
    dc.FillRect({r.left, r.top + 2, r.left + 1, r.bottom}, hi);
    dc.SetPixel(r.left + 1, r.top + 1, hi);
    dc.FillRect({r.left + 2, r.top, r.right - 2, r.top + 1}, hi);
    dc.SetPixel(r.right - 2, r.top + 1, dark);
    dc.FillRect({r.right - 1, r.top + 2, r.right, r.bottom}, dark);
    dc.FillRect({r.right - 2, r.top + 2, r.right - 1, r.bottom}, shadow);

    const std::string& text = m_items[index].text;
    Size extent = dc.GetTextExtentPoint(text);
    bool selected = index == m_selected;
    // The text is centred across the drawn rectangle. Its baseline position comes from the
    // unenlarged rectangle plus the padding, raised by one pixel when the tab is selected.
    int x = r.left + (r.Width() - extent.cx) / 2;
    int y = ItemRect(m, index).top + kPadY - (selected ? 1 : 0);
    dc.SetBkMode(TRANSPARENT);
    if (IsEnabled()) {
        dc.SetTextColor(GetSysColor(SysColor::WindowText));
    } else {
        // A disabled tab draws its text twice: a highlight copy offset by one pixel, then gray
        // text over it.
        dc.SetTextColor(hi);
        dc.TextOut(x + 1, y + 1, text);
        dc.SetTextColor(GetSysColor(SysColor::GrayText));
    }
    dc.TextOut(x, y, text);
    if (selected && HasFocus()) dc.DrawFocusRect({x - 2, y - 1, x + extent.cx + 2, y + extent.cy + 1});
}

void TabControl::Paint(Dc& dc) {
    Metrics m = Measure();
    Rect client = GetClientRect(Handle());
    Rect pane{0, PaneTop(m), client.right, client.bottom};
    // Only the strip above the pane is filled. The inside of the pane is never painted.
    dc.FillRect({0, 0, client.right, pane.top}, GetSysColor(SysColor::Face));
    dc.SelectFont(&ControlFont());

    Color hi = GetSysColor(SysColor::Highlight), shadow = GetSysColor(SysColor::Shadow);
    Color dark = GetSysColor(SysColor::DarkShadow);
    // The pane frame is highlighted on its top and left, dark on its outer right and bottom, and
    // shaded on its inner right and bottom.
    dc.FillRect({pane.left, pane.top, pane.right - 1, pane.top + 1}, hi);
    dc.FillRect({pane.left, pane.top, pane.left + 1, pane.bottom - 1}, hi);
    dc.FillRect({pane.right - 1, pane.top, pane.right, pane.bottom}, dark);
    dc.FillRect({pane.left, pane.bottom - 1, pane.right, pane.bottom}, dark);
    dc.FillRect({pane.right - 2, pane.top + 1, pane.right - 1, pane.bottom - 1}, shadow);
    dc.FillRect({pane.left + 1, pane.bottom - 2, pane.right - 1, pane.bottom - 1}, shadow);

    // The selected tab is drawn last so that its enlarged shape covers its neighbours' edges.
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (i != m_selected) DrawTab(dc, m, i);
    }
    if (m_selected >= 0) DrawTab(dc, m, m_selected);
    dc.SelectFont(nullptr);
}

LResult TabControl::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    // For the TCM_ messages, wParam carries the item index.
    int index = static_cast<int>(wParam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_ENABLE:
    case WM_SIZE: InvalidateRect(Handle(), nullptr, false); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The hit test comes before SetFocus. A click on the selected tab or on empty space only
        // takes the focus.
        int hit = HitTest(PointFromLParam(lParam));
        SetFocus(Handle());
        if (hit >= 0 && hit != m_selected) ChangeSelection(hit);
        return 0;
    }
    case WM_KEYDOWN: OnKeyDown(static_cast<int>(wParam)); return 0;

    case TCM_GETITEMCOUNT: return static_cast<LResult>(m_items.size());
    // A null item pointer gives -1, the same result as a refused insert.
    case TCM_INSERTITEM: return lParam ? InsertItem(index, *reinterpret_cast<const TcItem*>(lParam)) : -1;
    case TCM_GETITEM: return GetItem(index, reinterpret_cast<TcItem*>(lParam));
    // A null item pointer fails before SetItem is called.
    case TCM_SETITEM: return lParam && SetItem(index, *reinterpret_cast<const TcItem*>(lParam));
    case TCM_DELETEITEM: return DeleteItem(index);
    case TCM_DELETEALLITEMS:
        m_items.clear();
        m_selected = -1;
        InvalidateRect(Handle(), nullptr, false);
        return 1;
    case TCM_GETCURSEL: return m_selected;
    case TCM_SETCURSEL: {
        // An out-of-range index returns -1 and changes nothing. Otherwise the previous selection
        // is returned, and no notification is sent.
        if (index < 0 || index >= static_cast<int>(m_items.size())) return -1;
        int old = m_selected;
        m_selected = index;
        InvalidateRect(Handle(), nullptr, false);
        return old;
    }
    case TCM_GETITEMRECT: {
        auto* r = reinterpret_cast<Rect*>(lParam);
        // A null rectangle pointer or an out-of-range index returns 0 and leaves the rectangle
        // untouched.
        if (!r || index < 0 || index >= static_cast<int>(m_items.size())) return 0;
        *r = ItemRect(index);
        return 1;
    }
    case TCM_ADJUSTRECT:
        // A nonzero wParam converts a display rectangle into a window rectangle.
        if (auto* r = reinterpret_cast<Rect*>(lParam)) AdjustRect(wParam != 0, r);
        return 0;
    default: return Control::WindowProc(message, wParam, lParam);
    }
}

}  // namespace platform
