#include "res/dialogs/PageDialogs.h"

#include "res/dialogs/DialogTemplates.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;

constexpr int kNoId = -1;
// A radio button that starts a group, and the first control of a tab stop.
constexpr uint32_t kGroupStart = uint32_t{platform::WS_GROUP} | platform::WS_TABSTOP;
constexpr uint32_t kMultiLine = platform::BS_MULTILINE;

struct Box {
    int x, y, cx, cy;
};

DialogItem Item(ControlKind kind, int id, const char* utf8, uint32_t style, Box box) {
    return platform::MakeDialogItem(kind, id, utf8, style, box.x, box.y, box.cx, box.cy);
}

DialogItem Text(int id, const char* utf8, Box box) {
    return Item(ControlKind::Static, id, utf8, uint32_t{platform::SS_LEFT} | platform::WS_GROUP, box);
}

DialogItem Radio(int id, const char* utf8, uint32_t flags, Box box) {
    return Item(ControlKind::Button, id, utf8, platform::BS_AUTORADIOBUTTON | flags, box);
}

DialogItem Check(int id, const char* utf8, uint32_t flags, Box box) {
    return Item(ControlKind::Button, id, utf8, uint32_t{platform::BS_AUTOCHECKBOX} | platform::WS_TABSTOP | flags, box);
}

DialogItem PushButton(int id, const char* utf8, Box box) {
    return Item(ControlKind::Button, id, utf8, uint32_t{platform::BS_PUSHBUTTON} | platform::WS_TABSTOP, box);
}

DialogItem GroupBox(int id, const char* utf8, Box box) {
    return Item(ControlKind::Button, id, utf8, platform::BS_GROUPBOX, box);
}

DialogItem Edit(int id, Box box) {
    return Item(ControlKind::Edit, id, "", uint32_t{platform::ES_AUTOHSCROLL} | platform::WS_BORDER | platform::WS_TABSTOP, box);
}

DialogItem Trackbar(int id, uint32_t orientation, Box box) {
    return Item(ControlKind::Trackbar, id, "",
                orientation | uint32_t{platform::TBS_BOTH} | platform::TBS_AUTOTICKS | platform::WS_TABSTOP, box);
}

DialogItem Combo(int id, Box box) {
    return Item(ControlKind::ComboBox, id, "",
                uint32_t{platform::CBS_DROPDOWN} | platform::CBS_SORT | platform::WS_VSCROLL | platform::WS_TABSTOP, box);
}

DialogTemplate Page(int id, std::vector<DialogItem> items) { return ChildDialogTemplate(id, 136, 155, std::move(items)); }

// ---- Incoming calls.

DialogTemplate SubAddressPage() {
    return Page(IDD_SUBADDRESS, {
        Text(kNoId, "サブアドレスの登録", {5, 5, 85, 10}),
        Edit(1100, {34, 23, 90, 15}),
        Edit(1101, {34, 43, 90, 15}),
        Text(1021, "TEL1", {14, 26, 20, 10}),
        Text(1022, "TEL2", {14, 46, 20, 10}),
        Radio(1009, "", kGroupStart | kMultiLine, {10, 78, 12, 18}),
        Radio(1010, "", kMultiLine, {10, 97, 12, 18}),
        Radio(1011, "", kMultiLine, {10, 116, 12, 18}),
        Radio(1012, "", kMultiLine, {10, 135, 12, 18}),
        Radio(1013, "サブアドレスのあるなしにかかわらず、すべて着信", kGroupStart | kMultiLine, {31, 78, 100, 18}),
        Radio(1014, "設定したサブアドレスのみ着信", kMultiLine, {31, 97, 100, 18}),
        Radio(1015, "設定したサブアドレスとサブアドレスなしを着信", kMultiLine, {31, 116, 100, 18}),
        Radio(1016, "サブアドレスのないものだけ着信", kMultiLine, {31, 135, 100, 18}),
        Text(1023, "TEL1", {6, 69, 20, 10}),
        Text(1024, "TEL2", {27, 69, 20, 10}),
    });
}

