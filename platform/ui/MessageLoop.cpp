/*
 * Runs Win32-style message loops on the WindowSystem singleton. Each message goes through
 * GetMessage, then PreTranslateMessage up the parent chain, then TranslateMessage and
 * DispatchMessage. A modal loop puts a ModalState from its own stack frame on the WindowSystem's
 * ModalStack. EndModalLoop only marks that state ended, and the loop sees the mark after the
 * message in hand has been dispatched. When no window system exists, the functions do nothing or
 * return a default.
 */
#include "platform/ui/MessageLoop.h"

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace platform {

bool GetMessage(Message& message) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws || !ws->NextMessage(message, true)) {
        // Nothing can arrive any more: end the loop rather than hang.
        message = Message{};
        message.message = WM_QUIT;
        // A wParam of -1 becomes the exit code that RunMessageLoop returns and that RunModalLoop
        // posts onward.
        message.wParam = static_cast<WParam>(-1);
        return false;
    }
    return message.message != WM_QUIT;
}

bool PeekMessage(Message& message) {
    WindowSystem* ws = WindowSystem::Get();
    return ws && ws->NextMessage(message, false);
}

void TranslateMessage(const Message& message) {
    if (message.message == WM_KEYDOWN && message.ch != 0) {
        // The character comes next, before anything else queued.
        WindowSystem* ws = WindowSystem::Get();
        if (ws) ws->PostFront(message.hwnd, WM_CHAR, static_cast<WParam>(message.ch), message.lParam);
    }
}

LResult DispatchMessage(const Message& message) {
    WindowSystem* ws = WindowSystem::Get();
    Window* w = ws ? ws->Lookup(message.hwnd) : nullptr;
    if (!w) return 0;
    // The handler may destroy the window, so the paint step below finds it again by its handle.
    LResult result = ws->Call(*w, message.message, message.wParam, message.lParam);
    if (message.message == WM_PAINT) {
        // A handler that did not paint must not be asked again and again.
        if (Window* still = ws->Lookup(message.hwnd)) ws->Validate(*still, nullptr);
    }
    return result;
}

bool PreTranslateMessage(Message& message) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return false;
    for (Hwnd h = message.hwnd; h;) {
        Window* w = ws->Lookup(h);
        if (!w) return false;
        Window* parent = WindowSystem::ParentOf(*w);
        // The parent is taken before the window's own handler runs, because that handler may
        // destroy the window.
        Hwnd next = parent ? parent->Handle() : kNoWindow;
        if (w->PreTranslateMessage(message)) return true;
        h = next;
    }
    return false;
}

void PostQuitMessage(int exitCode) {
    if (WindowSystem* ws = WindowSystem::Get()) ws->PostQuit(exitCode);
}

void SetMainWindow(Hwnd hwnd) {
    if (WindowSystem* ws = WindowSystem::Get()) ws->SetMainWindow(hwnd);
}

Hwnd GetMainWindow() {
    WindowSystem* ws = WindowSystem::Get();
    return ws ? ws->MainWindow() : kNoWindow;
}

int RunMessageLoop() {
    Message m;
    while (GetMessage(m)) {
        if (PreTranslateMessage(m)) continue;
        TranslateMessage(m);
        DispatchMessage(m);
    }
    return static_cast<int>(m.wParam);
}

int RunModalLoop(Hwnd window) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws || !IsWindow(window)) return -1;
    Hwnd owner = GetOwner(window);
    // Only an owner that was enabled is disabled here, and only that owner is enabled again at the
    // end.
    bool disabledOwner = owner && IsWindowEnabled(owner);
    if (disabledOwner) EnableWindow(owner, false);
    ws->GetBackend().SetModal(window, true);
    if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOW);

    WindowSystem::ModalState state{window};
    ws->ModalStack().push_back(&state);
    Message m;
    while (!state.ended && IsWindow(window)) {
        if (!GetMessage(m)) {
            // Posts the quit again so that the loop outside also ends, with the same exit code.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (PreTranslateMessage(m)) continue;
        TranslateMessage(m);
        DispatchMessage(m);
    }
    // state lives on this frame, so it has to leave the stack before the function returns.
    std::erase(ws->ModalStack(), &state);
    if (IsWindow(window)) ws->GetBackend().SetModal(window, false);
    if (disabledOwner) EnableWindow(owner, true);
    // Returns -1 when the window went away, or a quit arrived, before EndModalLoop was called.
    return state.ended ? state.result : -1;
}

void EndModalLoop(Hwnd window, int result) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return;
    // Searches from the outermost loop. Ended states stay on the stack until their loop unwinds,
    // which is why ended is checked.
    for (auto* state : ws->ModalStack()) {
        if (state->window == window && !state->ended) {
            state->ended = true;
            state->result = result;
            return;
        }
    }
}

bool IsInModalLoop(Hwnd window) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return false;
    for (auto* state : ws->ModalStack()) {
        if (state->window == window && !state->ended) return true;
    }
    return false;
}

Hwnd InnermostModalWindow() {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return kNoWindow;
    const auto& stack = ws->ModalStack();
    // Searches from the innermost loop outward, skipping loops that have ended but not yet
    // unwound.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!(*it)->ended) return (*it)->window;
    }
    return kNoWindow;
}

}  // namespace platform
