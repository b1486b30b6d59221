/*
 * Builds the two 297 x 206 child pages of the AT command window. Each is built on the first call
 * of its accessor, which also registers that page with the platform registry. Both pages are
 * labelled list boxes; the log page adds a bitmap beside its list.
 */
#include "res/dialogs/LinkDialogs.h"

#include "res/dialogs/DialogTemplates.h"
#include "res/dialogs/LinkControlIds.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

// LBS_NOINTEGRALHEIGHT keeps each list at exactly the given height instead of trimming it to whole
// rows.
DialogItem List(int id, int x, int y, int cx, int cy) {
    return platform::MakeDialogItem(ControlKind::ListBox, id, "",
                                    platform::LBS_NOTIFY | platform::LBS_NOINTEGRALHEIGHT | platform::WS_BORDER |
                                        platform::WS_VSCROLL | platform::WS_TABSTOP,
                                    x, y, cx, cy);
}

DialogItem Label(const char* utf8, int x, int y, int cx, int cy) {
    return platform::MakeDialogItem(ControlKind::Static, -1, utf8, platform::SS_LEFT, x, y, cx, cy);
}

DialogTemplate Page(int id, std::vector<DialogItem> items) { return ChildDialogTemplate(id, 297, 206, std::move(items)); }

}  // namespace

const DialogTemplate& AtLogPageTemplate() {
    // In Win32 templates, a text of "#219" on an SS_BITMAP static names the bitmap by resource
    // number 219.
    static const DialogTemplate page = Page(144, {
        platform::MakeDialogItem(ControlKind::Static, IDC_ATLOGPICTURE, "#219", platform::SS_BITMAP, 5, 10, 90, 185),
        List(IDC_ATLOG, 105, 25, 180, 170),
        Label("ATコマンド出力", 105, 10, 65, 10),
    });
    // The comma expression registers the page's address and yields true. The static's one-time
    // initialisation therefore registers it once, and the static page keeps that address valid.
    static const bool registered = (platform::RegisterDialogTemplate(&page), true);
    (void)registered;
    return page;
}

const DialogTemplate& SettingValuesTemplate() {
    static const DialogTemplate page = Page(145, {
        List(IDC_TEL1VALUES, 10, 25, 130, 170),
        Label("設定値 ＴＥＬ１", 15, 10, 55, 10),
        List(IDC_TEL2VALUES, 150, 25, 130, 170),
        Label("設定値 ＴＥＬ２", 160, 10, 55, 10),
    });
    static const bool registered = (platform::RegisterDialogTemplate(&page), true);
    (void)registered;
    return page;
}

}  // namespace res
