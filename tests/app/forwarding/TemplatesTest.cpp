// The forwarding templates hold what the forwarding code relies on: the
// help frames it measures, as hidden marks; the radio columns it reads by
// row, as whole groups with the row texts that give the rows their meaning,
// each column beside its port label; a tab control that holds a page.
// Unique ids, radio groups, placement inside the template, texts that fit
// and the controls the code looks up are checked for every template of the
// program in tests/res.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/Cp932.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"
#include "tests/support/TemplateQueries.h"

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

namespace {

namespace ids = res::forwarding_ids;

const DialogTemplate& TemplateOf(int id) {
    const DialogTemplate* tmpl = res::ForwardingDialogTemplate(id);
    EXPECT_NE(tmpl, nullptr) << id;
    static const DialogTemplate empty;
    return tmpl ? *tmpl : empty;
}

using testsupport::GroupAt;
using testsupport::Ids;
using testsupport::ItemOf;

// The frames the code measures for help texts only mark a place: hidden,
// they neither draw nor take the pointer from the controls under them.
// Every other control of the dialog itself shows.
TEST(ForwardingTemplates, HelpFramesAreHiddenMarks) {
    namespace d = ids::dialog;
    namespace dest = ids::destination;
    const std::vector<int> dialogFrames = Ids(d::kWholeFrame, d::kPrivateHelpArea, d::kHelpPlacement);
    const struct {
        int tmpl;
        std::vector<int> frames;
    } marks[] = {
        {res::IDD_FORWARDING, dialogFrames},
        {res::IDD_FORWARDING_DESTINATION,
         Ids(dest::kDestinationHelp, dest::kFollowOnHelp, dest::kFailureHelp, dest::kRingCountHelp)},
        {res::IDD_FORWARDING_TALKIE, Ids(ids::talkie::kHelpArea)},
    };
    for (const auto& mark : marks) {
        for (int id : mark.frames) {
            const DialogItem* item = ItemOf(TemplateOf(mark.tmpl), id);
            ASSERT_NE(item, nullptr) << mark.tmpl << ": " << id;
            EXPECT_TRUE(item->hidden) << mark.tmpl << ": " << id;
            EXPECT_EQ(item->kind, ControlKind::Static) << mark.tmpl << ": " << id;
            EXPECT_TRUE(platform::Cp932ToUtf8(item->text).empty()) << mark.tmpl << ": " << id;
        }
    }
    for (const DialogItem& item : TemplateOf(res::IDD_FORWARDING).items) {
        const bool frame = std::find(dialogFrames.begin(), dialogFrames.end(), item.id) != dialogFrames.end();
        EXPECT_EQ(item.hidden, frame) << item.id << " " << platform::Cp932ToUtf8(item.text);
    }
}

struct RadioColumn {
    int tmpl;
    std::vector<int> rows;
    std::vector<std::string> texts;  // one per row
    int label;                       // the port label beside the first row, or kNone (a heading above)
};

// Every radio column the forwarding code reads by row, with the row texts
// that give the rows their meaning.
const std::vector<RadioColumn>& RadioColumns() {
    namespace d = ids::dialog;
    namespace dest = ids::destination;
    namespace t = ids::talkie;
    namespace f = ids::free_control;
    const std::vector<std::string> privateCall = {"しない", "する"};
    const std::vector<std::string> failure = {"いいえ", "はい"};
    const std::vector<std::string> talkie = {"発信者、転送先どちらにも流さない。", "発信者に流し、転送先には流さない。",
                                             "発信者に流さず、転送先に流す。", "発信者、転送先、どちらにも流す。"};
    const std::vector<std::string> permission = {"フリー転送禁止", "フリー転送許可"};
    const std::vector<std::string> freeFailure = {"回線を接続し発信者にアナウンスを流す",
                                                  "回線を切断し発信者に切断音を流す", "ＴＥＬポートを呼出す"};
    static const std::vector<RadioColumn> columns = {
        {res::IDD_FORWARDING, Ids(d::kTel1Private), privateCall, d::kPrivateLabels[0]},
        {res::IDD_FORWARDING, Ids(d::kTel2Private), privateCall, d::kPrivateLabels[1]},
        {res::IDD_FORWARDING_DESTINATION, Ids(dest::kTel1Failure), failure, dest::kFailureLabels[0]},
        {res::IDD_FORWARDING_DESTINATION, Ids(dest::kTel2Failure), failure, dest::kFailureLabels[1]},
        {res::IDD_FORWARDING_TALKIE, Ids(t::kTel1Rows), talkie, ids::kNone},
        {res::IDD_FORWARDING_TALKIE, Ids(t::kTel2Rows), talkie, ids::kNone},
        {res::IDD_FORWARDING_FREE_CONTROL, Ids(f::kTel1Permission), permission, ids::kNone},
        {res::IDD_FORWARDING_FREE_CONTROL, Ids(f::kTel2Permission), permission, f::kTel2PermissionLabel},
        {res::IDD_FORWARDING_FREE_CONTROL, Ids(f::kTel1Failure), freeFailure, ids::kNone},
        {res::IDD_FORWARDING_FREE_CONTROL, Ids(f::kTel2Failure), freeFailure, ids::kNone},
    };
    return columns;
}

// A column is the whole group starting at its first row, rows in order; its
// port label stands left of the first row, on the same line.
TEST(ForwardingTemplates, RadioColumnsAreWholeGroupsBesideTheirPortLabel) {
    for (const RadioColumn& column : RadioColumns()) {
        const DialogTemplate& t = TemplateOf(column.tmpl);
        SCOPED_TRACE(std::to_string(column.tmpl) + ": group " + std::to_string(column.rows[0]));
        EXPECT_EQ(GroupAt(t, column.rows[0]), column.rows);
        ASSERT_EQ(column.rows.size(), column.texts.size());
        for (size_t row = 0; row < column.rows.size(); ++row) {
            const DialogItem* item = ItemOf(t, column.rows[row]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(platform::Cp932ToUtf8(item->text), column.texts[row]) << row;
        }
        if (column.label == ids::kNone) continue;
        const DialogItem* label = ItemOf(t, column.label);
        ASSERT_NE(label, nullptr);
        for (int id : column.rows) {
            const DialogItem* row = ItemOf(t, id);
            if (row->y > label->y + label->cy || row->y + row->cy < label->y) continue;  // a later line
            EXPECT_LE(label->x + label->cx, row->x) << id;
        }
        const DialogItem* first = ItemOf(t, column.rows[0]);
        EXPECT_LT(first->y, label->y + label->cy);
        EXPECT_GT(first->y + first->cy, label->y);
    }
}

// The dialog under its caption, with a tab control that holds a whole page.
TEST(ForwardingTemplates, DialogHasItsCaptionAndATabControlThatHoldsAPage) {
    const DialogTemplate& t = TemplateOf(res::IDD_FORWARDING);
    EXPECT_EQ(platform::Cp932ToUtf8(t.caption), "着信転送／フリー転送");
    const DialogItem* tab = ItemOf(t, ids::dialog::kTab);
    ASSERT_NE(tab, nullptr);
    EXPECT_GT(tab->cx, res::kForwardingPageWidth);
    EXPECT_GT(tab->cy, res::kForwardingPageHeight);
    for (int page : {res::IDD_FORWARDING_DESTINATION, res::IDD_FORWARDING_TALKIE, res::IDD_FORWARDING_REMOTE,
                     res::IDD_FORWARDING_FREE_CONTROL}) {
        EXPECT_EQ(TemplateOf(page).cx, res::kForwardingPageWidth) << page;
        EXPECT_EQ(TemplateOf(page).cy, res::kForwardingPageHeight) << page;
    }
}

}  // namespace
