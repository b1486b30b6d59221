// The set / release buttons of relay and callback: their cycles over every
// combination of what blocks a port, the labels, the records and the exact
// commands; and the slots 20 to 39 both dialogs register.
#include <array>

#include "platform/controls/Clipboard.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/SetReleaseCycle.h"
#include "app/speeddial/TyuukeiDlg.h"
#include "tests/app/speeddial/SpeedDialFixture.h"

namespace {

namespace ids = res::speeddial_ids;

// Relay: from state s, with TEL1 / TEL2 free or not, to state t.
struct RelayStep {
    // s and t hold the relay state as bits: bit 0 is TEL1 and bit 1 is TEL2, so 3 means both.
    // free1 and free2 are true when that port has neither callback nor forwarding.
    int s;
    bool free1, free2;
    int t;
};
// One row for each state and each pair of free flags. Going by these rows, from 0 the cycle takes
// TEL1 if it is free, else TEL2 if it is free, else it stays at 0. From 1 it moves to 2 only if
// TEL2 is free, and from 2 it moves to 3 only if both are free. Every other row falls back to 0.
constexpr RelayStep kRelayCycle[] = {
    {0, true, true, 1},   {0, true, false, 1},  {0, false, true, 2},  {0, false, false, 0},
    {1, true, true, 2},   {1, false, true, 2},  {1, true, false, 0},  {1, false, false, 0},
    {2, true, true, 3},   {2, true, false, 0},  {2, false, true, 0},  {2, false, false, 0},
    {3, true, true, 0},   {3, true, false, 0},  {3, false, true, 0},  {3, false, false, 0},
};

// Gives the expected next state. A missing row fails the test and returns -1, which no dialog
// state matches.
int RelayTableNext(int s, bool free1, bool free2) {
    for (const RelayStep& step : kRelayCycle) {
        if (step.s == s && step.free1 == free1 && step.free2 == free2) return step.t;
    }
    ADD_FAILURE() << "no row for " << s;
    return -1;
}

TEST(SetReleaseCycle, RelaySkipsPortsThatAreNotFreeAndKeepsUnknownStates) {
    for (const RelayStep& step : kRelayCycle) {
        EXPECT_EQ(NextRelayState(step.s, step.free1, step.free2), step.t)
            << step.s << " " << step.free1 << " " << step.free2;
    }
    // States outside 0 to 3 must come back unchanged, even with both ports free.
    for (int odd : {-1, 4, 7}) EXPECT_EQ(NextRelayState(odd, true, true), odd);
}

TEST(SetReleaseCycle, CallBackGoesRoundAllFourStates) {
    // Callback ignores port state and steps 0→1→2→3→0.
    const int expected[4] = {1, 2, 3, 0};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(NextCallBackState(s), expected[s]);
}

// Gives the digit that ends a relay switch command. Bit(t & 2) is "1" when TEL2 is on, because 2
// counts as true.
std::string Bit(bool on) { return on ? "1" : "0"; }

class SetReleaseTest : public SpeedDialTest {
protected:
    void SetUp() override {
        SpeedDialTest::SetUp();
        // Connects only after the base setup has run. SlotPairTest fills the adapter's slots
        // first, so it skips this step.
        Connect();
    }
    // What blocks relay on a port: callback, forwarding, both or neither.
    struct Blocks {
        // A nonzero value in either field blocks relay on that port.
        int callBack, forwarding;
    };
    // Writes the port's record: relay flag, callback value and forwarding value, in that order.
    void Set(int port, int relay, int callBack, int forwarding) {
        records[port].m_anaTyuukei = relay;
        records[port].m_anaCallBack = callBack;
        records[port].m_anaTyakusinnTennsou = forwarding;
    }
    static std::string Labels(platform::Hwnd dialog) {
        return TextOf(platform::GetDlgItem(dialog, ids::kTel1State)) + "|" +
               TextOf(platform::GetDlgItem(dialog, ids::kTel2State));
    }
    // Builds the label pair Labels() should show for a state. For example, 0 gives "|", 2 gives
    // "|TEL2" and 3 gives "TEL1|TEL2".
    static std::string LabelsOf(int state) {
        return std::string((state & 1) ? "TEL1" : "") + "|" + ((state & 2) ? "TEL2" : "");
    }
    // Opens the dialog, checks the labels at opening, presses set / release
    // presses times (checking the labels after each), then cancels.
    template <class Dlg>
    Commands Press(Dlg& dialog, int presses, std::vector<std::string>* labels) {
        // Collects presses + 1 label pairs: one at opening, then one after each press.
        return RunModal(dialog, [&] {
            labels->push_back(Labels(dialog.Handle()));
            for (int i = 0; i < presses; ++i) {
                ClickControl(dialog.GetDlgItem(ids::kSetRelease));
                labels->push_back(Labels(dialog.Handle()));
            }
            ClickControl(dialog.GetDlgItem(platform::IDCANCEL));
        });
    }
};

TEST_F(SetReleaseTest, RelayOverEveryCombinationOfCallBackAndForwarding) {
    // The four cases are: free, callback only, forwarding only, and both (callback 2). Looping
    // over both ports and four states gives 64 dialog runs.
    const Blocks blocks[] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}};
    for (Blocks b1 : blocks) {
        for (Blocks b2 : blocks) {
            for (int s = 0; s < 4; ++s) {
                SCOPED_TRACE(testing::Message() << "TEL1 " << b1.callBack << "/" << b1.forwarding << " TEL2 "
                                                << b2.callBack << "/" << b2.forwarding << " from " << s);
                // Bit 0 of s becomes TEL1's relay flag, and bit 1 becomes TEL2's.
                Set(0, s & 1, b1.callBack, b1.forwarding);
                Set(1, (s >> 1) & 1, b2.callBack, b2.forwarding);
                // Free means both blocking fields are zero. This matches how the table's free
                // flags are defined.
                const int t = RelayTableNext(s, b1.callBack == 0 && b1.forwarding == 0,
                                             b2.callBack == 0 && b2.forwarding == 0);
                CTyuukeiDlg dialog(session, Host());
                std::vector<std::string> labels;
                const Commands sent = Press(dialog, 1, &labels);
                EXPECT_EQ(labels, (std::vector<std::string>{LabelsOf(s), LabelsOf(t)}));
                // After the two reads at opening, one press writes both ports, even when t equals
                // s. For example, s = 0 with both ports blocked still sends "AT\T1/1*30" and
                // "AT\T2/1*30".
                EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2", "AT\\T1/1*3" + Bit(t & 1), "AT\\T2/1*3" + Bit(t & 2)}));
                EXPECT_EQ(records[0].m_anaTyuukei, t & 1);
                EXPECT_EQ(records[1].m_anaTyuukei, (t >> 1) & 1);
                // The press must leave the blocking fields exactly as Set wrote them.
                EXPECT_EQ(records[0].m_anaCallBack, b1.callBack);
                EXPECT_EQ(records[1].m_anaTyakusinnTennsou, b2.forwarding);
            }
        }
    }
}

