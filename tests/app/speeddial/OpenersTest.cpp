// Every speed-dial dialog opened from each of its openers: the main
// screen's spots and the buttons of the setting pages.
#include "app/pages/GijiNariwakePage.h"
#include "app/pages/SikibetuTyakusinnPage.h"
#include "platform/text/Cp932.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/shell/main/MainWnd.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/app/speeddial/SpeedDialFixture.h"

namespace {

namespace ids = res::speeddial_ids;
using platform::Hwnd;

// Converts the CP932 caption to UTF-8 so it can be compared with the UTF-8 literals.
std::string Caption(Hwnd window) { return platform::Cp932ToUtf8(platform::GetWindowText(window)); }


using Openers = MainWindowTest;

TEST_F(Openers, TheMainScreenSpotsOpenTheirDialogs) {
    // One start serves all three spots, each dialog being cancelled before the next.
    Start();
    struct Case {
        int spot;
        const char* caption;
        std::vector<std::string> reads;
    };
    for (const Case& c : {Case{SPOT_SPEED_DIAL, "短縮番号の登録", {"AT\\T1", "AT\\T2"}},
                          Case{SPOT_RELAY, "中継", {"AT\\T1", "AT\\T2"}},
                          Case{SPOT_CALLBACK, "コールバック", {"AT\\T1", "AT\\T2"}}}) {
        SCOPED_TRACE(c.caption);
        // Drains earlier commands, so the later call returns only what this dialog read.
        TakeCommands();
        std::string seen;
        WhenShown(main, [&] {
            const Hwnd dialog = platform::GetActiveWindow();
            seen = Caption(dialog);
            // The dialog must be owned by the main window.
            EXPECT_EQ(platform::GetOwner(dialog), main);
            platform::headless::ClickDialogItem(dialog, platform::IDCANCEL);
        });
        ClickSpot(c.spot);
        EXPECT_EQ(seen, c.caption);
        EXPECT_EQ(TakeCommands(), c.reads);
        // Cancelling a dialog must leave the program running.
        EXPECT_TRUE(Running());
    }
}

// The lamps follow what the set / release button did, also after Cancel.
TEST_F(Openers, AfterRelayAndCallBackTheLampsShowTheNewStates) {
    Start();
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        // Row 1 is the relay lamp pair and row 2 the callback pair; column 0 is TEL1 and column 1
        // is TEL2.
        const platform::Rect tel1Lamp = CMainWnd::kLampRect[row][0];
        const platform::Rect tel2Lamp = CMainWnd::kLampRect[row][1];
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), tel1Lamp));
        WhenShown(main, [&] {
            const Hwnd dialog = platform::GetActiveWindow();
            platform::headless::ClickDialogItem(dialog, ids::kSetRelease);
            // Set/release followed by Cancel: the state change stays, and TEL1's lamp turns to
            // TOPVIEW2 while TEL2's keeps TOPVIEW.
            platform::headless::ClickDialogItem(dialog, platform::IDCANCEL);
        });
        ClickSpot(row == 1 ? SPOT_RELAY : SPOT_CALLBACK);
        platform::headless::RunUntilIdle();
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), tel1Lamp));
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), tel2Lamp));
    }
}

using PageOpeners = SpeedDialTest;

TEST_F(PageOpeners, TheRegisterButtonsOfPages157And158OpenTheRegistration) {
    // TEL1's slot 0 holds "0110", so the registration dialog's first page must show it.
    state.ports[0].speedDial[0] = "0110";
    state.ports[0].values[3] = "1";
    state.ports[1].values[3] = "1";
    Connect();
    CSikibetuTyakusinnPage selective;
    CGijiNariwakePage pseudo;
    // Both pages are driven through their common CSettingPage base.
    for (CSettingPage* page : {static_cast<CSettingPage*>(&selective), static_cast<CSettingPage*>(&pseudo)}) {
        SCOPED_TRACE(page->TemplateId());
        CreateAndLoad(*page);
        // Clears the log, so only the two reads made at opening remain.
        received.clear();
        std::string caption, slot0;
        WhenShown(Host(), [&] {
            const Hwnd dialog = platform::GetActiveWindow();
            caption = Caption(dialog);
            // The first page of the tab control holds TEL1's slots.
            for (Hwnd child : platform::GetChildren(dialog)) {
                // Only the visible slot edit is read; if more than one were visible, the last one
                // would win.
                if (const Hwnd edit = platform::GetDlgItem(child, ids::kSlotEdit); edit && platform::IsWindowVisible(edit)) {
                    slot0 = TextOf(edit);
                }
            }
            platform::headless::ClickDialogItem(dialog, platform::IDCANCEL);
        });
        ClickControl(page->GetDlgItem(1004));
        EXPECT_EQ(caption, "短縮番号の登録");
        EXPECT_EQ(slot0, "0110");
        EXPECT_EQ(received, (Commands{"AT\\T1", "AT\\T2"}));
        // Each page is destroyed before the next is created and loaded.
        platform::DestroyWindow(page->Handle());
    }
}

}  // namespace
