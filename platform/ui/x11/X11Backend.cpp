#include "platform/ui/x11/X11Backend.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/text/Cp932.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/x11/X11Selections.h"
#include "platform/ui/x11/X11TextInput.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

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

int VirtualKeyOf(KeySym sym) {
    if (sym >= XK_a && sym <= XK_z) return static_cast<int>('A' + (sym - XK_a));
    if (sym >= XK_A && sym <= XK_Z) return static_cast<int>('A' + (sym - XK_A));
    if (sym >= XK_0 && sym <= XK_9) return static_cast<int>('0' + (sym - XK_0));
    if (sym >= XK_F1 && sym <= XK_F12) return static_cast<int>(VK_F1 + (sym - XK_F1));
    switch (sym) {
    case XK_BackSpace: return VK_BACK;
    case XK_Tab:
    case XK_ISO_Left_Tab: return VK_TAB;
    case XK_Return:
    case XK_KP_Enter: return VK_RETURN;
    case XK_Shift_L:
    case XK_Shift_R: return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R: return VK_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R: return VK_MENU;
    case XK_Escape: return VK_ESCAPE;
    case XK_space: return VK_SPACE;
    case XK_Prior: return VK_PRIOR;
    case XK_Next: return VK_NEXT;
    case XK_End: return VK_END;
    case XK_Home: return VK_HOME;
    case XK_Left: return VK_LEFT;
    case XK_Up: return VK_UP;
    case XK_Right: return VK_RIGHT;
    case XK_Down: return VK_DOWN;
    case XK_Insert: return VK_INSERT;
    case XK_Delete: return VK_DELETE;
    default: return 0;
    }
}

// The window manager hints of the Motif window manager, which current window
// managers still read for the buttons and functions a window offers.
struct MotifWmHints {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long kMwmHintsFunctions = 1, kMwmHintsDecorations = 2;
constexpr unsigned long kMwmFuncResize = 2, kMwmFuncMove = 4, kMwmFuncMinimize = 8, kMwmFuncMaximize = 16,
                        kMwmFuncClose = 32;
constexpr unsigned long kMwmDecorBorder = 2, kMwmDecorResizeH = 4, kMwmDecorTitle = 8, kMwmDecorMenu = 16,
                        kMwmDecorMinimize = 32, kMwmDecorMaximize = 64;

// How long a scripted session waits for the display before it concludes that
// nothing will come.
constexpr int kScriptedWaitMs = 5000;

class X11Display : public Backend {
public:
    X11Display(Display* display, const X11Options& options)
        : m_dpy(display), m_options(options) {
        m_screen = DefaultScreen(display);
        m_root = RootWindow(display, m_screen);
        m_visual = DefaultVisual(display, m_screen);
        m_depth = DefaultDepth(display, m_screen);
        // The default colormap: a window with a colormap of its own shows in
        // its colours only while that colormap is installed, which without a
        // window manager it never is.
        m_colormap = DefaultColormap(display, m_screen);
        m_busyCursor = XCreateFontCursor(display, XC_watch);
        if (options.scripted) m_script = std::make_unique<ScriptState>();
        auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
        m_wmProtocols = atom("WM_PROTOCOLS");
        m_wmDelete = atom("WM_DELETE_WINDOW");
        m_wmState = atom("WM_STATE");
        m_netWmName = atom("_NET_WM_NAME");
        m_netWmPid = atom("_NET_WM_PID");
        m_netWmIcon = atom("_NET_WM_ICON");
        m_utf8 = atom("UTF8_STRING");
        m_clientList = atom("_NET_CLIENT_LIST");
        m_windowType = atom("_NET_WM_WINDOW_TYPE");
        m_typeDialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
        m_typeNormal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
        m_typeUtility = atom("_NET_WM_WINDOW_TYPE_UTILITY");
        m_typeTooltip = atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
        m_netWmState = atom("_NET_WM_STATE");
        m_stateModal = atom("_NET_WM_STATE_MODAL");
        m_stateSkipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
        m_stateSkipPager = atom("_NET_WM_STATE_SKIP_PAGER");
        m_motifHints = atom("_MOTIF_WM_HINTS");
        m_wmTakeFocus = atom("WM_TAKE_FOCUS");
        m_netActiveWindow = atom("_NET_ACTIVE_WINDOW");
        m_netSupportingWmCheck = atom("_NET_SUPPORTING_WM_CHECK");
        m_selections = std::make_unique<X11Selections>(display);
        m_textInput = std::make_unique<X11TextInput>(display);
        const int displayDpi = ReadDpi();
        m_scale = options.scale >= 1 ? options.scale : WindowScaleForDpi(displayDpi);
        // The program measures its text at the resolution of its own
        // pixels; its layouts were made for 96 dpi or more.
        m_dpi = m_scale == 1 ? displayDpi : std::max(96, (displayDpi + m_scale / 2) / m_scale);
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
        return {DisplayWidth(m_dpy, m_screen) / m_scale, DisplayHeight(m_dpy, m_screen) / m_scale};
    }
    int Dpi() const override { return m_dpi; }

