// Tab controls, trackbars and up-down controls in their states.
#include <memory>
#include <string>

#include "GalleryWindow.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Trackbar.h"
#include "platform/controls/UpDown.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/SheetParts.h"

using namespace platform;

namespace gallery {
namespace {

// A shown top window, w x h, painted in the face colour. The caller owns it, and every picture of
// a sheet is taken of this one window.
std::unique_ptr<GalleryWindow> FaceWindow(int w, int h) {
    auto window = std::make_unique<GalleryWindow>("Range controls", [](Dc& dc, const Rect& client) {
        dc.FillRect(client, GetSysColor(SysColor::Face));
    });
    window->CreateTop(20, 20, w, h);
    ShowWindow(window->Handle(), SW_SHOW);
    return window;
}

// One font for every control on these sheets, built on first use and kept for the program's life,
// so no control outlives it.
const Font& SharedFont() {
    static Font font(LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ ゴシック")});
    return font;
}

// Controls made here get no extended style, and no WS_TABSTOP unless style carries it.
Hwnd Make(Hwnd parent, ControlKind kind, int id, uint32_t style, Rect r) {
    return MakeControl(parent, {kind, id, {}, style, 0, r, &SharedFont()});
}

// Integer midpoint: {10, 10, 170, 45} gives {90, 27}.
Point Center(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A handle that is not a Trackbar yields an empty Rect{} instead of a thumb rect.
Rect ThumbOf(Hwnd trackbar) {
    auto* t = dynamic_cast<Trackbar*>(WindowFromHandle(trackbar));
    return t ? t->ThumbRect() : Rect{};
}

// Pictures only the client area of top, after pending messages and paints have run.
void Snap(SheetContext& context, const std::string& name, Hwnd top) {
    headless::RunUntilIdle();
    context.save(name, headless::ClientImage(top));
}

// All eight trackbars stay on one window. The pictures differ by the state changed between snaps,
// and each picture keeps the changes made before it.
void TrackbarSheet(SheetContext& context) {
    auto w = FaceWindow(360, 250);
    Hwnd top = w->Handle();
    // style holds the TBS_ flags, rect is given as left, top, right, bottom, and pos is the
    // starting position.
    struct Bar {
        uint32_t style;
        Rect rect;
        int pos;
    } bars[] = {
        {TBS_HORZ | TBS_AUTOTICKS, {10, 10, 170, 45}, 2},
        {TBS_HORZ | TBS_TOP | TBS_AUTOTICKS, {10, 55, 170, 90}, 3},
        {TBS_HORZ | TBS_BOTH | TBS_AUTOTICKS, {10, 100, 170, 145}, 0},
        {TBS_HORZ | TBS_NOTICKS, {10, 155, 170, 185}, 4},
        {TBS_HORZ | TBS_BOTH, {10, 195, 170, 240}, 1},
        {TBS_VERT | TBS_AUTOTICKS, {190, 10, 225, 240}, 4},
        {TBS_VERT | TBS_LEFT | TBS_AUTOTICKS, {240, 10, 275, 240}, 0},
        {TBS_VERT | TBS_BOTH | TBS_AUTOTICKS, {290, 10, 335, 240}, 9},
    };
    // Ids run from 100 in table order, so GetDlgItem(top, 100) later finds the first bar and 100 +
    // i finds bar i.
    for (size_t i = 0; i < std::size(bars); ++i) {
        Hwnd h = Make(top, ControlKind::Trackbar, 100 + static_cast<int>(i), bars[i].style | WS_TABSTOP, bars[i].rect);
        bool vertical = bars[i].style & TBS_VERT;
        // Horizontal bars get the range 0 to 4 and vertical ones 0 to 9, so every table position
        // (at most 4 and at most 9) is in range; the wParam of 1 in TBM_SETPOS asks for a redraw.
        SendMessage(h, TBM_SETRANGE, 0, MakeLParam(0, vertical ? 9 : 4));
        SendMessage(h, TBM_SETPOS, 1, bars[i].pos);
    }
    Snap(context, "trackbar-normal.png", top);

    Hwnd first = GetDlgItem(top, 100);
    SetFocus(first);
    Snap(context, "trackbar-focused.png", top);

    // The first bar's thumb is pressed at its centre and moved 20 px right. The picture is taken
    // while the button is still down, then it is released at the same point. Focus is cleared so
    // the disabled picture shows no focus.
    Rect thumb = ThumbOf(first);
    headless::MouseDown(first, Center(thumb));
    headless::MouseMove(first, {Center(thumb).x + 20, Center(thumb).y});
    Snap(context, "trackbar-dragging.png", top);
    headless::MouseUp(first, Point{Center(thumb).x + 20, Center(thumb).y});
    SetFocus(kNoWindow);

    for (size_t i = 0; i < std::size(bars); ++i) EnableWindow(GetDlgItem(top, 100 + static_cast<int>(i)), false);
    Snap(context, "trackbar-disabled.png", top);
    DestroyWindow(top);
    headless::RunUntilIdle();
}

const Sheet trackbars("trackbar", TrackbarSheet);

// Each label is converted to CP932 and inserted at the next index, 0, 1, and so on. The converted
// string only has to live until TCM_INSERTITEM returns.
void AddTabs(Hwnd tab, std::initializer_list<const char*> labels) {
    int i = 0;
    for (const char* label : labels) {
        std::string text = Utf8ToCp932(label);
        TcItem item;
        item.mask = TCIF_TEXT;
        item.text = text.c_str();
        SendMessage(tab, TCM_INSERTITEM, i++, reinterpret_cast<LParam>(&item));
    }
}

// Two tab controls: one with two tabs, and one with four tabs and index 2, the third, selected.
// Later pictures keep focus and selection changes from earlier ones.
void TabSheet(SheetContext& context) {
    auto w = FaceWindow(420, 330);
    Hwnd top = w->Handle();
    Hwnd log = Make(top, ControlKind::TabControl, 101, WS_TABSTOP, {10, 10, 410, 150});
    AddTabs(log, {" ＡＴログ ", " コマンド "});
    Hwnd forwarding = Make(top, ControlKind::TabControl, 102, WS_TABSTOP, {10, 165, 410, 320});
    AddTabs(forwarding, {" 転送設定 ", " 転送トーキ ", " リモート設定 ", " フリー転送制御 "});
    SendMessage(forwarding, TCM_SETCURSEL, 2);
    Snap(context, "tab-normal.png", top);
    SetFocus(log);
    Snap(context, "tab-focused.png", top);
    // The second tab of the first control is selected by a click at the centre of its item rect,
    // not by TCM_SETCURSEL.
    Rect second{};
    SendMessage(log, TCM_GETITEMRECT, 1, reinterpret_cast<LParam>(&second));
    headless::Click(log, Center(second));
    Snap(context, "tab-second-selected.png", top);
    SetFocus(kNoWindow);
    EnableWindow(log, false);
    EnableWindow(forwarding, false);
    Snap(context, "tab-disabled.png", top);
    DestroyWindow(top);
    headless::RunUntilIdle();
}

// Makes three bare up-downs (two vertical of different heights and one UDS_HORZ) and an edit. An
// up-down made right after the edit uses UDS_AUTOBUDDY, so the edit becomes its buddy.
// UDS_ALIGNRIGHT places it beside the edit whatever its {0, 0, 14, 10} rect. UDS_SETBUDDYINT shows
// its position, 7 in 0 to 23, in the edit.
void UpDownSheet(SheetContext& context) {
    auto w = FaceWindow(260, 120);
    Hwnd top = w->Handle();
    Hwnd vertical = Make(top, ControlKind::UpDown, 201, 0, {10, 10, 24, 32});
    Make(top, ControlKind::UpDown, 202, 0, {40, 10, 56, 50});
    Hwnd horizontal = Make(top, ControlKind::UpDown, 203, UDS_HORZ, {70, 10, 106, 26});
    Make(top, ControlKind::Edit, 204, WS_BORDER | WS_TABSTOP, {10, 70, 70, 92});
    Hwnd withBuddy = Make(top, ControlKind::UpDown, 205, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS,
                          {0, 0, 14, 10});
    SendMessage(withBuddy, UDM_SETRANGE32, 0, 23);
    SendMessage(withBuddy, UDM_SETPOS32, 0, 7);
    Snap(context, "updown-normal.png", top);

    // The vertical up-down is pressed on its increment part and the horizontal one on its
    // decrement part, each pictured while held. A failed cast presses the first at {0, 0} and
    // skips the second.
    auto* up = dynamic_cast<UpDown*>(WindowFromHandle(vertical));
    Point upCenter = up ? Center(up->IncrementRect()) : Point{};
    headless::MouseDown(vertical, upCenter);
    Snap(context, "updown-pressed.png", top);
    headless::MouseUp(vertical, upCenter);
    auto* right = dynamic_cast<UpDown*>(WindowFromHandle(horizontal));
    if (right) {
        headless::MouseDown(horizontal, Center(right->DecrementRect()));
        Snap(context, "updown-horizontal-pressed.png", top);
        headless::MouseUp(horizontal, Center(right->DecrementRect()));
    }
    headless::RunUntilIdle();
    // Ids 201 to 205 cover all five controls, the edit at 204 included.
    for (int id = 201; id <= 205; ++id) EnableWindow(GetDlgItem(top, id), false);
    Snap(context, "updown-disabled.png", top);
    DestroyWindow(top);
    headless::RunUntilIdle();
}

// Both sheets register at static initialisation and run in name order with the others.
const Sheet tabs("tab", TabSheet);
const Sheet upDowns("updown", UpDownSheet);


}  // namespace
}  // namespace gallery
