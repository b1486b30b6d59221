/*
 * Drives the window system from test code: input is built as InputEvent values and queued as a
 * backend would, the loop is run through PeekMessage and dispatch until nothing is left, virtual
 * time is advanced timer by timer, and pictures are composed from top-level surfaces. Helpers
 * needing the headless backend do nothing when another backend runs; the loop and clock helpers
 * work with any backend that provides a ScriptState.
 */
#include "platform/ui/headless/Headless.h"

#include <chrono>
#include <thread>

#include "platform/gfx/Png.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/HeadlessBackend.h"

namespace platform::headless {
namespace {

HeadlessBackend* Backend() {
    WindowSystem* ws = WindowSystem::Get();
    // Null when nothing is started or the backend is not headless; the cast relies on IsHeadless.
    return ws && ws->GetBackend().IsHeadless() ? static_cast<HeadlessBackend*>(&ws->GetBackend()) : nullptr;
}

ScriptState* Script() {
    WindowSystem* ws = WindowSystem::Get();
    // Null when the session is not scripted; the loop helpers then return at once.
    return ws ? ws->GetBackend().Script() : nullptr;
}

void QueueMouse(Hwnd hwnd, Point client, MouseAction action, MouseButton button) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws || !IsWindow(hwnd)) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Mouse;
    e.action = action;
    e.button = button;
    // topHint stays empty, so the target is found from the screen point alone.
    e.screen = ClientToScreen(hwnd, client);
    ws->QueueInput(e);
}

void QueueKey(int vk, bool down, char32_t ch) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.vk = vk;
    e.down = down;
    e.ch = ch;
    ws->QueueInput(e);
}

char32_t CharOfKey(int vk, bool shift) {
    // Example: 'Q' gives 'Q' with shift and 'q' without. Shifted digits give 0.
    if (vk >= 'A' && vk <= 'Z') return shift ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9' && !shift) return vk;
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    case VK_TAB: return 0x09;
    default: return 0;
    }
}

}  // namespace

bool Start(Size screen, std::string* error) {
    // Already started headless: only the screen size changes, and windows and clock stay.
    if (IsUiStarted()) {
        if (!IsHeadless()) {
            if (error) *error = "the window system already runs on a display";
            return false;
        }
        Backend()->SetScreenSize(screen);
        return true;
    }
    UiOptions options;
    options.backend = BackendChoice::Headless;
    options.headlessScreen = screen;
    return StartUi(options, error);
}

void Stop() { StopUi(); }

void SetScreenSize(Size screen) {
    if (HeadlessBackend* b = Backend()) b->SetScreenSize(screen);
}

void SetDpi(int dpi) {
    if (HeadlessBackend* b = Backend()) b->SetDpi(dpi);
}

void MouseMove(Hwnd hwnd, Point client) { QueueMouse(hwnd, client, MouseAction::Move, MouseButton::None); }
void MouseDown(Hwnd hwnd, Point client, MouseButton button) { QueueMouse(hwnd, client, MouseAction::Down, button); }
void MouseUp(Hwnd hwnd, Point client, MouseButton button) { QueueMouse(hwnd, client, MouseAction::Up, button); }

void MouseLeave(Hwnd top) {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws || !IsWindow(top)) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Mouse;
    e.action = MouseAction::Leave;
    e.topHint = GetTopLevel(top);
    ws->QueueInput(e);
}

void Click(Hwnd hwnd, Point client, MouseButton button) {
    MouseMove(hwnd, client);
    MouseDown(hwnd, client, button);
    MouseUp(hwnd, client, button);
}

void ClickCloseBox(Hwnd top) {
    if (WindowSystem* ws = WindowSystem::Get()) ws->OnNativeClose(GetTopLevel(top));
}

void KeyDown(int vk, char32_t ch) {
    // The high bit 0x8000 of GetKeyState means Shift is down now.
    bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    QueueKey(vk, true, ch ? ch : CharOfKey(vk, shift));
}

void KeyUp(int vk) { QueueKey(vk, false, 0); }

void PressKey(int vk) {
    KeyDown(vk);
    KeyUp(vk);
}

void TypeText(std::string_view text) {
    for (char c : text) {
        int vk = 0;
        bool shift = false;
        if (c >= 'a' && c <= 'z') vk = c - 'a' + 'A';
        else if (c >= 'A' && c <= 'Z') vk = c, shift = true;
        else if (c >= '0' && c <= '9') vk = c;
        else if (c == ' ') vk = VK_SPACE;
        if (shift) QueueKey(VK_SHIFT, true, 0);
        QueueKey(vk, true, static_cast<unsigned char>(c));
        QueueKey(vk, false, 0);
        if (shift) QueueKey(VK_SHIFT, false, 0);
    }
}

void RunUntilIdle() {
    ScriptState* script = Script();
    if (!script) return;
    for (;;) {
        Message m;
        if (!PeekMessage(m)) {
            // Idle actions and Settle run only when the queue is empty, and each success starts
            // another round, so the loop ends only when neither produced work.
            if (script->RunIdleAction()) continue;
            if (WindowSystem::Get()->GetBackend().Settle()) continue;
            return;
        }
        if (m.message == WM_QUIT) {
            // Recorded rather than ending the loop, so tests can check QuitSeen and ExitCode and
            // keep running.
            script->NoteQuit(static_cast<int>(m.wParam));
            continue;
        }
        if (PreTranslateMessage(m)) continue;
        TranslateMessage(m);
        DispatchMessage(m);
    }
}