    void CreateTopLevel(Hwnd hwnd, const TopLevelInfo& info) override {
        // A lost connection takes no more requests: the window has no
        // native side, and every other call finds none.
        if (m_lost) return;
        const Size size{std::max(info.client.Width(), 1), std::max(info.client.Height(), 1)};
        Native n{};
        n.style = info.style;
        n.exStyle = info.exStyle;
        n.client = info.client;
        n.placed = !info.placedBySystem;
        n.owned = static_cast<bool>(info.owner);
        n.picture = XCreatePixmap(m_dpy, m_root, Dev(size.cx), Dev(size.cy), m_depth);
        n.pictureSize = size;

        XSetWindowAttributes attrs{};
        // The last picture is the window's background: the display repaints
        // an exposed window by itself, also while the program is busy.
        attrs.background_pixmap = n.picture;
        attrs.border_pixel = 0;
        attrs.colormap = m_colormap;
        attrs.bit_gravity = NorthWestGravity;
        attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                           KeyReleaseMask | StructureNotifyMask | FocusChangeMask | PropertyChangeMask;
        // Windows without a caption (drop-down lists, balloons) are placed
        // exactly where the program says, without decoration.
        attrs.override_redirect = HasCaption(n) ? False : True;
        const unsigned long mask = CWBackPixmap | CWBorderPixel | CWColormap | CWBitGravity | CWEventMask |
                                   CWOverrideRedirect;
        n.xwin = XCreateWindow(m_dpy, m_root, Dev(info.client.left), Dev(info.client.top), Dev(size.cx), Dev(size.cy), 0,
                               m_depth, InputOutput, m_visual, mask, &attrs);
        n.gc = XCreateGC(m_dpy, n.xwin, 0, nullptr);
        // Windows with a caption take typed text: through the input method.
        if (HasCaption(n)) {
            if (const long methodEvents = m_textInput->Attach(n.xwin)) XSelectInput(m_dpy, n.xwin, attrs.event_mask | methodEvents);
        }
        XFillRectangle(m_dpy, n.picture, n.gc, 0, 0, Dev(size.cx), Dev(size.cy));
        if (auto owner = m_windows.find(info.owner.value); owner != m_windows.end()) n.ownerXwin = owner->second.xwin;
        m_windows[hwnd.value] = n;
        m_byX[n.xwin] = hwnd;
        if (m_lost) return;
        SetIdentity(n);
        SetKindHints(n);
        SetSizeHints(n);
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
        Native* n = Find(hwnd);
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
        Native* n = Find(hwnd);
        if (!n) return;
        n->client = client;
        n->placed = true;
        const Size size{std::max(client.Width(), 1), std::max(client.Height(), 1)};
        if (size.cx != n->pictureSize.cx || size.cy != n->pictureSize.cy) ResizePicture(*n, size);
        SetSizeHints(*n);
        XMoveResizeWindow(m_dpy, n->xwin, Dev(client.left), Dev(client.top), Dev(size.cx), Dev(size.cy));
    }

