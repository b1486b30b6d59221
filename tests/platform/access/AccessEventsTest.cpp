/*
 * Checks that the accessibility layer tells the registered recorder of each real change exactly
 * once: check and enabled states, focus, activation around a modal dialog, edit text and caret,
 * list selection, trackbar value, window children and virtual children. SetUp sends WM_NULL to
 * every control so each has been seen, then clears the recording. Each test therefore counts only
 * the events its own calls cause. Most tests repeat a call with the same value to show that no
 * second event follows, and the last shows that a removed observer hears nothing.
 */
#include "platform/access/AccessEvents.h"

#include <algorithm>

#include "platform/access/VirtualChildren.h"

#include "tests/platform/access/AccessFixture.h"
#include "tests/support/AccessRecorder.h"

namespace platform::test {
namespace {

class AccessEventsTest : public AccessTest {
protected:
    void SetUp() override {
        AccessTest::SetUp();
        // Every control seen once, as the bridge sees them before it tells changes.
        for (const DialogItem& i : tmpl.items) SendMessage(Item(i.id), WM_NULL);
        // Cleared so no test counts the events from that first sighting.
        recorder.events.clear();
    }

    AccessRecorder recorder;
};

TEST_F(AccessEventsTest, CheckedAndEnabledChangesAreToldOnce) {
    dialog.CheckDlgButton(kEnableCheck, BST_CHECKED);
    dialog.CheckDlgButton(kEnableCheck, BST_CHECKED);  // no change
    EnableWindow(Item(IDCANCEL), false);
    EnableWindow(Item(IDCANCEL), false);

    std::vector<AccessEvent> checked = recorder.StateChanges(kStateChecked);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0].node, Node(kEnableCheck));
    EXPECT_TRUE(checked[0].on);
    std::vector<AccessEvent> enabled = recorder.StateChanges(kStateEnabled);
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0].node, Node(IDCANCEL));
    EXPECT_FALSE(enabled[0].on);
}

TEST_F(AccessEventsTest, ARadioButtonCheckedByTheKeyboardUnchecksItsNeighbourOnce) {
    dialog.CheckRadioButton(kFirstRadio, kSecondRadio, kFirstRadio);
    // Only the keyboard move is recorded. Down unchecks the first radio before checking the
    // second. Focus goes to kFirstRadio through GotoDlgCtrl, then to kSecondRadio.
    recorder.events.clear();
    dialog.GotoDlgCtrl(Item(kFirstRadio));
    headless::PressKey(VK_DOWN);
    headless::RunUntilIdle();

    std::vector<AccessEvent> checked = recorder.StateChanges(kStateChecked);
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[0].node, Node(kFirstRadio));
    EXPECT_FALSE(checked[0].on);
    EXPECT_EQ(checked[1].node, Node(kSecondRadio));
    EXPECT_TRUE(checked[1].on);
    std::vector<AccessEvent> focus = recorder.Of(AccessEventKind::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[1].node, Node(kSecondRadio));
}

TEST_F(AccessEventsTest, FocusIsToldOnARealChangeOnly) {
    // Focus starts on the name edit. Two moves to OK give one event, and the move back gives the
    // second.
    ASSERT_EQ(GetFocus(), Item(kNameEdit));
    dialog.GotoDlgCtrl(Item(IDOK));
    dialog.GotoDlgCtrl(Item(IDOK));
    dialog.GotoDlgCtrl(Item(kNameEdit));
    std::vector<AccessEvent> focus = recorder.Of(AccessEventKind::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].node, Node(IDOK));
    EXPECT_EQ(focus[1].node, Node(kNameEdit));
}

