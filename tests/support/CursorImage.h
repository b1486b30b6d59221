#pragma once
// The pointer's look as the X server shows it, read with XFixes: what tests
// of the busy pointer compare. Include it after every other header: Xlib's
// macros (None, Status) would rename names of the platform.
#include <vector>

#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

#include "tests/support/Waiting.h"

namespace testsupport {

// The pointer's cursor image: size, hot spot, pixels.
inline std::vector<unsigned long> CursorImageOf(Display* dpy) {
    XFixesCursorImage* c = XFixesGetCursorImage(dpy);
    if (!c) return {};
    std::vector<unsigned long> out{c->width, c->height, c->xhot, c->yhot};
    out.insert(out.end(), c->pixels, c->pixels + c->width * c->height);
    XFree(c);
    return out;
}

// While the server changes sprites it may report a one-pixel blank one.
inline bool IsGlyph(const std::vector<unsigned long>& cursor) {
    return cursor.size() > 4 && cursor[0] > 1 && cursor[1] > 1;
}

// Size and hot spot: an animated theme cursor keeps them while its
// pixels change.
inline std::vector<unsigned long> ShapeOf(const std::vector<unsigned long>& cursor) {
    return cursor.size() < 4 ? cursor : std::vector<unsigned long>(cursor.begin(), cursor.begin() + 4);
}

// The font's watch, the busy pointer a backend shows, as seen over a window
// of the caller's own at (x, y) that no window manager takes; the pointer
// stays where the watch was read.
inline std::vector<unsigned long> WatchCursorImage(Display* dpy, int x, int y) {
    const ::Window root = DefaultRootWindow(dpy);
    XWarpPointer(dpy, 0, root, 0, 0, 0, 0, x + 40, y + 40);
    XSync(dpy, False);
    std::vector<unsigned long> before;
    WaitUntil([&] { return IsGlyph(before = CursorImageOf(dpy)); });
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    ::Window probe = XCreateWindow(dpy, root, x, y, 80, 80, 0, CopyFromParent, InputOutput, CopyFromParent,
                                   CWOverrideRedirect, &attributes);
    const Cursor watchCursor = XCreateFontCursor(dpy, XC_watch);
    XDefineCursor(dpy, probe, watchCursor);
    XMapRaised(dpy, probe);
    XSync(dpy, False);
    std::vector<unsigned long> watch;
    WaitUntil([&] {
        watch = CursorImageOf(dpy);
        return IsGlyph(watch) && watch != before;
    });
    XDestroyWindow(dpy, probe);
    XFreeCursor(dpy, watchCursor);
    XSync(dpy, False);
    return watch;
}

}  // namespace testsupport
