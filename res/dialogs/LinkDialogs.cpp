#include "res/dialogs/LinkDialogs.h"

#include "platform/text/Cp932.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

DialogItem Item(ControlKind kind, int id, const char* utf8, uint32_t style, int x, int y, int cx, int cy) {
    DialogItem item;
    item.kind = kind;
    item.id = id;
    item.text = platform::Utf8ToCp932(utf8);
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

DialogItem List(int id, int x, int y, int cx, int cy) {
    return Item(ControlKind::ListBox, id, "",
                platform::LBS_NOTIFY | platform::LBS_NOINTEGRALHEIGHT | platform::WS_BORDER | platform::WS_VSCROLL |
                    platform::WS_TABSTOP,
                x, y, cx, cy);
}

DialogItem Label(const char* utf8, int x, int y, int cx, int cy) {
    return Item(ControlKind::Static, -1, utf8, platform::SS_LEFT, x, y, cx, cy);
}

DialogTemplate Page(int id, std::vector<DialogItem> items) {
    DialogTemplate page;
    page.id = id;
    page.style = uint32_t{platform::WS_CHILD} | platform::DS_SETFONT | platform::DS_3DLOOK;
    page.cx = 297;
    page.cy = 206;
    page.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    page.pointSize = 9;
    page.items = std::move(items);
    return page;
}

}  // namespace

const DialogTemplate& AtLogPageTemplate() {
    static const DialogTemplate page = Page(144, {
        Item(ControlKind::Static, 1000, "#219", platform::SS_BITMAP, 5, 10, 90, 185),
        List(1001, 105, 25, 180, 170),
        Label("ATコマンド出力", 105, 10, 65, 10),
    });
    static const bool registered = (platform::RegisterDialogTemplate(&page), true);
    (void)registered;
    return page;
}

const DialogTemplate& SettingValuesTemplate() {
    static const DialogTemplate page = Page(145, {
        List(1002, 10, 25, 130, 170),
        Label("設定値 ＴＥＬ１", 15, 10, 55, 10),
        List(1003, 150, 25, 130, 170),
        Label("設定値 ＴＥＬ２", 160, 10, 55, 10),
    });
    static const bool registered = (platform::RegisterDialogTemplate(&page), true);
    (void)registered;
    return page;
}

}  // namespace res
