/*
 * Runs a combo box as a field plus an owned popup list box: item messages pass through to the
 * list, while the box keeps its own selected index and the dropped state. DropDown sizes and
 * places the list, shows it without activating it and gives it the mouse capture. The list reports
 * back with LBM_DROPDOWNDONE, and CloseUp then commits or restores the selection and notifies the
 * parent. In CBS_DROPDOWN boxes a child edit shows the text and takes the focus, sending list keys
 * back to the box. After notifying the parent, the code checks IsWindow before going on, since a
 * handler may destroy the box.
 */
#include "platform/controls/ComboBox.h"

#include <algorithm>
#include <string>

#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ScrollBarPaint.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {
namespace {

// The child edit's id; WM_COMMAND from the edit is matched by handle, not by this id.
constexpr int kEditId = 1001;
// Width of the sunken edge on each side; the field height and the button and text rectangles all
// allow for it.
constexpr int kEdge = 2;

// The high bit of the key state is set while the key is held.
bool AltDown() { return GetKeyState(VK_MENU) & 0x8000; }

// The edit of a CBS_DROPDOWN box: keys that work the list go to the box.
class ComboEdit : public Edit {
public:
    // The edit keeps no state of its own: it asks the box on each message whether the list is
    // dropped.
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override {
        Hwnd box = GetParent(Handle());
        bool dropped = SendMessage(box, CB_GETDROPPEDSTATE) != 0;
        switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // List keys are re-sent to the box as the same message, where OnKeyDown moves the
            // selection or toggles the list.
            if (ForBox(static_cast<int>(wParam), dropped)) return SendMessage(box, message, wParam, lParam);
            break;
        case WM_CHAR:
            // While dropped, Enter and Esc have already worked the list as keys, so their
            // characters never reach the edit.
            if (dropped && (wParam == '\r' || wParam == 0x1B)) return 0;
            break;
        case WM_GETDLGCODE:
            // While dropped, the edit claims every key, so dialog navigation leaves Enter and Esc
            // to the box.
            return Edit::WindowProc(message, wParam, lParam) | (dropped ? uint32_t{DLGC_WANTALLKEYS} : 0u);
        default:
            break;
        }
        return Edit::WindowProc(message, wParam, lParam);
    }

private:
    // Arrows, page keys and F4 always work the list; Enter and Esc only while it is dropped,
    // otherwise they stay with the edit.
    static bool ForBox(int vk, bool dropped) {
        switch (vk) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_F1 + 3:  // F4
            return true;
        case VK_RETURN:
        case VK_ESCAPE:
            return dropped;
        default:
            return false;
        }
    }
};

}  // namespace

