// Private-call numbers: slots 00 to 09 of the one port the page's button
// chose, and the page buttons that open it.
#include "app/pages/PrivateCallPage.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/speeddial/PrivateCallNoDlg.h"
#include "tests/app/speeddial/SpeedDialFixture.h"

namespace {

namespace ids = res::speeddial_ids;

class PrivateCallNoTest : public SpeedDialTest {
protected:
    void SetUp() override {
        SpeedDialTest::SetUp();
        for (int port = 0; port < 2; ++port) {
            for (int slot = 0; slot < 12; ++slot) {
                // Each slot holds (port + 1) * 100 + slot, so TEL1's slot 3 is "103" and TEL2's
                // slot 0 is "200".
                state.ports[port].speedDial[slot] = std::to_string((port + 1) * 100 + slot);
            }
        }
        state.ports[0].values[2] = "1";
        state.ports[1].values[2] = "1";
        Connect();
    }
    static platform::Hwnd Edit(platform::Hwnd dialog, int nSlot) {
        // The slot edits have consecutive ids starting at kPrivateEdit.
        return platform::GetDlgItem(dialog, ids::kPrivateEdit + nSlot);
    }
};

TEST_F(PrivateCallNoTest, EditsSlots00To09OfTheChosenPortOnly) {
    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        CPrivateCallNoDlg dialog(session, Host());
        // The port must be set before RunModal, since the dialog shows that port's slots.
        dialog.m_nPortIndex = port;
        const Commands sent = RunModal(dialog, [&] {
            for (int slot = 0; slot < 10; ++slot) {
                EXPECT_EQ(TextOf(Edit(dialog.Handle(), slot)), std::to_string((port + 1) * 100 + slot));
            }
            // Slot 10 has no edit, because the dialog shows slots 00 to 09 only.
            EXPECT_FALSE(platform::GetDlgItem(dialog.Handle(), ids::kPrivateEdit + 10));
            // Clearing slot 9 sends /0*09#, typing into slot 4 sends /0*040666#, and retyping slot
            // 0's current value sends nothing; the commands come in slot order.
            TypeInto(Edit(dialog.Handle(), 9), "");
            TypeInto(Edit(dialog.Handle(), 4), "0666");
            TypeInto(Edit(dialog.Handle(), 0), (port == 0 ? "100" : "200"));
            ClickControl(dialog.GetDlgItem(platform::IDOK));
        });
        const std::string p = std::to_string(port + 1);
        // The format is AT\T, the port, /0*, the two-digit slot, the number and #.
        EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2", "AT\\T" + p + "/0*040666#", "AT\\T" + p + "/0*09#"}));
    }
}

TEST_F(PrivateCallNoTest, OkWithoutChangesAndCancelSendNothing) {
    for (bool ok : {true, false}) {
        CPrivateCallNoDlg dialog(session, Host());
        dialog.m_nPortIndex = 1;
        EXPECT_EQ(RunModal(dialog,
                           [&] {
                               // The change in the Cancel case checks that Cancel discards edits
                               // too.
                               if (!ok) TypeInto(Edit(dialog.Handle(), 1), "5");
                               ClickControl(dialog.GetDlgItem(ok ? platform::IDOK : platform::IDCANCEL));
                           }),
                  (Commands{"AT\\T1", "AT\\T2"}));
    }
}

TEST_F(PrivateCallNoTest, EachPageButtonOpensTheDialogForItsPort) {
    namespace page_ids = res::page_ids::private_call;
    CPrivateCallPage page;
    CreateAndLoad(page);
    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        std::string firstEdit;
        received.clear();
        WhenShown(Host(), [&] {
            platform::Hwnd dialog = platform::GetActiveWindow();
            EXPECT_EQ(platform::Cp932ToUtf8(platform::GetWindowText(dialog)), "短縮番号の登録");
            firstEdit = TextOf(Edit(dialog, 0));
            TypeInto(Edit(dialog, 0), "42");
            ClickControl(platform::GetDlgItem(dialog, platform::IDOK));
        });
        // Each port's button comes from kNumbersButtons at that port's index.
        ClickControl(page.GetDlgItem(page_ids::kNumbersButtons[port]));
        // The first edit shows slot 00 of the chosen port: 100 for TEL1 and 200 for TEL2.
        EXPECT_EQ(firstEdit, std::to_string((port + 1) * 100));
        // The lists read at opening, then the one slot.
        EXPECT_EQ(received, (Commands{"AT\\T1", "AT\\T2", "AT\\T" + std::to_string(port + 1) + "/0*0042#"}));
    }
}

}  // namespace
