/*
 * Finds each handle's window object through the running WindowSystem and forwards the call. An
 * unknown handle, or no window system, yields 0, false, kNoWindow or an empty value. Text travels
 * as messages so the window's own handler answers. Coordinate mapping passes through screen
 * coordinates, and parent, owner and id are read from the objects directly.
 */
#include "platform/ui/WindowApi.h"

#include "platform/ui/WindowSystem.h"

namespace platform {
namespace {

WindowSystem* Ws() { return WindowSystem::Get(); }
// Each call looks the handle up afresh, so a handle destroyed in between is simply not found.
Window* Find(Hwnd h) { return Ws() ? Ws()->Lookup(h) : nullptr; }
Hwnd HandleOf(Window* w) { return w ? w->Handle() : kNoWindow; }

}  // namespace

LResult SendMessage(Hwnd hwnd, uint32_t message, WParam wParam, LParam lParam) {
    Window* w = Find(hwnd);
    return w ? Ws()->Call(*w, message, wParam, lParam) : 0;
}

// The handle is not looked up here: posting to kNoWindow or to another program's window is left to
// Post.
bool PostMessage(Hwnd hwnd, uint32_t message, WParam wParam, LParam lParam) {
    return Ws() && Ws()->Post(hwnd, message, wParam, lParam);
}

bool IsWindow(Hwnd hwnd) { return Find(hwnd) != nullptr; }
Window* WindowFromHandle(Hwnd hwnd) { return Find(hwnd); }

bool DestroyWindow(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w && Ws()->Destroy(*w);
}

bool ShowWindow(Hwnd hwnd, int command) {
    Window* w = Find(hwnd);
    return w && Ws()->ShowWindow(*w, command);
}

bool IsWindowVisible(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w && Ws()->IsVisible(w);
}

bool EnableWindow(Hwnd hwnd, bool enable) {
    Window* w = Find(hwnd);
    return w && Ws()->EnableWindow(*w, enable);
}

bool IsWindowEnabled(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w && Ws()->IsEnabled(w);
}

bool SetWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy, uint32_t flags) {
    Window* w = Find(hwnd);
    return w && Ws()->SetWindowPos(*w, insertAfter, x, y, cx, cy, flags);
}

