/*
 * Connects the program's windows to an X input method. The constructor picks the locale and opens
 * the method, or registers OnInstantiate to open one when it appears. Open takes the first style
 * in kStyles that the method offers and creates contexts for windows already recorded. Attach
 * makes a context for each window in m_contexts, and Focus and SetSpot update it. Filter and
 * Lookup run each key through the method, or through XLookupString when the window has no context.
 * OnDestroy forgets the method when its server ends and waits for it to return.
 */
#include "platform/ui/x11/X11TextInput.h"

#include <X11/Xlocale.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// The styles the program can serve, best first: composing over the caret,
// in the method's own window, or nothing shown (plain keys).
constexpr XIMStyle kStyles[] = {
    XIMPreeditPosition | XIMStatusNothing,
    XIMPreeditNothing | XIMStatusNothing,
    XIMPreeditNone | XIMStatusNone,
};

// The character a keysym names, for a key without an input context.
char32_t CharOfKeysym(KeySym sym) {
    // Keysyms of the form 0x01000000 plus a code point name that Unicode character: 0x010020AC
    // gives U+20AC.
    if ((sym & 0xFF000000) == 0x01000000) return static_cast<char32_t>(sym & 0x00FFFFFF);
    // Latin-1 keysyms equal their code points; other keysyms, function keys among them, give 0.
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return static_cast<char32_t>(sym);
    return 0;
}

