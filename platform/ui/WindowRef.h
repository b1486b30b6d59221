#pragma once
// How to hold a window object that belongs to its window (deleted when the
// window is destroyed, by its holder, by itself or from outside): by handle.
// Handles are never reused, so a WindowRef yields the object exactly while
// its window exists and nothing afterwards; it never dangles.
//
// Such objects are made with CreateOwned, which is the only place the
// ownership passes from the creator to the window.
#include <memory>
#include <utility>

#include "platform/ui/Window.h"
#include "platform/ui/WindowApi.h"

namespace platform {

template <class T>
class WindowRef {
public:
    WindowRef() = default;

    // The object while its window exists, else null.
    T* Get() const { return static_cast<T*>(WindowFromHandle(m_hwnd)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The window's handle while it exists, else kNoWindow.
    Hwnd Handle() const { return IsWindow(m_hwnd) ? m_hwnd : kNoWindow; }

    // Destroys the window, if it still exists (its object goes with it), and
    // forgets it.
    void Destroy() { platform::DestroyWindow(std::exchange(m_hwnd, kNoWindow)); }

private:
    template <class U, class... Args>
    friend WindowRef<U> CreateOwned(std::unique_ptr<U> object, Args&&... args);

    explicit WindowRef(Hwnd hwnd) : m_hwnd(hwnd) {}

    Hwnd m_hwnd;
};

// Runs object->Create(args...) and, when that made a window, gives the object
// to it. When creation fails, whether before the window came to exist or
// after (WM_CREATE refused, destroyed at once), the object is deleted here,
// once, and the result is empty.
template <class T, class... Args>
WindowRef<T> CreateOwned(std::unique_ptr<T> object, Args&&... args) {
    if (!object) return {};
    Window& window = *object;
    // Until the creation has succeeded the object stays with the unique_ptr,
    // so that a window destroyed during it does not delete the object too.
    window.m_deleteAfterDestroy = false;
    if (!object->Create(std::forward<Args>(args)...)) return {};
    const Hwnd hwnd = window.Handle();
    if (!IsWindow(hwnd)) return {};
    window.m_deleteAfterDestroy = true;
    object.release();
    return WindowRef<T>(hwnd);
}

}  // namespace platform
