#include "platform/ui/x11/X11Backend.h"

#include <poll.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/text/Cp932.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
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

class X11Display : public Backend {
public:
    X11Display(Display* display, Visual* visual, int depth) : m_dpy(display), m_visual(visual), m_depth(depth) {
        m_screen = DefaultScreen(display);
        m_root = RootWindow(display, m_screen);
        m_colormap = XCreateColormap(display, m_root, visual, AllocNone);
        auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
        m_wmProtocols = atom("WM_PROTOCOLS");
        m_wmDelete = atom("WM_DELETE_WINDOW");
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_clientList = atom("_NET_CLIENT_LIST");
        m_windowType = atom("_NET_WM_WINDOW_TYPE");
        m_typeDialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
        m_typeNormal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
        m_dpi = ReadDpi();
    }

    ~X11Display() override {
        for (auto& [h, n] : m_windows) {
            XFreeGC(m_dpy, n.gc);
            XDestroyWindow(m_dpy, n.xwin);
        }
        XFreeColormap(m_dpy, m_colormap);
        XCloseDisplay(m_dpy);
    }

    bool IsHeadless() const override { return false; }
    Size ScreenSize() const override { return {DisplayWidth(m_dpy, m_screen), DisplayHeight(m_dpy, m_screen)}; }
    int Dpi() const override { return m_dpi; }

