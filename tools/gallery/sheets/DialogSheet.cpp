// A dialog from a template, as a captioned popup and as a child page, with
// the template's 9-point font and with the 7-point copy that large-font
// displays (120 dpi) get.
#include <memory>
#include <string>

#include "GalleryWindow.h"
#include "platform/dialog/Dialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/Sheets.h"

using namespace platform;

namespace gallery {
namespace {

// A setting page: a title, two edits, two columns of radio buttons (TEL1
// without texts, TEL2 with the row texts) in a group box, a check box.
DialogTemplate PageLikeTemplate() {
    // MULTILINE lets the long TEL2 row texts wrap inside their 100-unit width.
    constexpr uint32_t kRadio = BS_AUTORADIOBUTTON | BS_MULTILINE;
    DialogTemplate t;
    t.style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_3DLOOK;
    t.cx = 140;
    t.cy = 176;
    t.faceName = Utf8ToCp932("ＭＳ Ｐゴシック");
    // Sizes are in the template's dialog units. Items with id -1 are never looked up, while Fill
    // refers to the numbered ones. WS_GROUP on 1009, 1013 and 1027 starts the TEL1 group, the TEL2
    // group and the check box's own group.
    t.items = {
        MakeDialogItem(ControlKind::Static, -1, "サブアドレスの登録", SS_LEFT, 5, 5, 85, 10),
        MakeDialogItem(ControlKind::Static, 1021, "TEL1", SS_LEFT, 14, 26, 20, 10),
        MakeDialogItem(ControlKind::Edit, 1100, "", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 34, 23, 90, 15),
        MakeDialogItem(ControlKind::Static, 1022, "TEL2", SS_LEFT, 14, 46, 20, 10),
        MakeDialogItem(ControlKind::Edit, 1101, "", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 34, 43, 90, 15),
        MakeDialogItem(ControlKind::Button, -1, "着信のしかた", BS_GROUPBOX, 3, 62, 133, 95),
        MakeDialogItem(ControlKind::Static, 1023, "TEL1", SS_LEFT, 6, 72, 20, 10),
        MakeDialogItem(ControlKind::Static, 1024, "TEL2", SS_LEFT, 27, 72, 20, 10),
        MakeDialogItem(ControlKind::Button, 1009, "", kRadio | WS_GROUP | WS_TABSTOP, 10, 82, 12, 18),
        MakeDialogItem(ControlKind::Button, 1010, "", kRadio, 10, 101, 12, 18),
        MakeDialogItem(ControlKind::Button, 1011, "", kRadio, 10, 120, 12, 18),
        MakeDialogItem(ControlKind::Button, 1012, "", kRadio, 10, 139, 12, 14),
        MakeDialogItem(ControlKind::Button, 1013, "サブアドレスのあるなしにかかわらず、すべて着信", kRadio | WS_GROUP | WS_TABSTOP, 31, 82, 100, 18),
        MakeDialogItem(ControlKind::Button, 1014, "設定したサブアドレスのみ着信", kRadio, 31, 101, 100, 18),
        MakeDialogItem(ControlKind::Button, 1015, "設定したサブアドレスとサブアドレスなしを着信", kRadio, 31, 120, 100, 18),
        MakeDialogItem(ControlKind::Button, 1016, "サブアドレスのないものだけ着信", kRadio, 31, 139, 100, 14),
        MakeDialogItem(ControlKind::Button, 1027, "両方のポートに同じ設定をする", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 8, 161, 128, 10),
    };
    return t;
}

// The same controls in a captioned popup with OK and Cancel below them.
DialogTemplate PopupTemplate() {
    // Keeps every page item and changes only the style, height and caption. The 22 extra units
    // make room for the button row at y = 180, which is 14 tall and ends at 194, inside 198.
    DialogTemplate t = PageLikeTemplate();
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK;
    t.cy = 198;
    t.caption = Utf8ToCp932("サブアドレスの設定");
    t.items.push_back(MakeDialogItem(ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 30, 180, 50, 14));
    t.items.push_back(MakeDialogItem(ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 86, 180, 50, 14));
    return t;
}

void Fill(Dialog& dialog) {
    dialog.SetDlgItemText(1100, "1234");
    // Checks 1010 and clears the other buttons in 1009..1012; the next line does the same for 1015
    // within 1013..1016.
    dialog.CheckRadioButton(1009, 1012, 1010);
    dialog.CheckRadioButton(1013, 1016, 1015);
    // Disables the TEL2 edit, showing an empty disabled edit beside the filled TEL1 one.
    dialog.EnableDlgItem(1101, false);
    dialog.CheckDlgButton(1027, BST_CHECKED);
}

// Two passes: 9 points at 96 dpi and 7 points at 120 dpi. The dpi is set before each dialog is
// created, so that dialog is laid out at it.
void DialogSheet(SheetContext& context) {
    struct Size {
        const char* suffix;
        int points;
        int dpi;
    } sizes[] = {{"9pt", 9, 96}, {"7pt", 7, 120}};
    for (const Size& s : sizes) {
        headless::SetDpi(s.dpi);
        {
            // The inner scope ends the popup dialog's lifetime before the page pass begins.
            // kNoWindow gives the popup no owner.
            Dialog dialog;
            DialogTemplate t = PopupTemplate().WithPointSize(s.points);
            if (dialog.CreateIndirect(t, kNoWindow)) {
                Fill(dialog);
                headless::RunUntilIdle();
                // Writes dialog-9pt.png and dialog-7pt.png.
                context.save(std::string("dialog-") + s.suffix + ".png", headless::WindowImage(dialog.Handle()));
            }
        }
        {
            // For example, "ページ 9 pt, 96 dpi".
            std::string title = std::string("ページ ") + std::to_string(s.points) + " pt, " + std::to_string(s.dpi) + " dpi";
            GalleryWindow host(title, [](Dc& dc, const Rect& client) { dc.FillRect(client, GetSysColor(SysColor::Face)); });
            Dialog page;
            DialogTemplate t = PageLikeTemplate().WithPointSize(s.points);
            t.x = 4;
            t.y = 4;
            // The host is created and shown before the page, because the page needs the host's
            // handle as its parent. It is placed 4 units from the host's client corner.
            host.CreateTop(40, 40, 300, 360);
            ShowWindow(host.Handle(), SW_SHOW);
            if (page.CreateIndirect(t, host.Handle())) {
                Fill(page);
                headless::RunUntilIdle();
                // The image is of the host window, so it includes the child page drawn inside it.
                context.save(std::string("page-") + s.suffix + ".png", headless::WindowImage(host.Handle()));
            }
            // The page is destroyed before its parent host, and both before the objects leave
            // scope.
            page.DestroyWindow();
            host.DestroyWindow();
        }
    }
    // Restores 96 dpi so any later sheet draws at the default.
    headless::SetDpi(96);
}

// Names the sheet "dialog" with DialogSheet as its function; the object has static storage.
const Sheet kDialogSheet("dialog", DialogSheet);

}  // namespace
}  // namespace gallery
