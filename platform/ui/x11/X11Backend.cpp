#include "platform/ui/x11/X11Backend.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/text/Cp932.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/x11/X11Atoms.h"
#include "platform/ui/x11/X11ForeignWindows.h"
#include "platform/ui/x11/X11Input.h"
#include "platform/ui/x11/X11Pictures.h"
#include "platform/ui/x11/X11Scale.h"
#include "platform/ui/x11/X11Selections.h"
#include "platform/ui/x11/X11TextInput.h"
#include "platform/ui/x11/X11Window.h"
#include "platform/ui/x11/X11WmHints.h"

#include <X11/Xlib.h>
#include <X11/cursorfont.h>

namespace platform {
namespace {

int IgnoreXError(Display*, XErrorEvent* e) {
    // Windows of other programs may vanish while we look at them.
    if (e->error_code != BadWindow) {
        char text[128];
        XGetErrorText(e->display, e->error_code, text, sizeof text);
        std::fprintf(stderr, "X11: %s (request %d)\n", text, e->request_code);
    }
    return 0;
}

// How long a scripted session waits for the display before it concludes that
// nothing will come.
constexpr int kScriptedWaitMs = 5000;

class X11Display : public Backend {
public:
    X11Display(Display* display, const X11Options& options, int displayDpi)
        : m_dpy(display),
          m_options(options),
          m_screen(DefaultScreen(display)),
          m_root(RootWindow(display, m_screen)),
          m_atoms(display),
          m_scale(options.scale >= 1 ? options.scale : WindowScaleForDpi(displayDpi)),
          m_hints(display, m_root, m_atoms, m_options, m_scale),
          m_foreign(display, m_root, m_atoms),
          m_visual(DefaultVisual(display, m_screen)),
          m_depth(DefaultDepth(display, m_screen)),
          m_pictures(display, m_root, m_visual, m_depth, m_scale) {
        // The default colormap: a window with a colormap of its own shows in
        // its colours only while that colormap is installed, which without a
        // window manager it never is.
        m_colormap = DefaultColormap(display, m_screen);
        m_busyCursor = XCreateFontCursor(display, XC_watch);
        if (options.scripted) m_script = std::make_unique<ScriptState>();
        m_selections = std::make_unique<X11Selections>(display);
        m_textInput = std::make_unique<X11TextInput>(display);
        // The program measures its text at the resolution of its own
        // pixels; its layouts were made for 96 dpi or more.
        const int scale = m_scale.Factor();
        m_dpi = scale == 1 ? displayDpi : std::max(96, (displayDpi + scale / 2) / scale);
        XSetIOErrorExitHandler(
            display, [](Display*, void* self) { static_cast<X11Display*>(self)->NoteLost(); }, this);
    }

    ~X11Display() override {
        for (auto& [h, n] : m_windows) Release(n);
        m_textInput.reset();
        m_selections.reset();
        XFreeCursor(m_dpy, m_busyCursor);
        XCloseDisplay(m_dpy);
    }

    bool IsHeadless() const override { return false; }
    bool IsDisplayLost() const override { return m_lost; }

    // Xlib's end for a broken connection: from here on no request is made,
    // and the loop ends so that the program can shut down.
    void NoteLost() {
        if (m_lost) return;
        m_lost = true;
        std::fprintf(stderr, "X11: the connection to the display was lost\n");
    }
    Size ScreenSize() const override {
        return {DisplayWidth(m_dpy, m_screen) / m_scale.Factor(), DisplayHeight(m_dpy, m_screen) / m_scale.Factor()};
    }
    int Dpi() const override { return m_dpi; }

