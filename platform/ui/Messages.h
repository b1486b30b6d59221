/*
 * Message identifiers, style and flag bits with the desktop's values, and helpers that pack two
 * 16-bit halves into a message parameter and read them back. Message is what the queue carries:
 * target, identifier, both parameters, the time and pointer position stamped when queued, and the
 * character a key-down makes. Style constants are bit masks to be or-ed together. Style and
 * extended style are separate words, so their bits may repeat between the two groups.
 */
#pragma once
// Window messages with the desktop's numeric values, their parameters, and
// the style, key and flag constants that go with them.
#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace platform {

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

// One queued message. hwnd is kNoWindow for a message posted to the loop itself rather than to a
// window.
struct Message {
    Hwnd hwnd;
    uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    uint64_t time = 0;
    Point pt;            // screen position of the pointer when queued
    char32_t ch = 0;     // for key-down messages: the character TranslateMessage makes
};

inline constexpr uint32_t WM_NULL = 0x0000;
inline constexpr uint32_t WM_CREATE = 0x0001;
inline constexpr uint32_t WM_DESTROY = 0x0002;
inline constexpr uint32_t WM_MOVE = 0x0003;
inline constexpr uint32_t WM_SIZE = 0x0005;
inline constexpr uint32_t WM_ACTIVATE = 0x0006;
inline constexpr uint32_t WM_SETFOCUS = 0x0007;
inline constexpr uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr uint32_t WM_ENABLE = 0x000A;
inline constexpr uint32_t WM_SETTEXT = 0x000C;
inline constexpr uint32_t WM_GETTEXT = 0x000D;
inline constexpr uint32_t WM_GETTEXTLENGTH = 0x000E;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_CLOSE = 0x0010;
// GetMessage returns false for WM_QUIT and RunMessageLoop returns its exit code. A modal loop that
// meets it returns -1 and posts it again for the outer loop.
inline constexpr uint32_t WM_QUIT = 0x0012;
inline constexpr uint32_t WM_ERASEBKGND = 0x0014;
inline constexpr uint32_t WM_SHOWWINDOW = 0x0018;
inline constexpr uint32_t WM_SETFONT = 0x0030;
inline constexpr uint32_t WM_GETFONT = 0x0031;
inline constexpr uint32_t WM_QUERYNEWPALETTE = 0x030F;
inline constexpr uint32_t WM_PALETTECHANGED = 0x0311;
// Follows WM_DESTROY when a window is torn down; the object's PostNcDestroy runs only after it.
inline constexpr uint32_t WM_NCDESTROY = 0x0082;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_CHAR = 0x0102;
inline constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr uint32_t WM_INITDIALOG = 0x0110;
inline constexpr uint32_t WM_COMMAND = 0x0111;
inline constexpr uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr uint32_t WM_TIMER = 0x0113;
inline constexpr uint32_t WM_HSCROLL = 0x0114;
inline constexpr uint32_t WM_VSCROLL = 0x0115;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr uint32_t WM_CAPTURECHANGED = 0x0215;
// Sent to a top-level window when the pointer has left its client area: for
// another window, its frame, or off it altogether.
inline constexpr uint32_t WM_MOUSELEAVE = 0x02A3;
// Identifiers from WM_USER up are free for a window class's own messages, and from WM_APP up for
// the program's; lower numbers are the system's.
inline constexpr uint32_t WM_USER = 0x0400;
inline constexpr uint32_t WM_APP = 0x8000;

// WM_ACTIVATE
inline constexpr uint32_t WA_INACTIVE = 0;
inline constexpr uint32_t WA_ACTIVE = 1;
inline constexpr uint32_t WA_CLICKACTIVE = 2;
// WM_SYSCOMMAND
inline constexpr uint32_t SC_MINIMIZE = 0xF020;
inline constexpr uint32_t SC_CLOSE = 0xF060;
// WM_SIZE
inline constexpr uint32_t SIZE_RESTORED = 0;
inline constexpr uint32_t SIZE_MINIMIZED = 1;

// Mouse message key flags (wParam).
inline constexpr uint32_t MK_LBUTTON = 0x1;
// The MK_* flags are or-ed together: a move with the left button held and Shift down carries 0x1 |
// 0x4 = 0x5 in wParam.
inline constexpr uint32_t MK_RBUTTON = 0x2;
inline constexpr uint32_t MK_SHIFT = 0x4;
inline constexpr uint32_t MK_CONTROL = 0x8;
inline constexpr uint32_t MK_MBUTTON = 0x10;