TEST_F(SetReleaseTest, RelayWithBothPortsFreeCyclesNoneTel1Tel2BothNone) {
    Set(0, 0, 0, 0);
    Set(1, 0, 0, 0);
    CTyuukeiDlg dialog(session, Host());
    std::vector<std::string> labels;
    const Commands sent = Press(dialog, 4, &labels);
    // Four presses with both ports free trace the whole cycle: 0, 1, 2, 3, then back to 0.
    EXPECT_EQ(labels, (std::vector<std::string>{"|", "TEL1|", "|TEL2", "TEL1|TEL2", "|"}));
    EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2", "AT\\T1/1*31", "AT\\T2/1*30", "AT\\T1/1*30", "AT\\T2/1*31",
                              "AT\\T1/1*31", "AT\\T2/1*31", "AT\\T1/1*30", "AT\\T2/1*30"}));
}

// Callback skips no port, whatever relay or forwarding hold, and switches a
// port on with the port's own on-value.
TEST_F(SetReleaseTest, CallBackOverEveryStateWithRelayAndForwardingSet) {
    for (int blocked = 0; blocked < 2; ++blocked) {
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "blocked " << blocked << " from " << s);
            // Each press moves callback to the next state, wrapping 3 round to 0.
            const int t = (s + 1) % 4;
            // Relay and forwarding are both set to blocked. The callback value matches the port's
            // on-value (2 for TEL1, 1 for TEL2) when s has that port on.
            Set(0, blocked, (s & 1) ? 2 : 0, blocked);
            Set(1, blocked, (s & 2) ? 1 : 0, blocked);
            // The two ports get different on-values so the commands show which value was used. For
            // example, TEL1 switched on sends "AT\T1/1*2", with no 3 before the digit as relay
            // has.
            records[0].m_nCallBackOnValue = 2;
            records[1].m_nCallBackOnValue = 1;
            CCallBackDlg dialog(session, Host());
            std::vector<std::string> labels;
            const Commands sent = Press(dialog, 1, &labels);
            EXPECT_EQ(labels, (std::vector<std::string>{LabelsOf(s), LabelsOf(t)}));
            EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2", std::string("AT\\T1/1*") + ((t & 1) ? "2" : "0"),
                                      std::string("AT\\T2/1*") + ((t & 2) ? "1" : "0")}));
            EXPECT_EQ(records[0].m_anaCallBack, (t & 1) ? 2 : 0);
            EXPECT_EQ(records[1].m_anaCallBack, (t & 2) ? 1 : 0);
            EXPECT_EQ(records[0].m_anaTyuukei, blocked) << "relay is left alone";
        }
    }
}