    void CreateTopLevel(Hwnd hwnd, const TopLevelInfo& info) override {
        // A lost connection takes no more requests: the window has no
        // native side, and every other call finds none.
        if (m_lost) return;
        const Size size{std::max(info.client.Width(), 1), std::max(info.client.Height(), 1)};
        X11Window n{};
        n.style = info.style;
        n.exStyle = info.exStyle;
        n.client = info.client;
        n.placed = !info.placedBySystem;
        n.owned = static_cast<bool>(info.owner);
        n.picture = m_pictures.Create(size);
        n.pictureSize = size;

        XSetWindowAttributes attrs{};
        // The last picture is the window's background: the display repaints
        // an exposed window by itself, also while the program is busy.
        attrs.background_pixmap = n.picture;
        attrs.border_pixel = 0;
        attrs.colormap = m_colormap;
        attrs.bit_gravity = NorthWestGravity;
        attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask | KeyPressMask |
                           KeyReleaseMask | StructureNotifyMask | FocusChangeMask | PropertyChangeMask;
        // Windows without a caption (drop-down lists, balloons) are placed
        // exactly where the program says, without decoration.
        attrs.override_redirect = n.HasCaption() ? False : True;
        const unsigned long mask = CWBackPixmap | CWBorderPixel | CWColormap | CWBitGravity | CWEventMask |
                                   CWOverrideRedirect;
        const Rect at = m_scale.DevRect(Rect::FromSize(info.client.left, info.client.top, size.cx, size.cy));
        n.xwin = XCreateWindow(m_dpy, m_root, at.left, at.top, at.Width(), at.Height(), 0, m_depth, InputOutput,
                               m_visual, mask, &attrs);
        n.gc = XCreateGC(m_dpy, n.xwin, 0, nullptr);
        // Windows with a caption take typed text: through the input method.
        if (n.HasCaption()) {
            if (const long methodEvents = m_textInput->Attach(n.xwin)) XSelectInput(m_dpy, n.xwin, attrs.event_mask | methodEvents);
        }
        m_pictures.Clear(n);
        if (auto owner = m_windows.find(info.owner.value); owner != m_windows.end()) n.ownerXwin = owner->second.xwin;
        m_windows[hwnd.value] = n;
        m_byX[n.xwin] = hwnd;
        if (m_lost) return;
        m_hints.SetIdentity(n);
        m_hints.SetKind(n);
        m_hints.SetSizeHints(n);
        SetTitle(hwnd, info.title);
    }

    void DestroyTopLevel(Hwnd hwnd) override {
        auto it = m_windows.find(hwnd.value);
        if (it == m_windows.end()) return;
        m_byX.erase(it->second.xwin);
        Release(it->second);
        m_windows.erase(it);
        XFlush(m_dpy);
    }

    void ShowTopLevel(Hwnd hwnd, bool show) override {
        if (m_lost) return;
        X11Window* n = Find(hwnd);
        if (!n || n->shown == show) return;
        n->shown = show;
        if (show) {
            XMapRaised(m_dpy, n->xwin);
        } else {
            n->unmapsExpected++;
            XWithdrawWindow(m_dpy, n->xwin, m_screen);
        }
        XFlush(m_dpy);
    }

    void MoveTopLevel(Hwnd hwnd, const Rect& client) override {
        if (m_lost) return;
        X11Window* n = Find(hwnd);
        if (!n) return;
        n->client = client;
        n->placed = true;
        const Size size{std::max(client.Width(), 1), std::max(client.Height(), 1)};
        if (size.cx != n->pictureSize.cx || size.cy != n->pictureSize.cy) m_pictures.Resize(*n, size);
        m_hints.SetSizeHints(*n);
        const Rect at = m_scale.DevRect(Rect::FromSize(client.left, client.top, size.cx, size.cy));
        XMoveResizeWindow(m_dpy, n->xwin, at.left, at.top, at.Width(), at.Height());
    }

    void SetModal(Hwnd hwnd, bool modal) override {
        if (m_lost) return;
        X11Window* n = Find(hwnd);
        if (!n || n->modal == modal) return;
        n->modal = modal;
        m_hints.ChangeState(*n, m_atoms.stateModal, modal);
    }

    void ShowBusy(bool busy) override {
        if (m_lost) return;
        for (auto& [h, n] : m_windows) {
            if (busy) XDefineCursor(m_dpy, n.xwin, m_busyCursor);
            else XUndefineCursor(m_dpy, n.xwin);
        }
        XFlush(m_dpy);
    }

