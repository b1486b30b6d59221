/*
 * Each constructor looks the handle up and, when the window exists, attaches the context to its
 * top-level window's surface at the window's client offset with its visible clip and the backend's
 * DPI. The paint context first begins the paint and narrows the clip to the update rectangle. Each
 * destructor presents what was drawn, if the window still exists.
 */
#include "platform/ui/WindowDc.h"

#include "platform/ui/WindowSystem.h"

namespace platform {

PaintDc::PaintDc(Hwnd hwnd) : m_hwnd(hwnd) {
    WindowSystem* ws = WindowSystem::Get();
    Window* w = ws ? ws->Lookup(hwnd) : nullptr;
    if (!w) return;
    bool erased = false;  // the background was erased: nothing here needs it
    m_paint = ws->BeginPaint(*w, &erased);
    Point origin;
    std::vector<Rect> clip;
    Surface* surface = ws->PrepareDc(*w, &origin, &clip);
    Attach(surface, origin, std::move(clip));
    IntersectClipRect(m_paint);
    SetDpi(ws->GetBackend().Dpi());
}

PaintDc::~PaintDc() {
    WindowSystem* ws = WindowSystem::Get();
    Window* w = ws ? ws->Lookup(m_hwnd) : nullptr;
    if (w) ws->Present(*w, m_paint);
}

WindowDc::WindowDc(Hwnd hwnd) : m_hwnd(hwnd) {
    WindowSystem* ws = WindowSystem::Get();
    Window* w = ws ? ws->Lookup(hwnd) : nullptr;
    if (!w) return;
    Point origin;
    std::vector<Rect> clip;
    Surface* surface = ws->PrepareDc(*w, &origin, &clip);
    Attach(surface, origin, std::move(clip));
    SetDpi(ws->GetBackend().Dpi());
}

WindowDc::~WindowDc() {
    WindowSystem* ws = WindowSystem::Get();
    Window* w = ws ? ws->Lookup(m_hwnd) : nullptr;
    // A plain context has no update rectangle, so the whole clip box goes to the screen.
    if (w) ws->Present(*w, ClipBox());
}

}  // namespace platform
