/*
 * Tests two popups over a headless parent window: CMiniMess, which shows one line of status text,
 * and CMiniMess2, a credits panel that animates two figures on a timer. PopupTest opens the parent
 * before each test and makes it swallow WM_CLOSE, so tests can count the close requests the popups
 * send through parent.Count. Each test creates a popup with CreateOwned and forces its first paint
 * with UpdateWindow. It then drives the headless clock and message loop with AdvanceClock and
 * RunUntilIdle before reading window rectangles or client pixels. InkBox locates drawn text by
 * colour, and ExpectFigure compares a 50x100 area with a resource bitmap pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/ScreenParentFixture.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowDc.h"
#include "platform/ui/WindowRef.h"
#include "res/Resources.h"
#include "app/shell/popups/MiniMess.h"
#include "app/shell/popups/MiniMess2.h"

namespace {

using namespace platform;

// Measures text in a memory DC with the font the popup itself creates through CreateMiniMessFont,
// so the expected popup size follows that font rather than fixed numbers.
Size Extent(const char* text) {
    Font font;
    CreateMiniMessFont(font);
    MemoryDc dc;
    dc.SelectFont(&font);
    return dc.GetTextExtentPoint(text);
}

// Bounding box of the pixels matching a test.
template <typename Test>
Rect InkBox(const Surface& s, Test test) {
    // The box starts empty and each matching 1x1 pixel is unioned in, giving the smallest
    // rectangle that covers every match; with no match it stays empty, which callers check with
    // IsEmpty.
    Rect box;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (test(s.ColorAt(x, y))) box = box.Union(Rect::FromSize(x, y, 1, 1));
        }
    }
    return box;
}

// All three channels must be below 80, so the status popup's grey background of 192 per channel
// never counts as ink.
bool IsDark(Color c) { return RedOf(c) < 80 && GreenOf(c) < 80 && BlueOf(c) < 80; }

class PopupTest : public platform::test::ScreenParentTest {
protected:
    void SetUp() override {
        // The main window would end the program; here it only notes the request.
        parent.handlers[WM_CLOSE] = [](uint32_t, WParam, LParam) { return LResult{0}; };
        ASSERT_TRUE(OpenScreenParent({100, 80, 730, 520}));
        headless::RunUntilIdle();
    }

    // Where a popup of this client size belongs: centred on the parent, lower by yOffset.
    Rect Centred(Hwnd popup, Size client, int yOffset) {
        // AdjustWindowRect turns the client size into the outer frame size for the popup's own
        // styles, so the expectation holds whatever border those styles add.
        Rect frame = AdjustWindowRect(Rect::FromSize(0, 0, client.cx, client.cy), GetWindowStyle(popup),
                                      GetWindowExStyle(popup));
        Rect p = GetWindowRect(parent.Handle());
        // Integer halves: a parent 630 wide and a frame 200 wide give left = p.left + 215; a frame
        // wider than the parent gives a negative offset, placing the popup left of the parent.
        return Rect::FromSize(p.left + (p.Width() - frame.Width()) / 2, p.top + (p.Height() - frame.Height()) / 2 + yOffset,
                              frame.Width(), frame.Height());
    }
};

TEST_F(PopupTest, StatusPopupIsSizedAtItsFirstPaintAndCentredOverItsParent) {
    const char* text = Cp932Literal("ＣＯＭ２にＴＡを検出しました");
    WindowRef<CMiniMess> popup = CreateOwned(std::make_unique<CMiniMess>(parent.Handle(), text), Cp932Literal("Quilmo"));
    Hwnd hwnd = popup.Handle();
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(GetWindowStyle(hwnd), 0x10C00000u);
    EXPECT_EQ(GetWindowExStyle(hwnd), 0x81u);
    EXPECT_EQ(GetOwner(hwnd), parent.Handle());
    Rect p = GetWindowRect(parent.Handle());
    Rect created = GetWindowRect(hwnd);
    // Before its first paint the popup's top-left corner sits at the parent's centre, 40 pixels
    // lower, with a 1x1 client; the real size comes later.
    EXPECT_EQ(created.left, p.left + p.Width() / 2);
    EXPECT_EQ(created.top, p.top + p.Height() / 2 + 40);
    EXPECT_EQ(GetClientRect(hwnd), Rect::FromSize(0, 0, 1, 1));

    // UpdateWindow delivers the first paint at once; that paint is what sizes and re-centres the
    // popup.
    UpdateWindow(hwnd);
    Size s = Extent(text);
    // The client is the text extent plus 40 wide and 20 high, centred 50 pixels below the parent's
    // centre rather than the 40 used at creation.
    EXPECT_EQ(GetWindowRect(hwnd), Centred(hwnd, {s.cx + 40, s.cy + 20}, 50));
    headless::RunUntilIdle();

    // The text is drawn in the middle of the client area.
    Surface image = headless::ClientImage(hwnd);
    Rect ink = InkBox(image, IsDark);
    ASSERT_FALSE(ink.IsEmpty());
    // left + right equals the width exactly when the ink's midpoint is the client's centre; the
    // tolerances are 3 pixels across and 5 down.
    EXPECT_NEAR(ink.left + ink.right, image.Width(), 3);
    EXPECT_NEAR(ink.top + ink.bottom, image.Height(), 5);
    // Pixel (1,1) lies in the margin away from the text, so it shows the background.
    EXPECT_EQ(image.ColorAt(1, 1), Rgb(192, 192, 192));

    EXPECT_TRUE(headless::SaveScreenPng(::testing::TempDir() + "status-popup.png"));
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(PopupTest, StatusTextWiderThanTheParentStaysCentred) {
    std::string wide;
    // Eight copies of the phrase make the text wider than the parent.
    for (int n = 0; n < 8; ++n) wide += Cp932Literal("とても長い状態の表示");
    WindowRef<CMiniMess> popup = CreateOwned(std::make_unique<CMiniMess>(parent.Handle(), wide), "Quilmo");
    UpdateWindow(popup.Handle());
    Rect r = GetWindowRect(popup.Handle());
    Rect p = GetWindowRect(parent.Handle());
    EXPECT_GT(r.Width(), p.Width());
    EXPECT_LT(r.left, p.left);
    // Equal sums of edges mean equal centres; 1 pixel allows for halving an odd width difference.
    EXPECT_NEAR(r.left + r.right, p.left + p.right, 1);
    DestroyWindow(popup.Handle());
}

// 200 single bytes keep 127; 100 double-byte characters (200 bytes) keep 126, because a 127th byte
// would be the first half of the 64th character; "COM1" stays whole.
TEST_F(PopupTest, StatusTextIsCutTo127BytesWithoutSplittingACharacter) {
    struct Case {
        std::string text;
        size_t kept;
    } cases[] = {
        {std::string(200, 'x'), 127},
        {[] {
             std::string s;
             for (int n = 0; n < 100; ++n) s += Cp932Literal("検");
             return s;
         }(),
         126},
        {"COM1", 4},
    };
    for (const Case& c : cases) {
        WindowRef<CMiniMess> popup = CreateOwned(std::make_unique<CMiniMess>(parent.Handle(), c.text), "Quilmo");
        ASSERT_TRUE(popup);
        // strlen shows where the stored text ends, and the next check shows the kept bytes are the
        // input's prefix.
        EXPECT_EQ(std::strlen(popup->Text()), c.kept);
        EXPECT_EQ(std::string(popup->Text()), c.text.substr(0, c.kept));
        DestroyWindow(popup.Handle());
    }
}

TEST(CreditsAnimation, RepeatsEveryEightTicks) {
    //                        tick: 0    1    2    3    4    5    6    7    8    9
    const int left[] = {221, 222, 221, 221, 221, 222, 221, 221, 221, 222};
    // The values are bitmap ids, as ExpectFigure uses them: the left figure is 222 at ticks 1, 5
    // and 9, the right is 225 at ticks 3 and 7, and both are 221 otherwise.
    const int right[] = {221, 221, 221, 225, 221, 221, 221, 225, 221, 221};
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_EQ(CMiniMess2::LeftFigure(tick), left[tick]) << tick;
        EXPECT_EQ(CMiniMess2::RightFigure(tick), right[tick]) << tick;
    }
}

// The figure drawn at (x, y) of the panel is exactly bitmap id.
void ExpectFigure(const Surface& panel, int x, int y, int id) {
    PackedDib dib(res::FindBitmap(id));
    ASSERT_TRUE(dib.IsValid());
    Surface want(50, 100);
    // The bitmap is drawn into a fresh 50x100 surface, so it is compared as it draws rather than
    // as raw bits.
    dib.Draw(want, 0, 0, {0, 0, 50, 100}, want.Bounds());
    int differing = 0;
    for (int j = 0; j < 100; ++j) {
        // Each mismatch adds 1, as the bool converts to int.
        for (int i = 0; i < 50; ++i) differing += panel.PixelAt(x + i, y + j) != want.PixelAt(i, j);
    }
    EXPECT_EQ(differing, 0) << "bitmap " << id << " at " << x << "," << y;
}

TEST_F(PopupTest, CreditsPanelAnimatesAndClosesTheProgramAfterItsSeventeenthTick) {
    WindowRef<CMiniMess2> credits = CreateOwned(std::make_unique<CMiniMess2>(parent.Handle(), ""), "Quilmo");
    Hwnd hwnd = credits.Handle();
    UpdateWindow(hwnd);
    // The credits client is 240x120, centred 20 pixels below the parent's centre, on the class's
    // pale yellow background.
    EXPECT_EQ(GetWindowRect(hwnd), Centred(hwnd, {240, 120}, 20));
    EXPECT_EQ(GetWindowClass(hwnd)->background, Rgb(255, 255, 192));
    headless::RunUntilIdle();

    std::string dir = ::testing::TempDir();
    for (int tick = 0; tick <= 17; ++tick) {
        // Tick 0 needs no time; every later pass advances 500 ms, so TickCount must equal the loop
        // index.
        if (tick > 0) headless::AdvanceClock(500);
        headless::RunUntilIdle();
        ASSERT_EQ(credits->TickCount(), tick);
        // Ticks 1, 3 and 8 cover the left figure raised, the right figure raised and both at rest;
        // the figures sit at x 10 and 180, each 50 wide.
        if (tick == 1 || tick == 3 || tick == 8) {
            Surface image = headless::ClientImage(hwnd);
            ExpectFigure(image, 10, 10, CMiniMess2::LeftFigure(tick));
            ExpectFigure(image, 180, 10, CMiniMess2::RightFigure(tick));
            headless::SaveScreenPng(dir + "credits-tick" + std::to_string(tick) + ".png");
        }
        // The count is cumulative: no request before tick 17, and exactly one at it.
        EXPECT_EQ(parent.Count(WM_CLOSE), tick == 17 ? 1 : 0) << "tick " << tick;
    }
    // Asked again at every later tick until the program has ended.
    headless::AdvanceClock(500);
    headless::RunUntilIdle();
    // The parent ignored the first request, so the next tick asks again and the total becomes 2.
    EXPECT_EQ(parent.Count(WM_CLOSE), 2);

    // The names: red under the second heading, blue under the fourth.
    Surface image = headless::ClientImage(hwnd);
    auto isRed = [](Color c) { return RedOf(c) > 200 && GreenOf(c) < 60 && BlueOf(c) < 60; };
    auto isBlue = [](Color c) { return BlueOf(c) > 200 && RedOf(c) < 60 && GreenOf(c) < 60; };
    Rect red = InkBox(image, isRed);
    Rect blue = InkBox(image, isBlue);
    EXPECT_GE(red.top, 47);
    EXPECT_LE(red.bottom, 62);
    EXPECT_GE(blue.top, 75);
    EXPECT_LE(blue.bottom, 90);
    // Left edges of 71 or more keep the names clear of the left figure, which ends at x 60.
    EXPECT_GE(red.left, 71);
    EXPECT_GE(blue.left, 71);
    DestroyWindow(hwnd);
}

TEST_F(PopupTest, ClickOnTheCreditsPanelClosesTheProgramAtOnce) {
    WindowRef<CMiniMess2> credits = CreateOwned(std::make_unique<CMiniMess2>(parent.Handle(), ""), "Quilmo");
    Hwnd hwnd = credits.Handle();
    UpdateWindow(hwnd);
    headless::RunUntilIdle();
    headless::Click(hwnd, {120, 60});
    headless::RunUntilIdle();
    EXPECT_EQ(parent.Count(WM_CLOSE), 1);
    // The clock never advanced, so the close came from the click, not from the timer.
    EXPECT_EQ(credits->TickCount(), 0);
    DestroyWindow(hwnd);
}

}  // namespace