    void ActivateTopLevel(Hwnd hwnd) override {
        if (m_lost || m_script) return;
        X11Window* n = Find(hwnd);
        if (!n || !n->HasCaption()) return;
        m_wantFocus = n->xwin;
        if (n->shown) RequestFocus(*n);
    }

    void SetTextInputSpot(Hwnd top, Point client, int lineHeight) override {
        if (m_lost) return;
        if (X11Window* n = Find(top)) {
            m_textInput->SetSpot(n->xwin, m_scale.Dev(client.x), m_scale.Dev(client.y + lineHeight));
        }
    }

    void SetSelectionText(Selection which, const std::string& utf8) override {
        if (m_lost) return;
        m_selections->Set(which, utf8, m_lastTime);
    }

    bool GetSelectionText(Selection which, std::string* utf8) override {
        if (m_lost) return false;
        return m_selections->Get(which, utf8);
    }

    void RaiseTopLevel(Hwnd hwnd) override {
        if (m_lost) return;
        if (X11Window* n = Find(hwnd)) XRaiseWindow(m_dpy, n->xwin);
    }

    void SetTitle(Hwnd hwnd, const std::string& title) override {
        if (m_lost) return;
        X11Window* n = Find(hwnd);
        if (!n) return;
        m_hints.SetTitle(n->xwin, Cp932ToUtf8(title));
    }

    void Present(Hwnd hwnd, const Surface& surface, const Rect& rect) override {
        if (m_lost) return;
        X11Window* n = Find(hwnd);
        if (!n || surface.IsEmpty()) return;
        m_pictures.Present(*n, surface, rect);
    }

    void Beep() override {
        if (m_lost) return;
        XBell(m_dpy, 0);
        XFlush(m_dpy);
    }

    void PollEvents() override {
        if (m_lost) return;
        while (XPending(m_dpy) > 0) {
            XEvent e;
            XNextEvent(m_dpy, &e);
            if (m_textInput->Filter(e) || m_selections->Handle(e)) continue;
            Handle(e);
        }
    }

    bool Wait(int64_t timeoutMs) override {
        if (m_lost) return false;
        if (m_script && m_script->RunIdleAction()) return true;
        XFlush(m_dpy);
        if (m_lost) return false;
        if (XPending(m_dpy) > 0) return true;
        int timeout = timeoutMs < 0 ? -1 : static_cast<int>(std::min<int64_t>(timeoutMs, 1 << 30));
        // Virtual time does not pass while waiting: a scripted session that
        // waits for anything but the display waits in vain.
        if (m_script) timeout = kScriptedWaitMs;
        m_pollFds.assign(1, pollfd{ConnectionNumber(m_dpy), POLLIN, 0});
        int sourceTimeout = -1;
        if (m_waitSource) m_waitSource->Prepare(m_pollFds, &sourceTimeout);
        const bool sourceDue = sourceTimeout >= 0 && (timeout < 0 || sourceTimeout < timeout);
        int r = poll(m_pollFds.data(), m_pollFds.size(), sourceDue ? sourceTimeout : timeout);
        if (m_waitSource) m_waitSource->Dispatch(m_pollFds.data() + 1, m_pollFds.size() - 1);
        const pollfd& fd = m_pollFds.front();
        if (r > 0 && (fd.revents & (POLLHUP | POLLERR))) {
            NoteLost();
            return false;
        }
        if (r == 0 && m_script && !sourceDue) {
            std::fprintf(stderr, "X11: a scripted message loop waits for input and none is scripted; ending it\n");
            return false;
        }
        return true;
    }

    void SetWaitSource(WaitSource* source) override { m_waitSource = source; }
    int PixelScale() const override { return m_scale.Factor(); }

    bool Settle() override {
        if (m_lost) return false;
        XSync(m_dpy, False);
        if (XPending(m_dpy) == 0) return false;
        PollEvents();
        return true;
    }

    ScriptState* Script() override { return m_script.get(); }

    uint64_t FindForeignWindow(const std::string& title) override {
        if (m_lost) return 0;
        return m_foreign.Find(Cp932ToUtf8(title), [this](::Window w) { return m_byX.count(w) != 0; });
    }

