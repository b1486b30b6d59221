#pragma once
// Other programs' top-level windows: found by their title and asked to
// close as their window manager would ask. Private to the X11 backend.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/x11/X11Atoms.h"

#include <X11/Xlib.h>

namespace platform {

class X11ForeignWindows {
public:
    X11ForeignWindows(Display* display, ::Window root, const X11Atoms& atoms)
        : m_dpy(display), m_root(root), m_atoms(atoms) {}

    // The first top-level window with the UTF-8 title that is not one of
    // the program's own; 0 for none.
    ::Window Find(const std::string& utf8, const std::function<bool(::Window)>& isOwn) const;
    // Sends WM_DELETE_WINDOW; false when the request could not be sent.
    bool Close(::Window w) const;

private:
    // The window manager's client list, else the root's children and their
    // children.
    std::vector<::Window> TopLevelCandidates() const;
    std::string TitleOf(::Window w) const;

    Display* m_dpy;
    ::Window m_root;
    const X11Atoms& m_atoms;
};

}  // namespace platform
