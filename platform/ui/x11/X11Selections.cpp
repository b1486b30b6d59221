/*
 * Serves the CLIPBOARD and PRIMARY selections from an input-only window. Set stores the text and
 * claims the selection. Handle answers other clients' requests through Answer and drops the text
 * when another client takes over. Get fetches text from another owner through Convert, which waits
 * up to kAnswerWaitMs in WaitForNotify while still answering requests for the program's own
 * selections. Set and Get index the arrays by the Selection value, while IndexOf maps CLIPBOARD to
 * 0 and PRIMARY to 1, so the two must agree.
 */
#include "platform/ui/x11/X11Selections.h"

#include <poll.h>

#include <chrono>
#include <cstring>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

constexpr int kAnswerWaitMs = 1000;

// Latin-1 from UTF-8 for clients that ask for STRING; what Latin-1 cannot
// hold becomes '?'.
std::string Latin1Of(const std::string& utf8) {
    std::string out;
    for (std::string_view rest = utf8; !rest.empty();) {
        const Utf8Char c = DecodeUtf8(rest);
        // A character above U+00FF, or a byte that starts no character, becomes '?': "é€" gives
        // 0xE9 then '?'.
        out += c.valid && c.code <= 0xFF ? static_cast<char>(c.code) : '?';
        rest.remove_prefix(c.length);
    }
    return out;
}

std::string Utf8OfLatin1(const std::string& latin1) {
    std::string out;
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        // Latin-1 bytes equal their code points, so bytes from 0x80 up become two UTF-8 bytes:
        // 0xE9 gives 0xC3 0xA9.
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

X11Selections::X11Selections(Display* display) : m_dpy(display) {
    auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
    m_clipboard = atom("CLIPBOARD");
    m_targets = atom("TARGETS");
    m_utf8 = atom("UTF8_STRING");
    m_text = atom("TEXT");
    m_string = XA_STRING;
    m_property = atom("SELECTION_TEXT");
    m_incr = atom("INCR");
    XSetWindowAttributes attrs{};
    attrs.event_mask = PropertyChangeMask;
    // The 1x1 window sits off-screen and is not mapped here; PropertyChangeMask makes the server
    // report property changes on it.
    m_window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                             CopyFromParent, CWEventMask, &attrs);
}

X11Selections::~X11Selections() { XDestroyWindow(m_dpy, m_window); }

int X11Selections::IndexOf(Atom selection) const {
    if (selection == m_clipboard) return 0;
    if (selection == XA_PRIMARY) return 1;
    return -1;
}

void X11Selections::Set(Selection which, const std::string& utf8, Time time) {
    const int i = static_cast<int>(which);
    m_owned[i] = utf8;
    // Ownership is read back and not assumed, because the server can refuse a claim whose time is
    // older than the current owner's.
    XSetSelectionOwner(m_dpy, AtomOf(which), m_window, time);
    m_owns[i] = XGetSelectionOwner(m_dpy, AtomOf(which)) == m_window;
    // The flush sends the claim out at once, without waiting for the event loop.
    XFlush(m_dpy);
}

bool X11Selections::Get(Selection which, std::string* utf8) {
    const int i = static_cast<int>(which);
    const ::Window owner = XGetSelectionOwner(m_dpy, AtomOf(which));
    if (owner == None) return false;
    // When the program holds the selection itself, its stored text is returned with no round trip
    // through the server.
    if (owner == m_window) {
        *utf8 = m_owned[i];
        return true;
    }
    std::string bytes;
    Atom type = None;
    // UTF8_STRING is asked for first; if that fails or comes back with another type, STRING is
    // asked for and converted from Latin-1.
    if (Convert(AtomOf(which), m_utf8, &bytes, &type) && type == m_utf8) {
        *utf8 = bytes;
        return true;
    }
    if (Convert(AtomOf(which), m_string, &bytes, &type) && type == m_string) {
        *utf8 = Utf8OfLatin1(bytes);
        return true;
    }
    return false;
}