DialogTemplate InlineBellPage() {
    return Page(IDD_INLINEBELL, {
        Radio(1011, "", kGroupStart, {14, 63, 10, 10}),
        Radio(1012, "", 0, {14, 83, 10, 10}),
        Radio(1009, "プルルルル、プルルルル", kGroupStart, {34, 63, 95, 10}),
        Radio(1010, "プル、         プル", 0, {34, 83, 95, 10}),
        Text(kNoId, "内線呼出音", {5, 5, 85, 10}),
        Text(kNoId, "※電話機によってはこの設定にするとベルが鳴らないこともあります", {19, 108, 110, 25}),
        Text(kNoId, "TEL1", {10, 50, 20, 10}),
        Text(kNoId, "TEL2", {31, 50, 20, 10}),
        Text(kNoId, "内線呼び出し時のベルの鳴りかたをかえます", {10, 25, 115, 15}),
    });
}

// The TEL1 buttons are as high as the rows they stand beside, so that both
// columns line up with the row texts.
DialogTemplate FaxMukodouPage() {
    return Page(IDD_FAXMUKODOU, {
        Radio(1015, "", kGroupStart, {15, 61, 10, 10}),
        Radio(1016, "", 0, {15, 77, 10, 17}),
        Radio(1041, "", 0, {15, 96, 10, 20}),
        Radio(1040, "", 0, {15, 121, 10, 10}),
        Radio(1042, "", 0, {15, 140, 10, 10}),
        Radio(1009, "常に鳴らして受ける", kGroupStart, {35, 61, 100, 10}),
        Radio(1010, "相手が HLCを 「FAX」で送ったときに鳴らさない", kMultiLine, {35, 77, 95, 17}),
        Radio(1011, "すべての着信を鳴らさないで受ける", kMultiLine, {35, 96, 95, 20}),
        Radio(1012, "契約者番号のみ無鳴動着信", 0, {35, 121, 100, 10}),
        Radio(1013, "ﾀﾞｲｱﾙｲﾝ番号のみ無鳴動着信", 0, {35, 140, 100, 10}),
        Text(kNoId, "ＦＡＸ無鳴動着信", {5, 5, 95, 10}),
        Text(kNoId, "相手側がファクシミリを送ってきたときに呼び出し音を鳴らさずに受けますか？", {10, 25, 120, 20}),
        Text(kNoId, "TEL1", {10, 50, 20, 10}),
        Text(kNoId, "TEL2", {31, 50, 20, 10}),
    });
}

DialogTemplate SikibetuTyakusinnPage() {
    return Page(IDD_SIKIBETUTYAKUSINN, {
        Radio(1009, "", kGroupStart, {14, 89, 10, 10}),
        Radio(1010, "", 0, {15, 110, 10, 10}),
        Radio(1011, "いいえ", kGroupStart, {35, 89, 71, 10}),
        Radio(1012, "はい", 0, {35, 110, 76, 10}),
        Text(kNoId, "識別着信", {5, 5, 85, 10}),
        Text(kNoId, "TEL1", {10, 75, 20, 10}),
        Text(kNoId, "TEL2", {31, 75, 20, 10}),
        Text(kNoId, "識別着信の設定にすると短縮ダイヤルに登録した相手からの電話しか受けなくなります。", {10, 25, 115, 25}),
        Text(kNoId, "識別着信しますか？", {10, 55, 115, 10}),
        PushButton(1004, "短縮番号の登録", {10, 130, 85, 15}),
    });
}

DialogTemplate GijiNariwakePage() {
    return Page(IDD_GIJINARIWAKE, {
        Text(1017, "擬似なりわけ", {5, 5, 85, 10}),
        Text(1018, "短縮番号に登録した相手から電話がかかってきた時の呼び出しベルの鳴り分けを変えます", {10, 25, 115, 25}),
        PushButton(1004, "短縮番号の登録", {10, 130, 85, 15}),
        Check(1027, "ＴＥＬ１ポートに登録している相手をなりわける。", kMultiLine, {15, 65, 115, 20}),
        Check(1028, "ＴＥＬ２ポートに登録している相手をなりわける。", kMultiLine, {15, 90, 115, 20}),
    });
}

DialogTemplate PrivateCallPage() {
    return Page(IDD_PRIVATECALL, {
        Text(kNoId, "プライベートコール", {5, 5, 85, 10}),
        Text(kNoId, "短縮番号 00～09 に登録している相手からかかってきた時、その番号を登録しているＴＥＬだけ鳴らします。",
             {10, 25, 115, 25}),
        Text(kNoId, "ＴＥＬ１をプライベートコールしますか？", {10, 55, 120, 10}),
        Radio(1009, "しない", kGroupStart, {20, 70, 35, 10}),
        Radio(1010, "する", 0, {20, 85, 30, 10}),
        PushButton(1004, "短縮番号の登録", {60, 80, 65, 15}),
        Text(kNoId, "ＴＥＬ２をプライベートコールしますか？", {10, 107, 120, 10}),
        Radio(1011, "しない", kGroupStart, {20, 122, 35, 10}),
        Radio(1012, "する", 0, {20, 137, 30, 10}),
        PushButton(1005, "短縮番号の登録", {60, 132, 65, 15}),
    });
}

