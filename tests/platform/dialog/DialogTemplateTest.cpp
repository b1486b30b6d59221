/*
 * Checks how a dialog template's point size and the display DPI turn into a font height, how
 * dialog units become pixels through the base units, and how a created dialog and its controls get
 * those pixel sizes. The first two tests call the conversion functions directly. The fixture tests
 * create real dialogs on the headless backend. A created dialog is measured against
 * DialogUnitsToPixels with the dialog's own BaseUnits, so the expected rectangles follow whatever
 * font the dialog ended up with.
 */
#include "tests/support/DialogTestSupport.h"
#include "platform/gfx/Dc.h"

namespace platform::test {
namespace {

using DialogTemplateTest = DialogTestBase;

// Height is minus the point size times DPI over 72, rounded to the nearest pixel: 9 pt at 96 gives
// 12, 7 pt at 120 gives 11.67 and so -12, and 7 pt at 96 gives 9.33 and so -9.
TEST(DialogUnits, PointSizesBecomeCharacterHeights) {
    struct Case {
        int points, dpi, height;
    } cases[] = {{9, 96, -12}, {9, 120, -15}, {7, 120, -12}, {7, 96, -9}, {12, 96, -16}};
    for (const Case& c : cases) {
        DialogTemplate t;
        t.pointSize = c.points;
        EXPECT_EQ(DialogLogFont(t, c.dpi).height, c.height) << c.points << " pt at " << c.dpi;
    }
}

TEST(DialogUnits, ConvertWithTheBaseUnitsRoundingEachValue) {
    struct Case {
        DialogBaseUnits units;
        int x, y, cx, cy;
        Rect want;
    } cases[] = {
        {{6, 12}, 10, 10, 136, 155, Rect::FromSize(15, 15, 204, 233)},
        {{7, 13}, 10, 20, 50, 14, Rect::FromSize(18, 33, 88, 23)},
        {{5, 11}, 1, 1, 3, 3, Rect::FromSize(1, 1, 4, 4)},
        {{6, 12}, 0, 0, 0, 0, Rect::FromSize(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.x, c.y, c.cx, c.cy), c.want) << c.units.x << "x" << c.units.y;
    }
}

TEST_F(DialogTemplateTest, BaseUnitsComeFromTheLettersAndTheTextHeight) {
    DialogTemplate t = PopupTemplate(10, 10, {});
    Font font(DialogLogFont(t, 96));
    ASSERT_TRUE(font.IsValid());
    MemoryDc dc;
    dc.SelectFont(&font);
    int extent = 0;
    // Sums the widths of all 52 letters one at a time, so the font's average letter width can be
    // rebuilt independently of BaseUnitsOf.
    for (char c = 'A'; c <= 'Z'; ++c) extent += dc.GetTextExtentPoint(std::string(1, c)).cx;
    for (char c = 'a'; c <= 'z'; ++c) extent += dc.GetTextExtentPoint(std::string(1, c)).cx;
    DialogBaseUnits units = BaseUnitsOf(font);
    // This is the rounded average over 52 letters: an extent of 312 gives 312/26 = 12, then
    // (12+1)/2 = 6.
    EXPECT_EQ(units.x, (extent / 26 + 1) / 2);
    EXPECT_EQ(units.y, dc.GetTextMetrics().height);
    EXPECT_GE(units.x, 5);
    EXPECT_LE(units.x, 8);
    EXPECT_GE(units.y, 12);
}

// PageTemplate starts at 9 points. WithPointSize must return a changed copy and leave the source
// template alone.
TEST_F(DialogTemplateTest, PointSizeCopyChangesOnlyTheFont) {
    DialogTemplate t = PageTemplate({MakeDialogItem(ControlKind::Button, 1009, "はい", BS_AUTORADIOBUTTON | WS_GROUP, 10, 78, 12, 18)});
    DialogTemplate copy = t.WithPointSize(7);
    EXPECT_EQ(copy.pointSize, 7);
    EXPECT_EQ(t.pointSize, 9);
    EXPECT_EQ(copy.style, t.style);
    EXPECT_EQ(copy.cx, t.cx);
    ASSERT_EQ(copy.items.size(), 1u);
    EXPECT_EQ(copy.items[0].text, t.items[0].text);
}

TEST_F(DialogTemplateTest, DialogAndControlsAreSizedInDialogUnits) {
    TestWindow host;
    ASSERT_TRUE(host.CreateTop("host", {0, 0, 600, 500}));
    DialogTemplate t = PageTemplate({MakeDialogItem(ControlKind::Edit, 1100, "", WS_BORDER | WS_TABSTOP, 34, 23, 90, 15)});
    t.x = 4;
    t.y = 6;
    Dialog page;
    ASSERT_TRUE(page.CreateIndirect(t, host.Handle()));
    DialogBaseUnits u = page.BaseUnits();
    EXPECT_EQ(GetClientRect(page.Handle()), DialogUnitsToPixels(u, 0, 0, 136, 155));
    // GetWindowRect is in screen coordinates. Mapping it from kNoWindow into the host's client
    // area lets the template's x=4, y=6 be compared as dialog units.
    EXPECT_EQ(MapWindowRect(kNoWindow, host.Handle(), GetWindowRect(page.Handle())), DialogUnitsToPixels(u, 4, 6, 136, 155));
    Hwnd edit = page.GetDlgItem(1100);
    EXPECT_EQ(MapWindowRect(kNoWindow, page.Handle(), GetWindowRect(edit)), DialogUnitsToPixels(u, 34, 23, 90, 15));
    // The bordered edit shows the sunken edge.
    EXPECT_TRUE(GetWindowExStyle(edit) & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(GetWindowStyle(edit) & WS_BORDER);
}

TEST_F(DialogTemplateTest, SevenPointCopyOnALargeFontDisplayMakesTheSmallerPage) {
    TestWindow host;
    ASSERT_TRUE(host.CreateTop("host", {0, 0, 800, 600}));
    DialogTemplate t = PageTemplate({MakeDialogItem(ControlKind::Static, -1, "内線呼出音", SS_LEFT, 5, 5, 85, 10)});

    // Each call creates and destroys its own page, so every measurement uses the DPI in force at
    // that moment.
    auto pageSize = [&](const DialogTemplate& tmpl) {
        Dialog page;
        EXPECT_TRUE(page.CreateIndirect(tmpl, host.Handle()));
        return GetClientRect(page.Handle());
    };
    Rect at96 = pageSize(t);
    headless::SetDpi(120);
    Rect large = pageSize(t);
    Rect small = pageSize(t.WithPointSize(7));
    // The DPI goes back to 96 before the checks, so later tests never run at 120.
    headless::SetDpi(96);

    EXPECT_GT(large.Width(), at96.Width());
    EXPECT_GT(large.Height(), at96.Height());
    EXPECT_LT(small.Width(), large.Width());
    EXPECT_LT(small.Height(), large.Height());
}

}  // namespace
}  // namespace platform::test
