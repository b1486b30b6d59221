#pragma once
// A window object. Subclasses handle messages by overriding WindowProc and
// passing what they do not handle to the base; the base gives the default
// processing. Every window, top-level or child, has one of these objects;
// the object may outlive its window (a dialog on its caller's stack) or
// belong to it and be deleted once the window is gone (CreateOwned in
// WindowRef.h; controls through SetDeleteAfterDestroy).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/Messages.h"

namespace platform {

template <class T>
class WindowRef;
template <class T, class... Args>
WindowRef<T> CreateOwned(std::unique_ptr<T> object, Args&&... args);

// What the desktop calls a window class: shared behaviour of windows.
struct WindowClass {
    std::string name;
    uint32_t style = 0;                // CS_*
    std::optional<Color> background;   // erased with this colour; none: not erased
};

struct CreateParams {
    WindowClass windowClass;
    uint32_t exStyle = 0;
    uint32_t style = 0;
    std::string title;  // CP932
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
    Hwnd parent;  // the parent of a child window, the owner of any other
    int id = 0;   // child windows: the control id
    void* userData = nullptr;
};

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window. WM_CREATE runs inside; a result of -1 from it fails
    // the creation (after WM_DESTROY and WM_NCDESTROY). A window that asked
    // to be deleted after destruction may already be gone when this returns
    // false: do not touch it then.
    bool Create(const CreateParams& params);
    bool DestroyWindow();

    Hwnd Handle() const { return m_hwnd; }

    // The message handler. The default passes everything to DefWindowProc.
    virtual LResult WindowProc(uint32_t message, WParam wParam, LParam lParam);
    // The default processing of a message.
    LResult DefWindowProc(uint32_t message, WParam wParam, LParam lParam);
    // Sees a queued message for this window or one of its descendants before
    // it is dispatched; true means it was handled (dialog navigation).
    virtual bool PreTranslateMessage(Message& message) { return false; }

protected:
    // Called once the window is gone (after WM_NCDESTROY), when no message
    // handler of this object is running any more. The default deletes the
    // object when it asked for it.
    virtual void PostNcDestroy();
    void SetDeleteAfterDestroy(bool on) { m_deleteAfterDestroy = on; }

private:
    friend class WindowSystem;
    template <class T, class... Args>
    friend WindowRef<T> CreateOwned(std::unique_ptr<T> object, Args&&... args);

    Hwnd m_hwnd;
    bool m_deleteAfterDestroy = false;
    bool m_inDestructor = false;
    bool m_destroying = false;
    bool m_pendingPostNcDestroy = false;
    int m_callDepth = 0;

    // Tree and state, kept by the window system.
    Window* m_parent = nullptr;           // child windows
    Window* m_owner = nullptr;            // top-level windows
    std::vector<Window*> m_children;      // z-order, topmost first
    WindowClass m_class;
    uint32_t m_style = 0;
    uint32_t m_exStyle = 0;
    int m_id = 0;
    std::string m_text;
    Rect m_rect;                          // window rectangle: parent client or screen coordinates
    Rect m_update;                        // client coordinates
    bool m_erase = false;
    bool m_frameDirty = false;
    std::unique_ptr<Surface> m_surface;   // top-level windows: the client area's pixels
    Rect m_unpresented;                   // top-level windows: drawn, maybe not yet on the display
    void* m_userData = nullptr;
};

}  // namespace platform
