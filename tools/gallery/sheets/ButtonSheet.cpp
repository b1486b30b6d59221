// Push buttons, check boxes, radio buttons and group boxes in every state.
#include <memory>
#include <string>

#include "GalleryWindow.h"
#include "platform/controls/Controls.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/SheetParts.h"

using namespace platform;

namespace gallery {
namespace {

// A function-local static: one Font is created on first use and shared by every control, which
// keeps a pointer to it, and it stays alive until the program exits.
const Font& PageFont() {
    static Font font(LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ Ｐゴシック")});
    return font;
}

// Buttons and their labels on a host, in the setting pages' font.
struct ButtonHost : Host {
    // Creates a control of the given kind under the host with its id, style, rectangle and the
    // page font, using the UTF-8 text as its label.
    Hwnd Add(ControlKind kind, const char* utf8, uint32_t style, Rect r, int id = 0) {
        return MakeControl(Handle(), {kind, id, {}, style, 0, r, &PageFont()}, utf8);
    }
    Hwnd Button(const char* utf8, uint32_t style, Rect r, int id = 0) {
        // Every button is given WS_TABSTOP on top of the style passed in.
        return Add(ControlKind::Button, utf8, style | WS_TABSTOP, r, id);
    }
    Hwnd Label(const char* utf8, Rect r) { return Add(ControlKind::Static, utf8, SS_LEFT, r); }
};

// ButtonHost adds no fields, so it is initialised straight from the Host that MakeHost returns.
ButtonHost MakeButtonHost(const char* title, int w, int h) { return {MakeHost(title, w, h)}; }

// Creates all eight buttons first. It then moves the focus, sets the pressed look with BM_SETSTATE
// 1 (no click needed) and disables one button before the picture is saved.
void PushButtons(SheetContext& context) {
    ButtonHost host = MakeButtonHost("push buttons", 330, 150);
    host.Label("normal / default / focused", Rect::FromSize(10, 8, 300, 14));
    host.Button("設定の保存", BS_PUSHBUTTON, Rect::FromSize(10, 26, 82, 23));
    host.Button("OK", BS_DEFPUSHBUTTON, Rect::FromSize(100, 26, 75, 23));
    Hwnd focused = host.Button("短縮番号の登録", BS_DEFPUSHBUTTON, Rect::FromSize(183, 26, 128, 23));
    host.Label("pressed / default pressed / disabled", Rect::FromSize(10, 58, 300, 14));
    Hwnd pressed = host.Button("設定の読込", BS_PUSHBUTTON, Rect::FromSize(10, 76, 82, 23));
    Hwnd pressedDefault = host.Button("OK", BS_DEFPUSHBUTTON, Rect::FromSize(100, 76, 75, 23));
    Hwnd disabled = host.Button("工場出荷値に戻す", BS_PUSHBUTTON, Rect::FromSize(183, 76, 128, 23));
    host.Button("複数行のボタンの文字は折り返されます", BS_PUSHBUTTON | BS_MULTILINE, Rect::FromSize(10, 108, 150, 34));
    // The ampersand marks C as the mnemonic, drawn underlined.
    host.Button("&Cancel", BS_PUSHBUTTON, Rect::FromSize(183, 113, 75, 23));
    SetFocus(focused);
    SendMessage(pressed, BM_SETSTATE, 1);
    SendMessage(pressedDefault, BM_SETSTATE, 1);
    EnableWindow(disabled, false);
    Save(context, host, "button-push.png");
}

void CheckBoxes(SheetContext& context) {
    ButtonHost host = MakeButtonHost("check boxes", 330, 190);
    constexpr uint32_t kAuto = BS_AUTOCHECKBOX;
    host.Button("２回鳴らす", kAuto, Rect::FromSize(10, 10, 140, 16));
    SendMessage(host.Button("checked", kAuto, Rect::FromSize(10, 30, 140, 16)), BM_SETCHECK, BST_CHECKED);
    // An indeterminate check takes a three-state style; a plain auto check box has no third state.
    SendMessage(host.Button("indeterminate", BS_AUTO3STATE, Rect::FromSize(10, 50, 140, 16)), BM_SETCHECK,
                BST_INDETERMINATE);
    Hwnd focused = host.Button("フォーカス", kAuto, Rect::FromSize(10, 70, 140, 16));
    SendMessage(focused, BM_SETCHECK, BST_CHECKED);
    SendMessage(host.Button("pressed", kAuto, Rect::FromSize(10, 90, 140, 16)), BM_SETSTATE, 1);
    Hwnd off = host.Button("disabled", kAuto, Rect::FromSize(10, 110, 140, 16));
    Hwnd offChecked = host.Button("disabled checked", kAuto, Rect::FromSize(10, 130, 140, 16));
    SendMessage(offChecked, BM_SETCHECK, BST_CHECKED);
    EnableWindow(off, false);
    EnableWindow(offChecked, false);
    host.Button("left text", kAuto | BS_LEFTTEXT, Rect::FromSize(10, 150, 100, 16));
    host.Button("ＴＥＬ１ポートに登録している相手をなりわける。", kAuto | BS_MULTILINE, Rect::FromSize(160, 10, 160, 30));
    SendMessage(host.Button("ＴＥＬ２ポートに登録している相手をなりわける。", kAuto | BS_MULTILINE,
                            Rect::FromSize(160, 48, 160, 30)),
                BM_SETCHECK, BST_CHECKED);
    // BS_PUSHLIKE draws a check box as a button; the checked one appears latched down.
    host.Button("push-like", kAuto | BS_PUSHLIKE, Rect::FromSize(160, 90, 75, 23));
    SendMessage(host.Button("latched", kAuto | BS_PUSHLIKE, Rect::FromSize(245, 90, 75, 23)), BM_SETCHECK, BST_CHECKED);
    SetFocus(focused);
    Save(context, host, "button-check.png");
}

// A page in the layout of the setting pages: a TEL1 column of radio
// buttons without text beside a TEL2 column with the row texts.
void RadioPage(SheetContext& context) {
    // Four rows 29 pixels apart start at y = 117: 117, 146, 175 and 204, so the last ends at 231,
    // inside the 250-pixel host.
    ButtonHost host = MakeButtonHost("radio buttons", 215, 250);
    host.Label("サブアドレスの登録", Rect::FromSize(8, 8, 128, 15));
    host.Label("TEL1", Rect::FromSize(9, 103, 30, 15));
    host.Label("TEL2", Rect::FromSize(40, 103, 30, 15));
    const char* rows[] = {
        "サブアドレスのあるなしにかかわらず、すべて着信",
        "設定したサブアドレスのみ着信",
        "設定したサブアドレスとサブアドレスなしを着信",
        "サブアドレスのないものだけ着信",
    };
    Hwnd tel1[4], tel2[4];
    for (int i = 0; i < 4; ++i) {
        // WS_GROUP on the first button of each column makes two groups, so each column keeps its
        // own check: tel1[0] and tel2[2] are both checked.
        uint32_t group = i == 0 ? WS_GROUP : 0;
        tel1[i] = host.Button("", BS_AUTORADIOBUTTON | BS_MULTILINE | group, Rect::FromSize(15, 117 + 29 * i, 18, 27));
    }
    for (int i = 0; i < 4; ++i) {
        uint32_t group = i == 0 ? WS_GROUP : 0;
        tel2[i] = host.Button(rows[i], BS_AUTORADIOBUTTON | BS_MULTILINE | group, Rect::FromSize(46, 117 + 29 * i, 150, 27));
    }
    SendMessage(tel1[0], BM_SETCHECK, BST_CHECKED);
    SendMessage(tel2[2], BM_SETCHECK, BST_CHECKED);
    SetFocus(tel2[2]);
    Save(context, host, "button-radio-page.png");
}

// Most samples start their own group with WS_GROUP, so auto radio buttons in one sample do not
// clear another's check. The first two share a group.
void RadioStates(SheetContext& context) {
    ButtonHost host = MakeButtonHost("radio buttons", 330, 130);
    SendMessage(host.Button("プルルルル、プルルルル", BS_AUTORADIOBUTTON | WS_GROUP, Rect::FromSize(10, 10, 150, 16)),
                BM_SETCHECK, BST_CHECKED);
    host.Button("プル、         プル", BS_AUTORADIOBUTTON, Rect::FromSize(10, 30, 150, 16));
    SendMessage(host.Button("pressed", BS_AUTORADIOBUTTON | WS_GROUP, Rect::FromSize(10, 50, 150, 16)), BM_SETSTATE, 1);
    // An empty 18 x 18 radio button shows how the focus is drawn when there is no text.
    Hwnd focusedEmpty = host.Button("", BS_AUTORADIOBUTTON | WS_GROUP, Rect::FromSize(10, 70, 18, 18));
    Hwnd off = host.Button("いいえ (disabled)", BS_AUTORADIOBUTTON | WS_GROUP, Rect::FromSize(170, 10, 150, 16));
    Hwnd offChecked = host.Button("はい (disabled)", BS_AUTORADIOBUTTON, Rect::FromSize(170, 30, 150, 16));
    SendMessage(offChecked, BM_SETCHECK, BST_CHECKED);
    EnableWindow(off, false);
    EnableWindow(offChecked, false);
    host.Button("left text", BS_AUTORADIOBUTTON | BS_LEFTTEXT | WS_GROUP, Rect::FromSize(170, 50, 100, 16));
    SendMessage(host.Button("push-like", BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP, Rect::FromSize(170, 72, 75, 23)),
                BM_SETCHECK, BST_CHECKED);
    SetFocus(focusedEmpty);
    SendMessage(focusedEmpty, BM_SETCHECK, BST_CHECKED);
    Save(context, host, "button-radio.png");
}

void GroupBoxes(SheetContext& context) {
    ButtonHost host = MakeButtonHost("group boxes", 330, 110);
    // Created after what they hold: earlier siblings lie on top.
    SendMessage(host.Button("する", BS_AUTORADIOBUTTON | WS_GROUP, Rect::FromSize(20, 30, 120, 16)), BM_SETCHECK,
                BST_CHECKED);
    host.Button("しない", BS_AUTORADIOBUTTON, Rect::FromSize(20, 52, 120, 16));
    // WS_GROUP on the box ends the group of the two radio buttons before it.
    host.Add(ControlKind::Button, "着信転送", BS_GROUPBOX | WS_GROUP, Rect::FromSize(10, 8, 150, 90));
    Hwnd off = host.Add(ControlKind::Button, "disabled", BS_GROUPBOX, Rect::FromSize(170, 8, 150, 90));
    EnableWindow(off, false);
    Save(context, host, "button-groupbox.png");
}

// Runs the five pages in order, each saving one PNG through the context.
void ButtonSheet(SheetContext& context) {
    PushButtons(context);
    CheckBoxes(context);
    RadioPage(context);
    RadioStates(context);
    GroupBoxes(context);
}

// Names the sheet "button" with ButtonSheet as its function; the object has static storage, so it
// exists before main runs.
Sheet buttonSheet("button", ButtonSheet);

}  // namespace
}  // namespace gallery
