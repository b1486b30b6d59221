// Mouse and keyboard routing, focus, activation, capture, timers, key state.
#include <algorithm>
#include <cstdlib>

#include "platform/system/Tick.h"
#include "platform/ui/AccessHooks.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace platform {
namespace {

// A second press counts as a double click within 500 ms of the first and within 2 pixels of it on
// each axis.
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;

uint32_t DownMessage(MouseButton b) {
    return b == MouseButton::Right ? WM_RBUTTONDOWN : b == MouseButton::Middle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
}
uint32_t UpMessage(MouseButton b) {
    return b == MouseButton::Right ? WM_RBUTTONUP : b == MouseButton::Middle ? WM_MBUTTONUP : WM_LBUTTONUP;
}
int ButtonKey(MouseButton b) { return b == MouseButton::Right ? VK_RBUTTON : b == MouseButton::Middle ? VK_MBUTTON : VK_LBUTTON; }

}  // namespace

uint32_t GetDoubleClickTime() { return kDoubleClickMs; }

// Bit 0 of m_keys means the key is down and bit 1 means it is toggled; they come back as 0x8000
// and 1. Keys outside 0..255 read as 0.
int16_t WindowSystem::KeyState(int vk) const {
    if (vk < 0 || vk > 255) return 0;
    return static_cast<int16_t>(((m_keys[vk] & 1) ? 0x8000 : 0) | ((m_keys[vk] & 2) ? 1 : 0));
}

void WindowSystem::SetKeyState(int vk, bool down) {
    if (vk < 0 || vk > 255) return;
    bool wasDown = m_keys[vk] & 1;
    // Only a press after a release flips the toggle, so repeated downs while the key is held do
    // not.
    if (down && !wasDown) m_keys[vk] ^= 2;  // toggles on each press
    m_keys[vk] = static_cast<uint8_t>((m_keys[vk] & 2) | (down ? 1 : 0));
}

// Keys go to the focus window, or else to the active top-level. They are dropped when neither
// exists or its top-level is disabled, but the key state is updated even then.
bool WindowSystem::InputToMessage(const InputEvent& e, Message& m) {
    if (e.kind == InputEvent::Kind::Mouse) return MouseToMessage(e, m);
    // Read before the update, so it tells whether the key was already held (a repeat).
    bool wasDown = KeyState(e.vk) & 0x8000;
    if (e.vk) SetKeyState(e.vk, e.down);
    Window* target = Lookup(m_focus);
    if (!target) target = Lookup(m_active);
    if (!target || !IsEnabled(TopLevelOf(target))) return false;
    m = Message{};
    m.hwnd = target->m_hwnd;
    if (!e.vk) {
        // Text without a key of its own (an input method's commit).
        if (!e.ch) return false;
        m.message = WM_CHAR;
        m.wParam = static_cast<WParam>(e.ch);
        m.lParam = 1;
        m.time = CurrentClock().NowMs();
        return true;
    }
    m.message = e.down ? WM_KEYDOWN : WM_KEYUP;
    m.wParam = static_cast<WParam>(e.vk);
    // Repeat count 1, bit 30 for the previous state, and bits 30 and 31 both set on a release.
    // Example: releasing a held key gives 0xC0000001.
    uint32_t flags = 1u | (wasDown ? (1u << 30) : 0u) | (e.down ? 0u : (3u << 30));
    m.lParam = static_cast<LParam>(flags);
    m.ch = e.down ? e.ch : 0;
    m.time = CurrentClock().NowMs();
    return true;
}

// Records the top-level under the pointer; when that changes, the previous one is posted
// WM_MOUSELEAVE.
void WindowSystem::NotePointerOver(Window* top) {
    const Hwnd now = top ? top->m_hwnd : kNoWindow;
    if (m_pointerTop == now) return;
    if (m_pointerTop) Post(m_pointerTop, WM_MOUSELEAVE, 0, 0);
    m_pointerTop = now;
}

