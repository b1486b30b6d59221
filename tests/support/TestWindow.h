/*
 * Gives tests a window that records each message it receives, in order, and then passes it to a
 * handler the test installed for that message or else to the base window procedure. Afterwards the
 * log can be filtered or counted by message kind. CreateTop and CreateChild create the window as a
 * visible top-level or child window.
 */
#pragma once
// A window that records the messages it gets and lets a test handle some.
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/MessageLoop.h"
#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"

namespace platform::test {

struct Received {
    uint32_t message;
    WParam wParam;
    LParam lParam;
};

class TestWindow : public Window {
public:
    using Handler = std::function<LResult(uint32_t, WParam, LParam)>;

    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override {
        // The message is logged before dispatch, so messages that a handler answers are still
        // recorded and counted.
        log.push_back({message, wParam, lParam});
        auto it = handlers.find(message);
        if (it != handlers.end()) return it->second(message, wParam, lParam);
        return Window::WindowProc(message, wParam, lParam);
    }

    // Messages of one kind, in order.
    std::vector<Received> Of(uint32_t message) const {
        std::vector<Received> out;
        for (const Received& r : log) {
            if (r.message == message) out.push_back(r);
        }
        return out;
    }
    int Count(uint32_t message) const { return static_cast<int>(Of(message).size()); }

    bool CreateTop(const char* title, Rect client, uint32_t style = WS_CAPTION | WS_SYSMENU, uint32_t exStyle = 0,
                   Hwnd owner = kNoWindow, uint32_t classStyle = 0) {
        // WS_VISIBLE is always added to the given style, and the class background is light grey.
        return Create(TopLevelParams({"TestTop", classStyle, Rgb(192, 192, 192)}, style | WS_VISIBLE, exStyle, title,
                                     client, owner));
    }

    // A child gets WS_CHILD and WS_VISIBLE on top of the given style, and a white background
    // unless another background or none is given.
    bool CreateChild(Hwnd parent, Rect r, int id, uint32_t style = 0, uint32_t classStyle = 0,
                     std::optional<Color> background = Rgb(255, 255, 255)) {
        CreateParams p;
        p.windowClass = {"TestChild", classStyle, background};
        p.style = WS_CHILD | WS_VISIBLE | style;
        p.x = r.left;
        p.y = r.top;
        p.width = r.Width();
        p.height = r.Height();
        p.parent = parent;
        p.id = id;
        return Create(p);
    }

    std::vector<Received> log;
    // There is at most one handler per message; assigning again replaces it.
    std::map<uint32_t, Handler> handlers;
};

}  // namespace platform::test