TEST_F(AccessEventsTest, ClosingAModalDialogGivesTheFocusBackAndTellsIt) {
    dialog.GotoDlgCtrl(Item(kNameEdit));
    recorder.events.clear();
    DialogTemplate small = PopupTemplate(100, 50, {
        MakeDialogItem(ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 10, 40, 14),
    });
    TestDialog modal(&small);
    Hwnd inside;
    // Runs inside the modal loop once it is idle. It takes the OK button's handle while the modal
    // exists, checks the modal state on its window, and closes it with Return, which DoModal
    // returns as IDOK.
    headless::WhenIdle([&] {
        inside = modal.GetDlgItem(IDOK);
        EXPECT_TRUE(AccessStatesOf(WindowNode(modal.Handle())) & kStateModal);
        headless::PressKey(VK_RETURN);
    });
    EXPECT_EQ(modal.DoModal(dialog.Handle()), IDOK);
    headless::RunUntilIdle();

    std::vector<AccessEvent> focus = recorder.Of(AccessEventKind::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].node, WindowNode(inside));
    EXPECT_EQ(focus[1].node, Node(kNameEdit));
    // A screen reader takes the focus only inside the active window: the
    // dialog's control is told focused after the dialog is activated.
    const auto at = [&](AccessEventKind kind, const AccessNode& node) {
        // Searches from the end, so it finds the last matching event. rend minus that iterator is
        // the event's 1-based position from the start, or 0 when nothing matches. For example,
        // with five events and the match at index 2, the result is 3.
        auto it = std::find_if(recorder.events.rbegin(), recorder.events.rend(),
                               [&](const AccessEvent& e) { return e.kind == kind && e.node == node; });
        return recorder.events.rend() - it;
    };
    EXPECT_LT(at(AccessEventKind::Activated, WindowNode(modal.Handle())), at(AccessEventKind::Focus, WindowNode(inside)));
    std::vector<AccessEvent> activated = recorder.Of(AccessEventKind::Activated);
    // The modal is activated first, then the dialog again once the modal closes.
    ASSERT_EQ(activated.size(), 2u);
    EXPECT_EQ(activated[1].node, WindowNode(dialog.Handle()));
    EXPECT_EQ(recorder.Of(AccessEventKind::Deactivated).size(), 2u);
    EXPECT_FALSE(recorder.Of(AccessEventKind::Destroyed).empty());
}

TEST_F(AccessEventsTest, TypingTellsTheTextChangeAndTheCaret) {
    dialog.GotoDlgCtrl(Item(kNameEdit));
    SetWindowText(Item(kNameEdit), Utf8ToCp932("山田"));
    recorder.events.clear();
    // EM_SETSEL counts CP932 bytes, while the events count characters. Byte 2 follows the two-byte
    // 山, so it is reported as position 1.
    SendMessage(Item(kNameEdit), EM_SETSEL, 2, 2);  // between 山 and 田
    SendMessage(Item(kNameEdit), EM_REPLACESEL, 0, reinterpret_cast<LParam>(Utf8ToCp932("本").c_str()));

    std::vector<AccessEvent> text = recorder.Of(AccessEventKind::TextChanged);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].position, 1);
    EXPECT_EQ(text[0].removed, "");
    EXPECT_EQ(text[0].inserted, "本");
    std::vector<AccessEvent> caret = recorder.Of(AccessEventKind::CaretMoved);
    // The caret is told at 1 when the selection is set and at 2 after the insertion.
    ASSERT_EQ(caret.size(), 2u);
    EXPECT_EQ(caret[0].position, 1);
    EXPECT_EQ(caret[1].position, 2);

    recorder.events.clear();
    // Replacing the whole text is still told as the smallest change: only 本 removed at position 1.
    SetWindowText(Item(kNameEdit), Utf8ToCp932("山田"));
    text = recorder.Of(AccessEventKind::TextChanged);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].position, 1);
    EXPECT_EQ(text[0].removed, "本");
    EXPECT_EQ(text[0].inserted, "");
}