bool WindowSystem::MouseToMessage(const InputEvent& e, Message& m) {
    if (e.action == MouseAction::Leave) {
        // Only a leave that names no window, or the recorded one, clears it, so a late leave from
        // a window already left does not undo the newer one.
        if (!e.topHint || e.topHint == m_pointerTop) NotePointerOver(nullptr);
        return false;
    }
    // Button state changes on every press and release, even when no window receives it.
    if (e.action != MouseAction::Move) SetKeyState(ButtonKey(e.button), e.action == MouseAction::Down);
    Point screen = e.screen;
    // When the backend names a top-level and a client point, the screen point is rebuilt from that
    // window's origin instead of e.screen.
    if (Window* hint = Lookup(e.topHint)) {
        Point origin = ClientOrigin(*hint);
        screen = {origin.x + e.clientHint.x, origin.y + e.clientHint.y};
    }
    // A capture window takes every pointer message, without hit testing or enable checks.
    Window* target = Lookup(m_capture);
    if (!target) {
        Window* top = Lookup(e.topHint);
        if (top && !(top->m_style & WS_VISIBLE)) top = nullptr;
        Window* hit = WindowAt(screen, true);
        // A hit inside a different top-level than the hinted one counts as nothing.
        if (top && TopLevelOf(hit) != top) hit = nullptr;
        Window* hitTop = hit ? TopLevelOf(hit) : nullptr;
        Point origin = hit ? ClientOrigin(*hit) : Point{};
        Size size = hit ? ClientSize(*hit) : Size{};
        // A pointer over a frame or caption, outside any client area, gives no message.
        const bool inClient = hit && Rect{0, 0, size.cx, size.cy}.Contains({screen.x - origin.x, screen.y - origin.y});
        NotePointerOver(inClient ? hitTop : nullptr);
        if (!inClient || !IsEnabled(hitTop)) return false;
        // Pressing in an inactive top-level activates it first as a click. Its handlers may
        // destroy the hit window, so that window is looked up again.
        if (e.action == MouseAction::Down && m_active != hitTop->m_hwnd) {
            Hwnd keep = hit->m_hwnd;
            SetActive(hitTop, true);
            hit = Lookup(keep);
            if (!hit) return false;
        }
        target = hit;
    }
    Point origin = ClientOrigin(*target);
    Point client{screen.x - origin.x, screen.y - origin.y};
    uint64_t now = CurrentClock().NowMs();

    m = Message{};
    m.hwnd = target->m_hwnd;
    m.time = now;
    m.pt = screen;
    m.lParam = MakeLParam(client.x, client.y);
    WParam keys = 0;
    if (KeyState(VK_LBUTTON) & 0x8000) keys |= MK_LBUTTON;
    if (KeyState(VK_RBUTTON) & 0x8000) keys |= MK_RBUTTON;
    if (KeyState(VK_MBUTTON) & 0x8000) keys |= MK_MBUTTON;
    if (KeyState(VK_SHIFT) & 0x8000) keys |= MK_SHIFT;
    if (KeyState(VK_CONTROL) & 0x8000) keys |= MK_CONTROL;
    m.wParam = keys;
    switch (e.action) {
    case MouseAction::Move:
    case MouseAction::Leave:  // taken above
        m.message = WM_MOUSEMOVE;
        break;
    case MouseAction::Up:
        m.message = UpMessage(e.button);
        break;
    case MouseAction::Down: {
        m.message = DownMessage(e.button);
        // A double click needs CS_DBLCLKS and the same window and button as the last recorded
        // press. Example: presses at (10, 10) and (12, 9) 300 ms apart qualify; (13, 10) would
        // not.
        bool isDouble = (target->m_class.style & CS_DBLCLKS) && m_lastDownWindow == target->m_hwnd &&
                        m_lastDownButton == e.button && now - m_lastDownTime <= kDoubleClickMs &&
                        std::abs(screen.x - m_lastDownPoint.x) <= kDoubleClickSlop &&
                        std::abs(screen.y - m_lastDownPoint.y) <= kDoubleClickSlop;
        if (isDouble) {
            m.message += 2;  // the double-click message follows the up message
            // Forgetting the window means a third quick press starts a new pair instead of giving
            // another double click.
            m_lastDownWindow = kNoWindow;
        } else {
            m_lastDownWindow = target->m_hwnd;
            m_lastDownButton = e.button;
            m_lastDownTime = now;
            m_lastDownPoint = screen;
        }
        break;
    }
    }
    return true;
}

