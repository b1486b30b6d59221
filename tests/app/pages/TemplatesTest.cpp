// What the page templates must satisfy beyond what every template of the
// program does (tests/res, with the controls the code looks up): child pages
// of one size and font, radio groups that start where the pages read them
// and hold the rows in order, TEL1 and TEL2 controls that line up, and texts
// that fit their controls as the pages show them, at the normal and at the
// large-font size.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/pages/SettingPages.h"
#include "platform/controls/ControlMessages.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Messages.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"
#include "tests/app/pages/PageFixture.h"
#include "tests/support/TemplateQueries.h"
#include "tests/support/TextFit.h"

namespace {

namespace ids = res::page_ids;
using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

const DialogTemplate& TemplateOf(int page) {
    const DialogTemplate* tmpl = res::PageDialogTemplate(page);
    EXPECT_TRUE(tmpl) << page;
    static const DialogTemplate empty;
    return tmpl ? *tmpl : empty;
}

using testsupport::GroupAt;
using testsupport::ItemOf;

TEST(PageTemplates, ChildPagesWithoutFrameInTheNinePointFont) {
    for (const DialogTemplate& tmpl : res::PageDialogTemplates()) {
        SCOPED_TRACE(tmpl.id);
        EXPECT_EQ(tmpl.style, uint32_t{platform::WS_CHILD} | platform::DS_SETFONT | platform::DS_3DLOOK);
        EXPECT_EQ(tmpl.cx, 136);
        EXPECT_EQ(tmpl.cy, 155);
        EXPECT_EQ(platform::Cp932ToUtf8(tmpl.faceName), "ＭＳ Ｐゴシック");
        EXPECT_EQ(tmpl.pointSize, 9);
        EXPECT_TRUE(tmpl.caption.empty());
    }
}

struct RadioColumn {
    int page;
    std::span<const int> rows;
    std::vector<std::string> texts;  // one per row; a TEL1 column has none
};

// Every radio column the pages read, with the row texts that give the rows
// their meaning.
const std::vector<RadioColumn>& RadioColumns() {
    static const std::vector<RadioColumn> columns = {
        {149, ids::subaddress::kTel1Rows, {}},
        {149, ids::subaddress::kTel2Rows,
         {"サブアドレスのあるなしにかかわらず、すべて着信", "設定したサブアドレスのみ着信",
          "設定したサブアドレスとサブアドレスなしを着信", "サブアドレスのないものだけ着信"}},
        {150, ids::inline_bell::kTel1Rows, {}},
        {150, ids::inline_bell::kTel2Rows, {"プルルルル、プルルルル", "プル、         プル"}},
        {151, ids::fax_mukodou::kTel1Rows, {}},
        {151, ids::fax_mukodou::kTel2Rows,
         {"常に鳴らして受ける", "相手が HLCを 「FAX」で送ったときに鳴らさない", "すべての着信を鳴らさないで受ける",
          "契約者番号のみ無鳴動着信", "ﾀﾞｲｱﾙｲﾝ番号のみ無鳴動着信"}},
        {152, ids::hassinnsya_no::kTel1Rows, {}},
        {152, ids::hassinnsya_no::kTel2Rows, {"通知する", "通知しない"}},
        {156, ids::tone_palse::kTel1Rows, {}},
        {156, ids::tone_palse::kTel2Rows, {"プッシュ式", "ダイアルパルス式"}},
        {157, ids::sikibetu_tyakusinn::kTel1Rows, {}},
        {157, ids::sikibetu_tyakusinn::kTel2Rows, {"いいえ", "はい"}},
        {159, ids::lcd_light::kRows, {"明るさをかえない", "少し暗くする", "消灯する"}},
        {161, ids::alfa_lcr::kRows, {"いいえ", "はい"}},
        {162, ids::private_call::kTel1Rows, {"しない", "する"}},
        {162, ids::private_call::kTel2Rows, {"しない", "する"}},
        {167, ids::hook::kTel1Rows, {}},
        {167, ids::hook::kTel2Rows, {"無効", "通話中発信のみ有効", "有効"}},
        {168, ids::free_tensou::kTel1Rows, {}},
        {168, ids::free_tensou::kTel2Rows, {"フリー転送禁止", "フリー転送許可"}},
        {168, ids::free_tensou::kFailureRows, {"回線を接続し", "回線を切断し", "ＴＥＬポートを呼出す"}},
        {169, ids::kisyu::kTel1Rows, {}},
        {169, ids::kisyu::kTel2Rows, {"HLCをつけない", "HLCを 電話 にする", "HLCを FAX にする"}},
        {178, ids::local_disconnect::kTel1Rows, {}},
        {178, ids::local_disconnect::kTel2Rows, {"流す", "流さない"}},
        {179, ids::bell_frequence::kTel1Rows, {}},
        {179, ids::bell_frequence::kTel2Rows, {"１６．７ Ｈｚ", "２０．０ Ｈｚ", "２５．０ Ｈｚ", "３３．３ Ｈｚ"}},
    };
    return columns;
}

TEST(PageTemplates, EachRadioColumnIsTheWholeGroupStartingAtItsFirstRowWithItsRowTexts) {
    for (const RadioColumn& column : RadioColumns()) {
        const DialogTemplate& tmpl = TemplateOf(column.page);
        SCOPED_TRACE(std::to_string(column.page) + ": group " + std::to_string(column.rows[0]));
        EXPECT_EQ(GroupAt(tmpl, column.rows[0]), std::vector<int>(column.rows.begin(), column.rows.end()));
        for (size_t row = 0; row < column.rows.size(); ++row) {
            const DialogItem* item = ItemOf(tmpl, column.rows[row]);
            ASSERT_TRUE(item);
            EXPECT_EQ(platform::Cp932ToUtf8(item->text), column.texts.empty() ? "" : column.texts[row]) << row;
        }
    }
}

// Two ways the port controls stand: TEL2 beside TEL1 on the same row, or
// the TEL2 block under the TEL1 block, each control moved down by the same
// distance.
enum class Layout { SideBySide, Stacked };

struct PortPairs {
    int page;
    Layout layout;
    std::vector<std::pair<int, int>> pairs;  // TEL1, TEL2
};

std::vector<std::pair<int, int>> Zip(std::span<const int> tel1, std::span<const int> tel2,
                                     std::vector<std::pair<int, int>> more = {}) {
    EXPECT_EQ(tel1.size(), tel2.size());
    for (size_t n = 0; n < tel1.size() && n < tel2.size(); ++n) more.emplace_back(tel1[n], tel2[n]);
    return more;
}

const std::pair<int, int> kHeads = {ids::kTel1Head, ids::kTel2Head};

const std::vector<PortPairs>& PortLayouts() {
    namespace ht = ids::hook_time;
    static const std::vector<PortPairs> layouts = {
        {149, Layout::SideBySide, Zip(ids::subaddress::kTel1Rows, ids::subaddress::kTel2Rows, {kHeads})},
        {149, Layout::Stacked,
         {{ids::subaddress::kTel1Edit, ids::subaddress::kTel2Edit},
          {ids::subaddress::kTel1EditLabel, ids::subaddress::kTel2EditLabel}}},
        {150, Layout::SideBySide, Zip(ids::inline_bell::kTel1Rows, ids::inline_bell::kTel2Rows)},
        {151, Layout::SideBySide, Zip(ids::fax_mukodou::kTel1Rows, ids::fax_mukodou::kTel2Rows)},
        {152, Layout::SideBySide, Zip(ids::hassinnsya_no::kTel1Rows, ids::hassinnsya_no::kTel2Rows)},
        {153, Layout::SideBySide, {{ids::dial_finish_timer::kTel1Track, ids::dial_finish_timer::kTel2Track}}},
        {154, Layout::Stacked,
         {{ids::history::kTel1Outgoing, ids::history::kTel2Outgoing},
          {ids::history::kTel1Incoming, ids::history::kTel2Incoming}}},
        {156, Layout::SideBySide, Zip(ids::tone_palse::kTel1Rows, ids::tone_palse::kTel2Rows)},
        {157, Layout::SideBySide, Zip(ids::sikibetu_tyakusinn::kTel1Rows, ids::sikibetu_tyakusinn::kTel2Rows)},
        {158, Layout::Stacked, {{ids::giji_nariwake::kTel1Check, ids::giji_nariwake::kTel2Check}}},
        {162, Layout::Stacked,
         Zip(ids::private_call::kTel1Rows, ids::private_call::kTel2Rows,
             {{ids::private_call::kNumbersButtons[0], ids::private_call::kNumbersButtons[1]}})},
        {166, Layout::SideBySide,
         {kHeads,
          {ht::kValidTimeBoxes[0], ht::kValidTimeBoxes[1]},
          {ht::kOnHookTimeBoxes[0], ht::kOnHookTimeBoxes[1]},
          {ht::kFinishTimeBoxes[0], ht::kFinishTimeBoxes[1]}}},
        {167, Layout::SideBySide, Zip(ids::hook::kTel1Rows, ids::hook::kTel2Rows, {kHeads})},
        {168, Layout::SideBySide, Zip(ids::free_tensou::kTel1Rows, ids::free_tensou::kTel2Rows, {kHeads})},
        {169, Layout::SideBySide, Zip(ids::kisyu::kTel1Rows, ids::kisyu::kTel2Rows, {kHeads})},
        {177, Layout::Stacked, {kHeads, {ids::talk_volume::kTel1Track, ids::talk_volume::kTel2Track}}},
        {178, Layout::SideBySide, Zip(ids::local_disconnect::kTel1Rows, ids::local_disconnect::kTel2Rows, {kHeads})},
        {179, Layout::SideBySide, Zip(ids::bell_frequence::kTel1Rows, ids::bell_frequence::kTel2Rows, {kHeads})},
    };
    return layouts;
}

TEST(PageTemplates, Tel1AndTel2ControlsLineUp) {
    for (const PortPairs& layout : PortLayouts()) {
        const DialogTemplate& tmpl = TemplateOf(layout.page);
        int drop = 0;  // of a stacked layout, from its first pair
        for (const auto& [tel1Id, tel2Id] : layout.pairs) {
            SCOPED_TRACE(std::to_string(layout.page) + ": " + std::to_string(tel1Id) + ", " + std::to_string(tel2Id));
            const DialogItem* tel1 = ItemOf(tmpl, tel1Id);
            const DialogItem* tel2 = ItemOf(tmpl, tel2Id);
            ASSERT_TRUE(tel1 && tel2);
            EXPECT_EQ(tel1->kind, tel2->kind);
            // A combo box's height holds its dropped-down list.
            if (tel1->kind != ControlKind::ComboBox) {
                EXPECT_EQ(tel1->cy, tel2->cy);
            }
            if (layout.layout == Layout::SideBySide) {
                EXPECT_EQ(tel1->y, tel2->y);
                EXPECT_LE(tel1->x + tel1->cx, tel2->x);
            } else {
                if (drop == 0) drop = tel2->y - tel1->y;
                EXPECT_EQ(tel2->y - tel1->y, drop);
                EXPECT_GE(drop, tel1->cy);
                EXPECT_EQ(tel1->x, tel2->x);
                EXPECT_EQ(tel1->cx, tel2->cx);
            }
        }
    }
}

// ---- Texts on screen.

struct Misfit {
    int page;
    std::string text;  // UTF-8
    int width;
    int height;
    bool operator==(const Misfit&) const = default;
};

void PrintTo(const Misfit& m, std::ostream* os) {
    *os << m.page << " \"" << m.text << "\" " << m.width << "x" << m.height;
}

std::vector<Misfit> MisfitsOf(CSettingPages& pages) {
    std::vector<Misfit> misfits;
    for (CSettingPage* page : pages.PagesInCreationOrder()) {
        for (platform::Hwnd control : platform::GetChildren(page->Handle())) {
            const testsupport::Overflow over = testsupport::OverflowOf(control, *page->DialogFont());
            if (over.width == 0 && over.height == 0) continue;
            misfits.push_back({page->TemplateId(), platform::Cp932ToUtf8(platform::GetWindowText(control)),
                               over.width, over.height});
        }
    }
    return misfits;
}

// Two questions wrap into two lines whose cells need one pixel more than
// their statics are high, at both sizes: the bottom pixel row of the
// second line, below its glyphs, is cut off. Every other text fits.
const std::vector<Misfit> kKnownMisfits = {
    {150, "内線呼び出し時のベルの鳴りかたをかえます", 0, 1},
    {152, "自分の電話番号を相手へ通知しますか？", 0, 1},
};

TEST_F(PageTest, EveryTextFitsItsControlAtTheNormalAndTheLargeFontSize) {
    Connect();
    CSettingPages normal(session);
    normal.CreatePages(Host());
    EXPECT_EQ(MisfitsOf(normal), kKnownMisfits);

    platform::headless::SetDpi(120);
    CSettingPages large(session);
    large.CreatePages(Host(), 120);
    ASSERT_EQ(large.m_pageInlineBell.DialogFont()->Log().height, -platform::PointsToPixels(kLargeFontPointSize, 120));
    EXPECT_EQ(MisfitsOf(large), kKnownMisfits);
}

// The one edit limit a template's page sets itself: the α-LCR line number.
TEST_F(PageTest, LineNumberEditTakesTenCharacters) {
    Connect();
    CAlfaLcrPage page;
    CreateAndLoad(page);
    EXPECT_EQ(platform::SendMessage(page.GetDlgItem(ids::alfa_lcr::kNumberEdit), platform::EM_GETLIMITTEXT), 10);
}

}  // namespace
