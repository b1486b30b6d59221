/*
 * Keeps the process-wide window state: a handle table from numbers to Window objects, child lists,
 * the z-ordered top-level list, and deques of posted messages and raw input, handing native
 * top-level work to a Backend. CreateWindow registers a handle and links the window into the tree,
 * then sends WM_CREATE and WM_SIZE; Destroy first destroys owned windows, then sends WM_DESTROY
 * down the tree and WM_NCDESTROY up from the leaves. Messages sent here pass through Call, which
 * counts nesting so PostNcDestroy waits until the outermost call returns. TakeMessage serves
 * posted messages, then quit, input, paint and timers, in that order.
 */
#include "platform/ui/WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/gfx/Dc.h"
#include "platform/system/Tick.h"
#include "platform/text/Cp932.h"
#include "platform/ui/AccessHooks.h"
#include "platform/ui/WindowApi.h"

namespace platform {

// Set by the constructor and cleared by the destructor; the blocked hook reaches the live instance
// only through it.
WindowSystem* WindowSystem::s_instance = nullptr;

namespace {

// How long a blocked wait must last, counted from when the loop last handed out a message, before
// the backend shows the program as busy.
constexpr uint64_t kBusyAfterMs = 200;

// Steady-clock milliseconds, read directly so busy timing does not follow the process clock that
// stamps messages.
uint64_t MonotonicMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

WindowSystem::WindowSystem(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {
    s_instance = this;
    // Busy time is measured from construction until the first message is taken.
    m_loopLeftAtMs = MonotonicMs();
    // The lambda captures nothing, so it goes through s_instance and does nothing once the
    // destructor has cleared it.
    SetBlockedHook([] {
        if (s_instance) s_instance->OnBlocked();
    });
}

WindowSystem::~WindowSystem() {
    // Destroy what is left while the backend still exists.
    std::vector<Hwnd> left;
    // Handles are collected first because Destroy erases from m_topLevels; each is looked up again
    // since destroying an owner has already destroyed the windows it owns.
    for (Window* t : m_topLevels) left.push_back(t->m_hwnd);
    for (Hwnd h : left) {
        if (Window* w = Lookup(h)) Destroy(*w);
    }
    SetBlockedHook(nullptr);
    s_instance = nullptr;
}

// Null for handles never issued, handles already destroyed (erased in NcDestroyTree) and foreign
// handles, which live only in m_foreign.
Window* WindowSystem::Lookup(Hwnd h) const {
    auto it = m_windows.find(h.value);
    return it == m_windows.end() ? nullptr : it->second;
}

// If the window is destroyed inside its own procedure, NcDestroyTree only sets
// m_pendingPostNcDestroy; PostNcDestroy then runs here once the outermost nested call returns. The
// Handled event is skipped for windows being destroyed or already without a handle.
LResult WindowSystem::Call(Window& w, uint32_t message, WParam wParam, LParam lParam) {
    ++w.m_callDepth;
    LResult result = w.WindowProc(message, wParam, lParam);
    if (HasWindowEventListener() && w.m_hwnd && !w.m_destroying) NotifyWindowEvent(WindowEvent::Handled, w.m_hwnd);
    if (--w.m_callDepth == 0 && w.m_pendingPostNcDestroy) {
        w.m_pendingPostNcDestroy = false;
        w.PostNcDestroy();
    }
    return result;
}

// A child needs an existing parent; for a top-level, p.parent is an owner and is raised to its
// top-level. After each message the handle is looked up again because the procedure may destroy
// the window, which makes the result false; WM_CREATE returning -1 destroys it.
bool WindowSystem::CreateWindow(Window& w, const CreateParams& p) {
    Window* parentOrOwner = Lookup(p.parent);
    bool child = (p.style & WS_CHILD) != 0;
    if (child && !parentOrOwner) return false;

    w.m_hwnd = Hwnd{m_nextHandle++};
    w.m_class = p.windowClass;
    // WS_VISIBLE is applied only at the end through ShowWindow, after WM_CREATE and WM_SIZE.
    w.m_style = p.style & ~WS_VISIBLE;
    w.m_exStyle = p.exStyle;
    w.m_text = p.title;
    w.m_id = p.id;
    w.m_userData = p.userData;
    w.m_destroying = false;
    m_windows[w.m_hwnd.value] = &w;

    bool placedBySystem = false;
    if (child) {
        w.m_parent = parentOrOwner;
        w.m_owner = nullptr;
        // Children get no default placement: CW_USEDEFAULT becomes 0 and negative sizes become 0.
        int x = p.x == CW_USEDEFAULT ? 0 : p.x, y = p.y == CW_USEDEFAULT ? 0 : p.y;
        int cw = p.width == CW_USEDEFAULT ? 0 : p.width, ch = p.height == CW_USEDEFAULT ? 0 : p.height;
        w.m_rect = Rect::FromSize(x, y, std::max(cw, 0), std::max(ch, 0));
        // Later children go below earlier ones: the first-created control is
        // the first in tab order and on top.
        parentOrOwner->m_children.push_back(&w);
    } else {
        w.m_parent = nullptr;
        w.m_owner = parentOrOwner ? TopLevelOf(parentOrOwner) : nullptr;
        Size screen = m_backend->ScreenSize();
        // The default size is three quarters of the screen: 768x576 on 1024x768.
        int cw = p.width == CW_USEDEFAULT ? screen.cx * 3 / 4 : std::max(p.width, 0);
        int ch = p.height == CW_USEDEFAULT ? screen.cy * 3 / 4 : std::max(p.height, 0);
        int x = p.x, y = p.y;
        if (p.x == CW_USEDEFAULT) {
            // Default positions cascade in 26-pixel steps and wrap after eight: the first at
            // (26,26), the second at (52,52), the ninth back at (26,26). Only p.x is tested; p.y
            // is replaced as well.
            int step = 26 * (m_placedCount++ % 8);
            x = 26 + step;
            y = 26 + step;
            placedBySystem = true;
        }
        w.m_rect = Rect::FromSize(x, y, cw, ch);
        // Front of the list is topmost, so a new top-level starts on top.
        m_topLevels.insert(m_topLevels.begin(), &w);
        Size client = ClientSize(w);
        // The surface covers only the client area, filled with the class background or, without
        // one, the system face colour.
        w.m_surface = std::make_unique<Surface>(client.cx, client.cy, PixelOf(w.m_class.background.value_or(GetSysColor(SysColor::Face))));
        // The backend gets the client rectangle in screen coordinates, not the window rectangle,
        // and whether the position was chosen here.
        TopLevelInfo info{Rect::FromSize(ClientOrigin(w).x, ClientOrigin(w).y, client.cx, client.cy), w.m_text, w.m_style,
                          w.m_exStyle, w.m_owner ? w.m_owner->m_hwnd : kNoWindow, placedBySystem};
        m_backend->CreateTopLevel(w.m_hwnd, info);
    }

    Hwnd self = w.m_hwnd;
    // WM_CREATE gets a pointer to a local copy, so the procedure may change it without touching
    // the caller's parameters.
    CreateParams copy = p;
    if (Call(w, WM_CREATE, 0, reinterpret_cast<LParam>(&copy)) == -1) {
        if (Window* still = Lookup(self)) Destroy(*still);
        return false;
    }
    if (!Lookup(self)) return false;
    Size client = ClientSize(w);
    Call(w, WM_SIZE, SIZE_RESTORED, MakeLParam(client.cx, client.cy));
    if (!Lookup(self)) return false;
    if (p.style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
    return Lookup(self) != nullptr;
}

// Returns false for a window with no handle or already being destroyed, which stops re-entry from
// WM_DESTROY handlers. Destroying the main window clears it and posts quit code 0.
bool WindowSystem::Destroy(Window& w) {
    if (!w.m_hwnd || w.m_destroying) return false;
    Hwnd self = w.m_hwnd;
    if (!w.m_parent) {
        std::vector<Hwnd> owned;
        for (Window* t : m_topLevels) {
            if (t->m_owner == &w) owned.push_back(t->m_hwnd);
        }
        for (Hwnd h : owned) {
            if (Window* t = Lookup(h)) Destroy(*t);
        }
    }
    w.m_destroying = true;
    if (w.m_style & WS_VISIBLE) {
        // A child's area is invalidated in its parent, with siblings, so what lay under it is
        // repainted.
        if (w.m_parent) InvalidateUnder(w);
        else m_backend->ShowTopLevel(w.m_hwnd, false);
        w.m_style &= ~WS_VISIBLE;
    }
    // Two passes: WM_DESTROY parent first while the whole tree still exists, then WM_NCDESTROY
    // children first while unlinking.
    DestroyTree(w);
    NcDestroyTree(w);
    if (self == m_mainWindow) {
        m_mainWindow = kNoWindow;
        PostQuit(0);
    }
    return true;
}

void WindowSystem::DestroyTree(Window& w) {
    w.m_destroying = true;
    Call(w, WM_DESTROY, 0, 0);
    std::vector<Window*> children = w.m_children;
    for (Window* c : children) {
        // Iterates a copy and skips children that an earlier WM_DESTROY handler already removed.
        if (std::find(w.m_children.begin(), w.m_children.end(), c) != w.m_children.end()) DestroyTree(*c);
    }
}

void WindowSystem::NcDestroyTree(Window& w) {
    while (!w.m_children.empty()) NcDestroyTree(*w.m_children.front());
    // Timers, focus, capture and activation drop the handle before the procedure sees its last
    // message.
    Detach(w);
    Call(w, WM_NCDESTROY, 0, 0);
    NotifyWindowEvent(WindowEvent::Destroyed, w.m_hwnd);
    // From here the handle no longer resolves, so stale Hwnd values get null from Lookup.
    m_windows.erase(w.m_hwnd.value);
    w.m_hwnd = kNoWindow;
    w.m_parent = nullptr;
    w.m_owner = nullptr;
    w.m_surface.reset();
    if (w.m_callDepth > 0) w.m_pendingPostNcDestroy = true;
    else w.PostNcDestroy();
}

// Clears every shared field naming the handle. For a top-level it also frees owned windows from
// their owner, destroys the native window and, if it was active, passes activation on.
void WindowSystem::Detach(Window& w) {
    Hwnd h = w.m_hwnd;
    std::erase_if(m_timers, [h](const Timer& t) { return t.hwnd == h; });
    if (m_capture == h) m_capture = kNoWindow;
    if (m_focus == h) m_focus = kNoWindow;
    if (m_lastDownWindow == h) m_lastDownWindow = kNoWindow;
    if (w.m_parent) {
        std::erase(w.m_parent->m_children, &w);
    } else {
        std::erase(m_topLevels, &w);
        for (Window* t : m_topLevels) {
            if (t->m_owner == &w) t->m_owner = nullptr;
        }
        m_backend->DestroyTopLevel(h);
        if (m_active == h) {
            m_active = kNoWindow;
            ActivateNext(&w);
        }
    }
}

// Prefers the closing window's owner if it still has a handle and is visible and enabled;
// otherwise the topmost visible enabled top-level. If none qualifies, nothing is activated.
void WindowSystem::ActivateNext(Window* closing) {
    Window* next = nullptr;
    Window* owner = closing ? closing->m_owner : nullptr;
    if (owner && owner->m_hwnd && IsVisible(owner) && IsEnabled(owner)) next = owner;
    for (size_t i = 0; !next && i < m_topLevels.size(); ++i) {
        Window* t = m_topLevels[i];
        if (t != closing && IsVisible(t) && IsEnabled(t)) next = t;
    }
    if (next) SetActive(next);
}

LResult WindowSystem::DefWindowProc(Window& w, uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CLOSE:
        Destroy(w);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off before comparing. SC_CLOSE becomes a
        // posted WM_CLOSE, so the close runs from the loop.
        if ((wParam & 0xFFF0) == SC_CLOSE) Post(w.m_hwnd, WM_CLOSE, 0, 0);
        // The window manager has iconified the window; it stays shown for
        // the program, which may hide it in answer.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) Call(w, WM_SIZE, SIZE_MINIMIZED, 0);
        return 0;
    case WM_PAINT: {
        bool erase = false;
        // Even without drawing, BeginPaint validates the update area.
        BeginPaint(w, &erase);
        return 0;
    }
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<Dc*>(wParam);
        // Returns 1 only when something was erased; without a DC or class background nothing is
        // filled.
        if (!dc || !w.m_class.background) return 0;
        dc->FillRect(dc->ClipBox(), *w.m_class.background);
        return 1;
    }
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        w.m_text = text ? text : "";
        // A top-level's title goes to the native window; for a child only the frame is marked
        // dirty.
        if (!w.m_parent) m_backend->SetTitle(w.m_hwnd, w.m_text);
        else w.m_frameDirty = true;
        return 1;
    }
    case WM_GETTEXTLENGTH:
        // Length in bytes, not characters.
        return static_cast<LResult>(w.m_text.size());
    case WM_GETTEXT: {
        // wParam: buffer size including the terminator; lParam: the buffer.
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0) return 0;
        // Never ends between the two bytes of a character.
        const size_t n = Cp932WholePrefix(w.m_text, wParam - 1);
        std::memcpy(buffer, w.m_text.data(), n);
        buffer[n] = '\0';
        return static_cast<LResult>(n);
    }
    case WM_ACTIVATE:
        if (LoWord(wParam) != WA_INACTIVE) {
            Window* focus = Lookup(m_focus);
            // Focus already inside this top-level is kept; otherwise it moves to the window
            // itself.
            if (!focus || TopLevelOf(focus) != &w) SetFocus(&w);
        }
        return 0;
    default:
        return 0;
    }
}

