// Balloon help on the main screen, timed by the 500 ms timer on the virtual
// clock.
#include <functional>
#include <iterator>

#include "platform/dialog/HeadlessDriver.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

class Hover : public MainWindowTest {};

TEST_F(Hover, BalloonAfterFiveTicksBelowTheSpotAndGoneOnLeaving) {
    Start();
    MoveTo(Centre(SPOT_FORWARDING));
    Rest(4);
    EXPECT_FALSE(BalloonShown());
    Rest(1);
    ASSERT_TRUE(BalloonShown());
    Snapshot("balloon.png");
    const Rect spot = Wnd().TopSpot(SPOT_FORWARDING);
    const Rect balloon = BalloonRect();
    EXPECT_EQ(balloon.top, spot.bottom - 4);
    EXPECT_LE(std::abs((balloon.left + balloon.right) - (spot.left + spot.right)), 1);
    EXPECT_EQ(Cp932ToUtf8(Wnd().Balloon().ShownLine(0)), "●着信転送／フリー転送");
    EXPECT_EQ(Cp932ToUtf8(Wnd().Balloon().ShownLine(3)), "　契約していな場合はフリー転送をご利用できます。");

    MoveTo({Centre(spot).x, spot.bottom + 2});  // just off the spot, under the balloon
    EXPECT_FALSE(BalloonShown());
}

// The dialog a spot opens covers the spot's balloon: it goes when the
// dialog comes and stays away until the pointer moves onto a spot again.
TEST_F(Hover, BalloonGoesWhenItsSpotOpensADialog) {
    Start();
    MoveTo(Centre(SPOT_INITIAL_SETUP));
    Rest(5);
    ASSERT_TRUE(BalloonShown());
    bool shownInDialog = true;
    headless::WhenShown(main, [&] {
        if (GetActiveWindow() == main) return;
        shownInDialog = BalloonShown();
        headless::PressKey(VK_ESCAPE);
        headless::RunUntilIdle();
    });
    ClickSpot(SPOT_INITIAL_SETUP);
    EXPECT_FALSE(shownInDialog);
    Rest(6);
    EXPECT_FALSE(BalloonShown());
    MoveTo({Centre(SPOT_INITIAL_SETUP).x + 1, Centre(SPOT_INITIAL_SETUP).y});
    Rest(5);
    EXPECT_TRUE(BalloonShown());
}

TEST_F(Hover, NextSpotSoonAfterNeedsOneTickAfterAPauseFive) {
    Start();
    MoveTo(Centre(SPOT_FORWARDING));
    Rest(5);
    ASSERT_TRUE(BalloonShown());
    MoveTo(kNowhere);
    MoveTo(Centre(SPOT_RELAY));
    Rest(1);
    EXPECT_TRUE(BalloonShown());
    EXPECT_EQ(Wnd().Balloon().ShownAnchor(), Wnd().TopSpot(SPOT_RELAY));

    MoveTo(kNowhere);
    Rest(6);
    MoveTo(Centre(SPOT_CALLBACK));
    Rest(4);
    EXPECT_FALSE(BalloonShown());
    Rest(1);
    EXPECT_TRUE(BalloonShown());
}

// The pointer jumping off the window (no move outside the spot is seen),
// or moving off it onto the desktop, and the keyboard's mark moving on
// each take the balloon away; it is armed again only by the pointer.
TEST_F(Hover, BalloonGoesWhenThePointerLeavesTheWindowOrTheMarkMoves) {
    Start();
    const std::function<void()> leaves[] = {
        [&] { headless::MouseLeave(main); },
        [&] { headless::MouseMove(main, {kClientWidth + 40, 20}); },
        [&] { headless::PressKey(VK_TAB); },
    };
    for (size_t n = 0; n < std::size(leaves); ++n) {
        SCOPED_TRACE(n);
        MoveTo(Centre(SPOT_FORWARDING));
        Rest(5);
        ASSERT_TRUE(BalloonShown());
        leaves[n]();
        headless::RunUntilIdle();
        EXPECT_FALSE(BalloonShown());
        Rest(6);
        EXPECT_FALSE(BalloonShown());
    }
}

TEST_F(Hover, NoBalloonOnDisabledSpotsOrWhenSwitchedOff) {
    Start();
    MoveTo(Centre(11));
    Rest(8);
    EXPECT_FALSE(BalloonShown());

    // Switching off while a balloon shows hides it at once.
    MoveTo(Centre(SPOT_BALLOON_HELP));
    Rest(5);
    ASSERT_TRUE(BalloonShown());
    headless::MouseDown(main, Centre(SPOT_BALLOON_HELP));
    headless::MouseUp(main, Centre(SPOT_BALLOON_HELP));
    headless::RunUntilIdle();
    EXPECT_FALSE(Wnd().Settings().BalloonHelp());
    EXPECT_FALSE(BalloonShown());
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), Wnd().TopSpot(SPOT_BALLOON_HELP)));

    MoveTo(kNowhere);
    MoveTo(Centre(SPOT_SPEED_DIAL));
    Rest(8);
    EXPECT_FALSE(BalloonShown());

    // On again: the spot under the pointer is picked up at the next move.
    ClickSpot(SPOT_BALLOON_HELP);
    EXPECT_TRUE(Wnd().Settings().BalloonHelp());
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), Wnd().TopSpot(SPOT_BALLOON_HELP)));
    MoveTo(Centre(SPOT_SPEED_DIAL));
    Rest(5);
    EXPECT_TRUE(BalloonShown());
}

TEST_F(Hover, BalloonKeepsInsideTheWindowNearItsEdges) {
    Start();
    for (int spot : {SPOT_EXIT, SPOT_BALLOON_HELP, SPOT_TOGGLE_CALLBACK}) {
        SCOPED_TRACE(spot);
        MoveTo(Centre(spot));
        Rest(5);
        ASSERT_TRUE(BalloonShown());
        const Rect balloon = BalloonRect();
        EXPECT_GE(balloon.left, 5);
        EXPECT_LE(balloon.right, kClientWidth - 5);
        EXPECT_LE(balloon.bottom, kClientHeight - 4);
        if (spot == SPOT_EXIT) {
            Snapshot("balloon-edge.png");
            EXPECT_EQ(balloon.bottom, kClientHeight - 4) << "pushed up from the bottom edge";
        }
        MoveTo(kNowhere);
        Rest(6);
    }
}

TEST_F(Hover, NoBalloonOnTheSubScreens) {
    Start();
    ClickSpot(SPOT_MOTTO);
    MoveTo({100, 75});
    Rest(8);
    EXPECT_FALSE(BalloonShown());
}

}  // namespace