// ---- Dialing and call history.

DialogTemplate HassinnsyaNoPage() {
    return Page(IDD_HASSINNSYANO, {
        Radio(1009, "", kGroupStart, {14, 69, 10, 10}),
        Radio(1010, "", 0, {15, 90, 10, 10}),
        Radio(1011, "通知する", kGroupStart, {34, 69, 71, 10}),
        Radio(1012, "通知しない", 0, {35, 90, 76, 10}),
        Text(kNoId, "発信者番号通知", {5, 5, 85, 10}),
        Text(kNoId, "自分の電話番号を相手へ通知しますか？", {10, 25, 115, 15}),
        Text(kNoId, "TEL1", {10, 55, 20, 10}),
        Text(kNoId, "TEL2", {31, 55, 20, 10}),
    });
}

DialogTemplate DialFinishTimerPage() {
    return Page(IDD_DIALFINISHTIMER, {
        Text(kNoId, "ダイヤル完了タイマ", {5, 5, 85, 10}),
        Text(kNoId, "TEL1", {10, 65, 20, 10}),
        Text(kNoId, "TEL2", {31, 65, 20, 10}),
        Text(kNoId, "電話番号の最後の番号を入力してから電話をかけるまでの時間を調整しますか？", {10, 25, 115, 25}),
        Trackbar(1026, platform::TBS_VERT, {10, 75, 20, 70}),
        Trackbar(1027, platform::TBS_VERT, {30, 75, 20, 70}),
        Text(kNoId, "← ０秒 （＃を押さないと", {55, 80, 75, 10}),
        Text(kNoId, "ダイアルできない ）", {74, 90, 58, 10}),
        Text(kNoId, "← ４秒 （初期値）", {55, 104, 75, 10}),
        Text(kNoId, "← ９秒 （α・ＬＣＲ電話を", {55, 132, 75, 8}),
        Text(kNoId, "使うとき）", {75, 142, 40, 10}),
    });
}

DialogTemplate HistoryPage() {
    return Page(IDD_HISTORY, {
        Check(1027, "発信した電話番号を記録", 0, {35, 54, 90, 10}),
        Check(1028, "着信した電話番号を記録", 0, {35, 74, 90, 10}),
        Check(1029, "発信した電話番号を記録", 0, {35, 100, 90, 10}),
        Check(1030, "着信した電話番号を記録", 0, {35, 120, 90, 10}),
        Text(kNoId, "電話履歴の記録", {5, 5, 85, 10}),
        Text(kNoId, "TEL1", {10, 54, 20, 10}),
        Text(kNoId, "TEL2", {10, 100, 20, 10}),
        Text(kNoId, "電話履歴の記録をしますか？", {10, 25, 115, 15}),
    });
}

DialogTemplate TonePalsePage() {
    return Page(IDD_TONEPALSE, {
        Radio(1009, "", kGroupStart, {14, 69, 10, 10}),
        Radio(1010, "", 0, {15, 95, 10, 10}),
        Radio(1011, "プッシュ式", kGroupStart, {34, 69, 71, 10}),
        Radio(1012, "ダイアルパルス式", 0, {35, 95, 76, 10}),
        Text(kNoId, "PB/DP電話機", {5, 5, 85, 10}),
        Text(kNoId, "TEL1", {10, 55, 20, 10}),
        Text(kNoId, "TEL2", {31, 55, 20, 10}),
        Text(kNoId, "お使いになる電話の方式は何ですか？", {10, 25, 115, 15}),
        Text(kNoId, "（ ピ・ポ・パ ）", {45, 80, 60, 10}),
        Text(kNoId, "", {45, 105, 60, 10}),
    });
}

// ---- Telephone ports. Title at (10,10), heads near y 35, the TEL1 column
// at x 24 and the TEL2 column with the row texts at x 44.