namespace {

Message StampedMessage(Hwnd h, uint32_t message, WParam wParam, LParam lParam) {
    Message m;
    m.hwnd = h;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    // Stamped with the process clock, which may be virtual, unlike the steady clock used for busy
    // timing.
    m.time = CurrentClock().NowMs();
    return m;
}

}  // namespace

// A null handle queues a thread message. A handle that is not ours reaches a foreign window only
// for WM_CLOSE, through the backend; other messages to it, and any to an unknown handle, fail.
bool WindowSystem::Post(Hwnd h, uint32_t message, WParam wParam, LParam lParam) {
    if (h && !Lookup(h)) {
        auto foreign = m_foreign.find(h.value);
        if (foreign != m_foreign.end() && message == WM_CLOSE) return m_backend->CloseForeignWindow(foreign->second);
        return false;
    }
    m_posted.push_back(StampedMessage(h, message, wParam, lParam));
    return true;
}

void WindowSystem::PostFront(Hwnd h, uint32_t message, WParam wParam, LParam lParam) {
    // Unlike Post, no handle is checked.
    m_posted.push_front(StampedMessage(h, message, wParam, lParam));
}

void WindowSystem::PostQuit(int code) {
    // Only a flag: WM_QUIT is produced once posted messages are drained, and a later PostQuit
    // before that replaces the code.
    m_quit = true;
    m_quitCode = code;
}

