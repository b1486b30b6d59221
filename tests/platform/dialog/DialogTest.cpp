/*
 * Drives the dialog framework through the headless backend. It covers modal dialogs answered by
 * keys and the close box, handler-chosen results, centring over the owner, control creation order
 * and font, Tab and arrow navigation, the default-button look, pages embedded in a dialog, and
 * dialogs destroyed from inside their own handlers. DialogTest creates an owner window for each
 * test. ShowModeless, FocusId and Press wrap the create-then-idle and key-then-idle sequences.
 * Many modal tests queue a WhenIdle callback first, because DoModal only returns once something
 * inside its loop ends the dialog.
 */
#include "platform/dialog/PageDialog.h"
#include "tests/support/DialogTestSupport.h"

namespace platform::test {
namespace {

// The edit is the first tab stop. Radios 1009–1011 form one group, with an untabbable static text
// inside it. The check box is a group of its own, OK carries the default style, and button 3 is
// disabled so that Tab must skip it.
DialogTemplate SettingsTemplate() {
    return PopupTemplate(160, 150, {
        MakeDialogItem(ControlKind::Edit, 100, "", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 10, 10, 80, 12),
        MakeDialogItem(ControlKind::Button, 1009, "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 30, 50, 10),
        MakeDialogItem(ControlKind::Button, 1010, "B", BS_AUTORADIOBUTTON, 10, 42, 50, 10),
        MakeDialogItem(ControlKind::Static, -1, "注", SS_LEFT, 10, 54, 50, 10),
        MakeDialogItem(ControlKind::Button, 1011, "C", BS_AUTORADIOBUTTON, 10, 66, 50, 10),
        MakeDialogItem(ControlKind::Button, 1020, "チェック", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 10, 80, 60, 10),
        MakeDialogItem(ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 125, 40, 14),
        MakeDialogItem(ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 55, 125, 40, 14),
        MakeDialogItem(ControlKind::Button, 3, "Off", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 100, 125, 40, 14),
    });
}

class DialogTest : public DialogTestBase {
protected:
    // The owner has to exist before any test runs, because every dialog is created with it as
    // parent or owner. Running until idle lets its creation messages settle first.
    void SetUp() override {
        DialogTestBase::SetUp();
        ASSERT_TRUE(owner.CreateTop("owner", {100, 100, 700, 500}));
        headless::RunUntilIdle();
    }

    // A shown modeless popup with the settings controls, focus on its first tab stop.
    void ShowModeless(TestDialog& dialog) {
        // The template is kept in the member so that tests can compare the created controls with
        // tmpl.items afterwards.
        tmpl = SettingsTemplate();
        tmpl.style |= WS_VISIBLE;
        ASSERT_TRUE(dialog.CreateIndirect(tmpl, owner.Handle()));
        headless::RunUntilIdle();
    }

    int FocusId() { return GetDlgCtrlID(GetFocus()); }

    // Shift is held only around the one key, and the queue is drained afterwards, so focus changes
    // are visible when Press returns.
    static void Press(int vk, bool shift = false) {
        if (shift) headless::KeyDown(VK_SHIFT);
        headless::PressKey(vk);
        if (shift) headless::KeyUp(VK_SHIFT);
        headless::RunUntilIdle();
    }

    TestWindow owner;
    DialogTemplate tmpl;
};

// Each case runs a fresh modal dialog. The idle callback samples the state while the loop is
// running, then answers the dialog.
TEST_F(DialogTest, ModalDialogIsAnsweredByKeysAndCloseBox) {
    struct Case {
        const char* name;
        std::function<void(Hwnd dialog)> answer;
        int result;
    } cases[] = {
        {"Enter", [](Hwnd) { headless::PressKey(VK_RETURN); }, IDOK},
        {"Esc", [](Hwnd) { headless::PressKey(VK_ESCAPE); }, IDCANCEL},
        {"close box", [](Hwnd d) { headless::ClickCloseBox(d); }, IDCANCEL},
        {"Enter on the focused Cancel button",
         [](Hwnd) {
             // From the edit, four Tabs reach the radio group (1009), the check box, OK and then
             // Cancel, so Enter presses Cancel rather than the default OK.
             for (int i = 0; i < 4; ++i) headless::PressKey(VK_TAB);
             headless::PressKey(VK_RETURN);
         },
         IDCANCEL},
    };
    DialogTemplate t = SettingsTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog(&t);
        Hwnd seen, shown;
        bool ownerEnabledMeanwhile = true, dialogVisible = false;
        headless::WhenIdle([&] {
            seen = GetActiveWindow();
            shown = dialog.Handle();
            ownerEnabledMeanwhile = IsWindowEnabled(owner.Handle());
            dialogVisible = IsWindowVisible(dialog.Handle());
            EXPECT_EQ(GetOwner(dialog.Handle()), owner.Handle());
            c.answer(dialog.Handle());
        });
        EXPECT_EQ(dialog.DoModal(owner.Handle()), c.result);
        EXPECT_TRUE(dialogVisible);
        EXPECT_EQ(seen, shown);
        // During the modal loop the owner must be disabled. After DoModal it must be enabled
        // again, the dialog window must be gone and its handle cleared.
        EXPECT_FALSE(ownerEnabledMeanwhile);
        EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
        EXPECT_FALSE(IsWindow(seen));
        EXPECT_FALSE(dialog.Handle());
    }
}

// The same TestDialog runs two modal loops in a row. The first result comes from the IDOK click
// handler (7 instead of IDOK). The second comes from a posted user message whose wParam becomes
// the result.
TEST_F(DialogTest, HandlersEndTheDialogWithTheirValue) {
    DialogTemplate t = SettingsTemplate();
    TestDialog dialog(&t);
    dialog.OnClicked(IDOK, [&] { dialog.EndDialog(7); });
    dialog.OnMessage(WM_USER + 1, [&](WParam wParam, LParam) {
        dialog.EndDialog(static_cast<int>(wParam));
        return LResult{1};
    });
    headless::WhenIdle([] { headless::PressKey(VK_RETURN); });
    EXPECT_EQ(dialog.DoModal(owner.Handle()), 7);
    headless::WhenIdle([&] { PostMessage(dialog.Handle(), WM_USER + 1, 42); });
    EXPECT_EQ(dialog.DoModal(owner.Handle()), 42);
}

TEST_F(DialogTest, ModalDialogIsCentredOverItsOwner) {
    DialogTemplate t = SettingsTemplate();
    TestDialog dialog(&t);
    Rect placed;
    headless::WhenIdle([&] {
        placed = GetWindowRect(dialog.Handle());
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal(owner.Handle());
    Rect o = GetWindowRect(owner.Handle());
    // The centres are compared within one pixel, because halving odd widths truncates differently
    // for the two rectangles.
    EXPECT_NEAR(placed.left + placed.Width() / 2, o.left + o.Width() / 2, 1);
    EXPECT_NEAR(placed.top + placed.Height() / 2, o.top + o.Height() / 2, 1);
}

TEST_F(DialogTest, ControlsFollowTheTemplateOrderWithTheDialogFont) {
    TestDialog dialog;
    int loads = 0;
    // Counts only the loading passes (Saving() false). Creating the dialog must run the exchange
    // exactly once, and never in the saving direction.
    dialog.exchange = [&](DataExchange& dx) { loads += dx.Saving() ? 0 : 1; };
    ShowModeless(dialog);
    std::vector<int> ids;
    for (Hwnd c : GetChildren(dialog.Handle())) {
        ids.push_back(GetDlgCtrlID(c));
        // Every child must report the dialog's own font handle as its WM_GETFONT result.
        EXPECT_EQ(SendMessage(c, WM_GETFONT), reinterpret_cast<LResult>(dialog.DialogFont()));
    }
    std::vector<int> want;
    for (const DialogItem& item : tmpl.items) want.push_back(item.id);
    EXPECT_EQ(ids, want);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(FocusId(), 100);
    EXPECT_FALSE(IsWindowEnabled(dialog.GetDlgItem(3)));
}

TEST_F(DialogTest, TabVisitsTabStopsAndEntersARadioGroupAtItsCheckedButton) {
    TestDialog dialog;
    ShowModeless(dialog);
    // 1010 is checked, so a Tab into the group must land on 1010 rather than on 1009, the group's
    // first member.
    dialog.CheckRadioButton(1009, 1011, 1010);
    std::vector<int> forward, backward;
    for (int i = 0; i < 5; ++i) {
        Press(VK_TAB);
        forward.push_back(FocusId());
    }
    for (int i = 0; i < 5; ++i) {
        Press(VK_TAB, true);
        backward.push_back(FocusId());
    }
    // Disabled button 3 is skipped after Cancel, so the ring wraps to the edit. Shift+Tab from the
    // edit wraps back to Cancel.
    EXPECT_EQ(forward, (std::vector<int>{1010, 1020, IDOK, IDCANCEL, 100}));
    EXPECT_EQ(backward, (std::vector<int>{IDCANCEL, IDOK, 1020, 1010, 100}));
}

TEST_F(DialogTest, ArrowsMoveInsideTheRadioGroupCheckingTheButton) {
    TestDialog dialog;
    int clicks1010 = 0;
    dialog.OnClicked(1010, [&] { ++clicks1010; });
    ShowModeless(dialog);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(1009));
    std::vector<int> focus;
    // Down from 1011 wraps to 1009, Up wraps back to 1011, and Left acts like Up.
    for (int vk : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_LEFT}) {
        Press(vk);
        focus.push_back(FocusId());
    }
    // The static text inside the group is passed over.
    EXPECT_EQ(focus, (std::vector<int>{1010, 1011, 1009, 1011, 1010}));
    // Each arrival at an auto radio button checks it and sends BN_CLICKED. 1010 is reached twice,
    // once on the first Down and once on the final Left.
    EXPECT_EQ(clicks1010, 2);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1010), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1009), BST_UNCHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1011), BST_UNCHECKED);
    // A group of one keeps the focus.
    dialog.GotoDlgCtrl(dialog.GetDlgItem(1020));
    Press(VK_DOWN);
    EXPECT_EQ(FocusId(), 1020);
}