void WaitForDisplay(int quietMs) {
    RunUntilIdle();
    WindowSystem* ws = WindowSystem::Get();
    if (!ws || ws->GetBackend().IsHeadless()) return;
    constexpr int kStepMs = 20, kLongestMs = 5000;
    // Polls in 20 ms steps, capped at 5000 ms in total; display activity resets the quiet count.
    // quietMs 300 needs 15 quiet steps in a row.
    for (int quiet = 0, waited = 0; quiet < quietMs && waited < kLongestMs; waited += kStepMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
        if (ws->GetBackend().Settle()) {
            quiet = 0;
            RunUntilIdle();
        } else {
            quiet += kStepMs;
        }
    }
}

void AdvanceClock(uint64_t ms) {
    ScriptState* backend = Script();
    WindowSystem* ws = WindowSystem::Get();
    if (!backend) return;
    uint64_t target = backend->Clock().NowMs() + ms;
    RunUntilIdle();
    // Jumps from one timer due time to the next, running the loop each time. Example: 100 ms with
    // a 30 ms timer fires at 30, 60 and 90, then advances the last 10.
    for (;;) {
        int64_t delay = ws->NextTimerDelay();
        uint64_t now = backend->Clock().NowMs();
        if (delay < 0 || now + static_cast<uint64_t>(delay) > target) break;
        backend->Clock().Advance(static_cast<uint64_t>(delay));
        RunUntilIdle();
    }
    uint64_t now = backend->Clock().NowMs();
    if (now < target) backend->Clock().Advance(target - now);
    RunUntilIdle();
}

uint64_t Now() { return CurrentClock().NowMs(); }

void WhenIdle(std::function<void()> action) {
    if (ScriptState* s = Script()) s->AddIdleAction(std::move(action));
}

bool QuitSeen() { return Script() && Script()->QuitSeen(); }
int ExitCode() { return Script() ? Script()->ExitCode() : 0; }

Surface WindowImage(Hwnd top) {
    WindowSystem* ws = WindowSystem::Get();
    // A child's handle gives its top-level's picture; an unknown handle an empty surface.
    Window* w = ws ? ws->Lookup(GetTopLevel(top)) : nullptr;
    return w ? ws->RenderWithFrame(*w) : Surface{};
}

Surface ClientImage(Hwnd hwnd) {
    WindowSystem* ws = WindowSystem::Get();
    Window* w = ws ? ws->Lookup(hwnd) : nullptr;
    if (!w) return {};
    Window* top = ws->TopLevelOf(w);
    Surface* surface = WindowSystem::SurfaceOf(*top);
    if (!surface) return {};
    Point a = ClientToScreen(hwnd, {0, 0}), b = ClientToScreen(top->Handle(), {0, 0});
    Rect client = GetClientRect(hwnd);
    Surface out(client.Width(), client.Height());
    // The difference of the two client origins places the client inside the top-level surface:
    // origins 10,40 and 0,30 copy from 10,10.
    out.CopyFrom(*surface, client.Offset(a.x - b.x, a.y - b.y), 0, 0);
    return out;
}

Surface ScreenImage() {
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return {};
    Size size = ws->GetBackend().ScreenSize();
    Surface screen(size.cx, size.cy, PixelOf(GetSysColor(SysColor::Desktop)));
    const auto& tops = ws->TopLevels();
    // Reverse of the topmost-first list, so upper windows paint over lower ones.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (!IsWindowVisible((*it)->Handle())) continue;
        Surface image = ws->RenderWithFrame(**it);
        Rect r = ws->ScreenRect(**it);
        screen.CopyFrom(image, image.Bounds(), r.left, r.top);
    }
    return screen;
}

std::vector<Hwnd> VisibleTopLevels() {
    std::vector<Hwnd> out;
    WindowSystem* ws = WindowSystem::Get();
    if (!ws) return out;
    for (Window* w : ws->TopLevels()) {
        if (IsWindowVisible(w->Handle())) out.push_back(w->Handle());
    }
    return out;
}

bool SaveWindowPng(Hwnd top, const std::string& path, std::string* error) {
    Surface image = WindowImage(top);
    // An empty picture means an unknown window, so no file is written.
    if (image.IsEmpty()) {
        if (error) *error = "no such window";
        return false;
    }
    return SavePng(image, path, error);
}

bool SaveScreenPng(const std::string& path, std::string* error) { return SavePng(ScreenImage(), path, error); }

uint64_t AddForeignWindow(std::string_view titleCp932) {
    HeadlessBackend* b = Backend();
    return b ? b->AddForeignWindow(std::string(titleCp932)) : 0;
}

int BeepCount() { return Backend() ? Backend()->BeepCount() : 0; }

int ForeignCloseCount(uint64_t id) { return Backend() ? Backend()->ForeignCloseCount(id) : 0; }

}  // namespace platform::headless
