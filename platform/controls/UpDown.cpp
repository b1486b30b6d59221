/*
 * Implements an integer spinner with two arrow buttons that move a clamped position one step at a
 * time. A repeat timer runs while the mouse holds a button, and the Up and Down keys work when
 * UDS_ARROWKEYS is set. Mouse, key and timer handlers all go through Press, Step and Release,
 * which share m_held, m_byMouse and m_pointerIn. Step asks the parent with UDN_DELTAPOS before
 * moving and reports a scroll message after. An optional buddy window holds the position as text:
 * ReadBuddy parses it before each step and SetPos rewrites it. ForwardBuddyArrowKey sends a
 * buddy's arrow keys to its up-down.
 */
#include "platform/controls/UpDown.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {
namespace {

constexpr uintptr_t kRepeatTimer = 1;
constexpr uint32_t kFirstRepeatMs = 500;
constexpr uint32_t kRepeatMs = 100;
constexpr const char* kClassName = "msctls_updown32";

enum class Arrow { Up, Down, Left, Right };

// A solid triangle centred in r; disabled ones are engraved.
void DrawArrow(Dc& dc, const Rect& r, Arrow arrow, bool enabled) {
    bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
    int along = vertical ? r.Width() : r.Height();
    int across = vertical ? r.Height() : r.Width();
    // Triangle height in rows, never below 1: the base (2*depth-1 pixels) must fit the side it
    // lies along, and the rows must fit across; e.g. a 16x10 up button gives min(13/3, 7/2) = 3.
    int depth = std::max(1, std::min((along - 3) / 3, (across - 3) / 2));
    // cx, cy is the top-left of the triangle's bounding box, centred; for that 16x10 button it is
    // left+5, top+3.
    int cx = r.left + (r.Width() - (vertical ? 2 * depth - 1 : depth)) / 2;
    int cy = r.top + (r.Height() - (vertical ? depth : 2 * depth - 1)) / 2;
    auto draw = [&](int dx, int dy, Color c) {
        for (int i = 0; i < depth; ++i) {
            // Row i of the triangle, counted from its point.
            int half = i;
            switch (arrow) {
            case Arrow::Up: dc.FillRect({cx + depth - 1 - half + dx, cy + i + dy, cx + depth + half + dx, cy + i + 1 + dy}, c); break;
            case Arrow::Down:
                dc.FillRect({cx + depth - 1 - half + dx, cy + depth - 1 - i + dy, cx + depth + half + dx, cy + depth - i + dy}, c);
                break;
            case Arrow::Left: dc.FillRect({cx + i + dx, cy + depth - 1 - half + dy, cx + i + 1 + dx, cy + depth + half + dy}, c); break;
            case Arrow::Right:
                dc.FillRect({cx + depth - 1 - i + dx, cy + depth - 1 - half + dy, cx + depth - i + dx, cy + depth + half + dy}, c);
                break;
            }
        }
    };
    if (enabled) {
        draw(0, 0, GetSysColor(SysColor::WindowText));
    } else {
        // Highlight drawn one pixel down-right, then shadow over it, leaves a light rim that reads
        // as engraved.
        draw(1, 1, GetSysColor(SysColor::Highlight));
        draw(0, 0, GetSysColor(SysColor::Shadow));
    }
}

void DrawButton(Dc& dc, Rect r, Arrow arrow, bool pressed, bool enabled) {
    if (pressed) {
        dc.FrameRect(r, GetSysColor(SysColor::Shadow));
        dc.FillRect(r.Inflate(-1, -1), GetSysColor(SysColor::Face));
        // The arrow shifts one pixel down-right so the button looks pushed in.
        r = r.Offset(1, 1);
    } else {
        Rect edge = r;
        // DrawEdge gets a copy, so r stays the whole button for centring the arrow.
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    DrawArrow(dc, r, arrow, enabled);
}

// Decimal text with a comma between groups of three digits unless told not to.
std::string FormatPosition(int pos, bool thousands) {
    // Negating through int64_t lets INT_MIN's magnitude fit; the sign is put back at the end.
    std::string digits = std::to_string(pos < 0 ? -static_cast<int64_t>(pos) : pos);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: for 1234567
        // that is before 2 and 5, giving 1,234,567.
        if (thousands && i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return pos < 0 ? "-" + out : out;
}

// A decimal number with optional blanks around it, sign and commas.
bool ParsePosition(const std::string& text, int64_t* value) {
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    // One optional sign; a plus is accepted and has no effect.
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t v = 0;
    bool any = false;
    // Commas are skipped wherever they fall among the digits, so 1,234 and 12,34 both read as
    // 1234.
    for (; i < n && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
        if (text[i] == ',') continue;
        v = v * 10 + (text[i] - '0');
        any = true;
        // Checked after each digit so v never overflows; a magnitude above INT32_MAX fails even
        // with a minus sign.
        if (v > INT32_MAX) return false;
    }
    while (i < n && text[i] == ' ') ++i;
    // Fails when there are no digits or when anything is left after the trailing spaces.
    if (!any || i != n) return false;
    *value = negative ? -v : v;
    return true;
}

bool IsUpDown(Hwnd h) {
    const WindowClass* c = GetWindowClass(h);
    return c && c->name == kClassName;
}

}  // namespace

bool UpDown::IsHorizontal() const { return Style() & UDS_HORZ; }

// Low and High order the two ends, so clamping works whichever of m_min and m_max is larger; the
// int64_t parameter takes m_pos + delta without overflow.
int UpDown::Clamp(int64_t pos) const { return static_cast<int>(std::clamp<int64_t>(pos, Low(), High())); }

Rect UpDown::IncrementRect() const {
    Rect c = GetClientRect(Handle());
    // Vertical: the top half increments and the bottom half, which gets the odd pixel of an odd
    // height, decrements. Horizontal: the right half increments.
    return IsHorizontal() ? Rect{c.Width() / 2, 0, c.right, c.bottom} : Rect{0, 0, c.right, c.Height() / 2};
}

Rect UpDown::DecrementRect() const {
    Rect c = GetClientRect(Handle());
    return IsHorizontal() ? Rect{0, 0, c.Width() / 2, c.bottom} : Rect{0, c.Height() / 2, c.right, c.bottom};
}

UpDown::Button UpDown::ButtonAt(Point p) const {
    if (IncrementRect().Contains(p)) return kIncrement;
    if (DecrementRect().Contains(p)) return kDecrement;
    // A point in neither half gives kNone, which the mouse handlers ignore.
    return kNone;
}

void UpDown::SetPos(int64_t pos) {
    // Every position change through here is clamped, then written to the buddy when
    // UDS_SETBUDDYINT is set.
    m_pos = Clamp(pos);
    WriteBuddy();
}

void UpDown::SetRange(int min, int max) {
    m_min = min;
    m_max = max;
    // Re-clamps the current position into the new range; e.g. a position of 15 under a new range
    // of 0..10 becomes 10.
    m_pos = Clamp(m_pos);
}

bool UpDown::ReadBuddy() {
    // With no buddy-int style or no buddy there is nothing to read, which is not an error: m_pos
    // stays and true is returned.
    if (!(Style() & UDS_SETBUDDYINT) || !IsWindow(m_buddy)) return true;
    int64_t value = 0;
    // Text that does not parse, or a number outside Low..High, leaves m_pos unchanged and reports
    // failure.
    if (!ParsePosition(GetWindowText(m_buddy), &value) || value < Low() || value > High()) return false;
    m_pos = static_cast<int>(value);
    return true;
}

void UpDown::WriteBuddy() {
    if (!(Style() & UDS_SETBUDDYINT) || !IsWindow(m_buddy)) return;
    SetWindowText(m_buddy, FormatPosition(m_pos, !(Style() & UDS_NOTHOUSANDS)));
}

void UpDown::SetBuddy(Hwnd buddy) {
    m_buddy = IsWindow(buddy) ? buddy : kNoWindow;
    AlignWithBuddy();
}

// Takes the buddy's height and stands at its side; the buddy gives up the room.
void UpDown::AlignWithBuddy() {
    uint32_t style = Style();
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !m_buddy) return;
    Hwnd parent = GetParent(Handle());
    // Both windows must share a parent, because the buddy's screen rect is mapped into that
    // parent's client coordinates.
    if (GetParent(m_buddy) != parent) return;
    Rect buddy = MapWindowRect(kNoWindow, parent, GetWindowRect(m_buddy));
    // The up-down's own width, capped at the buddy's, is taken out of the buddy. An 80-pixel buddy
    // at x 10 with a 16-pixel up-down and UDS_ALIGNRIGHT ends at 10..74, with the up-down at
    // 74..90, both at the buddy's height.
    int width = std::min(GetWindowRect(Handle()).Width(), buddy.Width());
    int buddyWidth = buddy.Width() - width;
    if (style & UDS_ALIGNRIGHT) {
        MoveWindow(m_buddy, buddy.left, buddy.top, buddyWidth, buddy.Height(), true);
        MoveWindow(Handle(), buddy.left + buddyWidth, buddy.top, width, buddy.Height(), true);
    } else {
        MoveWindow(Handle(), buddy.left, buddy.top, width, buddy.Height(), true);
        MoveWindow(m_buddy, buddy.left + width, buddy.top, buddyWidth, buddy.Height(), true);
    }
}

void UpDown::NotifyScroll(int code) {
    Hwnd self = Handle();
    // The scroll code goes in the low word and the position in the high word; lParam carries this
    // window's handle.
    SendMessage(GetParent(self), IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MakeWParam(code, m_pos),
                static_cast<LParam>(self.value));
}

void UpDown::Step(Button button) {
    // Buddy text that parses into range becomes the base of the step.
    ReadBuddy();
    NmUpDown change;
    change.hdr.code = UDN_DELTAPOS;
    change.pos = m_pos;
    // When m_max is below m_min, the increment button counts down: in the default 100-to-0 range,
    // the up button moves 50 to 49.
    change.delta = m_max < m_min ? -button : button;
    // A nonzero answer to UDN_DELTAPOS cancels the step; otherwise change.delta is used as it
    // stands after the call.
    if (NotifyParent(change.hdr) != 0) return;
    int64_t next = static_cast<int64_t>(m_pos) + change.delta;
    if (next < Low() || next > High()) {
        bool wrap = Style() & UDS_WRAP;
        // Past an end, UDS_WRAP jumps to the other end and otherwise the position stops at the
        // end: in range 0..10 at 10, going up gives 0 with wrap and 10 without.
        next = next < Low() ? (wrap ? High() : Low()) : (wrap ? Low() : High());
    }
    // A step that does not move, such as pushing at an end without wrap, sends no scroll message.
    if (next == m_pos) return;
    SetPos(next);
    NotifyScroll(SB_THUMBPOSITION);
}

void UpDown::Press(Button button) {
    // The pressed look comes before the step, and every press steps once before any repeat.
    m_held = button;
    m_pointerIn = true;
    InvalidateRect(Handle(), nullptr, false);
    Step(button);
}

void UpDown::Release() {
    if (m_held == kNone) return;
    // State is cleared before ReleaseCapture, because the WM_CAPTURECHANGED it can cause comes
    // back here and must find nothing held.
    bool byMouse = m_byMouse;
    m_held = kNone;
    m_byMouse = false;
    KillTimer(Handle(), kRepeatTimer);
    if (byMouse && GetCapture() == Handle()) ReleaseCapture();
    InvalidateRect(Handle(), nullptr, false);
    NotifyScroll(SB_ENDSCROLL);
}

void UpDown::OnButtonDown(Point p) {
    Button button = ButtonAt(p);
    // No second press can start while a button is held, including one held by a key.
    if (button == kNone || m_held != kNone) return;
    if (IsWindow(m_buddy) && IsWindowEnabled(m_buddy)) SetFocus(m_buddy);
    m_byMouse = true;
    // Capture keeps button-up and mouse moves coming here after the pointer leaves the control.
    SetCapture(Handle());
    Press(button);
    // The step's notifications may already have led to Release, for example through a WM_ENABLE
    // that disables this window, so the timer starts only if the button is still held.
    if (m_held != kNone) SetTimer(Handle(), kRepeatTimer, kFirstRepeatMs);
}

void UpDown::OnMouseMove(Point p) {
    if (!m_byMouse) return;
    // Only the held button counts; moving onto the other button shows it as released.
    bool in = ButtonAt(p) == m_held;
    if (in == m_pointerIn) return;
    m_pointerIn = in;
    InvalidateRect(Handle(), nullptr, false);
}

void UpDown::OnTimer() {
    if (m_held == kNone || !m_byMouse) {
        KillTimer(Handle(), kRepeatTimer);
        return;
    }
    // While the pointer is off the button, the timer keeps ticking without stepping, so moving
    // back on resumes the repeat at the short interval.
    if (m_pointerIn) Step(m_held);
    if (m_held != kNone) SetTimer(Handle(), kRepeatTimer, kRepeatMs);
}

void UpDown::OnKey(int vk, bool down) {
    // Keys are ignored while the mouse holds a button; only Up and Down act, even on a horizontal
    // up-down.
    if (!(Style() & UDS_ARROWKEYS) || (vk != VK_UP && vk != VK_DOWN) || m_byMouse) return;
    Button button = vk == VK_UP ? kIncrement : kDecrement;
    if (down) {
        // Each key-down, auto-repeats included, is a new press with one step; only a key-up of the
        // same button ends it.
        m_held = kNone;
        Press(button);
    } else if (m_held == button) {
        Release();
    }
}

void UpDown::Paint(Dc& dc) {
    bool enabled = IsEnabled();
    bool horizontal = IsHorizontal();
    // Pressed needs both the held button and the pointer over it; key presses set m_pointerIn, so
    // they show as pressed too.
    auto pressed = [&](Button b) { return m_held == b && m_pointerIn; };
    DrawButton(dc, IncrementRect(), horizontal ? Arrow::Right : Arrow::Up, pressed(kIncrement), enabled);
    DrawButton(dc, DecrementRect(), horizontal ? Arrow::Left : Arrow::Down, pressed(kDecrement), enabled);
}

LResult UpDown::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        if (Style() & UDS_AUTOBUDDY) {
            // The previous sibling: children lie in creation order.
            std::vector<Hwnd> siblings = GetChildren(GetParent(Handle()));
            auto self = std::find(siblings.begin(), siblings.end(), Handle());
            if (self != siblings.end() && self != siblings.begin()) SetBuddy(*(self - 1));
        }
        return Control::WindowProc(message, wParam, lParam);
    case WM_ENABLE:
        // Disabling ends any press, which stops the timer and releases capture.
        if (!wParam) Release();
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case WM_LBUTTONDOWN:
    // A double click counts as a fresh press, so quick clicks each step.
    case WM_LBUTTONDBLCLK: OnButtonDown(PointFromLParam(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(PointFromLParam(lParam)); return 0;
    case WM_LBUTTONUP:
        if (m_byMouse) Release();
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window taking the capture; losing it to any other window ends the
        // press.
        if (m_byMouse && HwndOf(static_cast<uintptr_t>(lParam)) != Handle()) Release();
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) OnTimer();
        return 0;
    case WM_KEYDOWN: OnKey(static_cast<int>(wParam), true); return 0;
    case WM_KEYUP: OnKey(static_cast<int>(wParam), false); return 0;
    case WM_GETDLGCODE: return (Style() & UDS_ARROWKEYS) ? LResult{DLGC_WANTARROWS} : 0;

    case UDM_SETRANGE:
        // The 16-bit form: high word is the minimum, low word the maximum, each sign-extended;
        // UDM_GETRANGE packs them the same way.
        SetRange(static_cast<int16_t>(HiWord(static_cast<uintptr_t>(lParam))),
                 static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lParam))));
        return 0;
    case UDM_GETRANGE: return MakeLParam(m_max, m_min);
    case UDM_SETRANGE32: SetRange(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case UDM_GETRANGE32:
        if (auto* min = reinterpret_cast<int*>(wParam)) *min = m_min;
        if (auto* max = reinterpret_cast<int*>(lParam)) *max = m_max;
        return 0;
    case UDM_SETPOS: {
        int old = m_pos;
        // The low word of lParam is read as a signed 16-bit value; the old position is returned.
        SetPos(static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lParam))));
        return old;
    }
    case UDM_SETPOS32: {
        int old = m_pos;
        SetPos(lParam);
        return old;
    }
    case UDM_GETPOS: {
        bool ok = ReadBuddy();
        // Low word is the position; high word is 1 when the buddy text could not be read.
        return MakeLParam(m_pos, ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
        bool ok = ReadBuddy();
        // With a null lParam, the error flag is not written.
        if (auto* error = reinterpret_cast<bool*>(lParam)) *error = !ok;
        return m_pos;
    }
    case UDM_SETBUDDY: {
        Hwnd old = m_buddy;
        SetBuddy(HwndOf(wParam));
        return static_cast<LResult>(old.value);
    }
    case UDM_GETBUDDY: return static_cast<LResult>(m_buddy.value);
    default: return Control::WindowProc(message, wParam, lParam);
    }
}

bool ForwardBuddyArrowKey(const Message& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    if (message.wParam != VK_UP && message.wParam != VK_DOWN) return false;
    Hwnd buddy = message.hwnd;
    for (Hwnd sibling : GetChildren(GetParent(buddy))) {
        if (sibling == buddy || !IsUpDown(sibling) || !(GetWindowStyle(sibling) & UDS_ARROWKEYS)) continue;
        if (HwndOf(static_cast<uintptr_t>(SendMessage(sibling, UDM_GETBUDDY))) != buddy) continue;
        if (IsWindowEnabled(sibling)) SendMessage(sibling, message.message, message.wParam, message.lParam);
        // The key counts as taken even when that up-down is disabled, so the buddy never sees it.
        return true;
    }
    return false;
}

}  // namespace platform
