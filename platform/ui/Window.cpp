/*
 * Window members that hand creation, destruction and default processing to the running
 * WindowSystem, giving false or 0 when none runs.
 */
#include "platform/ui/Window.h"

#include "platform/ui/WindowSystem.h"

namespace platform {

Window::~Window() {
    // Set first so that PostNcDestroy, reached from the Destroy below, does not delete an object
    // already in its destructor.
    m_inDestructor = true;
    if (m_hwnd) {
        if (WindowSystem* ws = WindowSystem::Get()) ws->Destroy(*this);
    }
}

bool Window::Create(const CreateParams& params) {
    WindowSystem* ws = WindowSystem::Get();
    // One object holds one window: Create fails while it already has a handle.
    return ws && !m_hwnd && ws->CreateWindow(*this, params);
}

bool Window::DestroyWindow() {
    WindowSystem* ws = WindowSystem::Get();
    return ws && m_hwnd && ws->Destroy(*this);
}

LResult Window::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return DefWindowProc(message, wParam, lParam);
}

LResult Window::DefWindowProc(uint32_t message, WParam wParam, LParam lParam) {
    WindowSystem* ws = WindowSystem::Get();
    return ws ? ws->DefWindowProc(*this, message, wParam, lParam) : 0;
}

void Window::PostNcDestroy() {
    if (m_deleteAfterDestroy && !m_inDestructor) delete this;
}

}  // namespace platform