class SlotPairTest : public SetReleaseTest {
protected:
    void SetUp() override {
        // Calls the grandparent's SetUp, because SetReleaseTest::SetUp would connect before the
        // slots below are filled.
        SpeedDialTest::SetUp();
        // Every slot gets a distinct number, so a slot shown in the wrong edit is caught. For
        // example, TEL1 slot 25 holds "1025" and TEL2 slot 25 holds "2025".
        for (int slot = 0; slot < 40; ++slot) {
            state.ports[0].speedDial[slot] = std::to_string(1000 + slot);
            state.ports[1].speedDial[slot] = std::to_string(2000 + slot);
        }
        Connect();
    }
};

// Both dialogs show slots 20 to 39 of TEL1 in edits 1120-1139 and of TEL2 in
// 1140-1159, and write exactly the changed ones, TEL1 first, ascending. The
// slots are the same: callback shows what relay wrote, and puts it back.
TEST_F(SlotPairTest, RelayAndCallBackRegisterTheSameSlots20To39OfBothPorts) {
    // Tracks what slots 20 to 39 should show at opening. Index i stands for slot 20 + i.
    std::array<std::array<std::string, 20>, 2> adapter;
    for (int i = 0; i < 20; ++i) {
        adapter[0][i] = std::to_string(1020 + i);
        adapter[1][i] = std::to_string(2020 + i);
    }
    struct Edit {
        int port, index;
        std::string relay, callBack;  // what each dialog types
    };
    // In the relay round, TEL2 slot 20 becomes 77, TEL1 slot 39 is cleared, TEL1 slot 25 becomes
    // 88, and TEL2 slot 39 is retyped unchanged. The callback round types the original values
    // back.
    const Edit edits[] = {{1, 0, "77", "2020"}, {0, 19, "", "1039"}, {0, 5, "88", "1025"}, {1, 19, "2039", "2039"}};
    // Each write is "/0*", then the two-digit slot, the number and "#", and a cleared slot sends
    // nothing between slot and "#". The unchanged TEL2 slot 39 never appears in either list.
    const Commands expected[2] = {
        {"AT\\T1", "AT\\T2", "AT\\T1/0*2588#", "AT\\T1/0*39#", "AT\\T2/0*2077#"},
        {"AT\\T1", "AT\\T2", "AT\\T1/0*251025#", "AT\\T1/0*391039#", "AT\\T2/0*202020#"},
    };
    for (bool callBack : {false, true}) {
        SCOPED_TRACE(callBack ? "callback" : "relay");
        CTyuukeiDlg relay(session, Host());
        CCallBackDlg callBackDialog(session, Host());
        // Both dialogs are built each round, and only the chosen one runs, through the
        // CSlotPairDlg reference.
        CSlotPairDlg& dialog = callBack ? static_cast<CSlotPairDlg&>(callBackDialog) : relay;
        const Commands sent = RunModal(dialog, [&] {
            for (int i = 0; i < 20; ++i) {
                EXPECT_EQ(TextOf(dialog.GetDlgItem(ids::kTel1SlotEdit + i)), adapter[0][i]);
                EXPECT_EQ(TextOf(dialog.GetDlgItem(ids::kTel2SlotEdit + i)), adapter[1][i]);
            }
            for (const Edit& e : edits) {
                const std::string& typed = callBack ? e.callBack : e.relay;
                TypeInto(dialog.GetDlgItem((e.port == 0 ? ids::kTel1SlotEdit : ids::kTel2SlotEdit) + e.index), typed);
                // Updating adapter here makes the callback round expect what the relay round
                // wrote.
                adapter[e.port][e.index] = typed;
            }
            ClickControl(dialog.GetDlgItem(platform::IDOK));
        });
        EXPECT_EQ(sent, expected[callBack ? 1 : 0]);
    }
}