TEST_F(DialogTest, FocusedPushButtonTakesTheDefaultLook) {
    TestDialog dialog;
    ShowModeless(dialog);
    // The push-button type is read from the style's low bits, which is where the default look is
    // stored.
    auto isDefault = [&](int id) { return (GetWindowStyle(dialog.GetDlgItem(id)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; };
    EXPECT_TRUE(isDefault(IDOK));
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDCANCEL));
    EXPECT_TRUE(isDefault(IDCANCEL));
    EXPECT_FALSE(isDefault(IDOK));
    // From Cancel, Tab passes the disabled button 3 and wraps to the edit. The default style then
    // moves back from Cancel to OK.
    Press(VK_TAB);  // to the edit: the default button gets its look back
    EXPECT_EQ(FocusId(), 100);
    EXPECT_TRUE(isDefault(IDOK));
    EXPECT_FALSE(isDefault(IDCANCEL));
}

// A page made from a template that need not exist yet.
class Page : public PageDialog {
public:
    // No template is given here. Tests supply one through SetTemplate before CreatePage.
    Page() : PageDialog(nullptr) {}
    int pointSize = 0;

protected:
    // A value of 0 means the template's own point size. Any other value replaces it when the page
    // is created.
    int PagePointSize() const override { return pointSize; }
};