    bool CloseForeignWindow(uint64_t id) override {
        if (m_lost) return false;
        return m_foreign.Close(static_cast<::Window>(id));
    }

private:
    X11Window* Find(Hwnd h) {
        auto it = m_windows.find(h.value);
        return it == m_windows.end() ? nullptr : &it->second;
    }

    void Release(X11Window& n) {
        if (m_wantFocus == n.xwin) m_wantFocus = 0;
        m_textInput->Detach(n.xwin);
        XFreeGC(m_dpy, n.gc);
        XDestroyWindow(m_dpy, n.xwin);
        XFreePixmap(m_dpy, n.picture);
    }

    // The window manager is asked to activate the window (EWMH, as an
    // application); without one the program sets the focus itself once the
    // window can take it.
    void RequestFocus(X11Window& n) {
        if (m_hints.WindowManagerRuns()) {
            ::Window focus = 0;
            int revert = 0;
            XGetInputFocus(m_dpy, &focus, &revert);
            m_hints.RequestActive(n.xwin, m_lastTime, focus > PointerRoot && m_byX.count(focus) ? focus : 0);
        } else if (n.mapped) {
            XSetInputFocus(m_dpy, n.xwin, RevertToParent, CurrentTime);
        }
        XFlush(m_dpy);
    }

    // WM_TAKE_FOCUS: the window manager offers the focus to a window; a
    // window disabled under a modal dialog passes it to the active window.
    void TakeFocus(Hwnd offered, Time time) {
        WindowSystem* ws = WindowSystem::Get();
        X11Window* n = Find(offered);
        if (X11Window* active = Find(ws->Active()); active && active->mapped) n = active;
        if (!n || !n->mapped) return;
        XSetInputFocus(m_dpy, n->xwin, RevertToParent, time);
    }

    // Reports an iconified window to the window system once per iconifying.
    void NoteIconic(Hwnd h, X11Window& n) {
        if (!n.shown || n.iconicReported || !m_hints.IsIconic(n.xwin)) return;
        n.iconicReported = true;
        if (WindowSystem* ws = WindowSystem::Get()) ws->OnNativeMinimized(h);
    }

    void Handle(XEvent& e) {
        WindowSystem* ws = WindowSystem::Get();
        auto found = m_byX.find(e.xany.window);
        if (!ws || found == m_byX.end()) return;
        Hwnd h = found->second;
        // A script is the only input of a scripted session.
        const bool input = e.type == ButtonPress || e.type == ButtonRelease || e.type == MotionNotify ||
                           e.type == LeaveNotify || e.type == KeyPress || e.type == KeyRelease;
        if (input && m_script) return;
        switch (e.type) {
        case Expose:
            ws->OnNativeExpose(h, m_scale.LogicalCover(Rect::FromSize(e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height)));
            break;
        // A window manager moves the frame it put the window in: the window
        // learns of it by a synthetic configure, or only by being reparented
        // and mapped.
        case ConfigureNotify:
        case ReparentNotify:
        case MapNotify: {
            int x = 0, y = 0;
            ::Window child;
            XTranslateCoordinates(m_dpy, e.xany.window, m_root, 0, 0, &x, &y, &child);
            x = m_scale.Logical(x);
            y = m_scale.Logical(y);
            if (X11Window* n = Find(h)) {
                n->client = Rect::FromSize(x, y, n->client.Width(), n->client.Height());
                if (e.type == MapNotify) {
                    n->iconicReported = false;
                    n->mapped = true;
                    // A map seen late, after the window manager iconified the
                    // window, must not ask for it: activating it would restore it.
                    if (m_wantFocus == n->xwin && !m_script && !m_hints.IsIconic(n->xwin)) RequestFocus(*n);
                }
            }
            ws->OnNativeMoved(h, {x, y});
            break;
        }
        case UnmapNotify:
            if (X11Window* n = Find(h)) {
                n->mapped = false;
                if (n->unmapsExpected > 0) n->unmapsExpected--;
                else NoteIconic(h, *n);
            }
            break;
        case PropertyNotify:
            // The window manager may set WM_STATE after it has unmapped the window.
            if (X11Window* n = Find(h); n && e.xproperty.atom == m_atoms.wmState) NoteIconic(h, *n);
            break;
        case ButtonPress:
        case ButtonRelease:
            if (const std::optional<InputEvent> in = MouseInputOf(e, m_scale, h)) {
                NoteModifiers(e.xbutton.state);
                m_lastTime = e.xbutton.time;
                ws->QueueInput(*in);
            }
            break;
        case MotionNotify:
        case LeaveNotify:
            if (const std::optional<InputEvent> in = MouseInputOf(e, m_scale, h)) ws->QueueInput(*in);
            break;
        case KeyPress:
        case KeyRelease: {
            m_lastTime = e.xkey.time;
            KeySym sym = NoSymbol;
            const std::string text = m_textInput->Lookup(e.xkey, &sym);
            for (const InputEvent& in : KeyInputsOf(sym, text, e.type == KeyPress)) ws->QueueInput(in);
            break;
        }
        case ClientMessage:
            if (e.xclient.message_type != m_atoms.wmProtocols) break;
            if (static_cast<Atom>(e.xclient.data.l[0]) == m_atoms.wmDelete) ws->OnNativeClose(h);
            if (static_cast<Atom>(e.xclient.data.l[0]) == m_atoms.wmTakeFocus) TakeFocus(h, static_cast<Time>(e.xclient.data.l[1]));
            break;
        case FocusIn:
            m_textInput->Focus(e.xany.window, true);
            ws->OnNativeActivate(h, true);
            break;
        case FocusOut:
            m_textInput->Focus(e.xany.window, false);
            break;
        default:
            break;
        }
    }

