/*
 * Turns an X11Window's style bits, caption, owner, placement and client rectangle into properties
 * on its X window, and reads back what the window manager reports. The Set methods replace whole
 * properties, so a later write to the same property wins over an earlier one. SetKind may replace
 * the state property, and ChangeState then edits that property until the window is shown; after
 * that, changes go as client messages to the root window. MotifHintsOf maps the style bits to the
 * Motif function and decoration flags that SetKind writes.
 */
#include "platform/ui/x11/X11WmHints.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

// The window manager hints of the Motif window manager, which current window
// managers still read for the buttons and functions a window offers.
struct MotifWmHints {
    // The five fields match the five longs of the Motif hints property, which SetKind writes
    // straight from this struct with format 32.
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long kMwmHintsFunctions = 1, kMwmHintsDecorations = 2;
constexpr unsigned long kMwmFuncResize = 2, kMwmFuncMove = 4, kMwmFuncMinimize = 8, kMwmFuncMaximize = 16,
                        kMwmFuncClose = 32;
constexpr unsigned long kMwmDecorBorder = 2, kMwmDecorResizeH = 4, kMwmDecorTitle = 8, kMwmDecorMenu = 16,
                        kMwmDecorMinimize = 32, kMwmDecorMaximize = 64;

// Starts from a window that can only be moved and has a border, then adds a function and its
// matching decoration for each style bit. A tool window gets no minimize, and maximize also needs
// a sizing border. For example, a captioned non-tool window with WS_SYSMENU and WS_MINIMIZEBOX but
// no WS_THICKFRAME gets functions 4|32|8 = 44 and decorations 2|8|16|32 = 58.
MotifWmHints MotifHintsOf(const X11Window& n, bool tool) {
    MotifWmHints hints{kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove, kMwmDecorBorder, 0, 0};
    if (n.HasCaption()) hints.decorations |= kMwmDecorTitle;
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
    return hints;
}

}  // namespace