TEST_F(DialogTest, PageWhoseOkAndCancelDoNothingStaysOpen) {
    DialogTemplate t = PageTemplate({
        MakeDialogItem(ControlKind::Edit, 1100, "", WS_BORDER | WS_TABSTOP, 34, 23, 90, 15),
        MakeDialogItem(ControlKind::Button, 1009, "", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 78, 12, 18),
    });
    Page page;
    page.SetTemplate(&t);
    ASSERT_TRUE(page.CreatePage(owner.Handle()));
    headless::RunUntilIdle();
    // The page gives the focus to its first tab stop, the edit.
    EXPECT_EQ(GetFocus(), page.GetDlgItem(1100));
    // The page does nothing on Enter or Esc, so it stays visible. The same template in a plain
    // Dialog is destroyed by Esc further down, which shows that the difference comes from the
    // page.
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(page.Handle()));

    // Without the overrides Esc ends a modeless dialog: it is destroyed.
    Dialog plain;
    ASSERT_TRUE(plain.CreateIndirect(t, owner.Handle()));
    headless::RunUntilIdle();
    Press(VK_ESCAPE);
    EXPECT_FALSE(plain.Handle());
    EXPECT_TRUE(IsWindow(page.Handle()));
}

TEST_F(DialogTest, PageIsMadeFromItsTemplateAtItsOriginWithItsPointSize) {
    Page missing;
    // Without a template CreatePage fails and no window is left behind.
    EXPECT_FALSE(missing.CreatePage(owner.Handle()));
    EXPECT_FALSE(missing.Handle());

    DialogTemplate t = PageTemplate({MakeDialogItem(ControlKind::Edit, 1100, "", WS_BORDER | WS_TABSTOP, 4, 4, 90, 12)});
    // WS_VISIBLE is cleared so the test can check that CreatePage does not show the page by
    // itself.
    t.style &= ~WS_VISIBLE;
    const struct {
        int pointSize;
        int fontPoints;  // 0: the template's
    } cases[] = {{0, 0}, {7, 7}};
    for (const auto& c : cases) {
        Page page;
        page.pointSize = c.pointSize;
        page.SetTemplate(&t);
        // {30, 40} is in the owner's client coordinates, which is why the placed rectangle is
        // mapped from screen into the owner before being compared.
        ASSERT_TRUE(page.CreatePage(owner.Handle(), {30, 40}));
        EXPECT_FALSE(IsWindowVisible(page.Handle()));
        const Rect placed = MapWindowRect(kNoWindow, owner.Handle(), GetWindowRect(page.Handle()));
        EXPECT_EQ(placed.left, 30);
        EXPECT_EQ(placed.top, 40);
        const DialogTemplate asked = c.fontPoints ? t.WithPointSize(c.fontPoints) : t;
        ASSERT_TRUE(page.DialogFont());
        // The expected height comes from the template as it was asked for, either unchanged or
        // with the override, at the current display DPI. This ties the page's font to
        // PagePointSize.
        EXPECT_EQ(page.DialogFont()->Log().height, DialogLogFont(asked, GetDisplayDpi()).height) << c.pointSize;
        EXPECT_EQ(SendMessage(page.GetDlgItem(1100), WM_GETFONT), reinterpret_cast<LResult>(page.DialogFont()));
    }
}

