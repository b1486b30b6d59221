// The forwarding templates hold what the forwarding code relies on: every
// control it looks up, of the kind it takes it for; the help frames it
// measures, as hidden marks; the radio columns it reads by row, as whole
// groups with the row texts that give the rows their meaning, each column
// beside its port label; a tab control that holds a page. Unique ids, radio
// groups, placement inside the template and texts that fit are checked for
// every template of the program in tests/res.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/text/Cp932.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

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

std::vector<const DialogItem*> ItemsWithId(const DialogTemplate& t, int id) {
    std::vector<const DialogItem*> found;
    for (const DialogItem& item : t.items) {
        if (item.id == id) found.push_back(&item);
    }
    return found;
}

const DialogItem* FindItem(const DialogTemplate& t, int id) {
    const std::vector<const DialogItem*> found = ItemsWithId(t, id);
    return found.empty() ? nullptr : found.front();
}

bool IsRadio(const DialogItem& item) {
    return item.kind == ControlKind::Button && (item.style & platform::BS_TYPEMASK) == platform::BS_AUTORADIOBUTTON;
}

// The radio buttons of the group that starts at `first`, in template order.
std::vector<int> GroupAt(const DialogTemplate& t, int first) {
    std::vector<int> rows;
    bool inside = false;
    for (const DialogItem& item : t.items) {
        if (inside && (item.style & platform::WS_GROUP)) break;
        if (item.id == first) inside = (item.style & platform::WS_GROUP) != 0;
        if (inside && IsRadio(item)) rows.push_back(item.id);
    }
    return rows;
}

// Control ids given one by one or as the arrays of the id header.
template <typename... Parts>
std::vector<int> Ids(const Parts&... parts) {
    std::vector<int> all;
    auto add = [&all](const auto& part) {
        if constexpr (std::is_convertible_v<decltype(part), int>) {
            all.push_back(static_cast<int>(part));
        } else {
            all.insert(all.end(), part.begin(), part.end());
        }
    };
    (add(parts), ...);
    return all;
}

struct LookedUp {
    int tmpl;
    ControlKind kind;
    std::vector<int> ids;
};

// Every control the forwarding dialog, its pages and the confirmations look
// up by id, by the kind of control the code takes it for.
const std::vector<LookedUp>& ControlsLookedUp() {
    using namespace res;
    namespace d = ids::dialog;
    namespace dest = ids::destination;
    namespace t = ids::talkie;
    namespace r = ids::remote;
    namespace f = ids::free_control;
    namespace c = ids::confirm;
    constexpr ControlKind B = ControlKind::Button;
    constexpr ControlKind S = ControlKind::Static;
    constexpr ControlKind E = ControlKind::Edit;
    static const std::vector<LookedUp> all = {
        {IDD_FORWARDING, ControlKind::TabControl, Ids(d::kTab)},
        {IDD_FORWARDING, B, Ids(platform::IDOK, platform::IDCANCEL, d::kSetRelease, d::kTel1Private, d::kTel2Private)},
        {IDD_FORWARDING, S,
         Ids(d::kContractText, d::kIndicators, d::kPrivateLabels, d::kWholeFrame, d::kPrivateHelpArea,
             d::kHelpPlacement)},
        {IDD_FORWARDING_DESTINATION, E, Ids(dest::kDestinationEdits, dest::kFollowOnEdits, dest::kRingCountEdits)},
        {IDD_FORWARDING_DESTINATION, B, Ids(dest::kTel1Failure, dest::kTel2Failure)},
        {IDD_FORWARDING_DESTINATION, S,
         Ids(dest::kPicture, dest::kDestinationHead, dest::kFollowOnHead, dest::kFailureHead,
             dest::kTel2DestinationLabel, dest::kFollowOnLabels, dest::kFailureLabels, dest::kTel2RingCountLabel,
             dest::kDestinationHelp, dest::kFollowOnHelp, dest::kFailureHelp, dest::kRingCountHelp)},
        {IDD_FORWARDING_TALKIE, B, Ids(t::kTel1Rows, t::kTel2Rows)},
        {IDD_FORWARDING_TALKIE, S, Ids(t::kHead, t::kLabels, t::kPictures, t::kHelpArea)},
        {IDD_FORWARDING_REMOTE, E, Ids(r::kSetEdits, r::kReleaseEdits)},
        {IDD_FORWARDING_REMOTE, S, Ids(r::kTel2Label)},
        {IDD_FORWARDING_FREE_CONTROL, B,
         Ids(f::kTel1Permission, f::kTel2Permission, f::kFailureGroup, f::kTel1Failure, f::kTel2Failure)},
        {IDD_FORWARDING_FREE_CONTROL, S, Ids(f::kText, f::kSecondText, f::kTel2PermissionLabel, f::kFailureLabels)},
    };
    static const std::vector<LookedUp> withConfirmations = [] {
        std::vector<LookedUp> rows = all;
        for (int confirm : {IDD_FORWARDING_CONFIRM, IDD_FORWARDING_CONFIRM_BOTH}) {
            rows.push_back({confirm, B, Ids(platform::IDOK, platform::IDCANCEL)});
            for (const c::PortControls& port : {c::kTel1, c::kTel2}) {
                if (confirm == IDD_FORWARDING_CONFIRM && &port != &c::kTel1) continue;
                rows.push_back({confirm, S,
                                Ids(port.frame, port.destinationLabel, port.destination, port.followOnLabel,
                                    port.followOn, port.notForwarded)});
            }
        }
        return rows;
    }();
    return withConfirmations;
}

TEST(ForwardingTemplates, EveryControlTheCodeLooksUpIsThereOnceOfItsKind) {
    for (const LookedUp& row : ControlsLookedUp()) {
        const DialogTemplate& t = TemplateOf(row.tmpl);
        for (int id : row.ids) {
            SCOPED_TRACE("template " + std::to_string(row.tmpl) + " item " + std::to_string(id));
            const std::vector<const DialogItem*> found = ItemsWithId(t, id);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]->kind, row.kind);
        }
    }
}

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
            const DialogItem* item = FindItem(TemplateOf(mark.tmpl), id);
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
            const DialogItem* item = FindItem(t, column.rows[row]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(platform::Cp932ToUtf8(item->text), column.texts[row]) << row;
        }
        if (column.label == ids::kNone) continue;
        const DialogItem* label = FindItem(t, column.label);
        ASSERT_NE(label, nullptr);
        for (int id : column.rows) {
            const DialogItem* row = FindItem(t, id);
            if (row->y > label->y + label->cy || row->y + row->cy < label->y) continue;  // a later line
            EXPECT_LE(label->x + label->cx, row->x) << id;
        }
        const DialogItem* first = FindItem(t, column.rows[0]);
        EXPECT_LT(first->y, label->y + label->cy);
        EXPECT_GT(first->y + first->cy, label->y);
    }
}

// The dialog under its caption, with a tab control that holds a whole page.
TEST(ForwardingTemplates, DialogHasItsCaptionAndATabControlThatHoldsAPage) {
    const DialogTemplate& t = TemplateOf(res::IDD_FORWARDING);
    EXPECT_EQ(platform::Cp932ToUtf8(t.caption), "着信転送／フリー転送");
    const DialogItem* tab = FindItem(t, ids::dialog::kTab);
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
