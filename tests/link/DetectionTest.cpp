/*
 * Runs DetectAdapter over the fixture's link with a recording observer and checks the whole
 * detection. That covers the scan of COM1 to COM4, the model stored from the identification, and
 * the popups, warning and pause the user sees. It also covers the reason each passed-over port is
 * rejected with, and the shortcut given by a port and model on the command line. Adapter places
 * the peer on one port and scripts an identification answer and a settings dump, so an accepted
 * adapter also gets its settings read into records. SetModel and CheckCommandLine are checked on
 * their own at the end.
 */
#include <string>

#include "link/Detection.h"
#include "platform/text/Cp932.h"
#include "tests/link/LinkFixture.h"

namespace {

// Records each observer call as a line of text, with CP932 popup and warning texts converted to
// UTF-8 for comparison. A rejected port's reason gets the latest event appended, so a test can see
// what was on screen when it was reported.
class RecordingDetectionUi : public CSessionObserver {
public:
    void ShowStatusPopup(const char* text) override { events.push_back("popup " + platform::Cp932ToUtf8(text)); }
    void CloseStatusPopup() override { events.push_back("close"); }
    void ShowWarning(const char* text) override { events.push_back("warning " + platform::Cp932ToUtf8(text)); }
    void Pause(unsigned ms) override { events.push_back("pause " + std::to_string(ms)); }
    void ReportRejectedPort(const std::string& reason) override {
        reported.push_back(reason + (events.empty() ? "" : " after " + events.back()));
    }
    std::vector<std::string> events;
    std::vector<std::string> reported;
};

// Parsed as a dump, this line gives records[0] a callback value of 2 and records[1] a value of 1,
// which the tests take as proof that the settings were read.
const std::string kDumpLine = "1*    2                       1*    1";

class Detection : public LinkFixture {
protected:
    // Puts the peer on port and scripts its answers: ident, a blank line and OK for ATI3, and
    // kDumpLine with OK for AT\T.
    void Adapter(int port, const std::string& ident) {
        adapterPort = port;
        peer.Reply("ATI3", ident + "\r\n\r\nOK\r\n");
        peer.Reply("AT\\T", kDumpLine + "\r\n\r\nOK\r\n");
    }
    DetectionResult Detect(const char* cmdLine) { return DetectAdapter(link, cmdLine, ui); }
    RecordingDetectionUi ui;
};

const char kScanning[] = "popup ＣＯＭポートを検出しています．．．";
const char kNotFound[] = "warning ＣＯＭポートにＴＡがみつかりません";

}  // namespace

// The model is stored even when the identification is not accepted, and only 5R50, 5R51 and 5R52
// are accepted; a trailing space turns 5R50 into model 10, as 5R52 is. Acceptance shows the
// scanning popup, closes it, shows the found popup with a 2000 ms pause, closes that and leaves
// the link active. Rejection ends with the not-found warning, the port closed and no settings
// read.
TEST_F(Detection, EveryIdentificationRowFoundByTheScan) {
    const struct {
        const char* ident;
        int model;
        const char* popup;  // nullptr: not accepted
    } cases[] = {
        {"5R50", 1, "COM3 に PX-LN4470 がみつかりました。"},
        {"5R51", 2, "COM3 に PX-LN4470 Ver2 がみつかりました。"},
        {"5RR0", 3, nullptr},
        {"Vexa-256/KP    ", 4, nullptr},
        {"5R52", 10, "COM3 に LN4470 がみつかりましたが、サポートしていないバージョンです。"},
        {"5R50 ", 10, "COM3 に LN4470 がみつかりましたが、サポートしていないバージョンです。"},
        {"5RR7", 11, nullptr},
        {"5RR", 11, nullptr},
        {"XYZ", 0, nullptr},
    };
    for (const auto& c : cases) {
        // Fresh records each round, with records[1] given port 2, so no model or callback value
        // carries over from the previous case.
        CAnaSetting fresh[2];
        records[0] = fresh[0];
        records[1] = fresh[1];
        records[1].m_nPort = 2;
        ui.events.clear();
        Adapter(3, c.ident);
        DetectionResult result = Detect("");
        EXPECT_EQ(records[0].m_nModel, c.model) << c.ident;
        if (c.popup) {
            EXPECT_TRUE(result.bAccepted) << c.ident;
            EXPECT_EQ(ui.events, (std::vector<std::string>{kScanning, "close", std::string("popup ") + c.popup,
                                                           "pause 2000", "close"}))
                << c.ident;
            EXPECT_TRUE(link.IsActive());
            EXPECT_EQ(records[0].m_anaCallBack, 2) << "settings read";
        } else {
            EXPECT_FALSE(result.bAccepted) << c.ident;
            EXPECT_EQ(ui.events, (std::vector<std::string>{kScanning, "close", kNotFound})) << c.ident;
            EXPECT_FALSE(link.IsActive());
            EXPECT_FALSE(link.IsPortOpen());
            EXPECT_EQ(records[0].m_anaCallBack, 0) << "settings not read";
        }
        // Closes the port so the next case's scan starts from a closed link.
        link.ReleaseLink();
    }
}