// Returns the previous focus, or kNoWindow when refused: the window is disabled, being destroyed
// or gone after activation. Focusing into an inactive top-level activates it first; that may clear
// the focus, so old is read again.
Hwnd WindowSystem::SetFocus(Window* w) {
    Hwnd old = m_focus;
    if (w) {
        if (!IsEnabled(w) || w->m_destroying) return kNoWindow;
        Window* top = TopLevelOf(w);
        if (m_active != top->m_hwnd) {
            Hwnd keep = w->m_hwnd;
            SetActive(top);
            w = Lookup(keep);
            if (!w) return kNoWindow;
            old = m_focus;
        }
    }
    Hwnd next = w ? w->m_hwnd : kNoWindow;
    if (old == next) return old;
    // The focus is set before the messages so that handlers see it. A handler may move it again,
    // so WM_SETFOCUS and the event follow only while it still holds.
    m_focus = next;
    if (Window* o = Lookup(old)) Call(*o, WM_KILLFOCUS, WParamOf(next), 0);
    if (Window* n = Lookup(next); n && m_focus == next) Call(*n, WM_SETFOCUS, WParamOf(old), 0);
    if (next && m_focus == next) NotifyWindowEvent(WindowEvent::Focus, next);
    return old;
}

// Returns the previous active window. Each step checks that m_active is still next, since handlers
// may activate another. The old window loses the focus if it holds it; the new one is raised,
// activated natively unless it already is, and told whether a click activated it.
Hwnd WindowSystem::SetActive(Window* top, bool byClick) {
    Hwnd old = m_active;
    Hwnd next = top ? top->m_hwnd : kNoWindow;
    if (old == next) return old;
    m_active = next;
    if (Window* o = Lookup(old)) {
        Call(*o, WM_ACTIVATE, WA_INACTIVE, static_cast<LParam>(next.value));
        if (m_active == next) NotifyWindowEvent(WindowEvent::Deactivate, old);
        Window* focus = Lookup(m_focus);
        if (focus && TopLevelOf(focus) == o) SetFocus(nullptr);
    }
    if (Window* n = Lookup(next); n && m_active == next) {
        RaiseTopLevel(*n);
        if (next != m_nativelyActive) m_backend->ActivateTopLevel(next);
        NotifyWindowEvent(WindowEvent::Activate, next);
        Call(*n, WM_ACTIVATE, byClick ? WA_CLICKACTIVE : WA_ACTIVE, static_cast<LParam>(old.value));
    }
    return old;
}

Hwnd WindowSystem::SetCapture(Window* w) {
    Hwnd old = m_capture;
    Hwnd next = w ? w->m_hwnd : kNoWindow;
    if (old == next) return old;
    m_capture = next;
    // Only the window losing the capture is told, with the new holder's handle.
    if (Window* o = Lookup(old)) Call(*o, WM_CAPTURECHANGED, 0, static_cast<LParam>(next.value));
    return old;
}

// Intervals under 10 ms become 10. The same window and id re-arms the existing timer instead of
// adding one. Example: elapse 0 fires after 10 ms.
uintptr_t WindowSystem::SetTimer(Window& w, uintptr_t id, uint32_t elapseMs) {
    uint32_t interval = std::max<uint32_t>(elapseMs, 10);
    uint64_t due = CurrentClock().NowMs() + interval;
    for (Timer& t : m_timers) {
        if (t.hwnd == w.m_hwnd && t.id == id) {
            t.interval = interval;
            t.due = due;
            return id;
        }
    }
    m_timers.push_back({w.m_hwnd, id, interval, due});
    return id;
}

bool WindowSystem::KillTimer(Hwnd h, uintptr_t id) {
    return std::erase_if(m_timers, [&](const Timer& t) { return t.hwnd == h && t.id == id; }) > 0;
}

// -1 with no timers; otherwise milliseconds until the earliest due time, 0 when one is overdue.
int64_t WindowSystem::NextTimerDelay() const {
    if (m_timers.empty()) return -1;
    uint64_t now = CurrentClock().NowMs();
    uint64_t due = m_timers.front().due;
    for (const Timer& t : m_timers) due = std::min(due, t.due);
    return due <= now ? 0 : static_cast<int64_t>(due - now);
}

// Takes the most overdue timer and re-arms it from now, so missed intervals do not pile up. Gives
// one WM_TIMER per call.
bool WindowSystem::DueTimer(Message& m) {
    uint64_t now = CurrentClock().NowMs();
    Timer* first = nullptr;
    for (Timer& t : m_timers) {
        if (t.due <= now && (!first || t.due < first->due)) first = &t;
    }
    if (!first) return false;
    first->due = now + first->interval;
    m = Message{};
    m.hwnd = first->hwnd;
    m.message = WM_TIMER;
    m.wParam = first->id;
    m.time = now;
    return true;
}

}  // namespace platform
