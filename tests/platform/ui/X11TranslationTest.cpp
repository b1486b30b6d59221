// What the X11 backend makes of the display's events without a display:
// keys and the text they type, buttons and motion in program pixels on a
// scaled display, and the rounding between display and program pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/x11/X11Input.h"
#include "platform/ui/x11/X11Scale.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform {
namespace {

struct KeyCase {
    const char* name;
    KeySym sym;
    std::string utf8;
    bool down;
    std::vector<std::pair<int, char32_t>> expected;  // vk and character of each event
};

TEST(X11Translation, KeysAndTheTextTheyType) {
    const KeyCase cases[] = {
        {"letter down", XK_a, "a", true, {{'A', U'a'}}},
        {"letter up types nothing", XK_a, "a", false, {{'A', 0}}},
        {"shifted digit", XK_exclam, "!", true, {{0, U'!'}}},
        {"enter", XK_Return, "\r", true, {{VK_RETURN, U'\r'}}},
        {"back tab", XK_ISO_Left_Tab, "", true, {{VK_TAB, 0}}},
        {"unused key without text", XK_F20, "", true, {}},
        {"one kana", NoSymbol, "\xE3\x81\x82", true, {{0, U'\u3042'}}},
        {"commit of two", NoSymbol, "\xE6\x97\xA5\xE6\x9C\xAC", true, {{0, U'\u65E5'}, {0, U'\u672C'}}},
        {"key then its commit", XK_Return, "ab", true, {{VK_RETURN, 0}, {0, U'a'}, {0, U'b'}}},
        {"cut sequence ends the text", NoSymbol, "a\xE3\x81", true, {{0, U'a'}}},
    };
    for (const KeyCase& c : cases) {
        std::vector<std::pair<int, char32_t>> got;
        for (const InputEvent& in : KeyInputsOf(c.sym, c.utf8, c.down)) {
            EXPECT_EQ(in.kind, InputEvent::Kind::Key) << c.name;
            got.emplace_back(in.vk, in.ch);
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

XEvent ButtonEvent(int type, unsigned button, int x, int y, int xRoot, int yRoot) {
    XEvent e{};
    e.type = type;
    e.xbutton.button = button;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.x_root = xRoot;
    e.xbutton.y_root = yRoot;
    return e;
}

TEST(X11Translation, ButtonsInProgramPixelsOfADoubledDisplay) {
    const X11Scale scale(2);
    const std::optional<InputEvent> down = MouseInputOf(ButtonEvent(ButtonPress, 1, 5, 7, 105, 107), scale, Hwnd{9});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->action, MouseAction::Down);
    EXPECT_EQ(down->button, MouseButton::Left);
    EXPECT_EQ(down->screen.x, 52);
    EXPECT_EQ(down->screen.y, 53);
    EXPECT_EQ(down->clientHint.x, 2);
    EXPECT_EQ(down->clientHint.y, 3);
    EXPECT_EQ(down->topHint.value, 9u);
    const std::optional<InputEvent> up = MouseInputOf(ButtonEvent(ButtonRelease, 3, 0, 0, 0, 0), scale, Hwnd{9});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->action, MouseAction::Up);
    EXPECT_EQ(up->button, MouseButton::Right);
    EXPECT_FALSE(MouseInputOf(ButtonEvent(ButtonPress, 4, 0, 0, 0, 0), scale, Hwnd{9})) << "the wheel is no button";
}

TEST(X11Translation, DisplayPixelsRoundTowardsTheProgramPixelThatHoldsThem) {
    const X11Scale scale(2);
    // Left of and above the screen's origin (a window partly off screen).
    EXPECT_EQ(scale.Logical(-1), -1);
    EXPECT_EQ(scale.Logical(-2), -1);
    EXPECT_EQ(scale.Logical(-3), -2);
    EXPECT_EQ(scale.Logical(3), 1);
    // An exposed area is covered by whole program pixels.
    const Rect cover = scale.LogicalCover({1, 1, 3, 5});
    EXPECT_EQ(cover.left, 0);
    EXPECT_EQ(cover.top, 0);
    EXPECT_EQ(cover.right, 2);
    EXPECT_EQ(cover.bottom, 3);
}

}  // namespace
}  // namespace platform