LResult ComboBox::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_DESTROY:
        // The popup list is destroyed explicitly along with the box.
        m_list.Destroy();
        return Control::WindowProc(message, wParam, lParam);
    case WM_SETFONT: {
        LResult r = Control::WindowProc(message, wParam, lParam);
        // The list and edit get the same font; Layout then refits the field to the list's item
        // height, which the font may change.
        SendMessage(m_list.Handle(), WM_SETFONT, wParam, 0);
        SendMessage(m_edit, WM_SETFONT, wParam, 0);
        Layout();
        return r;
    }
    case WM_SIZE:
        Layout();
        return 0;
    case WM_ENABLE:
        EnableWindow(m_edit, wParam != 0);
        // A disabled box cannot stay dropped, so the list closes without committing.
        if (!wParam) CloseUp(false, -1);
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case WM_SETFOCUS:
        // The edit of a drop-down combo box takes the focus in its place.
        if (!m_edit) return Control::WindowProc(message, wParam, lParam);
        SetFocus(m_edit);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_dropped ? uint32_t{DLGC_WANTALLKEYS} : 0u);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Alt counts when the message is a system key or when Alt is held.
        OnKeyDown(static_cast<int>(wParam), message == WM_SYSKEYDOWN || AltDown());
        return 0;
    case WM_CHAR:
        OnChar(static_cast<char32_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(PointFromLParam(lParam));
        return 0;
    case WM_COMMAND:
        // m_edit is tested as well so that, in a box without an edit, a command whose lParam holds
        // no handle does not match the empty m_edit.
        if (HwndOf(static_cast<uintptr_t>(lParam)) == m_edit && m_edit) OnEditCommand(HiWord(wParam));
        return 0;
    case LBM_DROPDOWNDONE:
        // wParam 1 commits the item index in lParam; anything else cancels. A report that arrives
        // after the list has closed is ignored.
        if (m_dropped) CloseUp(wParam == 1, static_cast<int>(lParam));
        return 0;
    case WM_SETTEXT:
        return SetText(reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        if (m_edit) return SendMessage(m_edit, message, wParam, lParam);
        if (m_selected < 0) {
            // With no selection, a given buffer still gets a terminator.
            if (message == WM_GETTEXT && lParam && wParam) *reinterpret_cast<char*>(lParam) = '\0';
            return 0;
        }
        if (message == WM_GETTEXTLENGTH) return SendMessage(m_list.Handle(), LB_GETTEXTLEN, static_cast<WParam>(m_selected));
        {
            std::string text = ListBoxText(m_list.Handle(), m_selected);
            auto* buffer = reinterpret_cast<char*>(lParam);
            if (!buffer || wParam == 0) return 0;
            // One byte of the buffer is kept for the terminator, and the cut falls on a whole
            // character: with wParam 5 there is room for 4 bytes, but if the fourth byte starts a
            // double-byte character, only 3 are copied.
            const size_t cut = Cp932WholePrefix(text, static_cast<size_t>(wParam) - 1);
            text.copy(buffer, cut);
            buffer[cut] = '\0';
            return static_cast<LResult>(cut);
        }

    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_GETCOUNT:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
        return ForwardToList(message, wParam, lParam);
    case CB_GETCURSEL:
        // This is the box's own index, not the list's highlight, which may differ while the list
        // is dropped.
        return m_selected;
    case CB_SETCURSEL: {
        // An index that names no item (-1 among them) leaves no selection.
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= Count()) {
            SetSelection(-1);
            return CB_ERR;
        }
        SetSelection(index);
        return index;
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        // The search starts after the wParam index and wraps around. CB_FINDSTRING matches a
        // case-blind prefix.
        return Find(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        LResult index = Find(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam), false);
        // SetSelection is used rather than ChangeSelection, so the parent gets no CBN_SELCHANGE.
        if (index != CB_ERR) SetSelection(static_cast<int>(index));
        return index;
    }
    case CB_SHOWDROPDOWN:
        if (wParam) DropDown();
        else CloseUp(false, -1);
        return 1;
    case CB_GETDROPPEDSTATE:
        return m_dropped ? 1 : 0;
    case CB_LIMITTEXT:
        // A drop-down list has no edit, so the edit messages answer CB_ERR.
        if (!m_edit) return CB_ERR;
        SendMessage(m_edit, EM_LIMITTEXT, wParam);
        return 1;
    case CB_GETEDITSEL:
        if (!m_edit) return CB_ERR;
        return SendMessage(m_edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (!m_edit) return CB_ERR;
        // Start is in the low word and end in the high word. Each is sign-extended from 16 bits so
        // that -1 reaches EM_SETSEL as -1.
        SendMessage(m_edit, EM_SETSEL, static_cast<WParam>(static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lParam)))),
                    static_cast<int16_t>(HiWord(static_cast<uintptr_t>(lParam))));
        return 1;
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

LResult ComboBox::OnCreate() {
    Hwnd self = Handle();
    // The created height includes the dropped list; it is kept as the list's height budget before
    // Layout shrinks the field.
    m_dropHeight = GetWindowRect(self).Height();
    CreateParams p;
    p.windowClass = {"ComboLBox", 0, std::nullopt};
    // The list starts as an invisible 1x1 popup owned by the box; DropDown gives it its real place
    // and size.
    p.style = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | ((Style() & CBS_SORT) ? uint32_t{LBS_SORT} : 0u);
    p.x = p.y = 0;
    p.width = p.height = 1;
    p.parent = self;
    auto list = std::make_unique<ListBox>();
    list->SetDropDownOwner(self);
    m_list = CreateOwned(std::move(list), p);
    // -1 reports that creation failed.
    if (!m_list) return -1;
    if (!IsDropDownList()) {
        auto* edit = new ComboEdit;
        ControlSpec spec;
        spec.kind = ControlKind::Edit;
        spec.id = kEditId;
        spec.style = WS_VISIBLE | ((Style() & CBS_AUTOHSCROLL) ? uint32_t{ES_AUTOHSCROLL} : 0u);
        if (!edit->CreateControl(self, spec)) return -1;
        // Only the handle is kept; as a Control, the edit object deletes itself once its window is
        // destroyed.
        m_edit = edit->Handle();
        // An edit created in a disabled box starts disabled; after that, WM_ENABLE keeps it in
        // step.
        if (!IsWindowEnabled(self)) EnableWindow(m_edit, false);
    }
    Layout();
    return 0;
}

// ---- Layout.