std::string Utf8Of(char32_t c) {
    std::string out;
    // The encoding follows the UTF-8 byte lengths: 0x20AC takes the three-byte branch and gives
    // 0xE2 0x82 0xAC.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

X11TextInput::X11TextInput(Display* display) : m_dpy(display) {
    // Input methods serve a locale: the user's character type, when Xlib
    // knows it; the C locale otherwise.
    if (!std::setlocale(LC_CTYPE, "") || !XSupportsLocale()) std::setlocale(LC_CTYPE, "C");
    // Empty modifiers make Xlib read XMODIFIERS, which names the method that Open tries first.
    XSetLocaleModifiers("");
    Open();
    // A method started after the program is taken when it comes.
    if (!m_im) XRegisterIMInstantiateCallback(m_dpy, nullptr, nullptr, nullptr, OnInstantiate, reinterpret_cast<XPointer>(this));
}

X11TextInput::~X11TextInput() {
    // The callback is unregistered first, so it cannot reach this object once it is gone.
    XUnregisterIMInstantiateCallback(m_dpy, nullptr, nullptr, nullptr, OnInstantiate, reinterpret_cast<XPointer>(this));
    Close();
    if (m_fontSet) XFreeFontSet(m_dpy, m_fontSet);
}

void X11TextInput::Open() {
    m_im = XOpenIM(m_dpy, nullptr, nullptr, nullptr);
    if (!m_im) {
        // The method named by XMODIFIERS does not run: Xlib's own.
        XSetLocaleModifiers("@im=none");
        m_im = XOpenIM(m_dpy, nullptr, nullptr, nullptr);
        XSetLocaleModifiers("");
    }
    if (!m_im) return;
    const char* locale = XLocaleOfIM(m_im);
    m_name = locale ? locale : "";
    // The destroy callback lets OnDestroy forget the method when its server goes away.
    XIMCallback destroy{reinterpret_cast<XPointer>(this), OnDestroy};
    XSetIMValues(m_im, XNDestroyCallback, &destroy, nullptr);

    XIMStyles* offered = nullptr;
    m_style = 0;
    // XGetIMValues returns NULL on success. The styles in kStyles are tried in order, and the
    // first one the method offers is kept; with no match m_style stays 0.
    if (!XGetIMValues(m_im, XNQueryInputStyle, &offered, nullptr) && offered) {
        for (XIMStyle wanted : kStyles) {
            for (unsigned short i = 0; i < offered->count_styles && !m_style; ++i) {
                if (offered->supported_styles[i] == wanted) m_style = wanted;
            }
            if (m_style) break;
        }
        XFree(offered);
    }
    if (m_style & XIMPreeditPosition) {
        char** missing = nullptr;
        int missingCount = 0;
        char* fallback = nullptr;
        // Drawing the composition at the caret needs a font set. It is created once and kept
        // across reopens; without one, the style falls back to the method's own window.
        if (!m_fontSet) m_fontSet = XCreateFontSet(m_dpy, "-*-*-medium-r-normal--16-*-*-*-*-*-*-*,*", &missing, &missingCount, &fallback);
        if (missing) XFreeStringList(missing);
        if (!m_fontSet) m_style = XIMPreeditNothing | XIMStatusNothing;
    }
    // No style matched, or none could be queried, so keys pass through as plain keys.
    if (!m_style) m_style = XIMPreeditNone | XIMStatusNone;
    // Windows that came before the method get their contexts now.
    std::vector<::Window> windows;
    // Attach works on m_contexts, so it runs over a copy of the keys and not while the map is
    // being iterated.
    for (auto& [w, ic] : m_contexts) windows.push_back(w);
    for (::Window w : windows) Attach(w);
}

void X11TextInput::Close() {
    for (auto& [w, ic] : m_contexts) {
        if (ic) XDestroyIC(ic);
        // The entries stay, with null contexts, so that Open can attach the same windows again.
        ic = nullptr;
    }
    if (m_im) XCloseIM(m_im);
    m_im = nullptr;
}

void X11TextInput::OnInstantiate(Display*, XPointer self, XPointer) {
    auto* input = reinterpret_cast<X11TextInput*>(self);
    // A method that is already open is kept. The callback is unregistered only once a method has
    // opened, so a failed attempt keeps waiting.
    if (input->m_im) return;
    input->Open();
    if (input->m_im) {
        XUnregisterIMInstantiateCallback(input->m_dpy, nullptr, nullptr, nullptr, OnInstantiate, self);
    }
}

// The method went away (its server ended): keys are plain keys again until
// it comes back.
void X11TextInput::OnDestroy(XIM, XPointer self, XPointer) {
    auto* input = reinterpret_cast<X11TextInput*>(self);
    // With the method gone, its contexts are set to null without XDestroyIC.
    input->m_im = nullptr;
    for (auto& [w, ic] : input->m_contexts) ic = nullptr;
    XRegisterIMInstantiateCallback(input->m_dpy, nullptr, nullptr, nullptr, OnInstantiate, self);
}

long X11TextInput::Attach(::Window window) {
    // The entry is made even without a method, so Open can attach the window later; a window that
    // already has a context gets 0.
    XIC& ic = m_contexts[window];
    if (!m_im || ic) return 0;
    if (m_style & XIMPreeditPosition) {
        XPoint spot{0, 0};
        // The spot starts at the origin until SetSpot moves it.
        XVaNestedList preedit = XVaCreateNestedList(0, XNSpotLocation, &spot, XNFontSet, m_fontSet, nullptr);
        ic = XCreateIC(m_im, XNInputStyle, m_style, XNClientWindow, window, XNFocusWindow, window,
                       XNPreeditAttributes, preedit, nullptr);
        XFree(preedit);
    } else {
        ic = XCreateIC(m_im, XNInputStyle, m_style, XNClientWindow, window, XNFocusWindow, window, nullptr);
    }
    long events = 0;
    // The mask holds the events the caller must add to the window's selection so the method sees
    // them; it is 0 when no context was made.
    if (ic) XGetICValues(ic, XNFilterEvents, &events, nullptr);
    return events;
}

void X11TextInput::Detach(::Window window) {
    auto it = m_contexts.find(window);
    if (it == m_contexts.end()) return;
    if (it->second) XDestroyIC(it->second);
    m_contexts.erase(it);
}

void X11TextInput::Focus(::Window window, bool in) {
    auto it = m_contexts.find(window);
    // Windows without an entry or without a context are ignored.
    if (it == m_contexts.end() || !it->second) return;
    if (in) XSetICFocus(it->second);
    else XUnsetICFocus(it->second);
}

void X11TextInput::SetSpot(::Window window, int x, int y) {
    auto it = m_contexts.find(window);
    // Only the style that composes at the caret uses a spot.
    if (it == m_contexts.end() || !it->second || !(m_style & XIMPreeditPosition)) return;
    XPoint spot{static_cast<short>(x), static_cast<short>(y)};
    XVaNestedList preedit = XVaCreateNestedList(0, XNSpotLocation, &spot, nullptr);
    XSetICValues(it->second, XNPreeditAttributes, preedit, nullptr);
    XFree(preedit);
}

// Passing None makes XFilterEvent use the event's own window; without a method nothing is
// filtered.
bool X11TextInput::Filter(XEvent& e) { return m_im && XFilterEvent(&e, None); }

std::string X11TextInput::Lookup(XKeyEvent& key, KeySym* sym) {
    *sym = NoSymbol;
    auto it = m_contexts.find(key.window);
    XIC ic = it != m_contexts.end() ? it->second : nullptr;
    // Without a context, or for a release, XLookupString supplies the keysym, and text comes only
    // on presses.
    if (!ic || key.type != KeyPress) {
        char text[8] = {};
        XLookupString(&key, text, sizeof text, sym, nullptr);
        const char32_t c = CharOfKeysym(*sym);
        if (key.type != KeyPress) return {};
        // Control characters as Xlib gives them (Ctrl+C as 0x03, say).
        if (text[0] && static_cast<unsigned char>(text[0]) < 0x20) return std::string(1, text[0]);
        // Otherwise the keysym's character, Unicode or Latin-1, encoded as UTF-8.
        return c ? Utf8Of(c) : std::string();
    }
    std::string text(64, '\0');
    Status status = 0;
    int length = Xutf8LookupString(ic, &key, text.data(), static_cast<int>(text.size()), sym, &status);
    // On overflow the returned length is the size needed, so the buffer grows to it and the lookup
    // runs again.
    if (status == XBufferOverflow) {
        text.resize(static_cast<size_t>(length));
        length = Xutf8LookupString(ic, &key, text.data(), length, sym, &status);
    }
    // Only statuses that carry characters give text; any other status gives an empty string,
    // though *sym may be set.
    if (status != XLookupChars && status != XLookupBoth) return {};
    text.resize(static_cast<size_t>(std::max(length, 0)));
    return text;
}

}  // namespace platform
