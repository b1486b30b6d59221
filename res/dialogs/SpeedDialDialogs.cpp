/*
 * Builds the six speed-dial templates, one per maker function, and keeps them in one vector that
 * is built and registered on the first call to SpeedDialDialogTemplates. Lookup by id searches
 * that same vector. Modal gives every top-level dialog the same popup style and 9-point font; the
 * registration page is instead a child template with DS_CONTROL. AddSlotColumns lays out twenty
 * numbered slots of one port for both relay and callback. Each slot edit's id is its port's base
 * id plus the slot's offset, so code can reach a slot by arithmetic.
 */
#include "res/dialogs/SpeedDialDialogs.h"

#include <string>

#include "platform/text/Cp932.h"
#include "res/dialogs/DialogTemplates.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/TemplateItems.h"

namespace res {
namespace {

using platform::DialogTemplate;
using namespace items;

namespace ids = speeddial_ids;
using ids::kNone;

// Unlike the shared picture frame, this one takes the frame style, either black or grey, as a
// parameter.
DialogItem Frame(int id, uint32_t kind, Box box) { return Item(ControlKind::Static, id, "", kind, box); }

// The state labels "TEL1" and "TEL2" of relay and callback: empty at first.
DialogItem StateLabel(int id, Box box) {
    // Built with Text, so the label also carries WS_GROUP; the transparent extended style lets
    // what lies beneath show through.
    DialogItem item = Text(id, "", box);
    item.exStyle = platform::WS_EX_TRANSPARENT;
    return item;
}

// Holds only for 0..99: 5 gives "05" and 27 gives "27".
std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// Made directly with SS_LEFT alone, without the WS_GROUP that Text adds.
DialogItem SlotLabel(const std::string& digits, Box box) {
    return platform::MakeDialogItem(ControlKind::Static, kNone, digits, platform::SS_LEFT, box.x, box.y, box.cx, box.cy);
}

// The style is the same as the settings list's except that DS_3DLOOK is left out.
DialogTemplate Modal(int id, const char* captionUtf8, int cx, int cy, std::vector<DialogItem> items) {
    DialogTemplate dialog;
    dialog.id = id;
    dialog.style = uint32_t{platform::WS_POPUP} | platform::WS_CAPTION | platform::WS_SYSMENU | platform::DS_MODALFRAME |
                   platform::DS_SETFONT;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.caption = platform::Utf8ToCp932(captionUtf8);
    dialog.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    dialog.pointSize = 9;
    dialog.items = std::move(items);
    return dialog;
}

DialogItem OkButton(Box box) { return Button(platform::IDOK, "OK", platform::BS_DEFPUSHBUTTON, box); }
DialogItem CancelButton(Box box) { return Button(platform::IDCANCEL, "ｷｬﾝｾﾙ", platform::BS_PUSHBUTTON, box); }

// Twenty slots of one port in two columns of ten: slot first + i in the
// edit firstId + i; the labels stand two units below their edit's top.
void AddSlotColumns(std::vector<DialogItem>& items, int firstSlot, int firstId, int labelX, int editX, int top) {
    // Example for relay TEL1 (firstSlot 20, firstId 1120, labelX 15, editX 25, top 78): column 1,
    // row 3 gives i = 13 and y = 123. That yields label "33" at (79, 125) and edit 1133 at (90,
    // 123). Labels step 64 units per column and edits step 65.
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 10; ++row) {
            const int i = column * 10 + row;
            const int y = top + 15 * row;
            items.push_back(SlotLabel(TwoDigits(firstSlot + i), {labelX + 64 * column, y + 2, 10, 10}));
            items.push_back(Edit(firstId + i, {editX + 65 * column, y, 49, 12}));
        }
    }
}

DialogTemplate TansyukuDialog() {
    return Modal(IDD_TANSYUKU, "短縮番号の登録", 303, 249,
                 {
                     OkButton({185, 225, 50, 15}),
                     CancelButton({241, 225, 50, 15}),
                     Item(ControlKind::TabControl, ids::kTab, "", platform::WS_TABSTOP, {10, 25, 280, 190}),
                     Text(kNone, "短縮番号を登録してください。", {10, 10, 270, 10}),
                 });
}

