/*
 * Checks which window the accessibility model takes as the label of a dialog control, using a
 * table of small dialog layouts. Each case is built into a visible modeless dialog under one owner
 * window, the headless loop runs until idle, and then the target's accessible name and its
 * labelledBy list are compared with the case. Each expected label must also list the target among
 * its labelFor nodes, so the relation is checked from both sides. The case order follows the rules
 * being tested: tab-order predecessor, row to the left, unit after a field, column above, and
 * radio buttons without text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/access/AccessModel.h"
#include "tests/support/DialogTestSupport.h"

namespace platform::test {
namespace {

// Layouts of a few controls, each with the name the target gets and the
// windows it is labelled by; ids 1..9 are statics and texts, 10.. the rest.
struct LabelCase {
    const char* what;
    std::vector<DialogItem> items;
    // Dialog id of the control whose name and relations are checked; it must be one of the ids in
    // items.
    int target;
    // Expected accessible name; the cases where nothing labels the control expect an empty name.
    const char* name;
    // Compared as a whole vector, so order matters: in the radio case the button's own row comes
    // before its column head.
    std::vector<int> labelledBy;
};

// Left-aligned static, 10 high and 40 wide unless cx is given.
DialogItem Static(int id, const char* text, int x, int y, int cx = 40) {
    return MakeDialogItem(ControlKind::Static, id, text, SS_LEFT, x, y, cx, 10);
}

DialogItem EditAt(int id, int x, int y) {
    // Every edit is 60 by 12 with a border and a tab stop, so only its position differs between
    // cases.
    return MakeDialogItem(ControlKind::Edit, id, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, x, y, 60, 12);
}

// Only the first button of a group gets WS_GROUP and WS_TABSTOP, so a group starts at each
// first=true button.
DialogItem RadioAt(int id, const char* text, bool first, int x, int y, int cx) {
    return MakeDialogItem(ControlKind::Button, id, text, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0u), x, y, cx,
                          10);
}

// Takes the item by value, so the case list holds a hidden copy of a plain static.
DialogItem HiddenItem(DialogItem item) {
    item.hidden = true;
    return item;
}

// Item order in each list is the template order and therefore the tab order. In the first case,
// edit 10 follows static 2 (at y 60), so static 2 names it even though static 1 sits on the edit's
// own row at the left.
std::vector<LabelCase> Cases() {
    return {
        {"the static just before it in tab order comes first",
         {Static(1, "左", 5, 20), Static(2, "前", 5, 60), EditAt(10, 50, 20)}, 10, "前", {2}},
        {"else the nearest static to its left on its row",
         {EditAt(10, 80, 20), Static(1, "遠く左", 5, 21), Static(2, "左", 40, 22), Static(3, "上", 80, 8)}, 10, "左", {2}},
        {"a field takes the unit right after it, not the one left of it",
         {EditAt(10, 10, 20), Static(1, "年", 70, 22, 10), EditAt(11, 80, 20), Static(2, "月", 140, 22, 10)}, 11, "月", {2}},
        {"past an up-down between them",
         {EditAt(10, 10, 20), MakeDialogItem(ControlKind::UpDown, 11, "", UDS_ARROWKEYS, 70, 20, 9, 12),
          Static(1, "時", 80, 22, 10)},
         10, "時", {1}},
        {"a static to its right does not label it",
         {EditAt(10, 10, 20), Static(1, "右", 80, 21)}, 10, "", {}},
        {"else the static just above it over its column",
         {MakeDialogItem(ControlKind::ListBox, 10, "", WS_BORDER | WS_TABSTOP, 10, 25, 100, 60), Static(1, "上", 15, 12),
          Static(2, "隣の上", 120, 12)},
         10, "上", {1}},
        {"a static far above labels nothing", {EditAt(10, 10, 60), Static(1, "遠く上", 10, 10)}, 10, "", {}},
        {"a hidden static labels nothing", {EditAt(10, 50, 20), HiddenItem(Static(1, "隠", 5, 21))}, 10, "", {}},
        {"a slider under its column's head",
         {Static(1, "TEL1", 10, 65, 20), Static(2, "TEL2", 31, 65, 20),
          MakeDialogItem(ControlKind::Trackbar, 10, "", TBS_VERT | WS_TABSTOP, 10, 75, 20, 70),
          MakeDialogItem(ControlKind::Trackbar, 11, "", TBS_VERT | WS_TABSTOP, 30, 75, 20, 70)},
         11, "TEL2", {2}},
        {"a radio button without text takes its row and its column's head",
         {RadioAt(10, "", true, 14, 63, 10), RadioAt(11, "", false, 14, 83, 10), RadioAt(12, "いいえ", true, 34, 63, 95),
          RadioAt(13, "はい", false, 34, 83, 95), Static(1, "説明", 10, 25, 115), Static(2, "TEL1", 10, 50, 20),
          Static(3, "TEL2", 31, 50, 20)},
         11, "はい TEL1", {13, 2}},
        {"a radio button with text keeps it",
         {RadioAt(10, "はい", true, 34, 63, 95), Static(1, "TEL2", 31, 50, 20)}, 10, "はい", {}},
    };
}

class AccessLabelsTest : public DialogTestBase {};

TEST_F(AccessLabelsTest, ControlsAreNamedAsTheDialogReads) {
    TestWindow owner;
    ASSERT_TRUE(owner.CreateTop("owner", {100, 100, 700, 500}));
    // Each case gets its own dialog, and it is destroyed at the end, so ids from one case never
    // meet another case's.
    for (const LabelCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        DialogTemplate t = PopupTemplate(200, 160, c.items);
        t.style |= WS_VISIBLE;
        TestDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(t, owner.Handle()));
        // Lets creation and layout messages finish before the model is queried.
        headless::RunUntilIdle();
        const AccessNode target = WindowNode(dialog.GetDlgItem(c.target));
        EXPECT_EQ(AccessNameOf(target), c.name);
        std::vector<AccessNode> expected;
        for (int id : c.labelledBy) expected.push_back(WindowNode(dialog.GetDlgItem(id)));
        EXPECT_EQ(AccessRelationsOf(target).labelledBy, expected);
        // Only containment is required, so a label may also be labelFor other controls.
        for (const AccessNode& label : expected) {
            const std::vector<AccessNode> labelFor = AccessRelationsOf(label).labelFor;
            EXPECT_NE(std::find(labelFor.begin(), labelFor.end(), target), labelFor.end()) << AccessNameOf(label);
        }
        dialog.DestroyWindow();
    }
}

}  // namespace
}  // namespace platform::test
