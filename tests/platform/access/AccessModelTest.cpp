/*
 * Tests the accessibility model against the AccessTest fixture, a modeless dialog with an owner
 * window, plus one plain test of StripMnemonic. The tests cover roles and names, the tree below
 * the top-level windows, states, key bindings, label and radio-group relations, text, selection
 * and values, and the list and tab items inside combo boxes and tab rows. Actions issued through
 * the model are posted: they return at once and take effect only once headless::RunUntilIdle
 * drains the queue. The last test makes the owner answer WM_GETVIRTUALCHILDREN with a
 * VirtualChildren object, whose entries then appear as virtual nodes of that window.
 */
#include <memory>

#include "platform/access/VirtualChildren.h"
#include "tests/platform/access/AccessFixture.h"

namespace platform::test {
namespace {

// The name edit has no text of its own and takes its label's name. The password edit and the
// slider get empty names.
TEST_F(AccessTest, ControlsHaveTheirRoleAndName) {
    struct Case {
        int id;
        AccessRole role;
        const char* name;
    } cases[] = {
        {kNameLabel, AccessRole::Label, "名前(N):"},
        {kNameEdit, AccessRole::Text, "名前(N):"},
        {kKindGroup, AccessRole::Grouping, "種類"},
        {kFirstRadio, AccessRole::RadioButton, "電話(T)"},
        {kEnableCheck, AccessRole::CheckBox, "A&B を使う(E)"},
        {kList, AccessRole::List, "一覧"},
        {kPinEdit, AccessRole::PasswordText, ""},
        {kLevel, AccessRole::Slider, ""},
        {kKindCombo, AccessRole::ComboBox, "種別(K)"},
        {kTabs, AccessRole::PageTabList, "TEL1"},  // its selected tab
        {IDOK, AccessRole::PushButton, "OK"},
    };
    for (const Case& c : cases) {
        // Tags failures with the control id, since several cases share one role.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AccessRoleOf(Node(c.id)), c.role);
        EXPECT_EQ(AccessNameOf(Node(c.id)), c.name);
    }
    // The dialog is named by its caption with role Dialog, while the owner is a Frame.
    const AccessNode window = WindowNode(dialog.Handle());
    EXPECT_EQ(AccessRoleOf(window), AccessRole::Dialog);
    EXPECT_EQ(AccessNameOf(window), "テスト");
    EXPECT_EQ(AccessRoleOf(WindowNode(owner.Handle())), AccessRole::Frame);
}

TEST_F(AccessTest, TopLevelWindowsAndTheTreeBelowThem) {
    std::vector<AccessNode> tops = AccessibleWindows();
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[0], WindowNode(dialog.Handle()));  // topmost first
    // A top-level node has no parent; an empty AccessNode tests false.
    EXPECT_FALSE(AccessParent(tops[0]));

    std::vector<AccessNode> children = AccessChildren(tops[0]);
    // One child per template item, in template order, so index 1 is the name edit.
    ASSERT_EQ(children.size(), tmpl.items.size());
    EXPECT_EQ(children[1], Node(kNameEdit));
    EXPECT_EQ(AccessParent(children[1]), tops[0]);

    // List box entries are children with the ListItem role, and their parent is the list.
    std::vector<AccessNode> items = AccessChildren(Node(kList));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(AccessRoleOf(items[1]), AccessRole::ListItem);
    EXPECT_EQ(AccessNameOf(items[1]), "二");
    EXPECT_EQ(AccessParent(items[1]), Node(kList));