    void SetModal(Hwnd hwnd, bool modal) override {
        if (m_lost) return;
        Native* n = Find(hwnd);
        if (!n || n->modal == modal) return;
        n->modal = modal;
        ChangeState(*n, m_stateModal, modal);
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
        Native* n = Find(hwnd);
        if (!n || !HasCaption(*n)) return;
        m_wantFocus = n->xwin;
        if (n->shown) RequestFocus(*n);
    }

    void SetTextInputSpot(Hwnd top, Point client, int lineHeight) override {
        if (m_lost) return;
        if (Native* n = Find(top)) m_textInput->SetSpot(n->xwin, Dev(client.x), Dev(client.y + lineHeight));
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
        if (Native* n = Find(hwnd)) XRaiseWindow(m_dpy, n->xwin);
    }

    void SetTitle(Hwnd hwnd, const std::string& title) override {
        if (m_lost) return;
        Native* n = Find(hwnd);
        if (!n) return;
        std::string utf8 = Cp932ToUtf8(title);
        XChangeProperty(m_dpy, n->xwin, m_netWmName, m_utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
        XTextProperty text{};
        char* list[] = {utf8.data()};
        if (Xutf8TextListToTextProperty(m_dpy, list, 1, XStdICCTextStyle, &text) >= Success) {
            XSetWMName(m_dpy, n->xwin, &text);
            XFree(text.value);
        }
    }

    void Present(Hwnd hwnd, const Surface& surface, const Rect& rect) override {
        if (m_lost) return;
        Native* n = Find(hwnd);
        if (!n || surface.IsEmpty()) return;
        Rect r = rect.Intersect(surface.Bounds()).Intersect(Rect::FromSize(0, 0, n->pictureSize.cx, n->pictureSize.cy));
        if (r.IsEmpty()) return;
        if (m_scale == 1) {
            PutPixels(*n, surface.Data(), surface.Width(), surface.Height(), r.left, r.top, r);
        } else {
            const Surface scaled = Magnified(surface, r);
            PutPixels(*n, scaled.Data(), scaled.Width(), scaled.Height(), 0, 0, DevRect(r));
        }
        const Rect d = DevRect(r);
        XCopyArea(m_dpy, n->picture, n->xwin, n->gc, d.left, d.top, d.Width(), d.Height(), d.left, d.top);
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
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        int timeout = timeoutMs < 0 ? -1 : static_cast<int>(std::min<int64_t>(timeoutMs, 1 << 30));
        // Virtual time does not pass while waiting: a scripted session that
        // waits for anything but the display waits in vain.
        if (m_script) timeout = kScriptedWaitMs;
        int r = poll(&fd, 1, timeout);
        if (r > 0 && (fd.revents & (POLLHUP | POLLERR))) {
            NoteLost();
            return false;
        }
        if (r == 0 && m_script) {
            std::fprintf(stderr, "X11: a scripted message loop waits for input and none is scripted; ending it\n");
            return false;
        }
        return true;
    }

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
        std::string utf8 = Cp932ToUtf8(title);
        for (::Window w : TopLevelCandidates()) {
            if (m_byX.count(w)) continue;
            if (TitleOf(w) == utf8) return w;
        }
        return 0;
    }

    bool CloseForeignWindow(uint64_t id) override {
        if (m_lost) return false;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = static_cast<::Window>(id);
        e.xclient.message_type = m_wmProtocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(m_wmDelete);
        e.xclient.data.l[1] = CurrentTime;
        Status ok = XSendEvent(m_dpy, static_cast<::Window>(id), False, NoEventMask, &e);
        XFlush(m_dpy);
        return ok != 0;
    }

private:
    struct Native {
        ::Window xwin = 0;
        ::Window ownerXwin = 0;
        GC gc = nullptr;
        Pixmap picture = 0;  // the last picture presented, also the background
        Size pictureSize;
        Rect client;
        uint32_t style = 0;
        uint32_t exStyle = 0;
        bool placed = false;
        bool owned = false;
        bool shown = false;
        bool modal = false;
        bool iconicReported = false;  // iconified by the window manager, not yet mapped again
        bool mapped = false;          // viewable, as the display last said
        int unmapsExpected = 0;
    };