// COM1 has no device and is rejected first. On COM2 the link sends AT, turns echo off with ATE0V1,
// identifies with ATI3, turns echo back on with ATE1 and reads the settings with AT\T.
TEST_F(Detection, ScanOrderAndTheReadingSequence) {
    Adapter(2, "5R50");
    DetectionResult result = Detect("");
    ASSERT_TRUE(result.bAccepted);
    EXPECT_EQ(result.nComPort, 2);
    EXPECT_EQ(peer.received, (std::vector<std::string>{"AT", "ATE0V1", "ATI3", "ATE1", "AT\\T"}));
    EXPECT_EQ(platform::Cp932ToUtf8(result.message.c_str()), "COM2 に PX-LN4470 がみつかりました。");
    ASSERT_EQ(result.rejected.size(), 1u);
    EXPECT_EQ(result.rejected[0].reason, "COM1: device missing");
}

// "2 1" names the port and model the adapter really has, so detection accepts it without any
// popup, storing the model and reading the settings into records[1].
TEST_F(Detection, CommandLineWithTheRightModelNeedsNoScan) {
    Adapter(2, "5R50");
    DetectionResult result = Detect("2 1");
    EXPECT_TRUE(result.bAccepted);
    EXPECT_TRUE(result.bFromCommandLine);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(records[1].m_nModel, 1);
    EXPECT_EQ(records[1].m_anaCallBack, 1);
}

// Asking for model 2 on a port holding model 1 rejects the command line with a reason that is also
// reported to the user. The scan then finds the adapter on COM2, and ui.events[2] is the found
// popup that follows the scanning popup and its close.
TEST_F(Detection, CommandLineWithAnotherModelFallsBackToTheScan) {
    Adapter(2, "5R50");
    DetectionResult result = Detect("2 2");
    EXPECT_TRUE(result.bAccepted);
    EXPECT_FALSE(result.bFromCommandLine);
    EXPECT_EQ(ui.events[2], "popup COM2 に PX-LN4470 がみつかりました。");
    EXPECT_EQ(records[0].m_nModel, 1);
    ASSERT_FALSE(result.rejected.empty());
    EXPECT_EQ(result.rejected[0].reason, "COM2: model 1 found, 2 asked (command line)");
    ASSERT_FALSE(ui.reported.empty());
    EXPECT_EQ(ui.reported[0], "COM2: model 1 found, 2 asked (command line)");
}

// Accepting 5R52 as model 10 is a scan rule only: "1 10" on the command line is not taken, yet the
// scan that follows accepts the adapter as model 10.
TEST_F(Detection, PrefixRulesDoNotApplyOnTheCommandLine) {
    Adapter(1, "5R52");
    DetectionResult result = Detect("1 10");
    EXPECT_FALSE(result.bFromCommandLine);
    EXPECT_TRUE(result.bAccepted);  // the scan finds it as model 10
    EXPECT_EQ(result.nModel, 10);
}

// The silent adapter on COM1 costs one timed-out AT and no further command, and the whole
// detection stays within 3100 ms.
TEST_F(Detection, SilentPortIsSkippedAfterTheFirstCommand) {
    Adapter(1, "5R50");
    peer.silent = true;
    peer.script.clear();
    const uint64_t start = Now();
    DetectionResult result = Detect("");
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(peer.received, (std::vector<std::string>{"AT"}));
    EXPECT_LE(Now() - start, 3100u);
    EXPECT_EQ(result.rejected[0].reason, "COM1: no answer");
}