TEST_F(SlotPairTest, CancelKeepsTheSetReleaseChangeAndDropsTheEdits) {
    CTyuukeiDlg dialog(session, Host());
    const Commands sent = RunModal(dialog, [&] {
        TypeInto(dialog.GetDlgItem(ids::kTel1SlotEdit), "5");
        // Set / release writes to the adapter at once, so cancelling does not undo it. The "5"
        // typed into slot 20 is never sent.
        ClickControl(dialog.GetDlgItem(ids::kSetRelease));
        ClickControl(dialog.GetDlgItem(platform::IDCANCEL));
    });
    EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2", "AT\\T1/1*31", "AT\\T2/1*30"}));
    EXPECT_EQ(records[0].m_anaTyuukei, 1);
}

}  // namespace

// A number pasted as people write it goes in as digits: the separators are
// left out and full-width digits are digits, without a sound; what still is
// no number is refused in the edit with the beep, so that OK sends only
// digits.
TEST_F(SetReleaseTest, PastedNumbersLoseTheirSeparatorsAndTakeFullWidthDigits) {
    const struct {
        const char* pasted;
        const char* shown;
        int beeps;
    } cases[] = {
        {"090-1234-5678", "09012345678", 0},
        {"０３１２３４５６７８", "0312345678", 0},
        {"(03) 1234.5678", "0312345678", 0},
        {"０３－１２３４－５６７８", "0312345678", 0},
        {"03-1234-abcd", "031234", 1},
    };
    // slot is incremented before it is used, so the cases use edits 1 to 5, that is slots 21 to
    // 25.
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        CTyuukeiDlg dialog(session, Host());
        int beeps = 0;
        ++slot;  // an empty slot each time
        const Commands sent = RunModal(dialog, [&] {
            const platform::Hwnd edit = dialog.GetDlgItem(ids::kTel1SlotEdit + slot);
            ClickControl(edit);
            // Selects the whole text so the paste replaces it instead of inserting.
            platform::SendMessage(edit, platform::EM_SETSEL, 0, -1);
            // The clipboard gets CP932 text, the same encoding TextOf decodes from the edits.
            platform::SetClipboardText(platform::Utf8ToCp932(c.pasted));
            const int before = platform::headless::BeepCount();
            platform::SendMessage(edit, platform::WM_PASTE);
            // Only beeps raised by the paste itself are counted.
            beeps = platform::headless::BeepCount() - before;
            EXPECT_EQ(TextOf(edit), c.shown);
            ClickControl(dialog.GetDlgItem(platform::IDOK));
        });
        EXPECT_EQ(beeps, c.beeps);
        // Guards back(): at least the opening reads must have been sent.
        ASSERT_FALSE(sent.empty());
        // OK sends the digits as the edit shows them. For example, the first case sends
        // "AT\T1/0*2109012345678#".
        EXPECT_EQ(sent.back(), "AT\\T1/0*" + std::to_string(20 + slot) + c.shown + "#");
        EXPECT_TRUE(boxTexts.empty()) << boxTexts[0];
    }
}