    // Program pixels to display pixels and back.
    int Dev(int v) const { return v * m_scale; }
    Rect DevRect(const Rect& r) const { return {Dev(r.left), Dev(r.top), Dev(r.right), Dev(r.bottom)}; }
    int Logical(int v) const { return v >= 0 ? v / m_scale : -((-v + m_scale - 1) / m_scale); }
    Point LogicalPoint(int x, int y) const { return {Logical(x), Logical(y)}; }
    // The display pixels that cover the rectangle: its edges rounded outwards.
    Rect LogicalCover(const Rect& r) const {
        return {Logical(r.left), Logical(r.top), -Logical(-r.right), -Logical(-r.bottom)};
    }

    // Each program pixel of r as a square of scale x scale display pixels.
    Surface Magnified(const Surface& surface, const Rect& r) const {
        Surface out(Dev(r.Width()), Dev(r.Height()));
        for (int y = 0; y < r.Height(); ++y) {
            const uint32_t* from = surface.Row(r.top + y) + r.left;
            uint32_t* to = out.Row(Dev(y));
            for (int x = 0; x < r.Width(); ++x) std::fill_n(to + Dev(x), m_scale, from[x]);
            for (int k = 1; k < m_scale; ++k) std::copy_n(to, out.Width(), out.Row(Dev(y) + k));
        }
        return out;
    }

    // Pixels (0x00RRGGBB rows) from (srcX, srcY) into the window's picture at target.
    void PutPixels(Native& n, const uint32_t* pixels, int width, int height, int srcX, int srcY, const Rect& target) {
        XImage* image = XCreateImage(m_dpy, m_visual, m_depth, ZPixmap, 0,
                                     reinterpret_cast<char*>(const_cast<uint32_t*>(pixels)), width, height, 32,
                                     width * 4);
        if (!image) return;
        image->byte_order = LSBFirst;
        XPutImage(m_dpy, n.picture, n.gc, image, srcX, srcY, target.left, target.top, target.Width(), target.Height());
        image->data = nullptr;
        XDestroyImage(image);
    }

    Native* Find(Hwnd h) {
        auto it = m_windows.find(h.value);
        return it == m_windows.end() ? nullptr : &it->second;
    }

    static bool HasCaption(const Native& n) { return (n.style & WS_CAPTION) == WS_CAPTION; }

    void Release(Native& n) {
        if (m_wantFocus == n.xwin) m_wantFocus = 0;
        m_textInput->Detach(n.xwin);
        XFreeGC(m_dpy, n.gc);
        XDestroyWindow(m_dpy, n.xwin);
        XFreePixmap(m_dpy, n.picture);
    }

    void ResizePicture(Native& n, Size size) {
        Pixmap picture = XCreatePixmap(m_dpy, m_root, Dev(size.cx), Dev(size.cy), m_depth);
        XFillRectangle(m_dpy, picture, n.gc, 0, 0, Dev(size.cx), Dev(size.cy));
        XCopyArea(m_dpy, n.picture, picture, n.gc, 0, 0, Dev(std::min(size.cx, n.pictureSize.cx)),
                  Dev(std::min(size.cy, n.pictureSize.cy)), 0, 0);
        XSetWindowBackgroundPixmap(m_dpy, n.xwin, picture);
        XFreePixmap(m_dpy, n.picture);
        n.picture = picture;
        n.pictureSize = size;
    }