    void CreateTopLevel(Hwnd hwnd, const TopLevelInfo& info) override {
        XSetWindowAttributes attrs{};
        attrs.background_pixmap = None;
        attrs.border_pixel = 0;
        attrs.colormap = m_colormap;
        attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                           KeyReleaseMask | StructureNotifyMask | FocusChangeMask;
        // Windows without a caption (drop-down lists, plain popups) are placed
        // exactly where the program says, without decoration.
        attrs.override_redirect = (info.style & WS_CAPTION) != WS_CAPTION ? True : False;
        unsigned long mask = CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask | CWOverrideRedirect;
        ::Window xwin = XCreateWindow(m_dpy, m_root, info.client.left, info.client.top, std::max(info.client.Width(), 1),
                                      std::max(info.client.Height(), 1), 0, m_depth, InputOutput, m_visual, mask, &attrs);
        XSetWMProtocols(m_dpy, xwin, &m_wmDelete, 1);
        XClassHint cls{const_cast<char*>("quilmo"), const_cast<char*>("Quilmo")};
        XSetClassHint(m_dpy, xwin, &cls);
        Atom type = info.owner ? m_typeDialog : m_typeNormal;
        XChangeProperty(m_dpy, xwin, m_windowType, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
        if (auto owner = m_windows.find(info.owner.value); owner != m_windows.end()) {
            XSetTransientForHint(m_dpy, xwin, owner->second.xwin);
        }
        Native n{xwin, XCreateGC(m_dpy, xwin, 0, nullptr), info.client, info.style, !info.placedBySystem};
        m_windows[hwnd.value] = n;
        m_byX[xwin] = hwnd;
        SetSizeHints(n);
        SetTitle(hwnd, info.title);
    }

    void DestroyTopLevel(Hwnd hwnd) override {
        auto it = m_windows.find(hwnd.value);
        if (it == m_windows.end()) return;
        XFreeGC(m_dpy, it->second.gc);
        XDestroyWindow(m_dpy, it->second.xwin);
        m_byX.erase(it->second.xwin);
        m_windows.erase(it);
        XFlush(m_dpy);
    }

    void ShowTopLevel(Hwnd hwnd, bool show) override {
        Native* n = Find(hwnd);
        if (!n) return;
        if (show) XMapRaised(m_dpy, n->xwin);
        else XWithdrawWindow(m_dpy, n->xwin, m_screen);
        XFlush(m_dpy);
    }

    void MoveTopLevel(Hwnd hwnd, const Rect& client) override {
        Native* n = Find(hwnd);
        if (!n) return;
        n->client = client;
        n->placed = true;
        SetSizeHints(*n);
        XMoveResizeWindow(m_dpy, n->xwin, client.left, client.top, std::max(client.Width(), 1), std::max(client.Height(), 1));
    }

    void RaiseTopLevel(Hwnd hwnd) override {
        if (Native* n = Find(hwnd)) XRaiseWindow(m_dpy, n->xwin);
    }

    void SetTitle(Hwnd hwnd, const std::string& title) override {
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
        Native* n = Find(hwnd);
        if (!n || surface.IsEmpty()) return;
        Rect r = rect.Intersect(surface.Bounds());
        if (r.IsEmpty()) return;
        XImage* image = XCreateImage(m_dpy, m_visual, m_depth, ZPixmap, 0,
                                     reinterpret_cast<char*>(const_cast<uint32_t*>(surface.Data())), surface.Width(),
                                     surface.Height(), 32, surface.Width() * 4);
        if (!image) return;
        image->byte_order = LSBFirst;
        XPutImage(m_dpy, n->xwin, n->gc, image, r.left, r.top, r.left, r.top, r.Width(), r.Height());
        image->data = nullptr;
        XDestroyImage(image);
    }

    void Beep() override {
        XBell(m_dpy, 0);
        XFlush(m_dpy);
    }

    void PollEvents() override {
        while (XPending(m_dpy) > 0) {
            XEvent e;
            XNextEvent(m_dpy, &e);
            Handle(e);
        }
    }

    bool Wait(int64_t timeoutMs) override {
        XFlush(m_dpy);
        if (XPending(m_dpy) > 0) return true;
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        int timeout = timeoutMs < 0 ? -1 : static_cast<int>(std::min<int64_t>(timeoutMs, 1 << 30));
        int r = poll(&fd, 1, timeout);
        if (r > 0 && (fd.revents & (POLLHUP | POLLERR))) {
            std::fprintf(stderr, "X11: the connection to the display was lost\n");
            std::exit(1);
        }
        return true;
    }

    uint64_t FindForeignWindow(const std::string& title) override {
        std::string utf8 = Cp932ToUtf8(title);
        for (::Window w : TopLevelCandidates()) {
            if (m_byX.count(w)) continue;
            if (TitleOf(w) == utf8) return w;
        }
        return 0;
    }

    bool CloseForeignWindow(uint64_t id) override {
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
        ::Window xwin;
        GC gc;
        Rect client;
        uint32_t style;
        bool placed;
    };

    Native* Find(Hwnd h) {
        auto it = m_windows.find(h.value);
        return it == m_windows.end() ? nullptr : &it->second;
    }

    void SetSizeHints(const Native& n) {
        XSizeHints* hints = XAllocSizeHints();
        hints->flags = PWinGravity;
        hints->win_gravity = StaticGravity;  // positions name the client area
        if (n.placed) {
            hints->flags |= USPosition | PPosition;
            hints->x = n.client.left;
            hints->y = n.client.top;
        }
        if (!(n.style & WS_THICKFRAME)) {
            hints->flags |= PMinSize | PMaxSize;
            hints->min_width = hints->max_width = std::max(n.client.Width(), 1);
            hints->min_height = hints->max_height = std::max(n.client.Height(), 1);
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
        switch (e.type) {
        case Expose:
            ws->OnNativeExpose(h, Rect::FromSize(e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height));
            break;
        case ConfigureNotify: {
            int x = 0, y = 0;
            ::Window child;
            XTranslateCoordinates(m_dpy, e.xconfigure.window, m_root, 0, 0, &x, &y, &child);
            if (Native* n = Find(h)) n->client = Rect::FromSize(x, y, n->client.Width(), n->client.Height());
            ws->OnNativeMoved(h, {x, y});
            break;
        }
        case ButtonPress:
        case ButtonRelease: {
            unsigned b = e.xbutton.button;
            if (b < 1 || b > 3) break;
            NoteModifiers(e.xbutton.state);
            InputEvent in;
            in.action = e.type == ButtonPress ? MouseAction::Down : MouseAction::Up;
            in.button = b == 1 ? MouseButton::Left : b == 2 ? MouseButton::Middle : MouseButton::Right;
            in.screen = {e.xbutton.x_root, e.xbutton.y_root};
            in.topHint = h;
            in.clientHint = {e.xbutton.x, e.xbutton.y};
            ws->QueueInput(in);
            break;
        }
        case MotionNotify: {
            InputEvent in;
            in.action = MouseAction::Move;
            in.screen = {e.xmotion.x_root, e.xmotion.y_root};
            in.topHint = h;
            in.clientHint = {e.xmotion.x, e.xmotion.y};
            ws->QueueInput(in);
            break;
        }
        case KeyPress:
        case KeyRelease: {
            char text[8] = {};
            KeySym sym = NoSymbol;
            int length = XLookupString(&e.xkey, text, sizeof text, &sym, nullptr);
            InputEvent in;
            in.kind = InputEvent::Kind::Key;
            in.vk = VirtualKeyOf(sym);
            in.down = e.type == KeyPress;
            if (in.down && length == 1 && static_cast<unsigned char>(text[0]) < 0x80) in.ch = static_cast<unsigned char>(text[0]);
            if (in.vk || in.ch) ws->QueueInput(in);
            break;
        }
        case ClientMessage:
            if (static_cast<Atom>(e.xclient.data.l[0]) == m_wmDelete) ws->OnNativeClose(h);
            break;
        case FocusIn:
            ws->OnNativeActivate(h, true);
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
    Visual* m_visual;
    int m_depth;
    int m_screen = 0;
    ::Window m_root = 0;
    Colormap m_colormap = 0;
    Atom m_wmProtocols, m_wmDelete, m_netWmName, m_utf8, m_clientList, m_windowType, m_typeDialog, m_typeNormal;
    int m_dpi = 96;
    std::unordered_map<uint32_t, Native> m_windows;
    std::unordered_map<::Window, Hwnd> m_byX;
};

}  // namespace

std::unique_ptr<Backend> X11Backend::Open(std::string* error) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        if (error) *error = "no X display: DISPLAY is not set";
        return nullptr;
    }
    XInitThreads();
    Display* display = XOpenDisplay(name);
    if (!display) {
        if (error) *error = std::string("cannot open the X display \"") + name + "\"";
        return nullptr;
    }
    XSetErrorHandler(IgnoreXError);
    XVisualInfo info{};
    if (!XMatchVisualInfo(display, DefaultScreen(display), 24, TrueColor, &info) || info.red_mask != 0xFF0000 ||
        info.green_mask != 0x00FF00 || info.blue_mask != 0x0000FF) {
        XCloseDisplay(display);
        if (error) *error = "the X display has no 24-bit true-colour visual";
        return nullptr;
    }
    return std::make_unique<X11Display>(display, info.visual, 24);
}

}  // namespace platform
