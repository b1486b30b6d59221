#pragma once
// What a display backend does for the window system: native top-level
// windows, getting pixels onto the screen, and native events, which it turns
// into calls on WindowSystem. Private to the platform layer.
#include <cstdint>
#include <string>

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Script.h"
#include "platform/ui/WaitSource.h"
#include "platform/ui/WindowApi.h"

namespace platform {

struct TopLevelInfo {
    Rect client;          // screen coordinates of the client area
    std::string title;    // CP932
    uint32_t style = 0;
    uint32_t exStyle = 0;
    Hwnd owner;
    bool placedBySystem = false;  // created with CW_USEDEFAULT position
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    // The connection to the display broke: nothing is shown any more and
    // Wait returns false, so that message loops end.
    virtual bool IsDisplayLost() const { return false; }
    virtual Size ScreenSize() const = 0;
    virtual int Dpi() const = 0;

    virtual void CreateTopLevel(Hwnd hwnd, const TopLevelInfo& info) {}
    virtual void DestroyTopLevel(Hwnd hwnd) {}
    virtual void ShowTopLevel(Hwnd hwnd, bool show) {}
    virtual void MoveTopLevel(Hwnd hwnd, const Rect& client) {}
    virtual void SetTitle(Hwnd hwnd, const std::string& title) {}
    virtual void RaiseTopLevel(Hwnd hwnd) {}
    // The program made this top-level its active window: the display gives
    // it the keyboard (through the window manager when one runs).
    virtual void ActivateTopLevel(Hwnd hwnd) {}
    // Where text being composed by an input method shows: the caret of the
    // focused edit, in the top-level's client coordinates.
    virtual void SetTextInputSpot(Hwnd top, Point client, int lineHeight) {}
    // Pixels of the top-level client area changed inside rect.
    virtual void Present(Hwnd hwnd, const Surface& surface, const Rect& rect) {}

    // A window runs a modal loop (true) or ended it (false).
    virtual void SetModal(Hwnd hwnd, bool modal) {}
    // The program is blocked inside a handler (waiting for a device, say)
    // for longer than a moment (true), or back in its loop (false).
    virtual void ShowBusy(bool busy) {}

    // A source to serve within Wait (null: none). A backend without a
    // display has nothing to serve it with.
    virtual void SetWaitSource(WaitSource* source) {}
    // Display pixels per program pixel, each way.
    virtual int PixelScale() const { return 1; }

    // Turns pending native events into window-system input; never waits.
    virtual void PollEvents() {}
    // Waits up to timeoutMs (negative: no limit) for something to happen.
    // Returns false when nothing can ever happen (the loop would hang).
    virtual bool Wait(int64_t timeoutMs) = 0;

    // Makes sure the display has handled every request and takes in what it
    // sent back; true when something arrived. A backend without a display
    // has nothing to settle.
    virtual bool Settle() { return false; }
    // The script driving this session, if any.
    virtual ScriptState* Script() { return nullptr; }

    // Another program's top-level window, by exact caption (CP932); 0: none.
    virtual uint64_t FindForeignWindow(const std::string& title) { return 0; }
    virtual bool CloseForeignWindow(uint64_t id) { return false; }

    // The display's warning sound.
    virtual void Beep() {}

    // A selection's text in UTF-8. Without a desktop the texts stay inside
    // the process. Get is false when the selection holds no text.
    virtual void SetSelectionText(Selection which, const std::string& utf8) {
        m_selections[static_cast<int>(which)] = utf8;
        m_selectionSet[static_cast<int>(which)] = true;
    }
    virtual bool GetSelectionText(Selection which, std::string* utf8) {
        if (!m_selectionSet[static_cast<int>(which)]) return false;
        *utf8 = m_selections[static_cast<int>(which)];
        return true;
    }

private:
    std::string m_selections[2];
    bool m_selectionSet[2] = {false, false};
};

}  // namespace platform