DialogTemplate KisyuPage() {
    return Page(IDD_KISYU, {
        Radio(1009, "", kGroupStart | kMultiLine, {24, 55, 10, 10}),
        Radio(1010, "", kMultiLine, {24, 75, 10, 10}),
        Radio(1011, "", kMultiLine, {24, 95, 10, 10}),
        Radio(1012, "HLCをつけない", kGroupStart, {44, 55, 90, 10}),
        Radio(1013, "HLCを 電話 にする", 0, {44, 75, 86, 10}),
        Radio(1014, "HLCを FAX にする", 0, {44, 95, 86, 10}),
        Text(kNoId, "HLC（高位レイヤ整合性）の設定", {10, 10, 99, 10}),
        Text(1023, "TEL1", {20, 35, 20, 10}),
        Text(1024, "TEL2", {40, 35, 20, 10}),
    });
}

DialogTemplate HookPage() {
    return Page(IDD_HOOK, {
        Radio(1009, "", kGroupStart | kMultiLine, {24, 55, 10, 12}),
        Radio(1010, "", kMultiLine, {24, 75, 10, 13}),
        Radio(1011, "", kMultiLine, {24, 95, 10, 14}),
        Radio(1012, "無効", kGroupStart, {44, 55, 91, 12}),
        Radio(1013, "通話中発信のみ有効", 0, {44, 75, 91, 13}),
        Radio(1014, "有効", 0, {44, 95, 91, 14}),
        Text(kNoId, "フッキング制御", {10, 10, 99, 10}),
        Text(1023, "TEL1", {20, 35, 20, 10}),
        Text(1024, "TEL2", {40, 35, 20, 10}),
    });
}

DialogTemplate TalkVolumePage() {
    return Page(IDD_TALKVOLUME, {
        Text(kNoId, "通話ボリューム", {10, 10, 99, 10}),
        Text(1023, "TEL1", {15, 55, 20, 10}),
        Text(1024, "TEL2", {15, 90, 20, 10}),
        Trackbar(1026, platform::TBS_HORZ, {32, 45, 95, 30}),
        Trackbar(1027, platform::TBS_HORZ, {32, 80, 95, 30}),
        Text(kNoId, "小", {40, 30, 10, 10}),
        Text(kNoId, "大", {110, 30, 10, 10}),
    });
}

DialogTemplate LocalDisConnectPage() {
    return Page(IDD_LOCALDISCONNECT, {
        Radio(1009, "", kGroupStart | kMultiLine, {24, 53, 12, 18}),
        Radio(1010, "", kMultiLine, {24, 72, 12, 18}),
        Radio(1012, "流す", kGroupStart, {44, 53, 69, 18}),
        Radio(1013, "流さない", 0, {44, 72, 69, 18}),
        Text(kNoId, "ローカル切断音", {10, 10, 99, 10}),
        Text(1023, "TEL1", {20, 35, 20, 10}),
        Text(1024, "TEL2", {40, 35, 20, 10}),
    });
}

DialogTemplate BellFrequencePage() {
    return Page(IDD_BELLFREQUENCE, {
        Radio(1009, "", kGroupStart | kMultiLine, {24, 55, 10, 10}),
        Radio(1010, "", kMultiLine, {24, 75, 10, 11}),
        Radio(1011, "", kMultiLine, {24, 95, 10, 12}),
        Radio(1012, "", kMultiLine, {24, 115, 10, 10}),
        Radio(1013, "１６．７ Ｈｚ", kGroupStart, {44, 55, 64, 10}),
        Radio(1014, "２０．０ Ｈｚ", 0, {44, 75, 64, 11}),
        Radio(1015, "２５．０ Ｈｚ", 0, {44, 95, 65, 12}),
        Radio(1016, "３３．３ Ｈｚ", 0, {44, 115, 65, 10}),
        Text(kNoId, "呼出ベル周波数", {10, 10, 99, 10}),
        Text(1023, "TEL1", {20, 35, 20, 10}),
        Text(1024, "TEL2", {40, 35, 20, 10}),
    });
}

// ---- Pages no spot shows.