bool WindowSystem::NextMessage(Message& m, bool wait) {
    // Being here means the loop is back, so any busy indicator is withdrawn.
    EndBusy();
    for (;;) {
        if (TakeMessage(m)) {
            m_loopLeftAtMs = MonotonicMs();
            return true;
        }
        if (!wait) return false;
        // A negative delay means no timer. The backend returning false ends the wait for good.
        if (!m_backend->Wait(NextTimerDelay())) return false;
    }
}

bool WindowSystem::TakeMessage(Message& m) {
    // Paint is synthesized only when no input waits; drawn content is presented and pending
    // natives shown only when nothing needs painting, before timers are checked.
    m_backend->PollEvents();
    if (!m_posted.empty()) {
        m = m_posted.front();
        m_posted.pop_front();
        return true;
    }
    if (m_quit) {
        m_quit = false;
        m = Message{};
        m.message = WM_QUIT;
        m.wParam = static_cast<WParam>(m_quitCode);
        return true;
    }
    while (!m_input.empty()) {
        InputEvent e = m_input.front();
        m_input.pop_front();
        if (InputToMessage(e, m)) return true;
        // Input may only have posted messages (the pointer leaving a window).
        if (!m_posted.empty()) return TakeMessage(m);
    }
    if (FindPaint(m)) return true;
    PresentAllDrawn();
    ShowPaintedNatives();
    return DueTimer(m);
}

