/*
 * Builds the date-and-time and alarm dialog templates in code from small control helpers, each
 * taking a box of x, y, width and height. Modal gives both templates the same popup style, caption
 * handling and font. Each public accessor builds its template once, on its first call, and
 * registers it once with the platform. It returns that same object from then on, so the registered
 * pointer stays valid for the program's life.
 */
#include "res/dialogs/ClockDialogs.h"

#include "platform/text/Cp932.h"
#include "res/dialogs/ClockControlIds.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

namespace ids = clock_ids;

// The id given to controls the code never addresses: labels and group boxes.
constexpr int kNone = -1;

struct Box {
    int x, y, cx, cy;
};

DialogItem Item(ControlKind kind, int id, const char* utf8, uint32_t style, Box b) {
    return platform::MakeDialogItem(kind, id, utf8, style, b.x, b.y, b.cx, b.cy);
}

// Statics end the radio group before them, as in the desktop's templates.
DialogItem Text(const char* utf8, Box b) {
    return Item(ControlKind::Static, kNone, utf8, uint32_t{platform::SS_LEFT} | platform::WS_GROUP, b);
}

// Every edit scrolls horizontally, has a border and is a tab stop; extra adds to these, for
// example WS_DISABLED for the seconds field.
DialogItem Edit(int id, uint32_t extra, Box b) {
    return Item(ControlKind::Edit, id, "",
                uint32_t{platform::ES_AUTOHSCROLL} | platform::WS_BORDER | platform::WS_TABSTOP | extra, b);
}

DialogItem PushButton(int id, const char* utf8, uint32_t extra, Box b) {
    return Item(ControlKind::Button, id, utf8, extra | platform::WS_TABSTOP, b);
}

DialogItem Radio(int id, const char* utf8, uint32_t extra, Box b) {
    return Item(ControlKind::Button, id, utf8, platform::BS_AUTORADIOBUTTON | extra, b);
}

// Up-down controls are not tab stops and respond to the arrow keys.
DialogItem Spin(int id, Box b) { return Item(ControlKind::UpDown, id, "", platform::UDS_ARROWKEYS, b); }

DialogTemplate Modal(int id, int cx, int cy, const char* caption, std::vector<DialogItem> items) {
    DialogTemplate t;
    t.id = id;
    // DS_SETFONT is what makes the face name and point size set below take effect.
    t.style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU | platform::DS_MODALFRAME |
              platform::DS_SETFONT | platform::DS_3DLOOK;
    t.cx = cx;
    t.cy = cy;
    t.caption = platform::Utf8ToCp932(caption);
    t.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    t.pointSize = 9;
    t.items = std::move(items);
    return t;
}

// The seconds edit is disabled, so only the year-to-minute fields take input.
DialogTemplate MakeDateTime() {
    return Modal(IDD_DATETIME, 209, 65, "年月日時間設定", {
        Edit(ids::kYear, 0, {10, 10, 20, 15}),
        Text("年", {30, 15, 10, 10}),
        Edit(ids::kMonth, 0, {40, 10, 20, 15}),
        Text("月", {60, 15, 10, 10}),
        Edit(ids::kDay, 0, {70, 10, 20, 15}),
        Text("日", {90, 15, 10, 10}),
        Edit(ids::kHour, 0, {110, 10, 20, 15}),
        Text("時", {130, 15, 10, 10}),
        Edit(ids::kMinute, 0, {140, 10, 20, 15}),
        Text("分", {160, 15, 10, 10}),
        Edit(ids::kSecond, platform::WS_DISABLED, {170, 10, 20, 15}),
        Text("秒", {190, 15, 10, 10}),
        PushButton(ids::kPcTime, "PCの時間", platform::BS_MULTILINE, {10, 35, 25, 20}),
        PushButton(platform::IDOK, "この時間に設定する", platform::BS_DEFPUSHBUTTON, {45, 40, 90, 15}),
        PushButton(platform::IDCANCEL, "キャンセル", platform::BS_PUSHBUTTON, {145, 40, 50, 15}),
    });
}

DialogTemplate MakeAlarm() {
    // Each port's いいえ button starts a group and is its tab stop, and the next label's WS_GROUP
    // ends it. So the TEL1 and TEL2 radio pairs are separate groups, and choosing in one pair
    // leaves the other pair as it is.
    const uint32_t groupStart = uint32_t{platform::WS_GROUP} | platform::WS_TABSTOP;
    return Modal(IDD_ALARM, 229, 145, "モーニングコール（めざまし時計）", {
        Text("時間になったら電話のベルを鳴らしますか？", {10, 10, 195, 15}),
        Item(ControlKind::Button, kNone, "ＴＥＬ１", platform::BS_GROUPBOX, {10, 30, 100, 70}),
        Radio(ids::kTel1No, "いいえ", groupStart, {25, 45, 45, 10}),
        Radio(ids::kTel1Yes, "はい", 0, {25, 60, 45, 10}),
        Edit(ids::kTel1HourEdit, 0, {25, 75, 20, 15}),
        Spin(ids::kTel1HourSpin, {45, 75, 9, 15}),
        Text("時", {55, 80, 10, 10}),
        Edit(ids::kTel1MinuteEdit, 0, {65, 75, 20, 15}),
        Spin(ids::kTel1MinuteSpin, {85, 75, 9, 15}),
        Text("分", {95, 80, 10, 10}),
        Item(ControlKind::Button, kNone, "ＴＥＬ２", platform::BS_GROUPBOX, {115, 30, 100, 70}),
        Radio(ids::kTel2No, "いいえ", groupStart, {130, 45, 45, 10}),
        Radio(ids::kTel2Yes, "はい", 0, {130, 60, 45, 10}),
        Edit(ids::kTel2HourEdit, 0, {130, 75, 20, 15}),
        Spin(ids::kTel2HourSpin, {150, 75, 9, 15}),
        Text("時", {160, 80, 10, 10}),
        Edit(ids::kTel2MinuteEdit, 0, {170, 75, 20, 15}),
        Spin(ids::kTel2MinuteSpin, {190, 75, 9, 15}),
        Text("分", {200, 80, 10, 10}),
        PushButton(platform::IDOK, "この時間に設定する", platform::BS_DEFPUSHBUTTON, {65, 115, 90, 15}),
        PushButton(platform::IDCANCEL, "キャンセル", platform::BS_PUSHBUTTON, {165, 115, 50, 15}),
    });
}

}  // namespace

const DialogTemplate& DateTimeTemplate() {
    static const DialogTemplate dialog = MakeDateTime();
    // The comma expression runs the registration once, during the initialisation of this
    // function-local static; the true it yields only gives the static a value.
    static const bool registered = (platform::RegisterDialogTemplate(&dialog), true);
    (void)registered;
    return dialog;
}

const DialogTemplate& AlarmTemplate() {
    static const DialogTemplate dialog = MakeAlarm();
    static const bool registered = (platform::RegisterDialogTemplate(&dialog), true);
    (void)registered;
    return dialog;
}

}  // namespace res
