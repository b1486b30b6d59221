/*
 * Turns X11 pointer and key events into the window system's InputEvent values. MouseInputOf maps
 * button presses, releases, motion and leaves, converting display pixels to program pixels through
 * X11Scale. KeyInputsOf pairs the virtual key that VirtualKeyOf gives for a keysym with the UTF-8
 * text the key typed, which Utf32Of decodes first. The functions keep no state of their own: the
 * scale and the top-level window come with each call.
 */
#include "platform/ui/x11/X11Input.h"

#include <X11/keysym.h>

#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

namespace platform {
namespace {

// The characters of a key's text; a byte that starts no character is left out.
std::u32string Utf32Of(const std::string& utf8) {
    std::u32string out;
    // Only valid characters are appended, and the loop advances by whatever length DecodeUtf8
    // reports for the bytes it read.
    for (std::string_view rest = utf8; !rest.empty();) {
        const Utf8Char c = DecodeUtf8(rest);
        if (c.valid) out += c.code;
        rest.remove_prefix(c.length);
    }
    return out;
}

}  // namespace

int VirtualKeyOf(KeySym sym) {
    // Letters map to upper-case virtual keys whatever their case, so XK_c and XK_C both give 'A' +
    // 2 = 'C'.
    if (sym >= XK_a && sym <= XK_z) return static_cast<int>('A' + (sym - XK_a));
    if (sym >= XK_A && sym <= XK_Z) return static_cast<int>('A' + (sym - XK_A));
    if (sym >= XK_0 && sym <= XK_9) return static_cast<int>('0' + (sym - XK_0));
    // F1 to F12 are consecutive keysyms, so XK_F5 gives VK_F1 + 4, and the virtual keys are taken
    // as consecutive from VK_F1.
    if (sym >= XK_F1 && sym <= XK_F12) return static_cast<int>(VK_F1 + (sym - XK_F1));
    switch (sym) {
    case XK_BackSpace: return VK_BACK;
    // Shift+Tab arrives as XK_ISO_Left_Tab, and it still reads as Tab.
    case XK_Tab:
    case XK_ISO_Left_Tab: return VK_TAB;
    case XK_Return:
    // Keypad Enter is treated the same as Return.
    case XK_KP_Enter: return VK_RETURN;
    case XK_Shift_L:
    case XK_Shift_R: return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R: return VK_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R: return VK_MENU;
    case XK_Escape: return VK_ESCAPE;
    case XK_space: return VK_SPACE;
    case XK_Prior: return VK_PRIOR;
    case XK_Next: return VK_NEXT;
    case XK_End: return VK_END;
    case XK_Home: return VK_HOME;
    case XK_Left: return VK_LEFT;
    case XK_Up: return VK_UP;
    case XK_Right: return VK_RIGHT;
    case XK_Down: return VK_DOWN;
    case XK_Insert: return VK_INSERT;
    case XK_Delete: return VK_DELETE;
    // Any other keysym gives 0, which KeyInputsOf reads as no virtual key.
    default: return 0;
    }
}

std::optional<InputEvent> MouseInputOf(const XEvent& e, const X11Scale& scale, Hwnd top) {
    InputEvent in;
    in.topHint = top;
    // A top-level has no X windows inside it: any leave but one into an
    // input method's window is the pointer leaving it.
    if (e.type == LeaveNotify) {
        // NotifyInferior means the pointer went into a child window, so it is still over this
        // top-level and no Leave is reported.
        if (e.xcrossing.detail == NotifyInferior) return std::nullopt;
        in.action = MouseAction::Leave;
        return in;
    }
    if (e.type == MotionNotify) {
        in.action = MouseAction::Move;
        // Logical rounds towards minus infinity, so a display coordinate of -1 at scale 2 gives
        // -1, not 0.
        in.screen = scale.LogicalPoint(e.xmotion.x_root, e.xmotion.y_root);
        in.clientHint = scale.LogicalPoint(e.xmotion.x, e.xmotion.y);
        return in;
    }
    if (e.type != ButtonPress && e.type != ButtonRelease) return std::nullopt;
    const unsigned b = e.xbutton.button;
    // Buttons 4 and above, the wheel steps among them, give no event.
    if (b < 1 || b > 3) return std::nullopt;
    in.action = e.type == ButtonPress ? MouseAction::Down : MouseAction::Up;
    in.button = b == 1 ? MouseButton::Left : b == 2 ? MouseButton::Middle : MouseButton::Right;
    in.screen = scale.LogicalPoint(e.xbutton.x_root, e.xbutton.y_root);
    in.clientHint = scale.LogicalPoint(e.xbutton.x, e.xbutton.y);
    return in;
}

std::vector<InputEvent> KeyInputsOf(KeySym sym, const std::string& utf8, bool down) {
    std::vector<InputEvent> out;
    const std::u32string text = Utf32Of(utf8);
    InputEvent in;
    in.kind = InputEvent::Kind::Key;
    in.vk = VirtualKeyOf(sym);
    in.down = down;
    // Only a press that types exactly one character carries it on the key event; releases and text
    // of several characters leave ch at 0.
    if (in.down && text.size() == 1) in.ch = text[0];
    // A key with neither a virtual key nor a single character gives no key event, though its
    // characters may still follow.
    if (in.vk || in.ch) out.push_back(in);
    if (text.size() <= 1) return out;
    // For two or more characters, each becomes its own down event after the key's event: "ab"
    // gives the key's event if any, then 'a', then 'b'.
    for (char32_t c : text) {
        InputEvent ch;
        ch.kind = InputEvent::Kind::Key;
        ch.down = true;
        ch.ch = c;
        out.push_back(ch);
    }
    return out;
}

}  // namespace platform
