/*
 * Builds the single settings-list dialog template (IDD_SETTINGSLIST) from three local item
 * builders and hands it out through SettingsListTemplate. The template is built once, on the first
 * call, and is registered right after it is built. That call also fixes its address for the rest
 * of the run. Buttons get WS_TABSTOP added to their kind, both list boxes share one size and
 * style, and the two labels sit in a fixed row above the lists.
 */
#include "res/dialogs/SettingsListDialogs.h"

#include "platform/text/Cp932.h"
#include "res/dialogs/SettingsListControlIds.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

DialogItem Button(int id, const char* utf8, uint32_t kind, int x, int y, int cx, int cy) {
    return platform::MakeDialogItem(ControlKind::Button, id, utf8, kind | platform::WS_TABSTOP, x, y, cx, cy);
}

// Both lists share a fixed 135 by 170 size; LBS_NOINTEGRALHEIGHT keeps that height exact instead
// of shrinking it to whole rows, and LBS_NOTIFY makes the list report selection changes to the
// dialog.
DialogItem List(int id, int x, int y) {
    return platform::MakeDialogItem(ControlKind::ListBox, id, "",
                                    platform::LBS_NOTIFY | platform::LBS_NOINTEGRALHEIGHT | platform::WS_BORDER |
                                        platform::WS_VSCROLL | platform::WS_TABSTOP,
                                    x, y, 135, 170);
}

// Labels sit at y = 10, just above the lists at y = 20, and use id -1 because no code looks them
// up.
DialogItem Label(const char* utf8, int x) {
    return platform::MakeDialogItem(ControlKind::Static, -1, utf8, platform::SS_LEFT, x, 10, 30, 10);
}

DialogTemplate MakeSettingsList() {
    namespace ids = settings_list_ids;
    DialogTemplate t;
    t.id = IDD_SETTINGSLIST;
    t.style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU | platform::DS_MODALFRAME |
              platform::DS_SETFONT | platform::DS_3DLOOK;
    t.cx = 299;
    t.cy = 249;
    t.caption = platform::Utf8ToCp932("設定値の一覧表示");
    t.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    t.pointSize = 9;
    // Item order is the dialog's tab order, so OK comes first and the two lists follow it.
    t.items = {
        Button(platform::IDOK, "OK", platform::BS_DEFPUSHBUTTON, 235, 205, 50, 34),
        List(ids::kTel1List, 10, 20),
        List(ids::kTel2List, 150, 20),
        Label("ＴＥＬ１", 10),
        Label("ＴＥＬ２", 150),
        Button(ids::kSaveSettings, "設定の保存", platform::BS_PUSHBUTTON, 15, 205, 55, 15),
        Button(ids::kLoadSettings, "設定の読込", platform::BS_PUSHBUTTON, 75, 205, 55, 15),
        Button(ids::kFactoryValues, "工場出荷値に戻す", platform::BS_PUSHBUTTON, 135, 205, 70, 15),
        Button(ids::kSaveSpeedDial, "短縮番号の保存", platform::BS_PUSHBUTTON, 15, 225, 55, 15),
        Button(ids::kLoadSpeedDial, "短縮番号の読込", platform::BS_PUSHBUTTON, 75, 225, 55, 15),
    };
    return t;
}

}  // namespace

const DialogTemplate& SettingsListTemplate() {
    // A function-local static is initialized once, so the template is built only on the first
    // call.
    static const DialogTemplate dialog = MakeSettingsList();
    // The comma expression registers the template once, after it is built, and yields true only so
    // that it can initialize a static.
    static const bool registered = (platform::RegisterDialogTemplate(&dialog), true);
    (void)registered;
    return dialog;
}

}  // namespace res