TEST_F(AccessEventsTest, SelectionValueAndItemsAreToldOnce) {
    SendMessage(Item(kList), LB_SETCURSEL, 1);
    SendMessage(Item(kList), LB_SETCURSEL, 1);
    std::vector<AccessEvent> selection = recorder.Of(AccessEventKind::SelectionChanged);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].node, Node(kList));
    std::vector<AccessEvent> selected = recorder.StateChanges(kStateSelected);
    ASSERT_EQ(selected.size(), 1u);
    // The selected item has its own node: the list window, the Item part and index 1.
    EXPECT_EQ(selected[0].node, (AccessNode{Item(kList), AccessPart::Item, 1}));

    SendMessage(Item(kLevel), TBM_SETPOS, 1, 3);
    SendMessage(Item(kLevel), TBM_SETPOS, 1, 3);
    EXPECT_EQ(recorder.Of(AccessEventKind::ValueChanged).size(), 1u);

    SendMessage(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LParam>("x"));
    std::vector<AccessEvent> children = recorder.Of(AccessEventKind::ChildrenChanged);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].node, Node(kList));
}

TEST_F(AccessEventsTest, ShowingAControlChangesItsParentsChildren) {
    ShowWindow(Item(kLevel), SW_HIDE);
    ShowWindow(Item(kLevel), SW_HIDE);
    std::vector<AccessEvent> children = recorder.Of(AccessEventKind::ChildrenChanged);
    ASSERT_EQ(children.size(), 1u);
    // Two hides of a control are told once, as a children change of its parent, the dialog.
    EXPECT_EQ(children[0].node, WindowNode(dialog.Handle()));
}

// Two screens of three parts, one of them marked.
class Screens : public VirtualChildren {
public:
    int Count() const override { return 3; }
    VirtualChild Child(int index) const override {
        // Ids are screen * 10 + index, so screen 0 has ids 0 to 2 and screen 1 has 10 to 12. The
        // last field is true only for the child at mark, and -1 marks none.
        return {screen * 10 + index, AccessRole::PushButton, "spot", Rect{index * 20, 0, index * 20 + 20, 20}, true, index == mark};
    }
    bool Press(int) override { return false; }
    int screen = 0;
    int mark = -1;
};

TEST_F(AccessEventsTest, VirtualChildrenTellTheirMarkAsFocusAndTheirChanges) {
    Screens screens;
    // The owner hands out screens through WM_GETVIRTUALCHILDREN. The first WM_NULL lets the layer
    // read them before the recording is cleared.
    owner.handlers[WM_GETVIRTUALCHILDREN] = [&](uint32_t, WParam, LParam) { return reinterpret_cast<LResult>(&screens); };
    SendMessage(owner.Handle(), WM_NULL);
    recorder.events.clear();
    SetFocus(owner.Handle());
    // Marking index 1 moves focus from the owner window to virtual child 1. The repeated WM_NULL
    // adds nothing.
    screens.mark = 1;
    SendMessage(owner.Handle(), WM_NULL);
    SendMessage(owner.Handle(), WM_NULL);
    // Switching to screen 1 changes every child id, which is told as one children change. The
    // mark's new id, 11, takes the focus.
    screens.screen = 1;
    SendMessage(owner.Handle(), WM_NULL);
    SendMessage(owner.Handle(), WM_NULL);

    std::vector<AccessEvent> focus = recorder.Of(AccessEventKind::Focus);
    ASSERT_EQ(focus.size(), 3u);
    EXPECT_EQ(focus[0].node, WindowNode(owner.Handle()));
    EXPECT_EQ(focus[1].node, (AccessNode{owner.Handle(), AccessPart::Virtual, 1}));
    EXPECT_EQ(focus[2].node, (AccessNode{owner.Handle(), AccessPart::Virtual, 11}));
    std::vector<AccessEvent> children = recorder.Of(AccessEventKind::ChildrenChanged);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].node, WindowNode(owner.Handle()));
}

TEST_F(AccessEventsTest, NothingIsToldWithoutAnObserver) {
    // The recorder is removed for these calls and added back before the test ends.
    RemoveAccessObserver(&recorder);
    dialog.CheckDlgButton(kEnableCheck, BST_CHECKED);
    dialog.GotoDlgCtrl(Item(kNameEdit));
    EXPECT_TRUE(recorder.events.empty());
    AddAccessObserver(&recorder);
}

}  // namespace
}  // namespace platform::test