    // A hidden control leaves the tree.
    ShowWindow(Item(kLevel), SW_HIDE);
    // Hiding one control removes exactly one node.
    EXPECT_EQ(AccessChildren(tops[0]).size(), tmpl.items.size() - 1);
}

TEST_F(AccessTest, StatesFollowTheControls) {
    dialog.GotoDlgCtrl(Item(kNameEdit));
    dialog.CheckDlgButton(kEnableCheck, BST_CHECKED);
    EnableWindow(Item(IDCANCEL), false);
    SendMessage(Item(kList), LB_SETCURSEL, 2);

    const AccessStates edit = AccessStatesOf(Node(kNameEdit));
    // Masks out every other state bit, so only these six are required to be set.
    EXPECT_EQ(edit & (kStateEnabled | kStateShowing | kStateFocusable | kStateFocused | kStateEditable | kStateSingleLine),
              kStateEnabled | kStateShowing | kStateFocusable | kStateFocused | kStateEditable | kStateSingleLine);
    EXPECT_TRUE(AccessStatesOf(Node(kEnableCheck)) & kStateChecked);
    EXPECT_FALSE(AccessStatesOf(Node(kFirstRadio)) & kStateChecked);
    EXPECT_TRUE(AccessStatesOf(Node(IDOK)) & kStateDefault);
    EXPECT_FALSE(AccessStatesOf(Node(IDCANCEL)) & kStateEnabled);
    EXPECT_FALSE(AccessStatesOf(Node(kNameLabel)) & kStateFocusable);

    std::vector<AccessNode> items = AccessChildren(Node(kList));
    EXPECT_TRUE(AccessStatesOf(items[2]) & kStateSelected);
    EXPECT_FALSE(AccessStatesOf(items[0]) & kStateSelected);
    // Matches the LB_SETCURSEL index 2 above.
    EXPECT_EQ(AccessSelectedChildOf(Node(kList)), 2);

    const AccessStates window = AccessStatesOf(WindowNode(dialog.Handle()));
    EXPECT_TRUE(window & kStateActive);
    EXPECT_FALSE(window & kStateModal);  // modeless
    // The dialog is active and its owner is not.
    EXPECT_FALSE(AccessStatesOf(WindowNode(owner.Handle())) & kStateActive);
}

// A single & is dropped and the next character becomes the key, upper-cased ("&open" gives 'O').
// "&&" becomes a literal & with no key, so "A&&&B" yields "A&B" with key 'B'. A trailing & is
// dropped with no key.
TEST(StripMnemonicTest, RemovesTheMarkAndKeepsTheKey) {
    struct Case {
        const char* text;
        const char* stripped;
        char32_t key;
    } cases[] = {
        {"はい(&Y)", "はい(Y)", U'Y'},
        {"&open", "open", U'O'},
        {"A&&B", "A&B", 0},
        {"A&&&B", "A&B", U'B'},
        {"end&", "end", 0},
        {"&名前", "名前", 0},  // no key of the keyboard
        {"none", "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MnemonicText m = StripMnemonic(c.text);
        EXPECT_EQ(m.text, c.stripped);
        EXPECT_EQ(m.mnemonic, c.key);
    }
}

TEST_F(AccessTest, KeyBindingComesFromTheOwnTextOrTheLabel) {
    // The binding is <Alt> plus the lower-cased key. The radio and check box take it from their
    // own text and the edit from its label's text; the list and OK give empty strings.
    EXPECT_EQ(AccessKeyBindingOf(Node(kFirstRadio)), "<Alt>t");
    EXPECT_EQ(AccessKeyBindingOf(Node(kEnableCheck)), "<Alt>e");
    EXPECT_EQ(AccessKeyBindingOf(Node(kNameEdit)), "<Alt>n");
    EXPECT_EQ(AccessKeyBindingOf(Node(kList)), "");
    EXPECT_EQ(AccessKeyBindingOf(Node(IDOK)), "");
}

TEST_F(AccessTest, LabelsAndRadioGroupsAreRelatedBothWays) {
    AccessRelations label = AccessRelationsOf(Node(kNameLabel));
    EXPECT_EQ(label.labelFor, std::vector<AccessNode>{Node(kNameEdit)});
    AccessRelations edit = AccessRelationsOf(Node(kNameEdit));
    EXPECT_EQ(edit.labelledBy, std::vector<AccessNode>{Node(kNameLabel)});
    // The password edit follows the list, not a static: no label.
    EXPECT_TRUE(AccessRelationsOf(Node(kPinEdit)).labelledBy.empty());

    // A radio inside the group box is labelled by the box, and memberOf lists its whole group in
    // order, itself included.
    AccessRelations radio = AccessRelationsOf(Node(kSecondRadio));
    EXPECT_EQ(radio.labelledBy, std::vector<AccessNode>{Node(kKindGroup)});
    EXPECT_EQ(radio.memberOf, (std::vector<AccessNode>{Node(kFirstRadio), Node(kSecondRadio)}));
    EXPECT_EQ(AccessRelationsOf(Node(kKindGroup)).labelFor,
              (std::vector<AccessNode>{Node(kFirstRadio), Node(kSecondRadio)}));
    // A radio button outside the box starts a group of its own.
    AccessRelations other = AccessRelationsOf(Node(kOtherRadio));
    EXPECT_TRUE(other.labelledBy.empty());
    EXPECT_EQ(other.memberOf, std::vector<AccessNode>{Node(kOtherRadio)});
}

TEST_F(AccessTest, TextAndValue) {
    // Window text is set in CP932 bytes, but the model answers in characters.
    SetWindowText(Item(kNameEdit), Utf8ToCp932("山田abc"));
    // 山 and 田 are two bytes each, so bytes 2..4 cover 田 and map to characters 1..2. The caret is
    // at the selection's end, character 2.
    SendMessage(Item(kNameEdit), EM_SETSEL, 2, 4);  // bytes: after 山
    EXPECT_EQ(AccessTextOf(Node(kNameEdit)), "山田abc");
    EXPECT_EQ(AccessCaretOf(Node(kNameEdit)), 2);
    int start = -1, end = -1;
    ASSERT_TRUE(AccessTextSelectionOf(Node(kNameEdit), &start, &end));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);

    SetWindowText(Item(kPinEdit), "1234");
    EXPECT_EQ(AccessTextOf(Node(kPinEdit)), "****");  // never the hidden text
    EXPECT_EQ(AccessTextOf(Node(kNameLabel)), "名前(N):");
    // A push button offers no text interface at all.
    EXPECT_FALSE(AccessHasText(Node(IDOK)));

    // Range 1..8 through MakeLParam, then position 5. The model reports current, minimum and
    // maximum, and an edit has no value.
    SendMessage(Item(kLevel), TBM_SETRANGE, 0, MakeLParam(1, 8));
    SendMessage(Item(kLevel), TBM_SETPOS, 1, 5);
    AccessValue value;
    ASSERT_TRUE(AccessValueOf(Node(kLevel), &value));
    EXPECT_EQ(value.current, 5);
    EXPECT_EQ(value.minimum, 1);
    EXPECT_EQ(value.maximum, 8);
    EXPECT_FALSE(AccessValueOf(Node(kNameEdit), &value));
}

TEST_F(AccessTest, ComboBoxesAndTabsHoldTheirItems) {
    SendMessage(Item(kKindCombo), CB_SETCURSEL, 1);
    // A combo box has a single List child named like the combo, and it is not showing while
    // closed. The entries are that list's children, not the combo's.
    std::vector<AccessNode> combo = AccessChildren(Node(kKindCombo));
    ASSERT_EQ(combo.size(), 1u);
    EXPECT_EQ(AccessRoleOf(combo[0]), AccessRole::List);
    EXPECT_EQ(AccessNameOf(combo[0]), "種別(K)");
    EXPECT_FALSE(AccessStatesOf(combo[0]) & kStateShowing);  // closed
    std::vector<AccessNode> kinds = AccessChildren(combo[0]);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(AccessNameOf(kinds[1]), "FAX");
    EXPECT_EQ(AccessParent(kinds[1]), combo[0]);
    // Matches the CB_SETCURSEL index 1 above.
    EXPECT_EQ(AccessSelectedChildOf(combo[0]), 1);
    EXPECT_EQ(AccessKeyBindingOf(Node(kKindCombo)), "<Alt>k");

    std::vector<AccessNode> tabs = AccessChildren(Node(kTabs));
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(AccessRoleOf(tabs[1]), AccessRole::PageTab);
    EXPECT_EQ(AccessNameOf(tabs[1]), "TEL2");
    EXPECT_EQ(AccessSelectedChildOf(Node(kTabs)), 0);
    // Each tab offers the "switch" action.
    EXPECT_EQ(AccessActionOf(tabs[1]), "switch");

    // A row of tabs without a static of its own goes by its selected tab.
    SendMessage(Item(kTabs), TCM_SETCURSEL, 1);
    EXPECT_EQ(AccessNameOf(Node(kTabs)), "TEL2");
    // After the switch, the tab row is labelled by tab 1's node, and tab 0 labels nothing any
    // more.
    EXPECT_EQ(AccessRelationsOf(Node(kTabs)).labelledBy, std::vector<AccessNode>{tabs[1]});
    EXPECT_EQ(AccessRelationsOf(tabs[1]).labelFor, std::vector<AccessNode>{Node(kTabs)});
    EXPECT_TRUE(AccessRelationsOf(tabs[0]).labelFor.empty());
}

TEST_F(AccessTest, ActionsAreQueuedNotRun) {
    int clicks = 0;
    // Each handler only counts, so the counters show when the queued actions are delivered.
    dialog.OnClicked(kEnableCheck, [&] { ++clicks; });
    int changes = 0;
    dialog.OnCommand(kList, LBN_SELCHANGE, [&] { ++changes; });
    dialog.OnCommand(kKindCombo, CBN_SELCHANGE, [&] { ++changes; });
    int switches = 0;
    dialog.OnNotify(kTabs, TCN_SELCHANGE, [&](NmHdr&) {
        ++switches;
        return LResult{0};
    });

    EXPECT_EQ(AccessActionOf(Node(kEnableCheck)), "click");
    // Each call returns true once the action is accepted. Nothing has happened yet: the counters
    // are zero and the box is still unchecked.
    ASSERT_TRUE(DoAccessAction(Node(kEnableCheck)));
    ASSERT_TRUE(SelectAccessChild(Node(kList), 1));
    ASSERT_TRUE(SelectAccessChild(AccessChildren(Node(kKindCombo))[0], 0));
    ASSERT_TRUE(DoAccessAction(AccessChildren(Node(kTabs))[1]));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kEnableCheck), BST_UNCHECKED);

    // Draining the queue delivers everything: one click, two selection changes (list and combo)
    // and one tab switch.
    headless::RunUntilIdle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(switches, 1);
    // Index 0 was chosen through the combo's inner list, and the combo itself now reports it.
    EXPECT_EQ(SendMessage(Item(kKindCombo), CB_GETCURSEL), 0);
    EXPECT_EQ(SendMessage(Item(kTabs), TCM_GETCURSEL), 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kEnableCheck), BST_CHECKED);
    EXPECT_EQ(SendMessage(Item(kList), LB_GETCURSEL), 1);

    // A trackbar moves as its thumb would, kept in its range.
    std::vector<int> thumb;
    // Records only TB_THUMBPOSITION scrolls; the position is in the high word.
    dialog.OnMessage(WM_HSCROLL, [&](WParam wParam, LParam) {
        if (LoWord(wParam) == TB_THUMBPOSITION) thumb.push_back(HiWord(wParam));
        return LResult{0};
    });
    SendMessage(Item(kLevel), TBM_SETRANGE, 0, MakeLParam(1, 8));
    SendMessage(Item(kLevel), TBM_SETPOS, 1, 2);
    // 50 lies past the range 1..8, so it is clamped to 8. The position stays 2 until the loop
    // runs, then becomes 8 and one thumb message carries 8.
    ASSERT_TRUE(SetAccessValue(Node(kLevel), 50));
    EXPECT_EQ(SendMessage(Item(kLevel), TBM_GETPOS), 2);
    headless::RunUntilIdle();
    EXPECT_EQ(SendMessage(Item(kLevel), TBM_GETPOS), 8);
    EXPECT_EQ(thumb, std::vector<int>{8});
    // An edit has no value, so setting one fails.
    EXPECT_FALSE(SetAccessValue(Node(kNameEdit), 1));

    // A disabled control does nothing.
    EnableWindow(Item(kEnableCheck), false);
    EXPECT_FALSE(DoAccessAction(Node(kEnableCheck)));
    // Index 7 is past the list's three items, so the selection is refused.
    EXPECT_FALSE(SelectAccessChild(Node(kList), 7));
}