bool MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint) {
    // Moves and sizes without changing z-order or activation; repaint false adds SWP_NOREDRAW.
    return SetWindowPos(hwnd, kNoWindow, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

Hwnd GetParent(Hwnd hwnd) {
    Window* w = Find(hwnd);
    if (!w) return kNoWindow;
    Window* parent = WindowSystem::ParentOf(*w);
    // A child's parent, or else a top-level window's owner, as CreateParams::parent holds either
    // one.
    return HandleOf(parent ? parent : WindowSystem::OwnerOf(*w));
}

Hwnd GetOwner(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? HandleOf(WindowSystem::OwnerOf(*w)) : kNoWindow;
}

Hwnd GetTopLevel(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? HandleOf(Ws()->TopLevelOf(w)) : kNoWindow;
}

Hwnd GetRootOwner(Hwnd hwnd) {
    // Climbs owners from the top-level window until GetOwner returns kNoWindow. If A is owned by B
    // and B by C, the result is C.
    Hwnd top = GetTopLevel(hwnd);
    while (Hwnd owner = GetOwner(top)) top = owner;
    return top;
}

bool IsChild(Hwnd parent, Hwnd hwnd) {
    Window* p = Find(parent);
    Window* w = Find(hwnd);
    if (!p || !w) return false;
    // Walks parents only, starting above hwnd. A window is therefore not its own child, and an
    // owned top-level window is not its owner's child.
    for (Window* a = WindowSystem::ParentOf(*w); a; a = WindowSystem::ParentOf(*a)) {
        if (a == p) return true;
    }
    return false;
}

std::vector<Hwnd> GetChildren(Hwnd hwnd) {
    std::vector<Hwnd> out;
    if (Window* w = Find(hwnd)) {
        for (Window* c : WindowSystem::ChildrenOf(*w)) out.push_back(c->Handle());
    }
    return out;
}

int GetDlgCtrlID(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? WindowSystem::IdOf(*w) : 0;
}

Hwnd GetDlgItem(Hwnd parent, int id) {
    Window* p = Find(parent);
    if (!p) return kNoWindow;
    // Only direct children are searched, in z-order, and the first with the id wins.
    for (Window* c : WindowSystem::ChildrenOf(*p)) {
        if (WindowSystem::IdOf(*c) == id) return c->Handle();
    }
    return kNoWindow;
}

uint32_t GetWindowStyle(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? WindowSystem::StyleOf(*w) : 0;
}

uint32_t GetWindowExStyle(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? WindowSystem::ExStyleOf(*w) : 0;
}

void SetWindowStyle(Hwnd hwnd, uint32_t style) {
    if (Window* w = Find(hwnd)) Ws()->SetStyle(*w, style);
}

const WindowClass* GetWindowClass(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? &WindowSystem::ClassOf(*w) : nullptr;
}

bool SetWindowText(Hwnd hwnd, std::string_view text) {
    // The copy gives the handler a NUL-terminated string that lives until SendMessage returns,
    // which a string_view need not be.
    std::string copy(text);
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LParam>(copy.c_str())) != 0;
}

std::string GetWindowText(Hwnd hwnd) {
    if (!IsWindow(hwnd)) return {};
    size_t length = static_cast<size_t>(SendMessage(hwnd, WM_GETTEXTLENGTH));
    // One byte more than the reported length leaves room for the terminator: a 5-byte text gets a
    // 6-byte buffer.
    std::string text(length + 1, '\0');
    size_t got = static_cast<size_t>(SendMessage(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LParam>(text.data())));
    // The text is cut to the smaller of what WM_GETTEXT copied and WM_GETTEXTLENGTH reported,
    // dropping the terminator and any excess.
    text.resize(std::min(got, length));
    return text;
}

Rect GetWindowRect(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? Ws()->ScreenRect(*w) : Rect{};
}

Rect GetClientRect(Hwnd hwnd) {
    Window* w = Find(hwnd);
    if (!w) return {};
    Size s = Ws()->ClientSize(*w);
    return {0, 0, s.cx, s.cy};
}

Point ClientToScreen(Hwnd hwnd, Point p) {
    Window* w = Find(hwnd);
    if (!w) return p;
    Point o = Ws()->ClientOrigin(*w);
    return {p.x + o.x, p.y + o.y};
}

Point ScreenToClient(Hwnd hwnd, Point p) {
    Window* w = Find(hwnd);
    if (!w) return p;
    Point o = Ws()->ClientOrigin(*w);
    return {p.x - o.x, p.y - o.y};
}

Point MapWindowPoint(Hwnd from, Hwnd to, Point p) {
    Point screen = from ? ClientToScreen(from, p) : p;
    return to ? ScreenToClient(to, screen) : screen;
}

Rect MapWindowRect(Hwnd from, Hwnd to, const Rect& r) {
    Point a = MapWindowPoint(from, to, {r.left, r.top});
    // Only the top-left corner is mapped; the rectangle keeps its size and moves by that corner's
    // shift.
    return r.Offset(a.x - r.left, a.y - r.top);
}

int GetDisplayDpi() { return Ws() ? Ws()->GetBackend().Dpi() : 96; }

int GetSystemMetrics(int index) {
    // Before the window system starts, the screen is taken as 1024 by 768. The other metrics are
    // fixed sizes, and an unknown index gives 0.
    Size screen = Ws() ? Ws()->GetBackend().ScreenSize() : Size{1024, 768};
    switch (index) {
    case SM_CXSCREEN: return screen.cx;
    case SM_CYSCREEN: return screen.cy;
    case SM_CYCAPTION: return 19;
    case SM_CYSMCAPTION: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
    }
}

bool InvalidateRect(Hwnd hwnd, const Rect* rect, bool erase) {
    Window* w = Find(hwnd);
    if (!w) return false;
    Ws()->Invalidate(*w, rect, erase);
    return true;
}

bool UpdateWindow(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w && Ws()->UpdateWindow(*w);
}

Hwnd SetFocus(Hwnd hwnd) {
    if (!Ws()) return kNoWindow;
    Window* w = Find(hwnd);
    // kNoWindow clears the focus, since null is passed on. A non-zero handle that names no window
    // changes nothing.
    if (hwnd && !w) return kNoWindow;
    return Ws()->SetFocus(w);
}

Hwnd GetFocus() { return Ws() ? Ws()->Focus() : kNoWindow; }

Hwnd SetActiveWindow(Hwnd hwnd) {
    Window* w = Find(hwnd);
    if (!w) return kNoWindow;
    // Activation goes to the top-level window containing hwnd, so passing a child activates its
    // top-level window.
    return Ws()->SetActive(Ws()->TopLevelOf(w));
}

Hwnd GetActiveWindow() { return Ws() ? Ws()->Active() : kNoWindow; }

Hwnd SetCapture(Hwnd hwnd) {
    Window* w = Find(hwnd);
    return w ? Ws()->SetCapture(w) : kNoWindow;
}

bool ReleaseCapture() {
    if (!Ws()) return false;
    Ws()->SetCapture(nullptr);
    return true;
}

Hwnd GetCapture() { return Ws() ? Ws()->Capture() : kNoWindow; }

Hwnd WindowFromPoint(Point screen) { return Ws() ? HandleOf(Ws()->WindowAt(screen, true)) : kNoWindow; }

uintptr_t SetTimer(Hwnd hwnd, uintptr_t id, uint32_t elapseMs) {
    Window* w = Find(hwnd);
    return w ? Ws()->SetTimer(*w, id, elapseMs) : 0;
}

bool KillTimer(Hwnd hwnd, uintptr_t id) { return Ws() && Ws()->KillTimer(hwnd, id); }

int16_t GetKeyState(int virtualKey) { return Ws() ? Ws()->KeyState(virtualKey) : 0; }

bool MessageBeep(uint32_t) {
    if (!Ws()) return false;
    Ws()->GetBackend().Beep();
    return true;
}

void SetSelectionText(Selection which, const std::string& utf8) {
    if (Ws()) Ws()->GetBackend().SetSelectionText(which, utf8);
}

bool GetSelectionText(Selection which, std::string* utf8) {
    return Ws() && Ws()->GetBackend().GetSelectionText(which, utf8);
}

void SetTextInputSpot(Hwnd control, Point client, int lineHeight) {
    const Hwnd top = GetTopLevel(control);
    if (!top) return;
    // The caret spot goes from the control's client area through the screen into the top-level
    // window's client area. For example, a control at client (10, 40) of its top-level window,
    // with the caret at (3, 2), gives (13, 42).
    const Point screen = ClientToScreen(control, client);
    Ws()->GetBackend().SetTextInputSpot(top, ScreenToClient(top, screen), lineHeight);
}

Hwnd FindWindow(std::string_view title) { return Ws() ? Ws()->FindWindow(title) : kNoWindow; }

}  // namespace platform