    // Who the window belongs to: the program's class, process and machine.
    void SetIdentity(const Native& n) {
        XClassHint cls{const_cast<char*>(m_options.instanceName.c_str()), const_cast<char*>(m_options.className.c_str())};
        XSetClassHint(m_dpy, n.xwin, &cls);
        Atom protocols[] = {m_wmDelete, m_wmTakeFocus};
        XSetWMProtocols(m_dpy, n.xwin, protocols, 2);
        long pid = static_cast<long>(getpid());
        XChangeProperty(m_dpy, n.xwin, m_netWmPid, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pid), 1);
        // The icon is for what a panel or task list shows: captioned
        // windows only, not drop-down lists and balloons.
        if (!m_options.icon.empty() && HasCaption(n)) {
            // Format 32 properties are arrays of long on the client side.
            std::vector<long> icon(m_options.icon.begin(), m_options.icon.end());
            XChangeProperty(m_dpy, n.xwin, m_netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(icon.data()), static_cast<int>(icon.size()));
        }
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0) {
            XTextProperty text{};
            char* list[] = {host};
            if (XStringListToTextProperty(list, 1, &text)) {
                XSetWMClientMachine(m_dpy, n.xwin, &text);
                XFree(text.value);
            }
        }
    }

    // What the window is: a main window, a dialog or tool window over its
    // owner, or a caption-less popup; and which buttons it offers.
    void SetKindHints(const Native& n) {
        const bool tool = (n.exStyle & WS_EX_TOOLWINDOW) != 0;
        Atom type = !HasCaption(n) ? m_typeTooltip : tool ? m_typeUtility : n.owned ? m_typeDialog : m_typeNormal;
        XChangeProperty(m_dpy, n.xwin, m_windowType, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&type), 1);
        if (n.ownerXwin) XSetTransientForHint(m_dpy, n.xwin, n.ownerXwin);
        if (tool || !HasCaption(n)) {
            Atom states[] = {m_stateSkipTaskbar, m_stateSkipPager};
            XChangeProperty(m_dpy, n.xwin, m_netWmState, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(states), 2);
        }
        MotifWmHints hints{kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove, kMwmDecorBorder, 0, 0};
        if (HasCaption(n)) hints.decorations |= kMwmDecorTitle;
        if (n.style & WS_SYSMENU) {
            hints.functions |= kMwmFuncClose;
            hints.decorations |= kMwmDecorMenu;
        }
        if (n.style & WS_THICKFRAME) {
            hints.functions |= kMwmFuncResize;
            hints.decorations |= kMwmDecorResizeH;
        }
        if ((n.style & WS_MINIMIZEBOX) && !tool) {
            hints.functions |= kMwmFuncMinimize;
            hints.decorations |= kMwmDecorMinimize;
        }
        if ((n.style & WS_MAXIMIZEBOX) && (n.style & WS_THICKFRAME)) {
            hints.functions |= kMwmFuncMaximize;
            hints.decorations |= kMwmDecorMaximize;
        }
        XChangeProperty(m_dpy, n.xwin, m_motifHints, m_motifHints, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&hints), 5);
    }

    // A state of _NET_WM_STATE: the property before the window is mapped,
    // a request to the window manager afterwards.
    void ChangeState(Native& n, Atom state, bool add) {
        if (!n.shown) {
            std::vector<Atom> states = ReadAtoms(n.xwin, m_netWmState);
            std::erase(states, state);
            if (add) states.push_back(state);
            XChangeProperty(m_dpy, n.xwin, m_netWmState, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(states.data()), static_cast<int>(states.size()));
            return;
        }
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = n.xwin;
        e.xclient.message_type = m_netWmState;
        e.xclient.format = 32;
        e.xclient.data.l[0] = add ? 1 : 0;
        e.xclient.data.l[1] = static_cast<long>(state);
        e.xclient.data.l[3] = 1;  // a normal application
        XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(m_dpy);
    }

    std::vector<Atom> ReadAtoms(::Window w, Atom property) {
        std::vector<Atom> out;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_dpy, w, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
                Success && data && format == 32) {
            auto* list = reinterpret_cast<Atom*>(data);
            out.assign(list, list + count);
        }
        if (data) XFree(data);
        return out;
    }

    // Whether a window manager runs (EWMH): it is then the one that moves the
    // keyboard between windows, and is asked to.
    bool WindowManagerRuns() {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool runs = XGetWindowProperty(m_dpy, m_root, m_netSupportingWmCheck, 0, 1, False, XA_WINDOW, &type, &format,
                                       &count, &after, &data) == Success && data && count == 1;
        if (data) XFree(data);
        return runs;
    }

    // The window manager is asked to activate the window (EWMH, as an
    // application); without one the program sets the focus itself once the
    // window can take it.
    void RequestFocus(Native& n) {
        if (WindowManagerRuns()) {
            ::Window focus = 0;
            int revert = 0;
            XGetInputFocus(m_dpy, &focus, &revert);
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = n.xwin;
            e.xclient.message_type = m_netActiveWindow;
            e.xclient.format = 32;
            e.xclient.data.l[0] = 1;
            e.xclient.data.l[1] = static_cast<long>(m_lastTime);
            e.xclient.data.l[2] = focus > PointerRoot && m_byX.count(focus) ? static_cast<long>(focus) : 0;
            XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        } else if (n.mapped) {
            XSetInputFocus(m_dpy, n.xwin, RevertToParent, CurrentTime);
        }
        XFlush(m_dpy);
    }

    // WM_TAKE_FOCUS: the window manager offers the focus to a window; a
    // window disabled under a modal dialog passes it to the active window.
    void TakeFocus(Hwnd offered, Time time) {
        WindowSystem* ws = WindowSystem::Get();
        Native* n = Find(offered);
        if (Native* active = Find(ws->Active()); active && active->mapped) n = active;
        if (!n || !n->mapped) return;
        XSetInputFocus(m_dpy, n->xwin, RevertToParent, time);
    }

    // Reports an iconified window to the window system once per iconifying.
    void NoteIconic(Hwnd h, Native& n) {
        if (!n.shown || n.iconicReported || !IsIconic(n.xwin)) return;
        n.iconicReported = true;
        if (WindowSystem* ws = WindowSystem::Get()) ws->OnNativeMinimized(h);
    }

    // Whether the window manager has iconified the window (ICCCM WM_STATE).
    bool IsIconic(::Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool iconic = false;
        if (XGetWindowProperty(m_dpy, w, m_wmState, 0, 2, False, m_wmState, &type, &format, &count, &after, &data) ==
                Success && data && format == 32 && count > 0) {
            iconic = reinterpret_cast<long*>(data)[0] == IconicState;
        }
        if (data) XFree(data);
        return iconic;
    }

    void SetSizeHints(const Native& n) {
        XSizeHints* hints = XAllocSizeHints();
        hints->flags = PWinGravity;
        hints->win_gravity = StaticGravity;  // positions name the client area
        if (n.placed) {
            hints->flags |= USPosition | PPosition;
            hints->x = Dev(n.client.left);
            hints->y = Dev(n.client.top);
        }
        if (!(n.style & WS_THICKFRAME)) {
            hints->flags |= PMinSize | PMaxSize;
            hints->min_width = hints->max_width = Dev(std::max(n.client.Width(), 1));
            hints->min_height = hints->max_height = Dev(std::max(n.client.Height(), 1));
        }
        XSetWMNormalHints(m_dpy, n.xwin, hints);
        XFree(hints);
    }

    int ReadDpi() {
        if (const char* resources = XResourceManagerString(m_dpy)) {
            XrmInitialize();
            XrmDatabase db = XrmGetStringDatabase(resources);
            char* type = nullptr;
            XrmValue value{};
            int dpi = 0;
            if (db && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) dpi = static_cast<int>(std::lround(std::atof(value.addr)));
            if (db) XrmDestroyDatabase(db);
            if (dpi >= 48 && dpi <= 480) return dpi;
        }
        // Without a configured text resolution, the physical one; near 96 it
        // is a normal display whose millimetres were rounded.
        int mm = DisplayWidthMM(m_dpy, m_screen);
        if (mm > 0) {
            int dpi = static_cast<int>(std::lround(DisplayWidth(m_dpy, m_screen) * 25.4 / mm));
            if (dpi >= 48 && dpi <= 480 && std::abs(dpi - 96) > 8) return dpi;
        }
        return 96;
    }

    std::vector<::Window> TopLevelCandidates() {
        std::vector<::Window> out;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_dpy, m_root, m_clientList, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success && data && format == 32) {
            auto* list = reinterpret_cast<unsigned long*>(data);
            out.assign(list, list + count);
        }
        if (data) XFree(data);
        if (!out.empty()) return out;
        // No window manager list: the root's children and their children.
        ::Window rootReturn, parent, *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(m_dpy, m_root, &rootReturn, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i) {
                out.push_back(children[i]);
                ::Window* grand = nullptr;
                unsigned int m = 0;
                if (XQueryTree(m_dpy, children[i], &rootReturn, &parent, &grand, &m)) {
                    out.insert(out.end(), grand, grand + m);
                    if (grand) XFree(grand);
                }
            }
            if (children) XFree(children);
        }
        return out;
    }

    std::string TitleOf(::Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_dpy, w, m_netWmName, 0, 1024, False, m_utf8, &type, &format, &count, &after, &data) ==
                Success && data && type == m_utf8) {
            title.assign(reinterpret_cast<char*>(data), count);
        }
        if (data) XFree(data);
        if (!title.empty()) return title;
        XTextProperty text{};
        if (XGetWMName(m_dpy, w, &text) && text.value) {
            char** list = nullptr;
            int n = 0;
            if (Xutf8TextPropertyToTextList(m_dpy, &text, &list, &n) >= Success && n > 0 && list) title = list[0];
            if (list) XFreeStringList(list);
            XFree(text.value);
        }
        return title;
    }

    void Handle(XEvent& e) {
        WindowSystem* ws = WindowSystem::Get();
        auto found = m_byX.find(e.xany.window);
        if (!ws || found == m_byX.end()) return;
        Hwnd h = found->second;
        // A script is the only input of a scripted session.
        const bool input = e.type == ButtonPress || e.type == ButtonRelease || e.type == MotionNotify ||
                           e.type == KeyPress || e.type == KeyRelease;
        if (input && m_script) return;
        switch (e.type) {
        case Expose:
            ws->OnNativeExpose(h, LogicalCover(Rect::FromSize(e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height)));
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
            x = Logical(x);
            y = Logical(y);
            if (Native* n = Find(h)) {
                n->client = Rect::FromSize(x, y, n->client.Width(), n->client.Height());
                if (e.type == MapNotify) {
                    n->iconicReported = false;
                    n->mapped = true;
                    if (m_wantFocus == n->xwin && !m_script) RequestFocus(*n);
                }
            }
            ws->OnNativeMoved(h, {x, y});
            break;
        }
        case UnmapNotify:
            if (Native* n = Find(h)) {
                n->mapped = false;
                if (n->unmapsExpected > 0) n->unmapsExpected--;
                else NoteIconic(h, *n);
            }
            break;
        case PropertyNotify:
            // The window manager may set WM_STATE after it has unmapped the window.
            if (Native* n = Find(h); n && e.xproperty.atom == m_wmState) NoteIconic(h, *n);
            break;
        case ButtonPress:
        case ButtonRelease: {
            unsigned b = e.xbutton.button;
            if (b < 1 || b > 3) break;
            NoteModifiers(e.xbutton.state);
            m_lastTime = e.xbutton.time;
            InputEvent in;
            in.action = e.type == ButtonPress ? MouseAction::Down : MouseAction::Up;
            in.button = b == 1 ? MouseButton::Left : b == 2 ? MouseButton::Middle : MouseButton::Right;
            in.screen = LogicalPoint(e.xbutton.x_root, e.xbutton.y_root);
            in.topHint = h;
            in.clientHint = LogicalPoint(e.xbutton.x, e.xbutton.y);
            ws->QueueInput(in);
            break;
        }
        case MotionNotify: {
            InputEvent in;
            in.action = MouseAction::Move;
            in.screen = LogicalPoint(e.xmotion.x_root, e.xmotion.y_root);
            in.topHint = h;
            in.clientHint = LogicalPoint(e.xmotion.x, e.xmotion.y);
            ws->QueueInput(in);
            break;
        }
        case KeyPress:
        case KeyRelease:
            m_lastTime = e.xkey.time;
            QueueKey(e.xkey);
            break;
        case ClientMessage:
            if (e.xclient.message_type != m_wmProtocols) break;
            if (static_cast<Atom>(e.xclient.data.l[0]) == m_wmDelete) ws->OnNativeClose(h);
            if (static_cast<Atom>(e.xclient.data.l[0]) == m_wmTakeFocus) TakeFocus(h, static_cast<Time>(e.xclient.data.l[1]));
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

    // A key and the text it types: a key with one character is one event;
    // text of several characters (an input method's commit) follows the key
    // as characters of their own.
    void QueueKey(XKeyEvent& key) {
        WindowSystem* ws = WindowSystem::Get();
        KeySym sym = NoSymbol;
        const std::u32string text = Utf32Of(m_textInput->Lookup(key, &sym));
        InputEvent in;
        in.kind = InputEvent::Kind::Key;
        in.vk = VirtualKeyOf(sym);
        in.down = key.type == KeyPress;
        if (in.down && text.size() == 1) in.ch = text[0];
        if (in.vk || in.ch) ws->QueueInput(in);
        if (text.size() <= 1) return;
        for (char32_t c : text) {
            InputEvent ch;
            ch.kind = InputEvent::Kind::Key;
            ch.down = true;
            ch.ch = c;
            ws->QueueInput(ch);
        }
    }

    static std::u32string Utf32Of(const std::string& utf8) {
        std::u32string out;
        for (size_t i = 0; i < utf8.size();) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            const size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (i + length > utf8.size()) break;
            char32_t value = length == 1 ? c : c & (0x7F >> length);
            for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            out += value;
            i += length;
        }
        return out;
    }

    // Modifier keys pressed while another program had the focus.
    void NoteModifiers(unsigned state) {
        WindowSystem* ws = WindowSystem::Get();
        ws->SetKeyState(VK_SHIFT, state & ShiftMask);
        ws->SetKeyState(VK_CONTROL, state & ControlMask);
    }

    Display* m_dpy;
    X11Options m_options;
    Visual* m_visual = nullptr;
    int m_depth = 24;
    int m_screen = 0;
    ::Window m_root = 0;
    Colormap m_colormap = 0;
    Cursor m_busyCursor = 0;
    std::unique_ptr<ScriptState> m_script;
    std::unique_ptr<X11Selections> m_selections;
    std::unique_ptr<X11TextInput> m_textInput;
    Time m_lastTime = CurrentTime;  // of the user's last key or button
    ::Window m_wantFocus = 0;       // the window the program made active
    bool m_lost = false;
    Atom m_wmProtocols, m_wmDelete, m_wmState, m_netWmName, m_netWmPid, m_netWmIcon, m_utf8, m_clientList, m_windowType,
        m_typeDialog, m_typeNormal, m_typeUtility, m_typeTooltip, m_netWmState, m_stateModal, m_stateSkipTaskbar,
        m_stateSkipPager, m_motifHints, m_wmTakeFocus, m_netActiveWindow, m_netSupportingWmCheck;
    int m_dpi = 96;    // of the program's pixels
    int m_scale = 1;   // display pixels per program pixel, each way
    std::unordered_map<uint32_t, Native> m_windows;
    std::unordered_map<::Window, Hwnd> m_byX;
};

}  // namespace

int WindowScaleForDpi(int dpi) { return dpi >= 144 ? (dpi + 48) / 96 : 1; }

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
    return std::make_unique<X11Display>(display, options);
}

}  // namespace platform