void X11WmHints::SetIdentity(const X11Window& n) const {
    XClassHint cls{const_cast<char*>(m_options.instanceName.c_str()), const_cast<char*>(m_options.className.c_str())};
    XSetClassHint(m_dpy, n.xwin, &cls);
    Atom protocols[] = {m_atoms.wmDelete, m_atoms.wmTakeFocus};
    XSetWMProtocols(m_dpy, n.xwin, protocols, 2);
    long pid = static_cast<long>(getpid());
    XChangeProperty(m_dpy, n.xwin, m_atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    // The icon is for what a panel or task list shows: captioned
    // windows only, not drop-down lists and balloons.
    if (!m_options.icon.empty() && n.HasCaption()) {
        // Format 32 properties are arrays of long on the client side.
        std::vector<long> icon(m_options.icon.begin(), m_options.icon.end());
        XChangeProperty(m_dpy, n.xwin, m_atoms.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    }
    // The buffer is zeroed, and gethostname gets one byte less than its size, so the name stays
    // NUL-terminated even when it is cut short.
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

void X11WmHints::SetKind(const X11Window& n) const {
    const bool tool = (n.exStyle & WS_EX_TOOLWINDOW) != 0;
    // The kind is chosen in this order: no caption gives a tooltip, then the tool-window extended
    // style gives a utility window, then an owner gives a dialog. So an owned tool window is a
    // utility window, and a caption-less tool window is a tooltip.
    Atom type = !n.HasCaption() ? m_atoms.typeTooltip
                : tool          ? m_atoms.typeUtility
                : n.owned       ? m_atoms.typeDialog
                                : m_atoms.typeNormal;
    XChangeProperty(m_dpy, n.xwin, m_atoms.windowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
    if (n.ownerXwin) XSetTransientForHint(m_dpy, n.xwin, n.ownerXwin);
    // This replaces the whole state property, so such a window starts with just these two states.
    if (tool || !n.HasCaption()) {
        Atom states[] = {m_atoms.stateSkipTaskbar, m_atoms.stateSkipPager};
        XChangeProperty(m_dpy, n.xwin, m_atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(states), 2);
    }
    MotifWmHints hints = MotifHintsOf(n, tool);
    XChangeProperty(m_dpy, n.xwin, m_atoms.motifHints, m_atoms.motifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

void X11WmHints::SetSizeHints(const X11Window& n) const {
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PWinGravity;
    hints->win_gravity = StaticGravity;  // positions name the client area
    if (n.placed) {
        hints->flags |= USPosition | PPosition;
        hints->x = m_scale.Dev(n.client.left);
        hints->y = m_scale.Dev(n.client.top);
    }
    // Without a sizing border, the minimum and maximum sizes are made equal, which fixes the size.
    // The max(..., 1) keeps an empty client area from giving 0: a width of 0 becomes 1 before it
    // is scaled.
    if (!(n.style & WS_THICKFRAME)) {
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = m_scale.Dev(std::max(n.client.Width(), 1));
        hints->min_height = hints->max_height = m_scale.Dev(std::max(n.client.Height(), 1));
    }
    XSetWMNormalHints(m_dpy, n.xwin, hints);
    XFree(hints);
}

// utf8 is taken by value so that data() yields the non-const char* the text-list call takes. The
// title is written to both the UTF-8 name property and WM_NAME.
void X11WmHints::SetTitle(::Window w, std::string utf8) const {
    XChangeProperty(m_dpy, w, m_atoms.netWmName, m_atoms.utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
    XTextProperty text{};
    char* list[] = {utf8.data()};
    // Xutf8TextListToTextProperty returns a positive count of characters it could not convert. So
    // >= Success still sets WM_NAME when some characters were lost, and skips it only on a
    // negative error.
    if (Xutf8TextListToTextProperty(m_dpy, list, 1, XStdICCTextStyle, &text) >= Success) {
        XSetWMName(m_dpy, w, &text);
        XFree(text.value);
    }
}

void X11WmHints::ChangeState(const X11Window& n, Atom state, bool add) const {
    // Before the window is shown, the property is edited in place. Every copy of state is removed,
    // then state is appended once if add is set, so adding it twice leaves a single entry.
    if (!n.shown) {
        const std::vector<unsigned long> items = ReadLongProperty(m_dpy, n.xwin, m_atoms.netWmState, XA_ATOM, 64);
        std::vector<Atom> states(items.begin(), items.end());
        std::erase(states, state);
        if (add) states.push_back(state);
        XChangeProperty(m_dpy, n.xwin, m_atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(states.data()), static_cast<int>(states.size()));
        return;
    }
    // Once the window is shown, the change goes as a message to the root window: l[0] is 1 to add
    // and 0 to remove, and l[1] is the state.
    XEvent e = ClientMessageOf(n.xwin, m_atoms.netWmState);
    e.xclient.data.l[0] = add ? 1 : 0;
    e.xclient.data.l[1] = static_cast<long>(state);
    e.xclient.data.l[3] = 1;  // a normal application
    XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(m_dpy);
}

bool X11WmHints::IsIconic(::Window w) const {
    const std::vector<unsigned long> state = ReadLongProperty(m_dpy, w, m_atoms.wmState, m_atoms.wmState, 2);
    return !state.empty() && static_cast<long>(state[0]) == IconicState;
}

bool X11WmHints::WindowManagerRuns() const {
    // The window manager check counts as running only when the root property holds exactly one
    // window; an empty read counts as none.
    return ReadLongProperty(m_dpy, m_root, m_atoms.netSupportingWmCheck, XA_WINDOW, 1).size() == 1;
}

void X11WmHints::RequestActive(::Window w, Time time, ::Window current) const {
    XEvent e = ClientMessageOf(w, m_atoms.netActiveWindow);
    e.xclient.data.l[0] = 1;
    e.xclient.data.l[1] = static_cast<long>(time);
    e.xclient.data.l[2] = static_cast<long>(current);
    XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

}  // namespace platform