bool X11Selections::Convert(Atom selection, Atom target, std::string* bytes, Atom* type) {
    // The property is deleted first, so a value left from an earlier transfer is not read as this
    // answer.
    XDeleteProperty(m_dpy, m_window, m_property);
    XConvertSelection(m_dpy, selection, target, m_property, m_window, CurrentTime);
    XEvent notify;
    if (!WaitForNotify(&notify) || notify.xselection.property == None) return false;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads up to 1<<20 32-bit units and deletes the property as it reads. Only 8-bit data that is
    // not an INCR marker is taken, so an incremental transfer gives false.
    bool ok = XGetWindowProperty(m_dpy, m_window, m_property, 0, 1 << 20, True, AnyPropertyType, type, &format,
                                 &count, &after, &data) == Success &&
              data && format == 8 && *type != m_incr;
    if (ok) bytes->assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return ok;
}

// Takes only the answer from the display's queue: other events wait there
// for the program's loop.
bool X11Selections::WaitForNotify(XEvent* notify) {
    using namespace std::chrono;
    // A one-second deadline, counted on the steady clock so that changes to the wall clock do not
    // affect it.
    const auto end = steady_clock::now() + milliseconds(kAnswerWaitMs);
    for (;;) {
        // Only a SelectionNotify for this window counts as the answer.
        if (XCheckTypedWindowEvent(m_dpy, m_window, SelectionNotify, notify)) return true;
        // Another program may ask for the program's own selection meanwhile.
        XEvent request;
        while (XCheckTypedWindowEvent(m_dpy, m_window, SelectionRequest, &request)) Answer(request.xselectionrequest);
        const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        // Sleeps on the connection's socket until data arrives or the time runs out; XEventsQueued
        // then reads what arrived into Xlib's queue for the next check.
        poll(&fd, 1, static_cast<int>(left));
        XEventsQueued(m_dpy, QueuedAfterReading);
    }
}

bool X11Selections::Handle(const XEvent& e) {
    // Only requests aimed at this window are answered.
    if (e.type == SelectionRequest && e.xselectionrequest.owner == m_window) {
        Answer(e.xselectionrequest);
        return true;
    }
    if (e.type == SelectionClear && e.xselectionclear.window == m_window) {
        // Another client took the selection, so its text is dropped and Answer refuses later
        // requests for it.
        const int i = IndexOf(e.xselectionclear.selection);
        if (i >= 0) {
            m_owns[i] = false;
            m_owned[i].clear();
        }
        // The event counts as handled even for a selection other than the two the program serves.
        return true;
    }
    return false;
}

void X11Selections::Answer(const XSelectionRequestEvent& request) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // Clients before the ICCCM name no property: the target stands for it.
    const Atom property = request.property != None ? request.property : request.target;
    // The reply starts as a refusal: the property stays None unless the program owns the selection
    // and the target is one it serves.
    reply.xselection.property = None;
    const int i = IndexOf(request.selection);
    if (i >= 0 && m_owns[i]) {
        if (request.target == m_targets) {
            // TARGETS answers with the four atoms the program can convert to, as 32-bit values of
            // type ATOM.
            Atom targets[] = {m_targets, m_utf8, m_string, m_text};
            XChangeProperty(m_dpy, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(targets), 4);
            reply.xselection.property = property;
        } else if (request.target == m_utf8 || request.target == m_text || request.target == m_string) {
            // STRING gets Latin-1, with '?' for other characters, and type STRING; UTF8_STRING and
            // TEXT both get the stored UTF-8 with type UTF8_STRING.
            const std::string bytes = request.target == m_string ? Latin1Of(m_owned[i]) : m_owned[i];
            const Atom type = request.target == m_string ? m_string : m_utf8;
            XChangeProperty(m_dpy, request.requestor, property, type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
            reply.xselection.property = property;
        }
    }
    // With an empty event mask, the event goes to the client that created the requestor window; a
    // refusal is sent the same way, with property None.
    XSendEvent(m_dpy, request.requestor, False, NoEventMask, &reply);
    XFlush(m_dpy);
}

}  // namespace platform
