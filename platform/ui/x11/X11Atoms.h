#pragma once
// The atoms the X11 backend names (ICCCM, EWMH and Motif window-manager
// properties and messages), interned once per display, and the reading of
// list-valued window properties. Private to the X11 backend.
#include <vector>

#include <X11/Xlib.h>

namespace platform {

struct X11Atoms {
    explicit X11Atoms(Display* display);

    Atom wmProtocols, wmDelete, wmTakeFocus, wmState;
    Atom netWmName, netWmPid, netWmIcon, utf8;
    Atom clientList, netActiveWindow, netSupportingWmCheck;
    Atom windowType, typeDialog, typeNormal, typeUtility, typeTooltip;
    Atom netWmState, stateModal, stateSkipTaskbar, stateSkipPager;
    Atom motifHints;
};

// The 32-bit items of a window property of the given type, at most
// maxItems; empty when the window has none or it is of another format.
std::vector<unsigned long> ReadLongProperty(Display* display, ::Window window, Atom property, Atom type,
                                            long maxItems);

// A client message of format 32 about window w, its data still to fill.
XEvent ClientMessageOf(::Window w, Atom type);

}  // namespace platform