void WindowSystem::OnBlocked() {
    PresentAllDrawn();
    // Presents each time, but turns the busy indicator on once, and only after 200 ms or more
    // since the loop last took a message.
    if (m_busyShown || MonotonicMs() - m_loopLeftAtMs < kBusyAfterMs) return;
    m_busyShown = true;
    m_backend->ShowBusy(true);
}

void WindowSystem::EndBusy() {
    if (m_busyShown) {
        m_busyShown = false;
        m_backend->ShowBusy(false);
    }
}

void WindowSystem::QueueInput(const InputEvent& e) {
    // A pointer move over the same top-level hint as the last queued move replaces it, so a burst
    // of motion yields one move; everything else is appended.
    if (e.kind == InputEvent::Kind::Mouse && e.action == MouseAction::Move && !m_input.empty()) {
        InputEvent& last = m_input.back();
        if (last.kind == InputEvent::Kind::Mouse && last.action == MouseAction::Move && last.topHint == e.topHint) {
            last = e;
            return;
        }
    }
    m_input.push_back(e);
}

// Own top-levels are searched first, topmost first, by exact title; otherwise the backend is asked
// and a found window gets a foreign handle.
Hwnd WindowSystem::FindWindow(std::string_view title) {
    for (Window* t : m_topLevels) {
        if (t->m_text == title) return t->m_hwnd;
    }
    uint64_t id = m_backend->FindForeignWindow(std::string(title));
    return id ? ForeignHandle(id) : kNoWindow;
}

