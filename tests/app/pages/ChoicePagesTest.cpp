// The pages that show one setting as a radio group per port: each page's
// mapping both ways, values that match no row, a click, and what is sent.
#include <functional>

#include "app/pages/FaxMukodouPage.h"
#include "app/pages/PageTable.h"
#include "app/pages/PrivateCallPage.h"
#include "app/pages/SikibetuTyakusinnPage.h"
#include "res/dialogs/PageControlIds.h"
#include "tests/app/pages/PageFixture.h"
#include "tools/tasim/SettingTable.h"

namespace {

namespace ids = res::page_ids;

// One load of a page: the adapter's value strings per port, the row index into that port's id list
// that must be checked, and the values that a store without a click sends.
struct Case {
    const char* tel1;  // the adapter's values
    const char* tel2;
    int tel1Row;  // checked row after loading, -1 none
    int tel2Row;
    const char* tel1Stored;  // what a store without a click sends
    const char* tel2Stored;
};

// One page under test: its factory, the index of its setting in the per-port values and records,
// the command code, and the radio button ids of each port in row order.
struct ChoicePage {
    const char* name;
    std::function<std::unique_ptr<CPortChoicePage>()> make;
    int setting;
    const char* code;
    std::span<const int> tel1Ids;
    std::span<const int> tel2Ids;
    std::vector<Case> cases;
    // A click on a row of each port after loading the first case, and the
    // values it stores.
    int tel1Click;
    int tel2Click;
    const char* tel1Clicked;
    const char* tel2Clicked;
};

// Factory for a page with its own class.
template <class Page>
std::function<std::unique_ptr<CPortChoicePage>()> Make() {
    return [] { return std::make_unique<Page>(); };
}

// A page of the page table.
std::function<std::unique_ptr<CPortChoicePage>()> Make(const PortChoicePageData& row) {
    // The lambda keeps a reference to row, so row must outlive every call of the factory.
    return [&row] { return std::make_unique<CPortChoicePage>(row); };
}

// A function-local static is built on its first call, so this table does not depend on the order
// in which namespace-scope objects of other files are initialized.
const std::vector<ChoicePage>& Pages() {
    // Rows need not match values. For Kisyu, value "1" checks row 0 and "3" checks row 2; for
    // HassinnsyaNo, "0" checks row 1. A value with no row checks nothing and stores a
    // page-specific value: "-1" for TonePalse, FaxMukodou and BellFrequence, "0" for Kisyu.
    // InlineBell instead maps "-1" and "7" to row 1.
    static const std::vector<ChoicePage> pages = {
        {"InlineBell", Make(kInlineBellPage), 28, "9*3", ids::inline_bell::kTel1Rows, ids::inline_bell::kTel2Rows,
         {{"0", "1", 0, 1, "0", "1"}, {"2", "0", 1, 0, "1", "0"}, {"-1", "7", 1, 1, "1", "1"}},
         1, 0, "1", "0"},
        {"FaxMukodou", Make<CFaxMukodouPage>(), 23, "9*6", ids::fax_mukodou::kTel1Rows,
         ids::fax_mukodou::kTel2Rows,
         {{"0", "4", 0, 4, "0", "4"}, {"2", "3", 2, 3, "2", "3"}, {"5", "-1", -1, -1, "-1", "-1"}},
         3, 1, "3", "1"},
        {"HassinnsyaNo", Make(kHassinnsyaNoPage), 17, "4*", ids::hassinnsya_no::kTel1Rows,
         ids::hassinnsya_no::kTel2Rows,
         {{"1", "0", 0, 1, "1", "0"}, {"2", "-1", 1, 1, "0", "0"}},
         1, 0, "0", "1"},
        {"TonePalse", Make(kTonePalsePage), 32, "9*8", ids::tone_palse::kTel1Rows, ids::tone_palse::kTel2Rows,
         {{"0", "1", 0, 1, "0", "1"}, {"2", "0", -1, 0, "-1", "0"}},
         1, 0, "1", "0"},
        {"PrivateCall", Make<CPrivateCallPage>(), 2, "9*9", ids::private_call::kTel1Rows,
         ids::private_call::kTel2Rows,
         {{"0", "1", 0, 1, "0", "1"}, {"3", "1", -1, 1, "-1", "1"}},
         1, 0, "1", "0"},
        {"SikibetuTyakusinn", Make<CSikibetuTyakusinnPage>(), 3, "9*5",
         ids::sikibetu_tyakusinn::kTel1Rows, ids::sikibetu_tyakusinn::kTel2Rows,
         {{"1", "0", 1, 0, "1", "0"}, {"0", "2", 0, -1, "0", "-1"}},
         0, 1, "0", "1"},
        {"Kisyu", Make(kKisyuPage), 20, "7*", ids::kisyu::kTel1Rows, ids::kisyu::kTel2Rows,
         {{"1", "3", 0, 2, "1", "3"}, {"2", "2", 1, 1, "2", "2"}, {"0", "4", -1, -1, "0", "0"},
          {"-2147483648", "-1", -1, -1, "0", "0"}},
         2, 0, "3", "1"},
        {"Hook", Make(kHookPage), 24, "9*2", ids::hook::kTel1Rows, ids::hook::kTel2Rows,
         {{"0", "1", 0, 2, "0", "1"}, {"2", "3", 1, -1, "2", "3"}},
         1, 0, "2", "0"},
        {"LocalDisConnect", Make(kLocalDisConnectPage), 29, "9*4",
         ids::local_disconnect::kTel1Rows, ids::local_disconnect::kTel2Rows,
         {{"0", "1", 1, 0, "0", "1"}, {"2", "0", 0, 1, "1", "0"}},
         0, 0, "1", "1"},
        {"BellFrequence", Make(kBellFrequencePage), 31, "9*7",
         ids::bell_frequence::kTel1Rows, ids::bell_frequence::kTel2Rows,
         {{"0", "3", 0, 3, "0", "3"}, {"1", "2", 1, 2, "1", "2"}, {"4", "-1", -1, -1, "-1", "-1"}},
         3, 1, "3", "1"},
    };
    return pages;
}

// For port 1 of InlineBell with value "0", this gives "AT\T1/9*30".
std::string Command(int port, const ChoicePage& page, const char* value) {
    return "AT\\T" + std::to_string(port) + "/" + page.code + value;
}

class ChoicePagesTest : public PageTest, public ::testing::WithParamInterface<ChoicePage> {
protected:
    // Writes into the simulated adapter state, so it must come before Connect for the page to load
    // these values.
    void SetValues(const char* tel1, const char* tel2) {
        state.ports[0].values[GetParam().setting] = tel1;
        state.ports[1].values[GetParam().setting] = tel2;
    }
};

// Each case connects afresh. The page is destroyed inside the block, before Disconnect.
TEST_P(ChoicePagesTest, LoadsEachValueAndStoresItBackForTel1ThenTel2) {
    const ChoicePage& spec = GetParam();
    for (const Case& c : spec.cases) {
        SCOPED_TRACE(std::string(c.tel1) + " / " + c.tel2);
        SetValues(c.tel1, c.tel2);
        Connect();
        {
            auto page = spec.make();
            CreateAndLoad(*page);
            EXPECT_EQ(CheckedRow(*page, spec.tel1Ids), c.tel1Row);
            EXPECT_EQ(CheckedRow(*page, spec.tel2Ids), c.tel2Row);
            std::vector<std::string> expected{Command(1, spec, c.tel1Stored), Command(2, spec, c.tel2Stored)};
            // A value the adapter refuses is said, and the records are read back.
            const tasim::SettingSpec& adapterRow = tasim::SpecOf(spec.setting);
            // Only the stored values are checked against the simulator's setting table, since
            // those are what the page sends.
            if (!tasim::NormalizeValue(adapterRow, c.tel1Stored) || !tasim::NormalizeValue(adapterRow, c.tel2Stored)) {
                expected.push_back("AT\\T");
            }
            EXPECT_EQ(Store(*page), expected);
        }
        Disconnect();
    }
}

TEST_P(ChoicePagesTest, ClickedRowsAreStoredAndWrittenToTheAdapter) {
    const ChoicePage& spec = GetParam();
    SetValues(spec.cases[0].tel1, spec.cases[0].tel2);
    Connect();
    auto page = spec.make();
    CreateAndLoad(*page);
    Click(*page, spec.tel1Ids[spec.tel1Click]);
    Click(*page, spec.tel2Ids[spec.tel2Click]);
    EXPECT_EQ(CheckedRow(*page, spec.tel1Ids), spec.tel1Click);
    EXPECT_EQ(CheckedRow(*page, spec.tel2Ids), spec.tel2Click);

    EXPECT_EQ(Store(*page),
              (std::vector<std::string>{Command(1, spec, spec.tel1Clicked), Command(2, spec, spec.tel2Clicked)}));
    // The store updates the in-memory records. A second dump then shows that the adapter kept the
    // same numbers.
    EXPECT_EQ(*records[0].FieldOf(spec.setting).number, std::stoi(spec.tel1Clicked));
    EXPECT_EQ(*records[1].FieldOf(spec.setting).number, std::stoi(spec.tel2Clicked));
    // The adapter took them: a new dump reads them back.
    ReadSettingsDump(link);
    EXPECT_EQ(*records[0].FieldOf(spec.setting).number, std::stoi(spec.tel1Clicked));
    EXPECT_EQ(*records[1].FieldOf(spec.setting).number, std::stoi(spec.tel2Clicked));
}

INSTANTIATE_TEST_SUITE_P(Pages, ChoicePagesTest, ::testing::ValuesIn(Pages()),
                         [](const auto& info) { return std::string(info.param.name); });

// Pages whose mapping may leave a member as it was.
TEST_F(PageTest, HookValueOutsideTheRowsKeepsTheRowOfTheLastLoad) {
    Connect();
    CPortChoicePage page(kHookPage);
    CreateAndLoad(page);
    // 3 matches no TEL1 row, so the row from the first load (factory value 1, row 2) stays checked
    // and 1 is sent. 2 checks TEL2 row 1, as in the Hook case above.
    records[0].m_anaHook = 3;
    records[1].m_anaHook = 2;
    Load(page);
    EXPECT_EQ(CheckedRow(page, ids::hook::kTel1Rows), 2);  // factory value 1, "有効"
    EXPECT_EQ(CheckedRow(page, ids::hook::kTel2Rows), 1);
    EXPECT_EQ(Store(page), (std::vector<std::string>{"AT\\T1/9*21", "AT\\T2/9*22"}));
}

constexpr auto kFaxTel1 = ids::fax_mukodou::kTel1Rows;
constexpr auto kFaxTel2 = ids::fax_mukodou::kTel2Rows;

// On model 1, only rows with index below 3 are enabled, on both ports.
TEST_F(PageTest, FaxRowsThreeAndFourAreOffOnModelOne) {
    state.ports[0].values[23] = "3";
    Connect();
    records[0].m_nModel = 1;
    CFaxMukodouPage page;
    CreateAndLoad(page);
    for (const auto& rows : {kFaxTel1, kFaxTel2}) {
        for (size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(Enabled(page, rows[row]), row < 3) << rows[row];
    }
    // The adapter's value shows on its disabled row; the user can leave it
    // but not come back.
    EXPECT_TRUE(Checked(page, kFaxTel1[3]));
    Click(page, kFaxTel1[0]);
    // A click on the disabled row leaves row 0 checked.
    Click(page, kFaxTel1[3]);
    EXPECT_EQ(CheckedRow(page, kFaxTel1), 0);
}

TEST_F(PageTest, FaxRowsAreAllOnForOtherModels) {
    Connect();
    CFaxMukodouPage page;
    CreateAndLoad(page);
    for (const auto& rows : {kFaxTel1, kFaxTel2}) {
        for (int id : rows) EXPECT_TRUE(Enabled(page, id)) << id;
    }
}

constexpr auto kPrivateTel1 = ids::private_call::kTel1Rows;
constexpr auto kPrivateTel2 = ids::private_call::kTel2Rows;
constexpr int kTel1Numbers = ids::private_call::kNumbersButtons[0];
constexpr int kTel2Numbers = ids::private_call::kNumbersButtons[1];

// Each port's numbers button is enabled exactly when row 1 of that port is checked, and it follows
// clicks both ways.
TEST_F(PageTest, PrivateCallButtonsFollowTheChoiceOfTheirPort) {
    state.ports[0].values[2] = "1";
    state.ports[1].values[2] = "0";
    Connect();
    CPrivateCallPage page;
    CreateAndLoad(page);
    EXPECT_TRUE(Enabled(page, kTel1Numbers));
    EXPECT_FALSE(Enabled(page, kTel2Numbers));

    Click(page, kPrivateTel1[0]);  // "しない"
    EXPECT_FALSE(Enabled(page, kTel1Numbers));
    Click(page, kPrivateTel2[1]);  // "する"
    EXPECT_TRUE(Enabled(page, kTel2Numbers));
    Click(page, kPrivateTel1[1]);
    EXPECT_TRUE(Enabled(page, kTel1Numbers));
    Click(page, kPrivateTel2[0]);
    EXPECT_FALSE(Enabled(page, kTel2Numbers));
}

TEST_F(PageTest, PrivateCallValueOutsideTheRowsLeavesTheButtonAsItWas) {
    state.ports[0].values[2] = "0";
    Connect();
    CPrivateCallPage page;
    CreateAndLoad(page);
    ASSERT_FALSE(Enabled(page, kTel1Numbers));
    // 5 matches no row: nothing is checked, and the button keeps the disabled state from the
    // previous load instead of being set again.
    records[0].m_anaPrivateCall = 5;
    Load(page);
    EXPECT_FALSE(Enabled(page, kTel1Numbers));
    EXPECT_EQ(CheckedRow(page, kPrivateTel1), -1);
}

}  // namespace
