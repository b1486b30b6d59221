#pragma once
// The desktop's text selections, CLIPBOARD and PRIMARY, for the X11
// backend: what the program copies it offers to every client that asks
// (TARGETS, UTF8_STRING, STRING, TEXT), and what another client holds it
// asks for in UTF-8, else in Latin-1. Private to the X11 backend.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

#include "platform/ui/Backend.h"

namespace platform {

class X11Selections {
public:
    explicit X11Selections(Display* display);
    ~X11Selections();
    X11Selections(const X11Selections&) = delete;
    X11Selections& operator=(const X11Selections&) = delete;

    // The window that owns the selections and receives their answers.
    ::Window Owner() const { return m_window; }

    // Takes the selection with a UTF-8 text; time is of the user's action
    // that copied it.
    void Set(Selection which, const std::string& utf8, Time time);
    // The selection's text in UTF-8; false when nobody holds it, it holds
    // no text, or its owner did not answer within a second.
    bool Get(Selection which, std::string* utf8);

    // SelectionRequest and SelectionClear for the owner window; true when
    // the event was one of them.
    bool Handle(const XEvent& e);

private:
    Atom AtomOf(Selection which) const { return which == Selection::Clipboard ? m_clipboard : XA_PRIMARY; }
    int IndexOf(Atom selection) const;
    void Answer(const XSelectionRequestEvent& request);
    bool Convert(Atom selection, Atom target, std::string* bytes, Atom* type);
    bool WaitForNotify(XEvent* notify);

    Display* m_dpy;
    ::Window m_window = 0;
    Atom m_clipboard, m_targets, m_utf8, m_text, m_string, m_property, m_incr;
    std::string m_owned[2];  // the text each selection holds while the program owns it
    bool m_owns[2] = {false, false};
};

}  // namespace platform