// Forty slots in four columns of ten, with ids 1100..1139. Slot 23 is column 2, row 3: y = 54,
// label "23" at (138, 56), edit 1123 at (148, 54). The x positions come from the two tables
// because their spacing is uneven.
DialogTemplate TansyukuPage() {
    constexpr int kEditX[4] = {18, 83, 148, 213};
    constexpr int kLabelX[4] = {7, 72, 138, 203};
    std::vector<DialogItem> items;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 10; ++row) {
            const int slot = column * 10 + row;
            const int y = 9 + 15 * row;
            items.push_back(SlotLabel(TwoDigits(slot), {kLabelX[column], y + 2, 10, 10}));
            items.push_back(Edit(ids::kSlotEdit + slot, {kEditX[column], y, 49, 12}));
        }
    }
    DialogTemplate page = ChildDialogTemplate(IDD_TANSYUKU_PAGE, 266, 162, std::move(items));
    // ChildDialogTemplate's style gets DS_CONTROL added here, so the page behaves as a control
    // inside the tab control of IDD_TANSYUKU.
    page.style |= platform::DS_CONTROL;
    return page;
}

DialogTemplate PrivateCallNoDialog() {
    std::vector<DialogItem> items = {
        OkButton({36, 127, 50, 15}),
        CancelButton({92, 127, 50, 15}),
    };
    // Slots 0..4 go in the left column at x = 30 and slots 5..9 in the right column at x = 101.
    // For example, k = 7 gives edit 1127 at (101, 70).
    for (int k = 0; k < 10; ++k) {
        const int x = k < 5 ? 30 : 101;
        const int y = 40 + 15 * (k % 5);
        items.push_back(Edit(ids::kPrivateEdit + k, {x, y, 49, 12}));
    }
    items.push_back(Text(kNone, "プライベートコールに登録する相手の番号を登録してください。", {10, 10, 150, 15}));
    // Single-digit labels sit two units below their edit and ten units to its left: k = 7 lands at
    // (90, 72).
    for (int k = 0; k < 10; ++k) {
        const int x = k < 5 ? 20 : 90;
        items.push_back(SlotLabel(std::string(1, static_cast<char>('0' + k)), {x, 42 + 15 * (k % 5), 10, 10}));
    }
    return Modal(IDD_PRIVATECALLNO, "短縮番号の登録", 179, 155, std::move(items));
}

DialogTemplate TyuukeiDialog() {
    // The black frame at x 71..116 encloses both state labels, at 76 and 95.
    std::vector<DialogItem> items = {
        OkButton({185, 245, 50, 15}),
        CancelButton({241, 245, 50, 15}),
        Button(ids::kSetRelease, "セット／解除", platform::BS_PUSHBUTTON, {15, 245, 50, 15}),
        StateLabel(ids::kTel1State, {76, 249, 18, 10}),
        StateLabel(ids::kTel2State, {95, 249, 18, 10}),
        Frame(kNone, platform::SS_BLACKFRAME, {71, 245, 45, 15}),
        Text(kNone, "中継機能を利用する電話機の番号を登録してください。", {10, 10, 195, 10}),
        Text(kNone, "※コールバック、着信転送がセットしてあるとお使いになれません。", {15, 24, 282, 10}),
        Text(kNone,
             "（ＴＥＬ１、ＴＥＬ２を個別に鳴らさない時や、プライベートコールをしないに設定しているときはＴＥＬ１、ＴＥＬ２両方に登録してください。）",
             {15, 35, 282, 19}),
        GroupBox(kNone, "ＴＥＬ１", {5, 60, 145, 175}),
    };
    // Both ports are labelled 20..39. TEL1's edits are 1120..1139, and after the TEL2 group box,
    // TEL2's are 1140..1159.
    AddSlotColumns(items, 20, ids::kTel1SlotEdit, 15, 25, 78);
    items.push_back(GroupBox(kNone, "ＴＥＬ２", {155, 60, 145, 175}));
    AddSlotColumns(items, 20, ids::kTel2SlotEdit, 165, 174, 78);
    return Modal(IDD_TYUUKEI, "中継", 311, 269, std::move(items));
}

