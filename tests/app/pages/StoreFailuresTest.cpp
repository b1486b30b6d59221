// A store that the adapter does not take: the user is told which port,
// setting and answer, and the record and the page show what the adapter
// holds. Without an adapter the program works offline and says nothing.
#include "app/pages/FaxMukodouPage.h"
#include "app/pages/PageTable.h"
#include "res/dialogs/PageControlIds.h"
#include "tests/app/pages/PageFixture.h"

namespace {

using testsupport::WithoutResync;

namespace ids = res::page_ids;
using Commands = std::vector<std::string>;

class StoreFailures : public PageTest {
protected:
    // The adapter holds inline bell 0 on TEL1 and 1 on TEL2.
    void ConnectWithBells() {
        ResetRecords();
        state.ports[0].values[28] = "0";
        state.ports[1].values[28] = "1";
        Connect();
    }
    // The page loaded, TEL1 changed to row 1 and stored.
    void StoreChangedTel1(CPortChoicePage& page) {
        CreateAndLoad(page);
        Click(page, ids::inline_bell::kTel1Rows[1]);
        Store(page);
    }
};

TEST_F(StoreFailures, EachAnswerButOkIsSaidAndTheAdaptersValueShown) {
    const struct {
        tasim::FaultKind fault;
        const char* answer;
    } cases[] = {
        {tasim::FaultKind::Error, "ERROR"},
        {tasim::FaultKind::NoCarrier, "NO CARRIER"},
        {tasim::FaultKind::Silence, "応答なし"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ConnectWithBells();
        AddFault(c.fault, "AT\\T1/9*3");
        boxTexts.clear();
        CPortChoicePage page(kInlineBellPage);
        StoreChangedTel1(page);
        EXPECT_EQ(WithoutResync(received), (Commands{"AT\\T1/9*31", "AT\\T2/9*31", "AT\\T"}));
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_NE(boxTexts[0].find(std::string("ＴＥＬ１ ") + platform::Cp932ToUtf8(SettingNameTable[28]) + "：" +
                                   c.answer),
                  std::string::npos)
            << boxTexts[0];
        EXPECT_EQ(records[0].m_anaInlineBell, 0);
        EXPECT_EQ(records[1].m_anaInlineBell, 1);
        Load(page);
        EXPECT_TRUE(Checked(page, ids::inline_bell::kTel1Rows[0]));
        EXPECT_TRUE(Checked(page, ids::inline_bell::kTel2Rows[1]));
        platform::DestroyWindow(page.Handle());
        Disconnect();
    }
}

// What the adapter took stays: only the refused port goes back.
TEST_F(StoreFailures, ATakenSettingKeepsItsNewValue) {
    ConnectWithBells();
    AddFault(tasim::FaultKind::Error, "AT\\T2/9*3");
    CPortChoicePage page(kInlineBellPage);
    StoreChangedTel1(page);
    EXPECT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(records[0].m_anaInlineBell, 1);
    EXPECT_EQ(AdapterNow().ports[0].values[28], "1");
}

TEST_F(StoreFailures, OfflineTheRecordsChangeAndNothingIsSaid) {
    ConnectWithBells();
    link.SetActive(false);
    CPortChoicePage page(kInlineBellPage);
    StoreChangedTel1(page);
    EXPECT_TRUE(received.empty());
    // The first command finds no adapter; the rest of the store is not sent.
    EXPECT_EQ(Requested(), (Commands{"AT\\T1/9*31"}));
    EXPECT_TRUE(boxTexts.empty());
    EXPECT_EQ(records[0].m_anaInlineBell, 1);
}

}  // namespace

// A page left with nothing chosen stores what its mapping gives for that
// (HLC 0, -1 for no ringing for fax, a hooking value it has no row for sent
// back as it was), and the adapter that reported the value takes it back:
// going back shows no refusal.
TEST_F(StoreFailures, WhatAPageStoresWithNothingChosenIsTakenBack) {
    const auto check = [this](CPortChoicePage& page, int setting, const char* value, std::span<const int> rows,
                              const char* command) {
        SCOPED_TRACE(command);
        ResetRecords();
        state.ports[0].values[setting] = value;
        Connect();
        boxTexts.clear();
        CreateAndLoad(page);
        EXPECT_EQ(CheckedRow(page, rows), -1);
        const Commands sent = Store(page);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], command);
        EXPECT_EQ(sent.size(), 2u) << "no read after a refusal";
        EXPECT_TRUE(boxTexts.empty()) << boxTexts[0];
        EXPECT_EQ(AdapterNow().ports[0].values[setting], value);
        platform::DestroyWindow(page.Handle());
        Disconnect();
    };
    CPortChoicePage kisyu(kKisyuPage);
    check(kisyu, 20, "0", ids::kisyu::kTel1Rows, "AT\\T1/7*0");
    CPortChoicePage hook(kHookPage);
    check(hook, 24, "3", ids::hook::kTel1Rows, "AT\\T1/9*23");
    CFaxMukodouPage fax;
    check(fax, 23, "-1", ids::fax_mukodou::kTel1Rows, "AT\\T1/9*6-1");
}