    // Modifier keys pressed while another program had the focus.
    void NoteModifiers(unsigned state) {
        WindowSystem* ws = WindowSystem::Get();
        ws->SetKeyState(VK_SHIFT, state & ShiftMask);
        ws->SetKeyState(VK_CONTROL, state & ControlMask);
    }

    Display* m_dpy;
    X11Options m_options;
    int m_screen = 0;
    ::Window m_root = 0;
    X11Atoms m_atoms;
    X11Scale m_scale;           // display pixels per program pixel, each way
    X11WmHints m_hints;
    X11ForeignWindows m_foreign;
    Visual* m_visual = nullptr;
    int m_depth = 24;
    X11Pictures m_pictures;
    Colormap m_colormap = 0;
    Cursor m_busyCursor = 0;
    std::unique_ptr<ScriptState> m_script;
    std::unique_ptr<X11Selections> m_selections;
    std::unique_ptr<X11TextInput> m_textInput;
    WaitSource* m_waitSource = nullptr;
    std::vector<pollfd> m_pollFds;
    Time m_lastTime = CurrentTime;  // of the user's last key or button
    ::Window m_wantFocus = 0;       // the window the program made active
    bool m_lost = false;
    int m_dpi = 96;    // of the program's pixels
    std::unordered_map<uint32_t, X11Window> m_windows;
    std::unordered_map<::Window, Hwnd> m_byX;
};

}  // namespace

std::unique_ptr<Backend> X11Backend::Open(const X11Options& options, std::string* error) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        if (error) *error = "no X display: DISPLAY is not set";
        return nullptr;
    }
    Display* display = XOpenDisplay(name);
    if (!display) {
        if (error) *error = std::string("cannot open the X display \"") + name + "\"";
        return nullptr;
    }
    XSetErrorHandler(IgnoreXError);
    // A broken connection is reported by the display's exit handler; Xlib's
    // own message would only repeat it.
    XSetIOErrorHandler([](Display*) { return 0; });
    // Pictures go to the display as 32-bit pixels 0x00RRGGBB.
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    if (DefaultDepth(display, DefaultScreen(display)) != 24 || visual->c_class != TrueColor ||
        visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF) {
        XCloseDisplay(display);
        if (error) *error = "the X display's default visual is not 24-bit true colour";
        return nullptr;
    }
    return std::make_unique<X11Display>(display, options, ReadDisplayDpi(display, DefaultScreen(display)));
}

}  // namespace platform
