/*
 * Keeps a single accessibility listener in a file-level pointer and forwards window events to it.
 * Queries go to the WindowSystem singleton and give an empty or default answer when no window
 * system exists.
 */
#include "platform/ui/AccessHooks.h"

#include "platform/ui/WindowSystem.h"

namespace platform {
namespace {

// Not owned. NotifyWindowEvent calls through it whenever it is non-null.
WindowEventListener* g_listener = nullptr;

}  // namespace

void SetWindowEventListener(WindowEventListener* listener) { g_listener = listener; }

bool HasWindowEventListener() { return g_listener != nullptr; }

void NotifyWindowEvent(WindowEvent event, Hwnd hwnd) {
    if (g_listener) g_listener->OnWindowEvent(event, hwnd);
}

std::vector<Hwnd> TopLevelWindows() {
    std::vector<Hwnd> out;
    if (WindowSystem* system = WindowSystem::Get()) {
        for (const Window* top : system->TopLevels()) out.push_back(top->Handle());
    }
    return out;
}

bool SetDisplayWaitSource(WaitSource* source) {
    WindowSystem* system = WindowSystem::Get();
    // A headless backend is refused before it is given the source, so false means the source is
    // not served.
    if (!system || system->GetBackend().IsHeadless()) return false;
    system->GetBackend().SetWaitSource(source);
    return true;
}

int DisplayPixelScale() {
    WindowSystem* system = WindowSystem::Get();
    return system ? system->GetBackend().PixelScale() : 1;
}

}  // namespace platform
