#pragma once
// Keys to text for the X11 backend. Where an input method runs (XIM, named
// by XMODIFIERS, as ibus, fcitx and uim provide) keys go through it, with
// the text being composed shown over the spot of the caret when the method
// can, else in its own window; without one, Xlib's own method still turns
// every key whose keysym names a character into that character
// (Xutf8LookupString), so typed or generated Unicode keysyms arrive.
// Private to the X11 backend.
#include <X11/Xlib.h>

#include <string>
#include <unordered_map>

namespace platform {

class X11TextInput {
public:
    explicit X11TextInput(Display* display);
    ~X11TextInput();
    X11TextInput(const X11TextInput&) = delete;
    X11TextInput& operator=(const X11TextInput&) = delete;

    // Which input method is open ("" for none), for the log.
    const std::string& MethodName() const { return m_name; }

    // A window that takes keys; the events it must select for the method.
    long Attach(::Window window);
    void Detach(::Window window);
    void Focus(::Window window, bool in);
    void SetSpot(::Window window, int x, int y);

    // Whether the method took the event for itself.
    bool Filter(XEvent& e);
    // The key's keysym and the text it types, in UTF-8.
    std::string Lookup(XKeyEvent& key, KeySym* sym);

private:
    void Open();
    void Close();
    static void OnInstantiate(Display* display, XPointer self, XPointer);
    static void OnDestroy(XIM im, XPointer self, XPointer);

    Display* m_dpy;
    XIM m_im = nullptr;
    XIMStyle m_style = 0;
    XFontSet m_fontSet = nullptr;
    std::string m_name;
    std::unordered_map<::Window, XIC> m_contexts;
};

}  // namespace platform