DialogTemplate CallBackDialog() {
    // The grey backdrop spans the whole 310 by 279 client area and is the first item.
    std::vector<DialogItem> items = {
        Frame(ids::kBackdrop, platform::SS_GRAYFRAME, {0, 0, 310, 279}),
        OkButton({185, 250, 50, 15}),
        CancelButton({241, 250, 50, 15}),
        Button(ids::kSetRelease, "セット／解除", platform::BS_PUSHBUTTON, {60, 250, 50, 15}),
        Button(ids::kCondition, "条件", platform::BS_PUSHBUTTON, {10, 250, 35, 15}),
    };
    AddSlotColumns(items, 20, ids::kTel1SlotEdit, 15, 25, 83);
    AddSlotColumns(items, 20, ids::kTel2SlotEdit, 165, 174, 83);
    items.push_back(Text(kNone, "コールバックを利用する電話機の番号を登録してください。", {10, 10, 150, 15}));
    items.push_back(StateLabel(ids::kTel1State, {121, 254, 18, 10}));
    items.push_back(StateLabel(ids::kTel2State, {140, 254, 18, 10}));
    items.push_back(Frame(kNone, platform::SS_BLACKFRAME, {116, 250, 45, 15}));
    items.push_back(GroupBox(kNone, "ＴＥＬ１", {5, 65, 145, 175}));
    items.push_back(GroupBox(kNone, "ＴＥＬ２", {155, 65, 145, 175}));
    // The animation area is a black frame at the top right, beside the instruction text.
    items.push_back(Frame(ids::kAnimation, platform::SS_BLACKFRAME, {176, 8, 123, 51}));
    return Modal(IDD_CALLBACK, "コールバック", 310, 279, std::move(items));
}

DialogTemplate CallBackJoukenDialog() {
    // Only "はい" has WS_GROUP, so the two radio buttons form one group. The second is built with
    // Item so that it can add BS_MULTILINE for its 25-unit-high text.
    return Modal(IDD_CALLBACK_JOUKEN, "コールバック条件", 183, 119,
                 {
                     OkButton({60, 90, 50, 15}),
                     CancelButton({116, 90, 50, 15}),
                     Button(ids::kConditionYes, "はい", platform::BS_AUTORADIOBUTTON | platform::WS_GROUP, {15, 35, 65, 10}),
                     Item(ControlKind::Button, ids::kConditionNo,
                          "いいえ、通知しない相手からかかってきた時は、短縮番号２０番に登録されている電話番号へコールバックします。",
                          platform::BS_AUTORADIOBUTTON | platform::BS_MULTILINE, {15, 50, 155, 25}),
                     Text(kNone, "発信者番号を通知している相手からの電話のみコールバックしますか？", {5, 10, 160, 20}),
                 });
}

// Order matters only for iteration; lookup goes by id.
std::vector<DialogTemplate> MakeSpeedDialTemplates() {
    std::vector<DialogTemplate> templates;
    for (auto make : {TansyukuDialog, TansyukuPage, TyuukeiDialog, CallBackDialog, CallBackJoukenDialog,
                      PrivateCallNoDialog}) {
        templates.push_back(make());
    }
    return templates;
}

}  // namespace

const std::vector<DialogTemplate>& SpeedDialDialogTemplates() {
    // Built once, on the first call; registration follows in the next static's initializer, also
    // only once.
    static const std::vector<DialogTemplate> templates = MakeSpeedDialTemplates();
    [[maybe_unused]] static const bool registered = RegisterTemplates(templates);
    return templates;
}

// Goes through SpeedDialDialogTemplates, so a lookup also triggers the first build and
// registration.
const DialogTemplate* SpeedDialDialogTemplate(int id) { return FindTemplate(SpeedDialDialogTemplates(), id); }

}  // namespace res
