/*
 * Checks how static controls draw text, frames, rectangles and bitmaps, and when they notify their
 * parent, by taking pixel snapshots of each static's client area. The parent fills itself with
 * kGreen on every paint. Green inside a static therefore marks a pixel the static left unpainted.
 * Each static is created through Add with the fixture's 12-pixel font. Picture pumps pending
 * messages before the snapshot, so the latest paint is seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/Controls.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowDc.h"
#include "tests/platform/gfx/DibBuilder.h"

namespace platform::test {
namespace {

constexpr Color kGreen = Rgb(0, 160, 0);

// The parent paints itself green, so what a static leaves alone shows.
class StaticTest : public ControlTest {
protected:
    void SetUp() override {
        // The handler is installed before OpenParent, so it is already in place when the parent
        // first paints.
        parent.handlers[WM_PAINT] = [this](uint32_t, WParam, LParam) {
            PaintDc dc(parent.Handle());
            dc.FillRect(GetClientRect(parent.Handle()), kGreen);
            return LResult{0};
        };
        ASSERT_TRUE(OpenParent("statics", {0, 0, 300, 200}));
        ASSERT_TRUE(font.Create(12, FW_NORMAL, Utf8ToCp932("ＭＳ ゴシック")));
    }

    Hwnd Add(uint32_t style, Rect r, const char* utf8 = "", uint32_t exStyle = 0, int id = 1) {
        std::string text = Utf8ToCp932(utf8);
        // Every static here uses the fixture's font. That gives the 6 x 12 character cell that the
        // pixel ranges below rely on.
        ControlSpec spec{ControlKind::Static, id, text, style | WS_VISIBLE, exStyle, r, &font};
        Hwnd s = CreateControl(parent.Handle(), spec);
        headless::RunUntilIdle();
        return s;
    }
    Surface Picture(Hwnd s) {
        headless::RunUntilIdle();
        return headless::ClientImage(s);
    }
    // Counts the pixels of r that exactly equal c, with right and bottom excluded. Ink is the same
    // count for the window-text colour.
    static int Count(const Surface& s, Rect r, Color c) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) n += s.ColorAt(x, y) == c;
        }
        return n;
    }
    static int Ink(const Surface& s, Rect r) { return Count(s, r, GetSysColor(SysColor::WindowText)); }

    Font font;
};

TEST_F(StaticTest, TextKindsWrapOrNot) {
    // Fixed pitch: 6 pixels a half-width character, 12 a line.
    const char* text = "ABCDEFGH IJKLMNOP";
    struct Case {
        const char* name;
        uint32_t style;
        bool secondLine;
        Rect inkOnFirstLine;
        Rect noInkOnFirstLine;
    } cases[] = {
        {"left wraps", SS_LEFT, true, {0, 0, 48, 12}, {60, 0, 80, 12}},
        {"right wraps to the right", SS_RIGHT, true, {52, 0, 80, 12}, {0, 0, 28, 12}},
        {"centre wraps in the middle", SS_CENTER, true, {20, 0, 60, 12}, {0, 0, 14, 12}},
        {"no word wrap", SS_LEFTNOWORDWRAP, false, {0, 0, 80, 12}, {}},
        {"simple", SS_SIMPLE, false, {0, 0, 80, 12}, {}},
    };
    // The text is 17 cells, or 102 px, which is too wide for the 80-px static. Wrapping styles
    // break at the space, leaving the 48-px first word on line one: left at 0..48, right at
    // 32..80, centre at (80-48)/2 = 16..64. Non-wrapping styles clip at 80 px and leave the second
    // line empty.
    for (const Case& c : cases) {
        Hwnd s = Add(c.style, Rect::FromSize(10, 10, 80, 30), text);
        Surface p = Picture(s);
        EXPECT_GT(Ink(p, c.inkOnFirstLine), 0) << c.name;
        EXPECT_EQ(Ink(p, c.noInkOnFirstLine), 0) << c.name;
        EXPECT_EQ(Ink(p, {0, 12, 80, 24}) > 0, c.secondLine) << c.name;
        // No green anywhere means the static filled its whole rect with its own background.
        EXPECT_EQ(Count(p, {0, 0, 80, 30}, kGreen), 0) << c.name;  // face colour behind
        // Every case uses the same rect, so each static is destroyed before the next is made.
        DestroyWindow(s);
    }
}

TEST_F(StaticTest, TransparentTextLeavesTheBackgroundAndNewTextReplacesTheOld) {
    // "TEL1" is 4 cells, 24 px wide. With WS_EX_TRANSPARENT, everything from x = 40 on, 80 x 14
    // pixels, must stay parent green.
    Hwnd s = Add(SS_LEFT, Rect::FromSize(10, 10, 120, 14), "TEL1", WS_EX_TRANSPARENT);
    Surface before = Picture(s);
    EXPECT_GT(Ink(before, {0, 0, 24, 12}), 0);
    EXPECT_EQ(Count(before, {40, 0, 120, 14}, kGreen), 80 * 14);
    // Clearing the text must also erase the old ink, turning all 120 x 14 pixels green.
    SetWindowText(s, "");
    Surface after = Picture(s);
    EXPECT_EQ(Count(after, {0, 0, 120, 14}, kGreen), 120 * 14);

    Hwnd opaque = Add(SS_LEFT, Rect::FromSize(10, 40, 120, 14), "TEL2");
    // "H" fills one 6-px cell. No ink from x = 8 on shows that the opaque background wiped out the
    // longer old text.
    SetWindowText(opaque, "H");
    Surface changed = Picture(opaque);
    EXPECT_EQ(Ink(changed, {8, 0, 120, 14}), 0);
    EXPECT_GT(Ink(changed, {0, 0, 6, 12}), 0);
}

TEST_F(StaticTest, DisabledTextIsGrey) {
    Hwnd s = Add(SS_LEFT, Rect::FromSize(10, 10, 100, 14), "設定の保存");
    EnableWindow(s, false);
    Surface p = Picture(s);
    // Disabled text has no window-text pixels and more than 20 grey-text pixels.
    EXPECT_EQ(Ink(p, {0, 0, 100, 14}), 0);
    EXPECT_GT(Count(p, {0, 0, 100, 14}, GetSysColor(SysColor::GrayText)), 20);
}

TEST_F(StaticTest, FramesAndRectangles) {
    struct Case {
        const char* name;
        uint32_t style;
        Color edge;
        Color inside;
    } cases[] = {
        {"black frame", SS_BLACKFRAME, GetSysColor(SysColor::DarkShadow), kGreen},
        {"grey frame", SS_GRAYFRAME, GetSysColor(SysColor::Shadow), kGreen},
        {"white frame", SS_WHITEFRAME, GetSysColor(SysColor::Highlight), kGreen},
        {"etched frame", SS_ETCHEDFRAME, GetSysColor(SysColor::Shadow), kGreen},
        {"black rectangle", SS_BLACKRECT, GetSysColor(SysColor::DarkShadow), GetSysColor(SysColor::DarkShadow)},
    };
    for (const Case& c : cases) {
        // In the 40 x 30 static, (0, 0), (20, 0) and (0, 15) lie on the edge and (20, 15) lies in
        // the middle. The middle stays green for hollow frames and is filled for the black
        // rectangle.
        Hwnd s = Add(c.style, Rect::FromSize(20, 20, 40, 30));
        Surface p = Picture(s);
        EXPECT_EQ(p.ColorAt(0, 0), c.edge) << c.name;
        EXPECT_EQ(p.ColorAt(20, 0), c.edge) << c.name;
        EXPECT_EQ(p.ColorAt(0, 15), c.edge) << c.name;
        EXPECT_EQ(p.ColorAt(20, 15), c.inside) << c.name;
        DestroyWindow(s);
        headless::RunUntilIdle();
    }
    // With SS_SUNKEN, the top-left corner is shadow and the last pixel, (39, 29), is highlight.
    Hwnd sunken = Add(SS_LEFT | SS_SUNKEN, Rect::FromSize(20, 20, 40, 30));
    Surface p = Picture(sunken);
    EXPECT_EQ(p.ColorAt(0, 0), GetSysColor(SysColor::Shadow));
    EXPECT_EQ(p.ColorAt(39, 29), GetSysColor(SysColor::Highlight));
}

TEST_F(StaticTest, BitmapAtTheTopLeftOrCentred) {
    // 4 x 2 pixels, 4 bits: red on the top row, blue below (bottom-up rows).
    std::vector<uint8_t> data = MakeDib({4, 2, 4, 0, 16, 16}, {0x33, 0x33, 0, 0, 0x11, 0x11, 0, 0});
    PackedDib dib(data);
    ASSERT_TRUE(dib.IsValid());
    Hwnd s = Add(SS_BITMAP, Rect::FromSize(10, 10, 20, 10));
    // Only the address of dib is passed. The first STM_SETIMAGE returns 0, and STM_GETIMAGE must
    // give back that same address.
    EXPECT_EQ(SendMessage(s, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LParam>(&dib)), 0);
    EXPECT_EQ(SendMessage(s, STM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<LResult>(&dib));
    Surface p = Picture(s);
    // Without centring, the 4 x 2 image sits at the top left: (0, 0) and (3, 1) are its corners
    // and (4, 0) is face colour just past it.
    EXPECT_EQ(p.ColorAt(0, 0), TestColor(1));
    EXPECT_EQ(p.ColorAt(3, 1), TestColor(3));
    EXPECT_EQ(p.ColorAt(4, 0), GetSysColor(SysColor::Face));

    // In a 20 x 10 static, SS_CENTERIMAGE puts the 4 x 2 image at ((20-4)/2, (10-2)/2) = (8, 4),
    // so its corners land at (8, 4) and (11, 5).
    Hwnd centred = Add(SS_BITMAP | SS_CENTERIMAGE, Rect::FromSize(40, 10, 20, 10));
    SendMessage(centred, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LParam>(&dib));
    Surface c = Picture(centred);
    EXPECT_EQ(c.ColorAt(8, 4), TestColor(1));
    EXPECT_EQ(c.ColorAt(11, 5), TestColor(3));
    EXPECT_EQ(c.ColorAt(0, 0), GetSysColor(SysColor::Face));

    // Setting a null image returns the previous one, and the static then paints only face colour.
    EXPECT_EQ(SendMessage(s, STM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LResult>(&dib));
    EXPECT_EQ(Picture(s).ColorAt(0, 0), GetSysColor(SysColor::Face));
}

TEST_F(StaticTest, OnlyNotifyingStaticsReportClicks) {
    Hwnd quiet = Add(SS_LEFT, Rect::FromSize(10, 10, 60, 14), "quiet", 0, 5);
    Hwnd notify = Add(SS_LEFT | SS_NOTIFY, Rect::FromSize(10, 40, 60, 14), "notify", 0, 6);
    // Both statics get a click at the same local point, but only id 6, which has SS_NOTIFY, may
    // produce STN_CLICKED.
    headless::Click(quiet, {2, 2});
    headless::Click(notify, {2, 2});
    headless::RunUntilIdle();
    std::vector<int> ids;
    for (const Received& r : parent.Of(WM_COMMAND)) {
        if (HiWord(r.wParam) == STN_CLICKED) ids.push_back(LoWord(r.wParam));
    }
    EXPECT_EQ(ids, std::vector<int>{6});
    EXPECT_EQ(SendMessage(notify, WM_GETDLGCODE), LResult{DLGC_STATIC});
}

}  // namespace
}  // namespace platform::test