int ComboBox::FieldHeight() const {
    // One item row, two edges and 4 pixels of padding: with items 13 high, the field is 13 + 4 + 4
    // = 21.
    return static_cast<int>(SendMessage(m_list.Handle(), LB_GETITEMHEIGHT)) + 2 * kEdge + 4;
}

void ComboBox::Layout() {
    Hwnd self = Handle();
    Rect window = GetWindowRect(self);
    // Resizing only when the height differs means the WM_SIZE this causes finds the right height
    // and does not resize again.
    if (window.Height() != FieldHeight()) {
        SetWindowPos(self, kNoWindow, 0, 0, window.Width(), FieldHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Rect text = TextRect();
    if (m_edit) MoveWindow(m_edit, text.left, text.top, text.Width(), text.Height(), true);
    InvalidateRect(self, nullptr, false);
}

Rect ComboBox::ButtonRect() const {
    Rect inner = GetClientRect(Handle()).Inflate(-kEdge, -kEdge);
    // The arrow button is a scroll bar's width at the right, but never starts left of the inner
    // area in a narrow box.
    return {std::max(inner.left, inner.right - kScrollBarWidth), inner.top, inner.right, inner.bottom};
}

Rect ComboBox::TextRect() const {
    Rect inner = GetClientRect(Handle()).Inflate(-kEdge, -kEdge);
    inner.right = ButtonRect().left;
    return inner;
}

int ComboBox::Count() const { return static_cast<int>(SendMessage(m_list.Handle(), LB_GETCOUNT)); }

// ---- Items and selection.

LResult ComboBox::ForwardToList(uint32_t message, WParam wParam, LParam lParam) {
    uint32_t lb = 0;
    switch (message) {
    case CB_ADDSTRING: lb = LB_ADDSTRING; break;
    case CB_INSERTSTRING: lb = LB_INSERTSTRING; break;
    case CB_DELETESTRING: lb = LB_DELETESTRING; break;
    case CB_RESETCONTENT: lb = LB_RESETCONTENT; break;
    case CB_GETCOUNT: lb = LB_GETCOUNT; break;
    case CB_GETLBTEXT: lb = LB_GETTEXT; break;
    case CB_GETLBTEXTLEN: lb = LB_GETTEXTLEN; break;
    default: return CB_ERR;
    }
    if (!m_list) return CB_ERR;
    // A reset closes the list first, so a dropped list never shows items that are gone.
    if (message == CB_RESETCONTENT) CloseUp(false, -1);
    LResult r = SendMessage(m_list.Handle(), lb, wParam, lParam);
    if (r == LB_ERR) return CB_ERR;
    if (message == CB_ADDSTRING || message == CB_INSERTSTRING) {
        // r is the index the list reports, which in a sorted list is where the item landed. An
        // insert at or before the selected index moves that item down one: with item 2 selected,
        // an insert at 1 makes it 3.
        if (m_selected >= r) ++m_selected;
    } else if (message == CB_DELETESTRING) {
        int index = static_cast<int>(wParam);
        // Deleting the selected item clears the selection; deleting one before it moves the index
        // back by one.
        if (m_selected == index) SetSelection(-1);
        else if (m_selected > index) --m_selected;
    } else if (message == CB_RESETCONTENT) {
        SetSelection(-1);
    }
    InvalidateRect(Handle(), nullptr, false);
    return r;
}

LResult ComboBox::Find(int after, const char* text, bool exact) const {
    int count = Count();
    if (!text || count == 0) return CB_ERR;
    std::string_view wanted(text);
    // An out-of-range start becomes -1, so the search begins at item 0.
    int start = (after < -1 || after >= count) ? -1 : after;
    for (int n = 1; n <= count; ++n) {
        // The index wraps: with 5 items and start 3, the order is 4, 0, 1, 2, 3, so the start item
        // is tried last.
        int i = (start + n) % count;
        std::string item = ListBoxText(m_list.Handle(), i);
        // An exact match is a case-blind prefix of the same byte length.
        if (Cp932StartsWithNoCase(item, wanted) && (!exact || item.size() == wanted.size())) return i;
    }
    return CB_ERR;
}

LResult ComboBox::SetText(const char* text) {
    if (m_edit) return SendMessage(m_edit, WM_SETTEXT, 0, reinterpret_cast<LParam>(text ? text : ""));
    // Without an edit, the text selects the item that matches it exactly, ignoring case; text that
    // matches nothing leaves the selection and answers CB_ERR.
    LResult index = Find(-1, text ? text : "", true);
    if (index == CB_ERR) return CB_ERR;
    SetSelection(static_cast<int>(index));
    return 1;
}

void ComboBox::SetSelection(int index) {
    m_selected = index;
    // While dropped, the list's highlight follows the user and is left alone; DropDown and CloseUp
    // bring it back into step.
    if (!m_dropped) SendMessage(m_list.Handle(), LB_SETCURSEL, static_cast<WParam>(index));
    if (m_edit) {
        SetWindowText(m_edit, index >= 0 ? ListBoxText(m_list.Handle(), index) : std::string());
        // A focused edit gets its whole new text selected.
        if (GetFocus() == m_edit) SendMessage(m_edit, EM_SETSEL, 0, static_cast<LParam>(-1));
    }
    InvalidateRect(Handle(), nullptr, false);
}

bool ComboBox::ChangeSelection(int index) {
    Hwnd self = Handle();
    // A repeated index sends nothing and reports the box as alive.
    if (index == m_selected) return true;
    SetSelection(index);
    NotifyParent(CBN_SELCHANGE);
    // The parent's handler may destroy the box, so callers stop on false.
    return IsWindow(self);
}

// ---- Dropping down.

void ComboBox::DropDown() {
    Hwnd self = Handle();
    // Without its list (destroyed by someone else) the box has nothing to show.
    if (m_dropped || !IsWindowEnabled(self) || !m_list) return;
    // During CBN_DROPDOWN the parent may change the list or destroy the box, so both are checked
    // again.
    NotifyParent(CBN_DROPDOWN);
    if (!IsWindow(self) || !m_list) return;
    Rect field = GetWindowRect(self);
    int itemHeight = static_cast<int>(SendMessage(m_list.Handle(), LB_GETITEMHEIGHT));
    // Room is the created height less the field and the list's 2 border pixels, but never less
    // than one item. For a box created 150 high, with a 21-pixel field and 13-pixel items, room is
    // 127: that gives 9 rows and a list 119 high.
    int room = std::max(itemHeight, m_dropHeight - field.Height() - 2);
    int rows = std::max(1, std::min(Count(), room / itemHeight));
    int height = rows * itemHeight + 2;
    int y = field.bottom;
    // The list opens above the field when it would run off the bottom of the screen and there is
    // room above.
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && field.top - height >= 0) y = field.top - height;
    SetWindowPos(m_list.Handle(), HWND_TOP, field.left, y, field.Width(), height, SWP_NOACTIVATE);
    m_dropped = true;
    SendMessage(m_list.Handle(), LB_SETCURSEL, static_cast<WParam>(m_selected));
    ShowWindow(m_list.Handle(), SW_SHOWNA);
    // The list holds the mouse capture while dropped, so mouse input goes to it even outside its
    // area.
    SetCapture(m_list.Handle());
    InvalidateRect(self, nullptr, false);
}

void ComboBox::CloseUp(bool commit, int index) {
    if (!m_dropped) return;
    Hwnd self = Handle();
    // m_dropped is cleared first, so the notifications below see a closed box and any nested
    // CloseUp returns at once.
    m_dropped = false;
    ShowWindow(m_list.Handle(), SW_HIDE);
    if (m_list && GetCapture() == m_list.Handle()) ReleaseCapture();
    InvalidateRect(self, nullptr, false);
    // An index outside the list turns a commit into a cancel.
    commit = commit && index >= 0 && index < Count();
    if (commit) {
        // If the CBN_SELCHANGE handler destroyed the box, nothing more is sent.
        if (!ChangeSelection(index)) return;
    } else {
        // On a cancel, the list's highlight returns to the kept selection.
        SendMessage(m_list.Handle(), LB_SETCURSEL, static_cast<WParam>(m_selected));
    }
    NotifyParent(commit ? CBN_SELENDOK : CBN_SELENDCANCEL);
    // CBN_CLOSEUP follows the end notification only if the box survived it.
    if (IsWindow(self)) NotifyParent(CBN_CLOSEUP);
}

// ---- Input.

int ComboBox::IndexAfterKey(int vk, int from) const {
    int count = Count();
    if (count == 0) return -1;
    const Hwnd list = m_list.Handle();
    // A page is one row less than the rows the list shows, and at least 1: a list area 117 high
    // with 13-pixel items shows 9 rows, so a page moves 8.
    int page = std::max(1, static_cast<int>(GetClientRect(list).Height() / SendMessage(list, LB_GETITEMHEIGHT)) - 1);
    int to = from;
    switch (vk) {
    // Up from no selection lands on the first item rather than -1.
    case VK_UP: to = from < 0 ? 0 : from - 1; break;
    case VK_DOWN: to = from + 1; break;
    case VK_PRIOR: to = from - page; break;
    case VK_NEXT: to = from + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    default: return -1;
    }
    // Clamping keeps moves in range: Page Down from item 7 of 10 with a page of 8 stops at 9.
    return std::clamp(to, 0, count - 1);
}

void ComboBox::OnKeyDown(int vk, bool alt) {
    constexpr int kF4 = VK_F1 + 3;
    bool toggle = vk == kF4 || (alt && (vk == VK_DOWN || vk == VK_UP));
    if (m_dropped) {
        int highlighted = static_cast<int>(SendMessage(m_list.Handle(), LB_GETCURSEL));
        // Toggle keys and Enter commit the highlighted item; Esc discards it.
        if (toggle || vk == VK_RETURN) {
            CloseUp(true, highlighted);
        } else if (vk == VK_ESCAPE) {
            CloseUp(false, -1);
        } else if (int to = IndexAfterKey(vk, highlighted); to >= 0) {
            // While dropped, keys move only the highlight; the selection changes when the list
            // closes.
            SendMessage(m_list.Handle(), LB_SETCURSEL, static_cast<WParam>(to));
        }
        return;
    }
    if (toggle) {
        DropDown();
        return;
    }
    // Home and End belong to the edit of a drop-down box.
    if (m_edit && (vk == VK_HOME || vk == VK_END)) return;
    int to = IndexAfterKey(vk, m_selected);
    if (to >= 0) ChangeSelection(to);
}

void ComboBox::OnChar(char32_t ch) {
    // Typing selects by first letter only in a drop-down list, and only for printable ASCII.
    if (m_edit || ch < 0x20 || ch >= 0x7F) return;
    char prefix[2] = {static_cast<char>(ch), '\0'};
    // The search starts after the current item, so pressing the same letter again steps through
    // the items that begin with it.
    LResult index = Find(m_selected, prefix, false);
    if (index == CB_ERR) return;
    if (m_dropped) SendMessage(m_list.Handle(), LB_SETCURSEL, static_cast<WParam>(index));
    else ChangeSelection(static_cast<int>(index));
}

void ComboBox::OnButtonDown(Point p) {
    Hwnd self = Handle();
    // In a box with an edit, only the arrow button drops the list; other clicks belong to the
    // edit.
    if (m_edit && !ButtonRect().Contains(p)) return;
    // Taking the focus may notify the parent, which may destroy the box.
    SetFocus(self);
    if (!IsWindow(self)) return;
    if (m_dropped) CloseUp(false, -1);
    else DropDown();
}

void ComboBox::OnEditCommand(int code) {
    switch (code) {
    case EN_CHANGE: NotifyParent(CBN_EDITCHANGE); break;
    case EN_UPDATE: NotifyParent(CBN_EDITUPDATE); break;
    case EN_SETFOCUS: NotifyParent(CBN_SETFOCUS); break;
    case EN_KILLFOCUS: {
        Hwnd self = Handle();
        // When the edit loses the focus, the list closes without committing.
        CloseUp(false, -1);
        if (IsWindow(self)) NotifyParent(CBN_KILLFOCUS);
        break;
    }
    default: break;
    }
}

// ---- Painting.

void ComboBox::OnFocusChanged(bool gained) {
    // Leaving the box cancels any drop; the focus notification is sent only if the box survived.
    if (!gained) CloseUp(false, -1);
    if (IsWindow(Handle())) NotifyParent(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

void ComboBox::Paint(Dc& dc) {
    bool enabled = IsEnabled();
    Rect r = GetClientRect(Handle());
    // BF_ADJUST shrinks r inside the drawn edge, so the fill leaves the edge alone.
    dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    dc.FillRect(r, GetSysColor(enabled ? SysColor::WindowBg : SysColor::Face));
    DrawScrollArrow(dc, ButtonRect(), false, m_dropped, enabled);
    if (m_edit) return;
    Rect text = TextRect().Inflate(-1, -1);
    // The focus highlight is hidden while dropped, when the list shows the current item.
    bool focused = HasFocus() && !m_dropped;
    Color ink = GetSysColor(enabled ? SysColor::WindowText : SysColor::GrayText);
    if (focused) {
        dc.FillRect(text, GetSysColor(SysColor::HighlightBg));
        ink = GetSysColor(SysColor::HighlightText);
    }
    if (m_selected >= 0) {
        dc.SelectFont(&ControlFont());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(ink);
        // Clipping keeps long item texts inside the text area and off the arrow button.
        dc.IntersectClipRect(text);
        int height = dc.GetTextMetrics().height;
        dc.TextOut(text.left + 2, text.top + (text.Height() - height) / 2, ListBoxText(m_list.Handle(), m_selected));
    }
    if (focused) dc.DrawFocusRect(text);
}

}  // namespace platform