DialogTemplate AlfaLcrPage() {
    return Page(IDD_ALFALCR, {
        Radio(1009, "いいえ", kGroupStart, {20, 45, 60, 10}),
        Radio(1010, "はい", 0, {20, 65, 65, 10}),
        Edit(1100, {66, 79, 55, 15}),
        PushButton(1004, "時計の設定", {10, 130, 70, 15}),
        Text(kNoId, "α－ＬＣＲ設定", {5, 5, 85, 10}),
        Text(kNoId, "α－ＬＣＲ機能を使用しますか？", {10, 25, 115, 10}),
        Text(1017, "回線番号", {35, 82, 30, 10}),
        Text(1018, "※市外局番から入力して下さい", {35, 100, 100, 10}),
    });
}

DialogTemplate LcdLightPage() {
    return Page(IDD_LCDLIGHT, {
        Radio(1009, "明るさをかえない", kGroupStart, {20, 55, 75, 10}),
        Radio(1010, "少し暗くする", 0, {20, 70, 65, 10}),
        Radio(1011, "消灯する", 0, {20, 85, 71, 10}),
        Text(kNoId, "表示窓の明るさ", {5, 5, 85, 10}),
        Text(kNoId, "時間が表示されているときの明るさを調整します", {10, 25, 115, 25}),
    });
}

DialogTemplate HookTimePage() {
    return Page(IDD_HOOKTIME, {
        Text(kNoId, "フッキング微調整", {10, 10, 65, 10}),
        Text(1023, "TEL1", {30, 30, 20, 10}),
        Text(1024, "TEL2", {90, 30, 20, 10}),
        Text(kNoId, "フッキング判定時間", {10, 49, 75, 8}),
        Combo(1035, {15, 60, 48, 50}),
        Combo(1036, {80, 60, 48, 55}),
        Text(kNoId, "オンフック判定時間", {10, 84, 70, 8}),
        Combo(1037, {15, 95, 48, 50}),
        Combo(1038, {80, 95, 48, 55}),
        Text(kNoId, "フッキング操作終了時間", {10, 119, 81, 8}),
        Combo(1039, {15, 130, 48, 35}),
        Combo(1040, {80, 130, 48, 35}),
    });
}

DialogTemplate FreeTensouPage() {
    return Page(IDD_FREETENSOU, {
        Radio(1009, "", kGroupStart | kMultiLine, {20, 37, 10, 16}),
        Radio(1010, "", kMultiLine, {20, 55, 10, 13}),
        Radio(1011, "フリー転送禁止", kGroupStart | kMultiLine, {40, 37, 89, 16}),
        Radio(1012, "フリー転送許可", kMultiLine, {40, 55, 89, 13}),
        Radio(1013, "回線を接続し", kGroupStart, {28, 88, 60, 8}),
        Radio(1014, "回線を切断し", 0, {28, 111, 68, 8}),
        Radio(1015, "ＴＥＬポートを呼出す", 0, {28, 134, 85, 8}),
        Text(1018, "発信者にアナウンスを流す", {38, 98, 84, 8}),
        Text(1019, "発信者に切断音を流す", {38, 121, 80, 8}),
        Text(kNoId, "フリー転送制御", {10, 10, 53, 10}),
        Text(1023, "TEL1", {16, 27, 20, 10}),
        Text(1024, "TEL2", {36, 27, 20, 10}),
        GroupBox(1017, "転送失敗時", {15, 75, 110, 73}),
    });
}

std::vector<DialogTemplate> MakePageTemplates() {
    std::vector<DialogTemplate> pages;
    for (auto make : {SubAddressPage, InlineBellPage, FaxMukodouPage, HassinnsyaNoPage, DialFinishTimerPage,
                      HistoryPage, TonePalsePage, SikibetuTyakusinnPage, GijiNariwakePage, LcdLightPage, AlfaLcrPage,
                      PrivateCallPage, KisyuPage, FreeTensouPage, HookPage, HookTimePage, TalkVolumePage,
                      LocalDisConnectPage, BellFrequencePage}) {
        pages.push_back(make());
    }
    return pages;
}

bool RegisterAll(const std::vector<DialogTemplate>& pages) {
    for (const DialogTemplate& page : pages) platform::RegisterDialogTemplate(&page);
    return true;
}

}  // namespace

const std::vector<DialogTemplate>& PageDialogTemplates() {
    static const std::vector<DialogTemplate> pages = MakePageTemplates();
    [[maybe_unused]] static const bool registered = RegisterAll(pages);
    return pages;
}

const DialogTemplate* PageDialogTemplate(int id) {
    for (const DialogTemplate& page : PageDialogTemplates()) {
        if (page.id == id) return &page;
    }
    return nullptr;
}

}  // namespace res
