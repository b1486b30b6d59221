#pragma once
// The state behind the window functions: the handle table, the window tree,
// the message and input queues, focus, capture, timers and painting. One per
// process, created by StartUi. Private to the platform layer (the backends
// and the public functions use it).
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace platform {

enum class MouseButton { None, Left, Right, Middle };
enum class MouseAction { Move, Down, Up, Leave };  // Leave: the pointer left topHint

struct InputEvent {
    enum class Kind { Mouse, Key } kind = Kind::Mouse;
    MouseAction action = MouseAction::Move;
    MouseButton button = MouseButton::None;
    Point screen;       // mouse: pointer position on the screen
    Hwnd topHint;       // mouse: the top-level the backend saw it in, if known
    Point clientHint;   // mouse: position in topHint's client area
    int vk = 0;         // key
    bool down = false;  // key
    char32_t ch = 0;    // key down: the character it types, 0 for none
};

class WindowSystem {
public:
    explicit WindowSystem(std::unique_ptr<Backend> backend);
    ~WindowSystem();

    static WindowSystem* Get() { return s_instance; }
    Backend& GetBackend() { return *m_backend; }

    // Window life.
    bool CreateWindow(Window& w, const CreateParams& params);
    bool Destroy(Window& w);
    Window* Lookup(Hwnd h) const;
    LResult Call(Window& w, uint32_t message, WParam wParam, LParam lParam);
    LResult DefWindowProc(Window& w, uint32_t message, WParam wParam, LParam lParam);

    // Read access to what the window object keeps.
    static Window* ParentOf(const Window& w) { return w.m_parent; }
    static Window* OwnerOf(const Window& w) { return w.m_owner; }
    static const std::vector<Window*>& ChildrenOf(const Window& w) { return w.m_children; }
    static int IdOf(const Window& w) { return w.m_id; }
    static uint32_t StyleOf(const Window& w) { return w.m_style; }
    static uint32_t ExStyleOf(const Window& w) { return w.m_exStyle; }
    static const WindowClass& ClassOf(const Window& w) { return w.m_class; }
    static Surface* SurfaceOf(const Window& w) { return w.m_surface.get(); }

    // Queues.
    bool Post(Hwnd h, uint32_t message, WParam wParam, LParam lParam);
    // Queued before everything else (the character of a key down).
    void PostFront(Hwnd h, uint32_t message, WParam wParam, LParam lParam);
    void PostQuit(int code);
    void QueueInput(const InputEvent& e);
    // Takes the next message; waits when wait is set. False when there was
    // nothing (no wait) or nothing will ever come (wait, headless).
    bool NextMessage(Message& m, bool wait);
    void SetMainWindow(Hwnd h) { m_mainWindow = h; }
    Hwnd MainWindow() const { return m_mainWindow; }

    // Geometry.
    Point ClientOrigin(const Window& w) const;  // screen
    Rect ScreenRect(const Window& w) const;     // window rectangle, screen
    Size ClientSize(const Window& w) const;
    Window* TopLevelOf(Window* w) const;
    bool IsVisible(const Window* w) const;
    static bool IsSeeThrough(const Window& w);
    // Whether the focus window is w or inside it.
    bool HoldsFocus(const Window& w) const;
    Window* VisibleAncestor(const Window& w) const;
    bool IsEnabled(const Window* w) const;
    bool ShowWindow(Window& w, int command);
    bool SetWindowPos(Window& w, Hwnd insertAfter, int x, int y, int cx, int cy, uint32_t flags);
    bool EnableWindow(Window& w, bool enable);
    void SetStyle(Window& w, uint32_t style);
    const std::vector<Window*>& TopLevels() const { return m_topLevels; }
    Window* WindowAt(Point screen, bool skipDisabled) const;

    // Painting.
    void Invalidate(Window& w, const Rect* rect, bool erase);
    void Validate(Window& w, const Rect* rect);
    bool UpdateWindow(Window& w);
    // The surface, origin and visible region of a window's client area.
    Surface* PrepareDc(Window& w, Point* origin, std::vector<Rect>* clip, bool withChildren = false);
    // Begins painting: returns the update rectangle, validated.
    Rect BeginPaint(Window& w, bool* erase);
    void Present(Window& w, const Rect& clientRect);
    // Puts on the display whatever was drawn and not yet presented.
    void PresentAllDrawn();
    // Frame, caption and client of a top-level, as a classic desktop draws it.
    Surface RenderWithFrame(Window& top) const;

    // Focus and activation.
    Hwnd SetFocus(Window* w);
    Hwnd Focus() const { return m_focus; }
    Hwnd SetActive(Window* top, bool byClick = false);
    Hwnd Active() const { return m_active; }
    Hwnd SetCapture(Window* w);
    Hwnd Capture() const { return m_capture; }

    // Timers.
    uintptr_t SetTimer(Window& w, uintptr_t id, uint32_t elapseMs);
    bool KillTimer(Hwnd h, uintptr_t id);
    // Milliseconds to the next timer; negative when none.
    int64_t NextTimerDelay() const;

    int16_t KeyState(int vk) const;
    void SetKeyState(int vk, bool down);

    Hwnd FindWindow(std::string_view title);
    Hwnd ForeignHandle(uint64_t id);

    // Native events from the backend.
    void OnNativeClose(Hwnd top);
    void OnNativeMoved(Hwnd top, Point clientOrigin);
    void OnNativeActivate(Hwnd top, bool active);
    void OnNativeExpose(Hwnd top, const Rect& clientRect);
    // The user minimized a top-level through the window manager.
    void OnNativeMinimized(Hwnd top);

    // A wait inside a handler lasts; after a moment the backend shows that
    // the program is busy, until the loop takes the next message.
    void OnBlocked();

    // Modal loops.
    struct ModalState {
        Hwnd window;
        bool ended = false;
        int result = -1;
    };
    std::vector<ModalState*>& ModalStack() { return m_modal; }

private:
    struct Timer {
        Hwnd hwnd;
        uintptr_t id;
        uint32_t interval;
        uint64_t due;
    };

    void DestroyTree(Window& w);
    void NcDestroyTree(Window& w);
    void Detach(Window& w);
    void InvalidateTree(Window& w, const Rect& clientRect, bool erase, bool children);
    void InvalidateUnder(Window& w);  // the area of w in its parent, with siblings
    // The next message without waiting, as NextMessage.
    bool TakeMessage(Message& m);
    bool FindPaint(Message& m);
    bool FindPaintIn(Window& w, Message& m);
    void PaintFrame(Window& w);
    bool DueTimer(Message& m);
    bool InputToMessage(const InputEvent& e, Message& m);
    bool MouseToMessage(const InputEvent& e, Message& m);
    // The pointer is now over the client area of top (null: none of ours);
    // the top-level it was over before learns that it left.
    void NotePointerOver(Window* top);
    void ActivateNext(Window* closing);
    void RaiseTopLevel(Window& top);
    Rect ClientInWindow(const Window& w) const;  // client rect within window rect coords
    Point SurfaceOffset(const Window& w) const;   // client origin in the top-level's surface
    // Top-levels are handed to the display only once their first picture is
    // painted, so that they appear at their place and size, with content.
    void ShowNativeWhenPainted(Window& top);
    void ShowPaintedNatives();
    void EndBusy();

    static WindowSystem* s_instance;
    std::unique_ptr<Backend> m_backend;
    std::unordered_map<uint32_t, Window*> m_windows;
    std::unordered_map<uint32_t, uint64_t> m_foreign;
    uint32_t m_nextHandle = 2;  // 0 and 1 mean HWND_TOP and HWND_BOTTOM
    std::vector<Window*> m_topLevels;  // z-order, topmost first
    std::deque<Message> m_posted;
    std::deque<InputEvent> m_input;
    bool m_quit = false;
    int m_quitCode = 0;
    Hwnd m_mainWindow;
    Hwnd m_focus;
    Hwnd m_active;
    Hwnd m_capture;
    Hwnd m_pointerTop;  // the top-level whose client area the pointer is over
    std::vector<Timer> m_timers;
    std::vector<ModalState*> m_modal;
    std::vector<Hwnd> m_pendingNativeShows;
    uint64_t m_loopLeftAtMs = 0;  // monotonic time the last message was taken
    bool m_busyShown = false;
    Hwnd m_nativelyActive;  // the window the display just activated: nothing to tell it
    uint8_t m_keys[256] = {};
    int m_placedCount = 0;
    // Double-click detection.
    Hwnd m_lastDownWindow;
    MouseButton m_lastDownButton = MouseButton::None;
    uint64_t m_lastDownTime = 0;
    Point m_lastDownPoint;
};

}  // namespace platform