// Supplies two virtual push buttons with ids 100 + index. Index 0 has bounds {10,10,50,40} and
// index 1 has {60,10,100,40}, in the window's client coordinates.
class Spots : public VirtualChildren {
public:
    int Count() const override { return 2; }
    VirtualChild Child(int index) const override {
        return {100 + index, AccessRole::PushButton, index ? "終了" : "設定", Rect{10 + 50 * index, 10, 50 + 50 * index, 40},
                index == 0, index == 1};
    }
    // Posts rather than sends, so a press lands only when the queue runs; wParam carries the
    // index.
    bool Press(int index) override { return PostMessage(window, WM_APP, static_cast<WParam>(index)); }
    // Must be set before any press, since Press posts to it.
    Hwnd window;
};

TEST_F(AccessTest, AWindowExposesVirtualChildren) {
    Spots spots;
    spots.window = owner.Handle();
    // The owner answers with the address of the local spots, which stays alive for the rest of the
    // test.
    owner.handlers[WM_GETVIRTUALCHILDREN] = [&](uint32_t, WParam, LParam) { return reinterpret_cast<LResult>(&spots); };
    std::vector<AccessNode> children = AccessChildren(WindowNode(owner.Handle()));
    ASSERT_EQ(children.size(), 2u);
    // Id 101 is 100 + index 1, under the Virtual part of the owner's node.
    EXPECT_EQ(children[1], (AccessNode{owner.Handle(), AccessPart::Virtual, 101}));
    EXPECT_EQ(AccessRoleOf(children[1]), AccessRole::PushButton);
    EXPECT_EQ(AccessNameOf(children[1]), "終了");
    // Bounds are reported in screen coordinates, mapped from the child's client rectangle.
    EXPECT_EQ(AccessBoundsOf(children[1]), MapWindowRect(owner.Handle(), kNoWindow, Rect{60, 10, 100, 40}));
    EXPECT_FALSE(AccessStatesOf(children[1]) & kStateEnabled);
    EXPECT_EQ(AccessParent(children[1]), WindowNode(owner.Handle()));

    EXPECT_FALSE(DoAccessAction(children[1]));  // disabled
    EXPECT_TRUE(DoAccessAction(children[0]));
    EXPECT_EQ(owner.Count(WM_APP), 0);
    headless::RunUntilIdle();
    ASSERT_EQ(owner.Count(WM_APP), 1);
    // wParam 0 is the index of the pressed child.
    EXPECT_EQ(owner.Of(WM_APP)[0].wParam, 0u);

    // A child that is no longer there is no longer anything.
    EXPECT_FALSE(AccessExists({owner.Handle(), AccessPart::Virtual, 1}));
}

}  // namespace
}  // namespace platform::test
