// The wizard's finish against an adapter that refuses or falls silent, and
// without an adapter: what did not go through is said in one message, a
// silent adapter stops the writing after two commands, and the records keep
// what the adapter holds.
#include "platform/text/Cp932.h"
#include "res/dialogs/WizardControlIds.h"
#include "tests/support/AdapterCommands.h"
#include "tests/app/wizard/WizardFixture.h"

namespace {

using testsupport::WithoutResync;

namespace ids = res::wizard_ids;
using Commands = std::vector<std::string>;

class WizardWriteFailures : public WizardTest {
protected:
    // No dial-in, both ports: the finish writes own addresses, types and
    // TEL2's delay, five commands.
    bool FinishBothPorts() {
        return RunWizard([](CSetupWizard& w) {
            Next(w);
            Next(w);
            Next(w);
            Next(w);
        });
    }
};

TEST_F(WizardWriteFailures, ASilentAdapterStopsAfterTwoCommandsAndSaysSo) {
    Start();
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Silence, "AT\\T1/"));
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Silence, "AT\\T2/"));
    TakeCommands();
    ASSERT_TRUE(FinishBothPorts());
    EXPECT_EQ(WithoutResync(TakeCommands()), (Commands{"AT\\T1/5*#", "AT\\T2/5*#"}));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("5件のうち2件を送ったところで中止しました。"), std::string::npos) << boxTexts[0];
    EXPECT_EQ(boxes[0], "Quilmo");
    EXPECT_EQ(records[0].m_anaTyakusinn, 1);
    EXPECT_EQ(records[1].m_anaTyakusinn, 3);
}

TEST_F(WizardWriteFailures, ARefusedTypeIsNamedAndTheAdaptersTypeKept) {
    SetAdapterSetting(2, 15, "1");
    Start();
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Error, "AT\\T2/3*"));
    TakeCommands();
    ASSERT_TRUE(FinishBothPorts());
    const Commands sent = TakeCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "AT\\T");
    ASSERT_EQ(boxTexts.size(), 1u);
    const std::string failure = "ＴＥＬ２ " + platform::Cp932ToUtf8(SettingNameTable[15]) + "：ERROR";
    EXPECT_NE(boxTexts[0].find(failure), std::string::npos) << boxTexts[0];
    EXPECT_EQ(records[1].m_anaTyakusinn, 1);
}

// Own addresses that are a lone "*" hold no number: without an adapter the
// wizard opens with empty numbers, finishes, and keeps no "*" as a number.
TEST_F(WizardWriteFailures, ALoneMarkerIsNoNumberAndTheWizardFinishesOffline) {
    adapterPort = 0;
    Start();
    CopyText(records[0].m_anaGenteiTyakusinn, 20, "*");
    CopyText(records[1].m_anaGenteiTyakusinn, 20, "*");
    boxTexts.clear();  // the start-up's word that no adapter was found
    std::string number1 = "?", number2 = "?";
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        number1 = ItemText(w.m_pageDialIn.Handle(), ids::dial_in::kNumber1Edit);
        number2 = ItemText(w.m_pageDialIn.Handle(), ids::dial_in::kNumber2Edit);
        Next(w);
        Next(w);
        Next(w);
    }));
    EXPECT_EQ(number1, "");
    EXPECT_EQ(number2, "");
    EXPECT_TRUE(boxTexts.empty());
    EXPECT_STREQ(records[0].m_anaSubDialNo, "");
    EXPECT_STREQ(records[0].m_anaGenteiTyakusinn, "*");
}

}  // namespace