// Foreign handles come from the same counter as ours, so the two never collide; a linear search
// reuses the handle already given to a native id.
Hwnd WindowSystem::ForeignHandle(uint64_t id) {
    for (const auto& [handle, native] : m_foreign) {
        if (native == id) return Hwnd{handle};
    }
    Hwnd h{m_nextHandle++};
    m_foreign[h.value] = id;
    return h;
}

void WindowSystem::OnNativeClose(Hwnd top) {
    Window* w = Lookup(top);
    // Disabled windows ignore the close box; otherwise SC_CLOSE is posted for default processing.
    if (w && IsEnabled(w)) Post(top, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WindowSystem::OnNativeMoved(Hwnd top, Point clientOrigin) {
    Window* w = Lookup(top);
    if (!w || w->m_parent) return;
    Point now = ClientOrigin(*w);
    // The window rectangle is shifted by the client origin's change, so frame and client move
    // together.
    w->m_rect = w->m_rect.Offset(clientOrigin.x - now.x, clientOrigin.y - now.y);
}

void WindowSystem::OnNativeActivate(Hwnd top, bool active) {
    Window* w = Lookup(top);
    if (!w) return;
    // Deactivation reports and reactivating the active window are ignored.
    if (!active || m_active == top) return;
    if (!IsEnabled(w)) {
        // The display activated a window disabled under a modal dialog (a
        // late answer to an earlier request, say): the dialog keeps the
        // keyboard.
        if (Lookup(m_active)) m_backend->ActivateTopLevel(m_active);
        return;
    }
    // Set across SetActive so it can skip telling the display about the activation it just
    // reported.
    m_nativelyActive = top;
    SetActive(w);
    m_nativelyActive = kNoWindow;
}

void WindowSystem::OnNativeMinimized(Hwnd top) {
    // Posted, so the program sees the minimize from its loop; default processing sends WM_SIZE
    // with SIZE_MINIMIZED.
    if (Lookup(top)) Post(top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void WindowSystem::OnNativeExpose(Hwnd top, const Rect& clientRect) {
    Window* w = Lookup(top);
    // Exposure re-presents the existing surface; no WM_PAINT is generated.
    if (w && w->m_surface) m_backend->Present(top, *w->m_surface, clientRect);
}

}  // namespace platform