// Window styles.
inline constexpr uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr uint32_t WS_POPUP = 0x80000000;
inline constexpr uint32_t WS_CHILD = 0x40000000;
inline constexpr uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr uint32_t WS_VISIBLE = 0x10000000;
inline constexpr uint32_t WS_DISABLED = 0x08000000;
inline constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr uint32_t WS_MAXIMIZE = 0x01000000;
// WS_CAPTION is both frame bits at once: 0x00800000 | 0x00400000 = 0x00C00000. Testing for it
// therefore needs (style & WS_CAPTION) == WS_CAPTION, not a non-zero test.
inline constexpr uint32_t WS_CAPTION = 0x00C00000;
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_SYSMENU = 0x00080000;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr uint32_t WS_GROUP = 0x00020000;
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
// WS_MINIMIZEBOX and WS_MAXIMIZEBOX share their bits with WS_GROUP and WS_TABSTOP. Which meaning
// applies depends on whether the window is a child or top-level.
inline constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
// WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX: 0x00C00000 +
// 0x00080000 + 0x00040000 + 0x00020000 + 0x00010000 = 0x00CF0000.
inline constexpr uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;

// Extended window styles.
inline constexpr uint32_t WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr uint32_t WS_EX_NOPARENTNOTIFY = 0x00000004;
inline constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr uint32_t WS_EX_TRANSPARENT = 0x00000020;
inline constexpr uint32_t WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr uint32_t WS_EX_WINDOWEDGE = 0x00000100;
inline constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr uint32_t WS_EX_STATICEDGE = 0x00020000;
inline constexpr uint32_t WS_EX_CONTROLPARENT = 0x00010000;

// Class styles.
inline constexpr uint32_t CS_VREDRAW = 0x1;
inline constexpr uint32_t CS_HREDRAW = 0x2;
inline constexpr uint32_t CS_DBLCLKS = 0x8;

// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_SHOWNA = 8,
    SW_SHOWDEFAULT = 10,
};

// SetWindowPos flags.
inline constexpr uint32_t SWP_NOSIZE = 0x0001;
inline constexpr uint32_t SWP_NOMOVE = 0x0002;
inline constexpr uint32_t SWP_NOZORDER = 0x0004;
inline constexpr uint32_t SWP_NOREDRAW = 0x0008;
inline constexpr uint32_t SWP_NOACTIVATE = 0x0010;
inline constexpr uint32_t SWP_FRAMECHANGED = 0x0020;
inline constexpr uint32_t SWP_SHOWWINDOW = 0x0040;
inline constexpr uint32_t SWP_HIDEWINDOW = 0x0080;

// Position and size that let the system choose.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Virtual key codes.
enum : int {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    // F1 to F12 are consecutive, so F2 to F11 are VK_F1 + 1 to VK_F1 + 10 (0x71 to 0x7A).
    VK_F1 = 0x70,
    VK_F12 = 0x7B,
};

// GetSystemMetrics indexes.
enum : int {
    // GetSystemMetrics answers the two screen indexes from the backend and the rest with fixed
    // sizes.
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
    SM_CXDOUBLECLK = 36,
    SM_CYDOUBLECLK = 37,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CYSMCAPTION = 51,
};

// Both halves are cut to 16 bits and packed through uint32_t, so the parameter is never negative.
// MakeLParam(-5, 10) keeps 0xFFFB and 0x000A, giving 0x000AFFFB.
constexpr LParam MakeLParam(int lo, int hi) {
    return static_cast<LParam>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
constexpr WParam MakeWParam(int lo, int hi) {
    return static_cast<WParam>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
// LoWord and HiWord return unsigned halves: 0x000AFFFB gives 65531 and 10. Coordinates must use
// XFromLParam and YFromLParam instead.
constexpr int LoWord(uintptr_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int HiWord(uintptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
// Signed coordinates of a mouse message.
constexpr int XFromLParam(LParam l) { return static_cast<int16_t>(l & 0xFFFF); }
// Casting each half to int16_t restores the sign, so 0x000AFFFB gives x = -5 and y = 10. Points
// left of or above a window stay negative.
constexpr int YFromLParam(LParam l) { return static_cast<int16_t>((l >> 16) & 0xFFFF); }
constexpr Point PointFromLParam(LParam l) { return {XFromLParam(l), YFromLParam(l)}; }

// Handles travel in message parameters as their number.
constexpr WParam WParamOf(Hwnd h) { return h.value; }
// Keeps only the low 32 bits of the parameter.
constexpr Hwnd HwndOf(uintptr_t v) { return Hwnd{static_cast<uint32_t>(v)}; }

}  // namespace platform
