// Any window the main window keeps may be destroyed by something other than
// the main window. It then carries on without it: nothing it does next
// reaches the gone window, and what it can make again it makes anew.
#include <cstdio>
#include <functional>

#include "common/PrivateMessages.h"
#include "app/shell/messwnd/MessWnd.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/popups/MiniMess.h"
#include "app/shell/popups/MiniMess2.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

class ClosedFromOutside : public MainWindowTest {
protected:
    Hwnd HandleOf(const Window* w) { return w ? w->Handle() : kNoWindow; }

    void ExitWithCredits() {
        headless::KeyDown('I');
        headless::Click(main, Centre(SPOT_EXIT));
        headless::RunUntilIdle();
        headless::KeyUp('I');
    }
    void ShowMottoPage(int spot) {
        if (Wnd().Screen() == SCREEN_TOP) ClickSpot(SPOT_MOTTO);
        Click(Centre(Wnd().MottoSpot(spot)));
    }

    // Everything of the main window that reaches the windows it keeps.
    void Drive() {
        SCOPED_TRACE("driving the main window");
        // A sub-screen page with its caption, and back to the main screen.
        ShowMottoPage(1);
        Click(Centre(Wnd().MottoSpot(kMottoSpotCount - 1)));
        ASSERT_EQ(Wnd().Screen(), SCREEN_TOP);
        // Hover help: the balloon armed, shown and hidden again.
        for (int spot : {SPOT_FORWARDING, SPOT_RELAY}) {
            MoveTo(Centre(spot));
            Rest(5);
            MoveTo(kNowhere);
            Rest(1);
        }
        // A toggle talks to the adapter, and the replies are logged.
        TakeCommands();
        ClickSpot(SPOT_TOGGLE_CALLBACK);
        EXPECT_FALSE(TakeCommands().empty()) << "the toggle still reaches the adapter";
        // The status popup as detection shows and closes it.
        Wnd().ShowStatusPopup("COM1");
        ASSERT_NE(Wnd().StatusPopup(), nullptr);
        EXPECT_STREQ(Wnd().StatusPopup()->Text(), "COM1");
        EXPECT_TRUE(IsWindowVisible(Wnd().StatusPopup()->Handle()));
        Wnd().CloseStatusPopup();
        Wnd().CloseStatusPopup();
        EXPECT_EQ(Wnd().StatusPopup(), nullptr);
        // The AT command window shown and hidden.
        Wnd().ToggleMessWnd();
        PostMessage(main, UM_MESSWNDHIDE, 5);
        PostMessage(main, UM_MESSWNDHIDE, 0);
        headless::RunUntilIdle();
        EXPECT_EQ(Wnd().MessWndState(), MESSWND_HIDDEN);
    }
};

TEST_F(ClosedFromOutside, EachKeptWindowDestroyedByAnotherLeavesTheMainWindowWorking) {
    struct Case {
        const char* name;
        // Opens the window and returns it.
        std::function<Hwnd()> open;
        // The main window's own view of it once it is gone.
        std::function<Hwnd()> kept;
    } cases[] = {
        {"status popup",
         [this] {
             Wnd().ShowStatusPopup(Cp932Literal("ＣＯＭ１を調べています"));
             return HandleOf(Wnd().StatusPopup());
         },
         [this] { return HandleOf(Wnd().StatusPopup()); }},
        {"credits panel",
         [this] {
             ExitWithCredits();
             return HandleOf(Wnd().Credits());
         },
         [this] { return HandleOf(Wnd().Credits()); }},
        {"AT command window",
         [this] {
             Wnd().ToggleMessWnd();
             headless::RunUntilIdle();
             return HandleOf(Wnd().MessWnd());
         },
         [this] { return HandleOf(Wnd().MessWnd()); }},
        {"balloon",
         [this] {
             MoveTo(Centre(SPOT_FORWARDING));
             Rest(5);
             EXPECT_TRUE(BalloonShown());
             return Wnd().Balloon().Handle();
         },
         [this] { return Wnd().Balloon().Handle(); }},
        {"caption panel",
         [this] {
             ShowMottoPage(0);
             return Wnd().Caption().Handle();
         },
         [this] { return Wnd().Caption().Handle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ASSERT_TRUE(Running());
        const Hwnd opened = c.open();
        ASSERT_TRUE(IsWindowVisible(opened));

        ASSERT_TRUE(DestroyWindow(opened));
        headless::RunUntilIdle();
        EXPECT_FALSE(IsWindow(opened));
        EXPECT_EQ(c.kept(), kNoWindow);

        Drive();
        EXPECT_FALSE(IsWindow(opened));
        EXPECT_TRUE(Running());

        // The credits roll, anew if they were the window destroyed.
        ExitWithCredits();
        ASSERT_NE(Wnd().Credits(), nullptr);
        EXPECT_NE(Wnd().Credits()->Handle(), opened);
        EXPECT_TRUE(IsWindowVisible(Wnd().Credits()->Handle()));

        std::remove(IniPath().c_str());
        PostMessage(main, WM_CLOSE);
        headless::RunUntilIdle();
        EXPECT_FALSE(Running());
        EXPECT_NE(ReadIni().find("[Quilmo]"), std::string::npos) << "the closing main window writes its settings";
    }
}

}  // namespace
