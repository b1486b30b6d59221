// List boxes and combo boxes: normal, focused, disabled, scrolled, dropped.
#include <memory>
#include <string>

#include "GalleryWindow.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/SheetParts.h"

using namespace platform;

namespace gallery {
namespace {

// Fifteen lines, padded with leading spaces, added in this order to every list box; the list cases
// select among them by 0-based index.
const char* const kSettingLines[] = {
    "         コールバック：0", "             中継制御：1", "     プライベートコール：0",
    "             識別着信：0", "         擬似なりわけ：0", "             着信転送：0",
    "           着信転送先：0312345678", "     着信転送呼出回数：5",   "       着信転送トーキ：1",
    "   リモート設定暗証番号：1234", "   リモート解除暗証番号：5678", "       フリー転送制御：0",
    "       追っかけ転送先：", "             着信種別：0", "         追加呼出遅延：0",
};

// Ten items for the combo boxes. The combos use CBS_SORT, so the index given to CB_SETCURSEL
// refers to the sorted order, not to this array.
const char* const kHookTimes[] = {"約 0.03秒", "約 0.1秒", "約 0.2秒", "約 0.3秒", "約 0.4秒",
                                  "約 0.5秒",  "約 0.6秒", "約 0.7秒", "約 0.8秒", "約 0.9秒"};

// Every control made through here gets WS_TABSTOP, a client edge and no text.
Hwnd AddControl(Hwnd parent, ControlKind kind, uint32_t style, Rect r, const Font& font, int id) {
    return MakeControl(parent, {kind, id, {}, style | WS_TABSTOP, WS_EX_CLIENTEDGE, r, &font});
}

// The CP932 copy only has to live until LB_ADDSTRING returns, since the message carries just a
// pointer to it.
void Append(Hwnd list, const char* utf8) {
    std::string line = Utf8ToCp932(utf8);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(line.c_str()));
}

void ListSheet(SheetContext& context) {
    static Font fixed(LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ ゴシック")});
    static Font proportional(LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ Ｐゴシック")});
    // LBS_NOINTEGRALHEIGHT keeps the list exactly 120 pixels high instead of shrinking it to a
    // whole number of items.
    constexpr uint32_t kListStyle = WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

    // Per picture: whether the list takes focus, whether it stays enabled, and which of the
    // fifteen lines is selected, 0-based.
    struct ListCase {
        const char* name;
        bool focused;
        bool enabled;
        int selection;
    } lists[] = {
        {"listbox-normal.png", false, true, 6},
        {"listbox-focused.png", true, true, 9},
        {"listbox-disabled.png", false, false, 6},
    };
    for (const ListCase& c : lists) {
        Host host = MakeHost("list box", 240, 140);
        Hwnd list = AddControl(host.Handle(), ControlKind::ListBox, kListStyle, Rect::FromSize(10, 10, 220, 120), fixed, 1001);
        for (const char* line : kSettingLines) Append(list, line);
        SendMessage(list, LB_SETCURSEL, static_cast<WParam>(c.selection));
        if (c.focused) SetFocus(list);
        EnableWindow(list, c.enabled);
        // Lets pending messages and paints finish so the picture shows the final state.
        headless::RunUntilIdle();
        context.save(c.name, headless::WindowImage(host.Handle()));
        // Destroyed after each picture, so the next case starts from a new host.
        host.window->DestroyWindow();
    }
    {
        Host host = MakeHost("list box", 240, 140);
        Hwnd list = AddControl(host.Handle(), ControlKind::ListBox, kListStyle, Rect::FromSize(10, 10, 220, 120), fixed, 1001);
        for (const char* line : kSettingLines) Append(list, line);
        SendMessage(list, LB_SETTOPINDEX, 3);
        SendMessage(list, LB_SETCURSEL, 5);
        SetFocus(list);
        Rect client = GetClientRect(list);
        headless::MouseDown(list, {client.right - 8, client.bottom - 4});
        headless::RunUntilIdle();
        context.save("listbox-arrow-pressed.png", headless::WindowImage(host.Handle()));
        headless::MouseUp(list, {client.right - 8, client.bottom - 4});
        headless::RunUntilIdle();
        host.window->DestroyWindow();
    }

    // type is the combo's base style, CBS_DROPDOWNLIST or CBS_DROPDOWN; dropped opens the list
    // before the picture.
    struct ComboCase {
        const char* name;
        uint32_t type;
        bool focused;
        bool enabled;
        bool dropped;
    } combos[] = {
        {"combo-normal.png", CBS_DROPDOWNLIST, false, true, false},
        {"combo-focused.png", CBS_DROPDOWNLIST, true, true, false},
        {"combo-disabled.png", CBS_DROPDOWNLIST, false, false, false},
        {"combo-edit.png", CBS_DROPDOWN, true, true, false},
        {"combo-dropped.png", CBS_DROPDOWNLIST, true, true, true},
        {"combo-edit-dropped.png", CBS_DROPDOWN, true, true, true},
    };
    for (const ComboCase& c : combos) {
        Host host = MakeHost("combo box", 160, 110);
        Hwnd combo = AddControl(host.Handle(), ControlKind::ComboBox, c.type | WS_VSCROLL | CBS_SORT,
                                Rect::FromSize(20, 15, 72, 75), proportional, 1035);
        for (const char* item : kHookTimes) {
            std::string text = Utf8ToCp932(item);
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
        }
        // Set before EnableWindow and SetFocus, so every case shows the same item.
        SendMessage(combo, CB_SETCURSEL, 2);
        EnableWindow(combo, c.enabled);
        if (c.focused) SetFocus(combo);
        // The open list is found as the window 5 px below the combo's bottom-left corner. The
        // mouse moves to 20 px in and two item heights plus 4 px down in that list, mapped into
        // combo coordinates, to hover the third row. With 13-pixel items, y = 30 falls in row 2
        // (26 to 38).
        if (c.dropped) {
            SendMessage(combo, CB_SHOWDROPDOWN, 1);
            headless::RunUntilIdle();
            Hwnd list = WindowFromPoint({GetWindowRect(combo).left + 5, GetWindowRect(combo).bottom + 5});
            Point over = MapWindowPoint(list, combo, {20, 2 * static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT)) + 4});
            headless::MouseMove(combo, over);
        }
        headless::RunUntilIdle();
        // The picture is cut from the whole screen at the host's window rect, rather than taken of
        // the host, so the dropped list, a window of its own, is in it too.
        Rect area = GetWindowRect(host.Handle());
        Surface screen = headless::ScreenImage();
        Surface crop(area.Width(), area.Height());
        crop.CopyFrom(screen, area, 0, 0);
        context.save(c.name, crop);
        // Closes any open list before the host is destroyed.
        SendMessage(combo, CB_SHOWDROPDOWN, 0);
        host.window->DestroyWindow();
    }
}

Sheet listSheet("list", ListSheet);

}  // namespace
}  // namespace gallery
