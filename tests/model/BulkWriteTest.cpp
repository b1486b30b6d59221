#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "model/BulkWrite.h"
#include "platform/text/Cp932.h"
#include "tests/model/ScriptedSender.h"

namespace {

// Sends settings 0 to 9 of TEL1 through a bulk write.
void SendTen(CBulkWrite& write) {
    CAnaSetting record;
    for (int n = 0; n < 10; ++n) write.SendSetting(record, n == 5 || n == 6 ? 7 : n);
}

}  // namespace

TEST(BulkWrite, StopsAfterTwoUnansweredInARowOrAtOnceWhenTheDeviceIsGone) {
    using A = TaAnswer;
    struct Case {
        std::deque<TaAnswer> script;
        int sent;
        int counted;  // as sent: not the one the port went away under
        size_t failures;
        bool stopped;
    } cases[] = {
        {{}, 10, 10, 0, false},
        {{A::Error, A::Error, A::Error}, 10, 10, 3, false},
        {{A::NoAnswer, A::Ok, A::NoAnswer, A::Error, A::NoAnswer}, 10, 10, 4, false},
        {{A::Ok, A::NoAnswer, A::NoAnswer}, 3, 3, 2, true},
        {{A::Error, A::DeviceGone}, 2, 1, 2, true},
        {{A::NoAdapter}, 1, 1, 1, true},
    };
    for (const Case& c : cases) {
        ScriptedSender sender(c.script);
        CBulkWrite write(sender);
        SendTen(write);
        EXPECT_EQ(write.SentCount(), c.counted) << c.script.size();
        EXPECT_EQ(static_cast<int>(sender.sent.size()), c.sent);
        EXPECT_EQ(write.Failures().size(), c.failures);
        EXPECT_EQ(write.Stopped(), c.stopped);
        EXPECT_EQ(write.AllOk(), c.failures == 0 && !c.stopped);
    }
}

TEST(BulkWrite, ReportNamesPortSettingAndAnswerAndHowFarItGot) {
    ScriptedSender sender({TaAnswer::Error, TaAnswer::NoAnswer, TaAnswer::NoAnswer});
    CBulkWrite write(sender);
    CAnaSetting tel2;
    tel2.m_nPort = 2;
    write.SendSetting(tel2, 8);
    write.SendSlot(tel2, 7);
    write.SendSetting(tel2, 9);
    write.SendSetting(tel2, 10);
    EXPECT_EQ(write.SentCount(), 3);
    const std::string report = platform::Cp932ToUtf8(BulkWriteReport(write, 56));
    EXPECT_NE(report.find("56件のうち3件"), std::string::npos) << report;
    EXPECT_NE(report.find("ＴＥＬ２ 着信転送先：ERROR"), std::string::npos) << report;
    EXPECT_NE(report.find("ＴＥＬ２ 短縮番号07：応答なし"), std::string::npos) << report;
    EXPECT_EQ(BulkWriteReport(CBulkWrite(sender), 1), "");
}

// A command the link could not send is a failure but not counted as sent;
// the commands asked for after a stop are counted as asked.
TEST(BulkWrite, CountsWhatWentOutAndWhatWasAskedFor) {
    class NotSentAfterFirst : public CTaCommandSender {
    public:
        TaResult SendTaCommand(int, const char*) override {
            TaResult result{TaAnswer::NoAnswer};
            result.notSent = m_nCalls++ > 0;
            return result;
        }

    private:
        int m_nCalls = 0;
    } sender;
    CBulkWrite write(sender);
    SendTen(write);
    EXPECT_TRUE(write.Stopped());
    EXPECT_EQ(write.Failures().size(), 2u);
    EXPECT_EQ(write.SentCount(), 1);
    EXPECT_EQ(write.AskedCount(), 10);
    EXPECT_NE(platform::Cp932ToUtf8(BulkWriteReport(write, 10)).find("10件のうち1件"), std::string::npos);
}

// What failed is read again (every setting, then both speed-dial lists),
// unless the adapter stopped the write; a failed read of the settings leaves
// the lists unread.
TEST(BulkWrite, ReadsBackWhatFailedUnlessItStopped) {
    using A = TaAnswer;
    struct Case {
        const char* name;
        std::deque<TaAnswer> script;  // the two writes, then the reads
        bool slotSecond;              // the second write is a slot's
        std::vector<int> reads;
        bool readBackFailed;
    } cases[] = {
        {"all ok", {}, true, {}, false},
        {"setting refused", {A::Error}, false, {TA_READ_SETTINGS}, false},
        {"slot refused", {A::Ok, A::Error}, true, {TA_READ_SPEEDDIAL}, false},
        {"both refused", {A::Error, A::Error}, true, {TA_READ_SETTINGS, TA_READ_SPEEDDIAL}, false},
        {"settings read fails", {A::Error, A::Error, A::NoAnswer}, true, {TA_READ_SETTINGS}, true},
        {"lists read fails", {A::Ok, A::NoCarrier, A::Error}, true, {TA_READ_SPEEDDIAL}, true},
        {"stopped", {A::NoAnswer, A::NoAnswer}, true, {}, false},
        {"device gone", {A::DeviceGone}, false, {}, false},
    };
    for (const Case& c : cases) {
        ScriptedSender sender(c.script);
        CBulkWrite write(sender);
        CAnaSetting record;
        write.SendSetting(record, 8);
        if (c.slotSecond) write.SendSlot(record, 3);
        else write.SendSetting(record, 9);
        const size_t writes = sender.transactions.size();
        EXPECT_EQ(write.ReadBackFailed(), c.readBackFailed) << c.name;
        const std::vector<int> reads(sender.transactions.begin() + static_cast<long>(writes), sender.transactions.end());
        EXPECT_EQ(reads, c.reads) << c.name;
    }
}
