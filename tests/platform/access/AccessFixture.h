/*
 * Builds the shared accessibility fixture: a top-level owner window with a visible modeless dialog
 * over it. The dialog holds labels, two edits, radio buttons, a check box, a list box, a trackbar,
 * a combo box, a tab control, and OK and Cancel buttons. SetUp fills the list, combo and tabs,
 * then runs the queue until idle, so tests start from a settled dialog. Item and Node turn a
 * control id into its window handle or its accessible node.
 */
#pragma once
// A shown modeless dialog of every kind of control the accessible model
// names, over an owner window, on the headless window system.
#include "platform/access/AccessModel.h"
#include "platform/controls/ListBox.h"
#include "tests/support/DialogTestSupport.h"

namespace platform::test {

// Ids of the template's own controls; IDOK and IDCANCEL come from the platform.
enum AccessTestIds {
    kNameLabel = 200,
    kNameEdit = 201,
    kKindGroup = 202,
    kFirstRadio = 203,
    kSecondRadio = 204,
    kEnableCheck = 205,
    kListLabel = 206,
    kList = 207,
    kPinEdit = 208,
    kLevel = 209,
    kOtherRadio = 210,
    kKindLabel = 211,
    kKindCombo = 212,
    kTabs = 213,
};

// kOtherRadio opens its own WS_GROUP, so arrow keys from kFirstRadio reach only kSecondRadio. In
// the check box text, && shows a literal ampersand and &E marks its mnemonic.
inline DialogTemplate AccessTemplate() {
    DialogTemplate t = PopupTemplate(200, 190, {
        MakeDialogItem(ControlKind::Static, kNameLabel, "名前(&N):", SS_LEFT, 5, 5, 40, 10),
        MakeDialogItem(ControlKind::Edit, kNameEdit, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 5, 80, 12),
        MakeDialogItem(ControlKind::Button, kKindGroup, "種類", BS_GROUPBOX, 5, 20, 120, 40),
        MakeDialogItem(ControlKind::Button, kFirstRadio, "電話(&T)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 30, 50, 10),
        MakeDialogItem(ControlKind::Button, kSecondRadio, "FAX", BS_AUTORADIOBUTTON, 10, 42, 50, 10),
        MakeDialogItem(ControlKind::Button, kOtherRadio, "別", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 140, 30, 40, 10),
        MakeDialogItem(ControlKind::Button, kEnableCheck, "A&&B を使う(&E)", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 5, 65, 80, 10),
        MakeDialogItem(ControlKind::Static, kListLabel, "一覧", SS_LEFT, 5, 80, 40, 10),
        MakeDialogItem(ControlKind::ListBox, kList, "", WS_BORDER | WS_TABSTOP | LBS_NOTIFY, 50, 80, 80, 40),
        MakeDialogItem(ControlKind::Edit, kPinEdit, "", WS_BORDER | WS_TABSTOP | ES_PASSWORD, 5, 125, 60, 12),
        MakeDialogItem(ControlKind::Trackbar, kLevel, "", WS_TABSTOP, 5, 140, 100, 15),
        MakeDialogItem(ControlKind::Static, kKindLabel, "種別(&K)", SS_LEFT, 110, 125, 30, 10),
        MakeDialogItem(ControlKind::ComboBox, kKindCombo, "", CBS_DROPDOWNLIST | WS_TABSTOP, 140, 125, 50, 60),
        MakeDialogItem(ControlKind::TabControl, kTabs, "", WS_TABSTOP, 110, 140, 80, 20),
        MakeDialogItem(ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 170, 40, 14),
        MakeDialogItem(ControlKind::Button, IDCANCEL, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 55, 170, 40, 14),
    });
    // Visible from creation, since SetUp never shows the dialog itself.
    t.style |= WS_VISIBLE;
    return t;
}

class AccessTest : public DialogTestBase {
protected:
    void SetUp() override {
        DialogTestBase::SetUp();
        ASSERT_TRUE(owner.CreateTop("owner", {100, 100, 700, 500}));
        tmpl = AccessTemplate();
        ASSERT_TRUE(dialog.CreateIndirect(tmpl, owner.Handle()));
        for (const char* item : {"一", "二", "三"}) {
            // The converted temporary lives until the end of the full expression, so its pointer
            // stays valid for the call.
            SendMessage(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LParam>(Utf8ToCp932(item).c_str()));
        }
        for (const char* item : {"電話", "FAX"}) {
            SendMessage(Item(kKindCombo), CB_ADDSTRING, 0, reinterpret_cast<LParam>(Utf8ToCp932(item).c_str()));
        }
        for (const char* tab : {"TEL1", "TEL2"}) {
            TcItem item;
            item.mask = TCIF_TEXT;
            item.text = tab;
            SendMessage(Item(kTabs), TCM_INSERTITEM, 9, reinterpret_cast<LParam>(&item));
        }
        // Tests start only after every message queued by creating and filling the dialog has been
        // handled.
        headless::RunUntilIdle();
    }

    Hwnd Item(int id) const { return dialog.GetDlgItem(id); }
    AccessNode Node(int id) const { return WindowNode(Item(id)); }

    TestWindow owner;
    // Kept as a member so derived fixtures can walk its items.
    DialogTemplate tmpl;
    // Declared after owner, so it is destroyed first and never outlives its owner window.
    TestDialog dialog;
};

}  // namespace platform::test
