#pragma once
// What the X11 backend tells the window manager about a window and asks of
// it: who the window belongs to, what kind of window it is and which
// buttons it offers, its size and position, its title and states; and what
// the window manager has done (iconified the window) or whether one runs.
// Private to the X11 backend.
#include <string>

#include "platform/ui/x11/X11Atoms.h"
#include "platform/ui/x11/X11Backend.h"
#include "platform/ui/x11/X11Scale.h"
#include "platform/ui/x11/X11Window.h"

#include <X11/Xlib.h>

namespace platform {

class X11WmHints {
public:
    X11WmHints(Display* display, ::Window root, const X11Atoms& atoms, const X11Options& options,
               const X11Scale& scale)
        : m_dpy(display), m_root(root), m_atoms(atoms), m_options(options), m_scale(scale) {}

    // The program's class, process and machine, the protocols it takes part
    // in, and the icon of a captioned window.
    void SetIdentity(const X11Window& n) const;
    // A main window, a dialog or tool window over its owner, or a
    // caption-less popup; and which buttons it offers.
    void SetKind(const X11Window& n) const;
    // Where the client area is, when the program placed it, and that it
    // keeps its size unless it has a sizing border.
    void SetSizeHints(const X11Window& n) const;
    // The title, in UTF-8.
    void SetTitle(::Window w, std::string utf8) const;
    // A state of _NET_WM_STATE: the property before the window is mapped,
    // a request to the window manager afterwards.
    void ChangeState(const X11Window& n, Atom state, bool add) const;

    // Whether the window manager has iconified the window (ICCCM WM_STATE).
    bool IsIconic(::Window w) const;
    // Whether a window manager runs (EWMH): it is then the one that moves
    // the keyboard between windows, and is asked to.
    bool WindowManagerRuns() const;
    // Asks the window manager to activate the window, as an application
    // acting on the user's action at `time`; `current` is the program's
    // window that has the focus, or 0.
    void RequestActive(::Window w, Time time, ::Window current) const;

private:
    Display* m_dpy;
    ::Window m_root;
    const X11Atoms& m_atoms;
    const X11Options& m_options;
    const X11Scale& m_scale;
};

}  // namespace platform