// A dialog with a button row and two pages, the second hidden: the
// keyboard goes over the dialog and its shown page as over one dialog.
class DialogWithPagesTest : public DialogTest {
protected:
    // Builds an outer dialog holding only OK and Cancel, plus two pages with the same controls.
    // The second page differs only in lacking WS_VISIBLE. The click handlers are bound before
    // creation and only count, so OK and Cancel never end the dialog here.
    void SetUp() override {
        DialogTest::SetUp();
        tmpl = PopupTemplate(200, 200, {
            MakeDialogItem(ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 170, 40, 14),
            MakeDialogItem(ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 55, 170, 40, 14),
        });
        tmpl.style |= WS_VISIBLE;
        pageTemplate = PageTemplate({
            MakeDialogItem(ControlKind::Edit, 1100, "", WS_BORDER | WS_TABSTOP | WS_GROUP, 10, 10, 90, 12),
            MakeDialogItem(ControlKind::Button, 1009, "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 30, 50, 10),
            MakeDialogItem(ControlKind::Button, 1010, "B", BS_AUTORADIOBUTTON, 10, 42, 50, 10),
            MakeDialogItem(ControlKind::Button, 1200, "Own", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 10, 60, 40, 14),
        });
        // The hidden page's template is a copy with the visibility bit removed, so both pages have
        // identical control ids.
        hiddenTemplate = pageTemplate;
        hiddenTemplate.style &= ~WS_VISIBLE;
        dialog.OnClicked(IDOK, [this] { ++oks; });
        dialog.OnClicked(IDCANCEL, [this] { ++cancels; });
        page.OnClicked(1200, [this] { ++pageButton; });
        ASSERT_TRUE(dialog.CreateIndirect(tmpl, owner.Handle()));
        page.SetTemplate(&pageTemplate);
        hidden.SetTemplate(&hiddenTemplate);
        ASSERT_TRUE(page.CreatePage(dialog.Handle()));
        ASSERT_TRUE(hidden.CreatePage(dialog.Handle()));
        // 1009 is checked up front, so Tab enters the page's radio group at 1009.
        page.CheckRadioButton(1009, 1010, 1009);
        headless::RunUntilIdle();
    }

    bool IsDefault(int id) { return (GetWindowStyle(dialog.GetDlgItem(id)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

    DialogTemplate pageTemplate, hiddenTemplate;
    TestDialog dialog;
    Page page, hidden;
    int oks = 0, cancels = 0, pageButton = 0;
};

TEST_F(DialogWithPagesTest, TabGoesRoundTheDialogAndItsShownPageInOneRing) {
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDOK));
    std::vector<Hwnd> forward, backward;
    for (int i = 0; i < 5; ++i) {
        Press(VK_TAB);
        forward.push_back(GetFocus());
    }
    for (int i = 0; i < 5; ++i) {
        Press(VK_TAB, true);
        backward.push_back(GetFocus());
    }
    const Hwnd ok = dialog.GetDlgItem(IDOK), cancel = dialog.GetDlgItem(IDCANCEL);
    const Hwnd edit = page.GetDlgItem(1100), radio = page.GetDlgItem(1009), own = page.GetDlgItem(1200);
    // The hidden page's controls never appear. The shown page's tab stops sit after Cancel, and
    // the ring wraps from the page's own button back to OK.
    EXPECT_EQ(forward, (std::vector<Hwnd>{cancel, edit, radio, own, ok}));
    EXPECT_EQ(backward, (std::vector<Hwnd>{own, radio, edit, cancel, ok}));

    // Arrows stay in the page's radio group and check the button moved to.
    page.GotoDlgCtrl(radio);
    Press(VK_DOWN);
    EXPECT_EQ(GetFocus(), page.GetDlgItem(1010));
    EXPECT_EQ(page.IsDlgButtonChecked(1010), BST_CHECKED);
    // The radio group has only 1009 and 1010, because 1200 starts a new group. A second Down
    // therefore wraps back to 1009.
    Press(VK_DOWN);
    EXPECT_EQ(GetFocus(), radio);
}

TEST_F(DialogWithPagesTest, EnterAndEscapeInsideAPageAnswerForTheDialog) {
    page.GotoDlgCtrl(page.GetDlgItem(1100));
    EXPECT_TRUE(IsDefault(IDOK));
    // Enter and Esc pressed inside the page reach the outer dialog's OK and Cancel handlers. This
    // holds whether the focus is in the edit or on a radio button.
    Press(VK_RETURN);
    EXPECT_EQ(oks, 1);
    Press(VK_ESCAPE);
    EXPECT_EQ(cancels, 1);
    page.GotoDlgCtrl(page.GetDlgItem(1009));
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(cancels, 2);

    // A page's own push button takes the default look and Enter presses it.
    Press(VK_TAB);
    ASSERT_EQ(GetFocus(), page.GetDlgItem(1200));
    EXPECT_FALSE(IsDefault(IDOK));
    Press(VK_RETURN);
    EXPECT_EQ(pageButton, 1);
    EXPECT_EQ(oks, 2);
    // Tab from 1200 wraps to OK, which gets its default look back. The page still exists because
    // the handlers only count.
    Press(VK_TAB);
    EXPECT_TRUE(IsDefault(IDOK));
    EXPECT_TRUE(IsWindow(page.Handle()));
}

// A wizard's step: the page holding the focus is hidden and another one
// shown, in either order. The keyboard never stays on the hidden page: it
// goes to the default button, and Tab goes on through the page now shown.
TEST_F(DialogWithPagesTest, HidingThePageThatHasTheFocusHandsItToTheDefaultButton) {
    // Cases vary which control holds the focus and whether the other page is shown before or after
    // the focused one is hidden.
    struct Case {
        const char* name;
        int focused;
        bool showFirst;
    } cases[] = {
        {"edit, page shown first", 1100, true},
        {"radio, page hidden first", 1009, false},
        {"page's own button", 1200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same state: the first page shown, the second hidden, and the
        // focus inside the first.
        ShowWindow(page.Handle(), SW_SHOW);
        ShowWindow(hidden.Handle(), SW_HIDE);
        page.GotoDlgCtrl(page.GetDlgItem(c.focused));
        ASSERT_EQ(GetFocus(), page.GetDlgItem(c.focused));
        if (c.showFirst) ShowWindow(hidden.Handle(), SW_SHOW);
        ShowWindow(page.Handle(), SW_HIDE);
        if (!c.showFirst) ShowWindow(hidden.Handle(), SW_SHOW);
        headless::RunUntilIdle();
        EXPECT_EQ(GetFocus(), dialog.GetDlgItem(IDOK));
        EXPECT_TRUE(IsDefault(IDOK));
        // Two Tabs go from OK to Cancel and then into the newly shown page's first tab stop, its
        // edit.
        Press(VK_TAB);
        Press(VK_TAB);
        EXPECT_EQ(GetFocus(), hidden.GetDlgItem(1100));
    }
}

class SelfDeletingDialog : public TestDialog {
public:
    // With deletion after destroy turned on, the object frees itself once its window is destroyed.
    // The destructor sets the caller's flag, which is how the test sees that the deletion
    // happened.
    explicit SelfDeletingDialog(bool* deleted) : m_deleted(deleted) { SetDeleteAfterDestroy(true); }
    ~SelfDeletingDialog() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST_F(DialogTest, HandlerMayDestroyItsOwnDialog) {
    DialogTemplate t = SettingsTemplate();
    t.style |= WS_VISIBLE;
    struct Case {
        const char* name;
        // bind installs handlers before the window exists, and trigger makes the dialog go away
        // while one of its own handlers, or its default processing, is running.
        std::function<void(SelfDeletingDialog*)> bind;
        std::function<void(Hwnd)> trigger;
    } cases[] = {
        {"Enter, command handler destroys",
         [](SelfDeletingDialog* d) { d->OnClicked(IDOK, [d] { d->DestroyWindow(); }); },
         [](Hwnd) { Press(VK_RETURN); }},
        {"Esc, default cancel ends the modeless dialog", [](SelfDeletingDialog*) {}, [](Hwnd) { Press(VK_ESCAPE); }},
        {"close box", [](SelfDeletingDialog*) {}, [](Hwnd h) {
             headless::ClickCloseBox(h);
             headless::RunUntilIdle();
         }},
        {"message handler rebinds itself, then destroys",
         [](SelfDeletingDialog* d) {
             d->OnMessage(WM_USER + 5, [d](WParam, LParam) {
                 // The handler replaces its own binding while it is still running, then ends the
                 // modeless dialog. The dialog must survive losing the running handler.
                 d->OnMessage(WM_USER + 5, [](WParam, LParam) { return LResult{0}; });
                 d->EndDialog(0);
                 return LResult{1};
             });
         },
         [](Hwnd h) { SendMessage(h, WM_USER + 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool deleted = false;
        // Allocated with new and never deleted here: the dialog must delete itself, and the
        // deleted flag checks that it did.
        auto* dialog = new SelfDeletingDialog(&deleted);
        c.bind(dialog);
        ASSERT_TRUE(dialog->CreateIndirect(t, owner.Handle()));
        headless::RunUntilIdle();
        Hwnd h = dialog->Handle();
        // The handle is saved before the trigger, because afterwards the object may already be
        // freed and only IsWindow on the saved handle can be checked.
        c.trigger(h);
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(IsWindow(h));
    }
}

TEST_F(DialogTest, ModalDialogEndedOrDestroyedInsideItsHandlers) {
    DialogTemplate t = SettingsTemplate();
    {
        TestDialog dialog(&t);
        // The handler rebinds itself, sets the result to 5, then destroys the window. The result
        // set before destroying is the one DoModal returns.
        dialog.OnClicked(IDOK, [&] {
            dialog.OnClicked(IDOK, [] {});
            dialog.EndDialog(5);
            dialog.DestroyWindow();
        });
        headless::WhenIdle([] { headless::PressKey(VK_RETURN); });
        EXPECT_EQ(dialog.DoModal(owner.Handle()), 5);
    }
    {
        TestDialog dialog(&t);
        // Destroying the window without EndDialog makes DoModal return -1.
        dialog.OnClicked(IDOK, [&] { dialog.DestroyWindow(); });
        headless::WhenIdle([] { headless::PressKey(VK_RETURN); });
        EXPECT_EQ(dialog.DoModal(owner.Handle()), -1);
    }
    {
        TestDialog dialog(&t);
        // Ending the dialog during its init callback, before the loop runs, still gives DoModal
        // that value.
        dialog.initDialog = [&] {
            dialog.EndDialog(9);
            return true;
        };
        EXPECT_EQ(dialog.DoModal(owner.Handle()), 9);
    }
    // After all three unusual endings the owner is enabled again and active.
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(GetActiveWindow(), owner.Handle());
}

}  // namespace
}  // namespace platform::test
