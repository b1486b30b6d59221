/*
 * Interns the atoms the X11 backend names, once per display, and provides two helpers for EWMH
 * traffic: reading a format-32 property as an array of unsigned long, and building a blank 32-bit
 * client message. Each atom is interned with only_if_exists False, so the server creates any name
 * not yet known instead of answering None.
 */
#include "platform/ui/x11/X11Atoms.h"

namespace platform {

X11Atoms::X11Atoms(Display* display) {
    auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
    wmProtocols = atom("WM_PROTOCOLS");
    wmDelete = atom("WM_DELETE_WINDOW");
    wmState = atom("WM_STATE");
    netWmName = atom("_NET_WM_NAME");
    netWmPid = atom("_NET_WM_PID");
    netWmIcon = atom("_NET_WM_ICON");
    utf8 = atom("UTF8_STRING");
    clientList = atom("_NET_CLIENT_LIST");
    windowType = atom("_NET_WM_WINDOW_TYPE");
    typeDialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    typeNormal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    typeUtility = atom("_NET_WM_WINDOW_TYPE_UTILITY");
    typeTooltip = atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
    netWmState = atom("_NET_WM_STATE");
    stateModal = atom("_NET_WM_STATE_MODAL");
    stateSkipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    stateSkipPager = atom("_NET_WM_STATE_SKIP_PAGER");
    motifHints = atom("_MOTIF_WM_HINTS");
    wmTakeFocus = atom("WM_TAKE_FOCUS");
    netActiveWindow = atom("_NET_ACTIVE_WINDOW");
    netSupportingWmCheck = atom("_NET_SUPPORTING_WM_CHECK");
}

std::vector<unsigned long> ReadLongProperty(Display* display, ::Window window, Atom property, Atom type,
                                            long maxItems) {
    std::vector<unsigned long> out;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads from offset 0 without deleting; maxItems counts 32-bit units, and whatever remains
    // beyond them (reported in after) is dropped, as is a property of another type or format,
    // leaving the vector empty.
    if (XGetWindowProperty(display, window, property, 0, maxItems, False, type, &actualType, &format, &count, &after,
                           &data) == Success && data && format == 32) {
        // Format 32 properties are arrays of long on the client side.
        auto* items = reinterpret_cast<unsigned long*>(data);
        out.assign(items, items + count);
    }
    // Xlib can hand back a buffer even when the checks above reject it, so it is freed on every
    // path.
    if (data) XFree(data);
    return out;
}

XEvent ClientMessageOf(::Window w, Atom type) {
    // Zero-initialised so that data.l starts as all zeros; callers set data.l entries before
    // XSendEvent.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    return e;
}

}  // namespace platform