// A port that refuses the identification is passed over with what it
// answered, on the scan and on the command line alike.
TEST_F(Detection, RefusedIdentificationIsToldAsItsAnswer) {
    const struct {
        const char* command;
        const char* reply;
        const char* cmdLine;
        const char* reason;
    } cases[] = {
        {"ATI3", "\r\nERROR\r\n", "", "COM1: answered ERROR to ATI3"},
        {"ATI3", "\r\nNO CARRIER\r\n", "", "COM1: answered NO CARRIER to ATI3"},
        {"ATE0V1", "\r\nERROR\r\n", "", "COM1: answered ERROR to ATE0V1"},
        {"ATI3", "\r\nERROR\r\n", "1 1", "COM1: answered ERROR to ATI3 (command line)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.reply + " " + c.cmdLine);
        // Drops the answers Adapter scripted, so only the refused command has a scripted answer.
        // The reason names that answer and command, with "(command line)" added when the refusal
        // came from that check.
        peer.script.clear();
        peer.Reply(c.command, c.reply);
        DetectionResult result = Detect(c.cmdLine);
        EXPECT_FALSE(result.bAccepted);
        ASSERT_FALSE(result.rejected.empty());
        EXPECT_EQ(result.rejected[0].reason, c.reason);
    }
}

// Port 9 lies outside the scanned ports, so all four are rejected as device missing. Afterwards
// the link fails a WaitReply at once instead of waiting.
TEST_F(Detection, NoAdapterLeavesEveryTransactionFailingAtOnce) {
    adapterPort = 9;
    DetectionResult result = Detect("");
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(result.rejected.size(), 4u);
    EXPECT_EQ(ui.events.back(), kNotFound);
    // Each reason is told as its port is passed over, before the warning.
    const std::string during = std::string(" after ") + kScanning;
    EXPECT_EQ(ui.reported, (std::vector<std::string>{"COM1: device missing" + during, "COM2: device missing" + during,
                                                     "COM3: device missing" + during, "COM4: device missing" + during}));
    const uint64_t start = Now();
    EXPECT_EQ(link.WaitReply("OK"), REPLY_ERROR);
    EXPECT_EQ(Now(), start);
}

// Every model is stored in records[1], but only 1, 2 and 10 make SetModel return true.
TEST_F(Detection, SetModelAcceptsOnlyTheSupportedModels) {
    for (int model : {0, 1, 2, 3, 4, 10, 11, 99}) {
        EXPECT_EQ(SetModel(link, model), model == 1 || model == 2 || model == 10) << model;
        EXPECT_EQ(records[1].m_nModel, model);
    }
}

// What the program's command line takes is checked before any window or port
// is opened; detection then reads it as "%d %d".
TEST(DetectionCommandLine, TakesNothingAPortOrAPortAndAModel) {
    // Accepted are no words, a port, or a port and a model, with the port from 1 to 255 and
    // leading zeros allowed. Anything else is refused with a message naming the offending word.
    const struct {
        std::vector<std::string> words;
        const char* refusal;  // empty: taken
    } cases[] = {
        {{}, ""},
        {{"2"}, ""},
        {{"2", "1"}, ""},
        {{"255", "11"}, ""},
        {{"002", "10"}, ""},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"2", "-v"}, "unknown option '-v'"},
        {{"1", "2", "3"}, "too many arguments: at most PORT and MODEL"},
        {{"1", "7"}, "MODEL is 1, 2, 3, 4, 10 or 11, not '7'"},
        {{"1", "0"}, "MODEL is 1, 2, 3, 4, 10 or 11, not '0'"},
        {{"0", "1"}, "PORT is a port number from 1 to 255, not '0'"},
        {{"256"}, "PORT is a port number from 1 to 255, not '256'"},
        {{"COM2"}, "PORT is a port number from 1 to 255, not 'COM2'"},
        {{""}, "PORT is a port number from 1 to 255, not ''"},
        {{"2x", "1"}, "PORT is a port number from 1 to 255, not '2x'"},
    };
    for (const auto& c : cases) {
        std::string error;
        // An empty refusal marks a case expected to be taken, and then error must stay empty.
        EXPECT_EQ(CheckCommandLine(c.words, &error), *c.refusal == '\0') << testing::PrintToString(c.words);
        EXPECT_EQ(error, c.refusal);
    }
}
