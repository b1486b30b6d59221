/*
 * Finds and closes top-level windows of other X clients by title. Find walks candidates from the
 * window manager's _NET_CLIENT_LIST, or, when that is empty, the root's children and
 * grandchildren, skips the backend's own windows through isOwn and compares each title as UTF-8.
 * Close asks the client to close by sending WM_DELETE_WINDOW inside WM_PROTOCOLS rather than
 * destroying the window.
 */
#include "platform/ui/x11/X11ForeignWindows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform {

::Window X11ForeignWindows::Find(const std::string& utf8, const std::function<bool(::Window)>& isOwn) const {
    for (::Window w : TopLevelCandidates()) {
        if (isOwn(w)) continue;
        if (TitleOf(w) == utf8) return w;
    }
    return 0;
}

bool X11ForeignWindows::Close(::Window w) const {
    XEvent e = ClientMessageOf(w, m_atoms.wmProtocols);
    e.xclient.data.l[0] = static_cast<long>(m_atoms.wmDelete);
    e.xclient.data.l[1] = CurrentTime;
    // A nonzero status only means the event was sent; whether the client honours it cannot be seen
    // here.
    Status ok = XSendEvent(m_dpy, w, False, NoEventMask, &e);
    XFlush(m_dpy);
    return ok != 0;
}

std::vector<::Window> X11ForeignWindows::TopLevelCandidates() const {
    const std::vector<unsigned long> listed = ReadLongProperty(m_dpy, m_root, m_atoms.clientList, XA_WINDOW, 1 << 16);
    std::vector<::Window> out(listed.begin(), listed.end());
    // Without that list, grandchildren are added too, because a reparenting window manager puts
    // each client window one level inside its frame.
    if (!out.empty()) return out;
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

std::string X11ForeignWindows::TitleOf(::Window w) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // _NET_WM_NAME comes first, up to 1024 longs (4096 bytes) of UTF8_STRING; WM_NAME, converted
    // by Xlib, is the fallback for clients that set only that.
    if (XGetWindowProperty(m_dpy, w, m_atoms.netWmName, 0, 1024, False, m_atoms.utf8, &type, &format, &count, &after,
                           &data) == Success && data && type == m_atoms.utf8) {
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

}  // namespace platform
