/*
 * Builds nineteen small setting pages as 136 x 155 child dialogs, with controls named through
 * page_ids, and registers them as one group. Many pages share one layout: a TEL1 column of
 * text-less radios beside a TEL2 column whose radios carry the row texts, so one text serves both
 * ports. MakePageTemplates calls the builders in a fixed order. PageDialogTemplates keeps the
 * result in a function-local static and registers it on first call, and PageDialogTemplate
 * searches it by id.
 */
#include "res/dialogs/PageDialogs.h"

#include "res/dialogs/DialogTemplates.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/TemplateItems.h"

namespace res {
namespace {

using platform::DialogTemplate;
using namespace items;

using page_ids::kNone;
using page_ids::kTel1Head;
using page_ids::kTel2Head;

// BS_MULTILINE lets a button's text wrap inside its box.
constexpr uint32_t kMultiLine = platform::BS_MULTILINE;

// CBS_DROPDOWN gives an editable field with a list, and CBS_SORT keeps entries sorted as they are
// added. In a dialog template a combo box's height includes its dropped-down list, so cy is the
// list's reach, not the field's height.
DialogItem Combo(int id, Box box) {
    return Item(ControlKind::ComboBox, id, "",
                uint32_t{platform::CBS_DROPDOWN} | platform::CBS_SORT | platform::WS_VSCROLL | platform::WS_TABSTOP, box);
}

// Every page is 136 x 155 dialog units; the subaddress rows, for instance, end at 135 + 18 = 153.
DialogTemplate Page(int id, std::vector<DialogItem> items) { return ChildDialogTemplate(id, 136, 155, std::move(items)); }

// ---- Incoming calls.

DialogTemplate SubAddressPage() {
    namespace ids = page_ids::subaddress;
    // Each mode row has a bare TEL1 radio at x 10 and a TEL2 radio at x 31 with the shared text.
    // Rows are 19 apart (78, 97, 116, 135) and 18 high, so two-line texts fit. The heads at y 69
    // use the shared kTel1Head and kTel2Head ids.
    return Page(IDD_SUBADDRESS, {
        Text(kNone, "サブアドレスの登録", {5, 5, 85, 10}),
        Edit(ids::kTel1Edit, {34, 23, 90, 15}),
        Edit(ids::kTel2Edit, {34, 43, 90, 15}),
        Text(ids::kTel1EditLabel, "TEL1", {14, 26, 20, 10}),
        Text(ids::kTel2EditLabel, "TEL2", {14, 46, 20, 10}),
        Radio(ids::kTel1Rows[0], "", kGroupStart | kMultiLine, {10, 78, 12, 18}),
        Radio(ids::kTel1Rows[1], "", kMultiLine, {10, 97, 12, 18}),
        Radio(ids::kTel1Rows[2], "", kMultiLine, {10, 116, 12, 18}),
        Radio(ids::kTel1Rows[3], "", kMultiLine, {10, 135, 12, 18}),
        Radio(ids::kTel2Rows[0], "サブアドレスのあるなしにかかわらず、すべて着信", kGroupStart | kMultiLine, {31, 78, 100, 18}),
        Radio(ids::kTel2Rows[1], "設定したサブアドレスのみ着信", kMultiLine, {31, 97, 100, 18}),
        Radio(ids::kTel2Rows[2], "設定したサブアドレスとサブアドレスなしを着信", kMultiLine, {31, 116, 100, 18}),
        Radio(ids::kTel2Rows[3], "サブアドレスのないものだけ着信", kMultiLine, {31, 135, 100, 18}),
        Text(kTel1Head, "TEL1", {6, 69, 20, 10}),
        Text(kTel2Head, "TEL2", {27, 69, 20, 10}),
    });
}

DialogTemplate InlineBellPage() {
    namespace ids = page_ids::inline_bell;
    // Two rows at y 63 and 83 in the bare-TEL1, texted-TEL2 layout; the note under them spans y
    // 108 to 133.
    return Page(IDD_INLINEBELL, {
        Radio(ids::kTel1Rows[0], "", kGroupStart, {14, 63, 10, 10}),
        Radio(ids::kTel1Rows[1], "", 0, {14, 83, 10, 10}),
        Radio(ids::kTel2Rows[0], "プルルルル、プルルルル", kGroupStart, {34, 63, 95, 10}),
        Radio(ids::kTel2Rows[1], "プル、         プル", 0, {34, 83, 95, 10}),
        Text(kNone, "内線呼出音", {5, 5, 85, 10}),
        Text(kNone, "※電話機によってはこの設定にするとベルが鳴らないこともあります", {19, 108, 110, 25}),
        Text(kNone, "TEL1", {10, 50, 20, 10}),
        Text(kNone, "TEL2", {31, 50, 20, 10}),
        Text(kNone, "内線呼び出し時のベルの鳴りかたをかえます", {10, 25, 115, 15}),
    });
}

// The TEL1 buttons are as high as the rows they stand beside, so that both
// columns line up with the row texts.
DialogTemplate FaxMukodouPage() {
    namespace ids = page_ids::fax_mukodou;
    // Index order is template order, so rows 3 and 4 (y 121 and 140) are the ones
    // kSubscriberOnlyFirstRow starts. Rows 1 and 2 wrap their texts in 95-wide boxes.
    return Page(IDD_FAXMUKODOU, {
        Radio(ids::kTel1Rows[0], "", kGroupStart, {15, 61, 10, 10}),
        Radio(ids::kTel1Rows[1], "", 0, {15, 77, 10, 17}),
        Radio(ids::kTel1Rows[2], "", 0, {15, 96, 10, 20}),
        Radio(ids::kTel1Rows[3], "", 0, {15, 121, 10, 10}),
        Radio(ids::kTel1Rows[4], "", 0, {15, 140, 10, 10}),
        Radio(ids::kTel2Rows[0], "常に鳴らして受ける", kGroupStart, {35, 61, 100, 10}),
        Radio(ids::kTel2Rows[1], "相手が HLCを 「FAX」で送ったときに鳴らさない", kMultiLine, {35, 77, 95, 17}),
        Radio(ids::kTel2Rows[2], "すべての着信を鳴らさないで受ける", kMultiLine, {35, 96, 95, 20}),
        Radio(ids::kTel2Rows[3], "契約者番号のみ無鳴動着信", 0, {35, 121, 100, 10}),
        Radio(ids::kTel2Rows[4], "ﾀﾞｲｱﾙｲﾝ番号のみ無鳴動着信", 0, {35, 140, 100, 10}),
        Text(kNone, "ＦＡＸ無鳴動着信", {5, 5, 95, 10}),
        Text(kNone, "相手側がファクシミリを送ってきたときに呼び出し音を鳴らさずに受けますか？", {10, 25, 120, 20}),
        Text(kNone, "TEL1", {10, 50, 20, 10}),
        Text(kNone, "TEL2", {31, 50, 20, 10}),
    });
}

DialogTemplate SikibetuTyakusinnPage() {
    namespace ids = page_ids::sikibetu_tyakusinn;
    // Index 0 of each column is "いいえ" at y 89 and index 1 is "はい" at y 110. The numbers button
    // below them ends at y 145.
    return Page(IDD_SIKIBETUTYAKUSINN, {
        Radio(ids::kTel1Rows[0], "", kGroupStart, {14, 89, 10, 10}),
        Radio(ids::kTel1Rows[1], "", 0, {15, 110, 10, 10}),
        Radio(ids::kTel2Rows[0], "いいえ", kGroupStart, {35, 89, 71, 10}),
        Radio(ids::kTel2Rows[1], "はい", 0, {35, 110, 76, 10}),
        Text(kNone, "識別着信", {5, 5, 85, 10}),
        Text(kNone, "TEL1", {10, 75, 20, 10}),
        Text(kNone, "TEL2", {31, 75, 20, 10}),
        Text(kNone, "識別着信の設定にすると短縮ダイヤルに登録した相手からの電話しか受けなくなります。", {10, 25, 115, 25}),
        Text(kNone, "識別着信しますか？", {10, 55, 115, 10}),
        PushButton(ids::kNumbersButton, "短縮番号の登録", {10, 130, 85, 15}),
    });
}

DialogTemplate GijiNariwakePage() {
    namespace ids = page_ids::giji_nariwake;
    // Each port has one independent check box rather than a radio group, and the title and
    // explanation carry ids of their own. kNumbersButton shares id 1004 with other pages; ids only
    // need to differ within one template.
    return Page(IDD_GIJINARIWAKE, {
        Text(ids::kTitle, "擬似なりわけ", {5, 5, 85, 10}),
        Text(ids::kExplanation, "短縮番号に登録した相手から電話がかかってきた時の呼び出しベルの鳴り分けを変えます", {10, 25, 115, 25}),
        PushButton(ids::kNumbersButton, "短縮番号の登録", {10, 130, 85, 15}),
        Check(ids::kTel1Check, "ＴＥＬ１ポートに登録している相手をなりわける。", kMultiLine, {15, 65, 115, 20}),
        Check(ids::kTel2Check, "ＴＥＬ２ポートに登録している相手をなりわける。", kMultiLine, {15, 90, 115, 20}),
    });
}

DialogTemplate PrivateCallPage() {
    namespace ids = page_ids::private_call;
    // Each port gets its own question, radio group and numbers button, stacked: TEL1 from y 55 to
    // 95 and TEL2 52 units lower, from 107 to 147. kNumbersButtons[0] belongs to TEL1.
    return Page(IDD_PRIVATECALL, {
        Text(kNone, "プライベートコール", {5, 5, 85, 10}),
        Text(kNone, "短縮番号 00～09 に登録している相手からかかってきた時、その番号を登録しているＴＥＬだけ鳴らします。",
             {10, 25, 115, 25}),
        Text(kNone, "ＴＥＬ１をプライベートコールしますか？", {10, 55, 120, 10}),
        Radio(ids::kTel1Rows[0], "しない", kGroupStart, {20, 70, 35, 10}),
        Radio(ids::kTel1Rows[1], "する", 0, {20, 85, 30, 10}),
        PushButton(ids::kNumbersButtons[0], "短縮番号の登録", {60, 80, 65, 15}),
        Text(kNone, "ＴＥＬ２をプライベートコールしますか？", {10, 107, 120, 10}),
        Radio(ids::kTel2Rows[0], "しない", kGroupStart, {20, 122, 35, 10}),
        Radio(ids::kTel2Rows[1], "する", 0, {20, 137, 30, 10}),
        PushButton(ids::kNumbersButtons[1], "短縮番号の登録", {60, 132, 65, 15}),
    });
}

// ---- Dialing and call history.

DialogTemplate HassinnsyaNoPage() {
    namespace ids = page_ids::hassinnsya_no;
    // Rows at y 69 and 90; index 0 is "通知する" and index 1 is "通知しない" for both ports.
    return Page(IDD_HASSINNSYANO, {
        Radio(ids::kTel1Rows[0], "", kGroupStart, {14, 69, 10, 10}),
        Radio(ids::kTel1Rows[1], "", 0, {15, 90, 10, 10}),
        Radio(ids::kTel2Rows[0], "通知する", kGroupStart, {34, 69, 71, 10}),
        Radio(ids::kTel2Rows[1], "通知しない", 0, {35, 90, 76, 10}),
        Text(kNone, "発信者番号通知", {5, 5, 85, 10}),
        Text(kNone, "自分の電話番号を相手へ通知しますか？", {10, 25, 115, 15}),
        Text(kNone, "TEL1", {10, 55, 20, 10}),
        Text(kNone, "TEL2", {31, 55, 20, 10}),
    });
}

DialogTemplate DialFinishTimerPage() {
    namespace ids = page_ids::dial_finish_timer;
    // Two vertical trackbars side by side (x 10 and 30, y 75 to 145) share one scale of notes at x
    // 55: 0 seconds at y 80, 4 at 104 and 9 at 132. The 0 and 9 notes continue on a second line.
    // The template sets no range or position.
    return Page(IDD_DIALFINISHTIMER, {
        Text(kNone, "ダイヤル完了タイマ", {5, 5, 85, 10}),
        Text(kNone, "TEL1", {10, 65, 20, 10}),
        Text(kNone, "TEL2", {31, 65, 20, 10}),
        Text(kNone, "電話番号の最後の番号を入力してから電話をかけるまでの時間を調整しますか？", {10, 25, 115, 25}),
        Trackbar(ids::kTel1Track, platform::TBS_VERT, {10, 75, 20, 70}),
        Trackbar(ids::kTel2Track, platform::TBS_VERT, {30, 75, 20, 70}),
        Text(kNone, "← ０秒 （＃を押さないと", {55, 80, 75, 10}),
        Text(kNone, "ダイアルできない ）", {74, 90, 58, 10}),
        Text(kNone, "← ４秒 （初期値）", {55, 104, 75, 10}),
        Text(kNone, "← ９秒 （α・ＬＣＲ電話を", {55, 132, 75, 8}),
        Text(kNone, "使うとき）", {75, 142, 40, 10}),
    });
}

DialogTemplate HistoryPage() {
    namespace ids = page_ids::history;
    // Four independent check boxes, outgoing above incoming for each port. The TEL2 pair starts 46
    // units below the TEL1 pair (100 against 54).
    return Page(IDD_HISTORY, {
        Check(ids::kTel1Outgoing, "発信した電話番号を記録", 0, {35, 54, 90, 10}),
        Check(ids::kTel1Incoming, "着信した電話番号を記録", 0, {35, 74, 90, 10}),
        Check(ids::kTel2Outgoing, "発信した電話番号を記録", 0, {35, 100, 90, 10}),
        Check(ids::kTel2Incoming, "着信した電話番号を記録", 0, {35, 120, 90, 10}),
        Text(kNone, "電話履歴の記録", {5, 5, 85, 10}),
        Text(kNone, "TEL1", {10, 54, 20, 10}),
        Text(kNone, "TEL2", {10, 100, 20, 10}),
        Text(kNone, "電話履歴の記録をしますか？", {10, 25, 115, 15}),
    });
}

DialogTemplate TonePalsePage() {
    namespace ids = page_ids::tone_palse;
    // Index 0 is push-button dialing at y 69 and index 1 is dial pulse at y 95. The note at
    // (45,80) sits under row 0; the static at (45,105) under row 1 has no text.
    return Page(IDD_TONEPALSE, {
        Radio(ids::kTel1Rows[0], "", kGroupStart, {14, 69, 10, 10}),
        Radio(ids::kTel1Rows[1], "", 0, {15, 95, 10, 10}),
        Radio(ids::kTel2Rows[0], "プッシュ式", kGroupStart, {34, 69, 71, 10}),
        Radio(ids::kTel2Rows[1], "ダイアルパルス式", 0, {35, 95, 76, 10}),
        Text(kNone, "PB/DP電話機", {5, 5, 85, 10}),
        Text(kNone, "TEL1", {10, 55, 20, 10}),
        Text(kNone, "TEL2", {31, 55, 20, 10}),
        Text(kNone, "お使いになる電話の方式は何ですか？", {10, 25, 115, 15}),
        Text(kNone, "（ ピ・ポ・パ ）", {45, 80, 60, 10}),
        Text(kNone, "", {45, 105, 60, 10}),
    });
}

// ---- Telephone ports. Title at (10,10), heads near y 35, the TEL1 column
// at x 24 and the TEL2 column with the row texts at x 44.

DialogTemplate KisyuPage() {
    namespace ids = page_ids::kisyu;
    // Three rows 20 apart at y 55, 75 and 95: index 0 attaches no HLC, 1 sets it to telephone, 2
    // to FAX.
    return Page(IDD_KISYU, {
        Radio(ids::kTel1Rows[0], "", kGroupStart | kMultiLine, {24, 55, 10, 10}),
        Radio(ids::kTel1Rows[1], "", kMultiLine, {24, 75, 10, 10}),
        Radio(ids::kTel1Rows[2], "", kMultiLine, {24, 95, 10, 10}),
        Radio(ids::kTel2Rows[0], "HLCをつけない", kGroupStart, {44, 55, 90, 10}),
        Radio(ids::kTel2Rows[1], "HLCを 電話 にする", 0, {44, 75, 86, 10}),
        Radio(ids::kTel2Rows[2], "HLCを FAX にする", 0, {44, 95, 86, 10}),
        Text(kNone, "HLC（高位レイヤ整合性）の設定", {10, 10, 99, 10}),
        Text(kTel1Head, "TEL1", {20, 35, 20, 10}),
        Text(kTel2Head, "TEL2", {40, 35, 20, 10}),
    });
}

DialogTemplate HookPage() {
    namespace ids = page_ids::hook;
    // The TEL1 radios take the same 12, 13 and 14 heights as the TEL2 rows beside them, so each
    // pair lines up.
    return Page(IDD_HOOK, {
        Radio(ids::kTel1Rows[0], "", kGroupStart | kMultiLine, {24, 55, 10, 12}),
        Radio(ids::kTel1Rows[1], "", kMultiLine, {24, 75, 10, 13}),
        Radio(ids::kTel1Rows[2], "", kMultiLine, {24, 95, 10, 14}),
        Radio(ids::kTel2Rows[0], "無効", kGroupStart, {44, 55, 91, 12}),
        Radio(ids::kTel2Rows[1], "通話中発信のみ有効", 0, {44, 75, 91, 13}),
        Radio(ids::kTel2Rows[2], "有効", 0, {44, 95, 91, 14}),
        Text(kNone, "フッキング制御", {10, 10, 99, 10}),
        Text(kTel1Head, "TEL1", {20, 35, 20, 10}),
        Text(kTel2Head, "TEL2", {40, 35, 20, 10}),
    });
}

DialogTemplate TalkVolumePage() {
    namespace ids = page_ids::talk_volume;
    // Two 95-wide horizontal trackbars at y 45 and 80, with heads to their left. "小" at x 40 and
    // "大" at x 110 above the TEL1 bar mark its ends; no range is set here.
    return Page(IDD_TALKVOLUME, {
        Text(kNone, "通話ボリューム", {10, 10, 99, 10}),
        Text(kTel1Head, "TEL1", {15, 55, 20, 10}),
        Text(kTel2Head, "TEL2", {15, 90, 20, 10}),
        Trackbar(ids::kTel1Track, platform::TBS_HORZ, {32, 45, 95, 30}),
        Trackbar(ids::kTel2Track, platform::TBS_HORZ, {32, 80, 95, 30}),
        Text(kNone, "小", {40, 30, 10, 10}),
        Text(kNone, "大", {110, 30, 10, 10}),
    });
}

DialogTemplate LocalDisConnectPage() {
    namespace ids = page_ids::local_disconnect;
    // Two 18-high rows at y 53 and 72; index 0 is "流す" and index 1 is "流さない" for both ports.
    return Page(IDD_LOCALDISCONNECT, {
        Radio(ids::kTel1Rows[0], "", kGroupStart | kMultiLine, {24, 53, 12, 18}),
        Radio(ids::kTel1Rows[1], "", kMultiLine, {24, 72, 12, 18}),
        Radio(ids::kTel2Rows[0], "流す", kGroupStart, {44, 53, 69, 18}),
        Radio(ids::kTel2Rows[1], "流さない", 0, {44, 72, 69, 18}),
        Text(kNone, "ローカル切断音", {10, 10, 99, 10}),
        Text(kTel1Head, "TEL1", {20, 35, 20, 10}),
        Text(kTel2Head, "TEL2", {40, 35, 20, 10}),
    });
}

DialogTemplate BellFrequencePage() {
    namespace ids = page_ids::bell_frequence;
    // Four frequency rows 20 apart from y 55; index n of either column is the nth frequency, 16.7
    // Hz first and 33.3 Hz last.
    return Page(IDD_BELLFREQUENCE, {
        Radio(ids::kTel1Rows[0], "", kGroupStart | kMultiLine, {24, 55, 10, 10}),
        Radio(ids::kTel1Rows[1], "", kMultiLine, {24, 75, 10, 11}),
        Radio(ids::kTel1Rows[2], "", kMultiLine, {24, 95, 10, 12}),
        Radio(ids::kTel1Rows[3], "", kMultiLine, {24, 115, 10, 10}),
        Radio(ids::kTel2Rows[0], "１６．７ Ｈｚ", kGroupStart, {44, 55, 64, 10}),
        Radio(ids::kTel2Rows[1], "２０．０ Ｈｚ", 0, {44, 75, 64, 11}),
        Radio(ids::kTel2Rows[2], "２５．０ Ｈｚ", 0, {44, 95, 65, 12}),
        Radio(ids::kTel2Rows[3], "３３．３ Ｈｚ", 0, {44, 115, 65, 10}),
        Text(kNone, "呼出ベル周波数", {10, 10, 99, 10}),
        Text(kTel1Head, "TEL1", {20, 35, 20, 10}),
        Text(kTel2Head, "TEL2", {40, 35, 20, 10}),
    });
}

// ---- Pages no spot shows.

DialogTemplate AlfaLcrPage() {
    namespace ids = page_ids::alfa_lcr;
    // One radio group for the whole page, not one per port. The number edit at (66,79) lines up
    // with its label at y 82, with the hint below at y 100.
    return Page(IDD_ALFALCR, {
        Radio(ids::kRows[0], "いいえ", kGroupStart, {20, 45, 60, 10}),
        Radio(ids::kRows[1], "はい", 0, {20, 65, 65, 10}),
        Edit(ids::kNumberEdit, {66, 79, 55, 15}),
        PushButton(ids::kClockButton, "時計の設定", {10, 130, 70, 15}),
        Text(kNone, "α－ＬＣＲ設定", {5, 5, 85, 10}),
        Text(kNone, "α－ＬＣＲ機能を使用しますか？", {10, 25, 115, 10}),
        Text(ids::kNumberLabel, "回線番号", {35, 82, 30, 10}),
        Text(ids::kNumberHint, "※市外局番から入力して下さい", {35, 100, 100, 10}),
    });
}

DialogTemplate LcdLightPage() {
    namespace ids = page_ids::lcd_light;
    // A single group of three rows, 15 apart from y 55, with no port columns.
    return Page(IDD_LCDLIGHT, {
        Radio(ids::kRows[0], "明るさをかえない", kGroupStart, {20, 55, 75, 10}),
        Radio(ids::kRows[1], "少し暗くする", 0, {20, 70, 65, 10}),
        Radio(ids::kRows[2], "消灯する", 0, {20, 85, 71, 10}),
        Text(kNone, "表示窓の明るさ", {5, 5, 85, 10}),
        Text(kNone, "時間が表示されているときの明るさを調整します", {10, 25, 115, 25}),
    });
}

DialogTemplate HookTimePage() {
    namespace ids = page_ids::hook_time;
    // Three rows of combo pairs, TEL1 at x 15 and TEL2 at x 80, each under its label (y 60, 95,
    // 130). The heights 50, 55 and 35 are the reach of each dropped list.
    return Page(IDD_HOOKTIME, {
        Text(kNone, "フッキング微調整", {10, 10, 65, 10}),
        Text(kTel1Head, "TEL1", {30, 30, 20, 10}),
        Text(kTel2Head, "TEL2", {90, 30, 20, 10}),
        Text(kNone, "フッキング判定時間", {10, 49, 75, 8}),
        Combo(ids::kValidTimeBoxes[0], {15, 60, 48, 50}),
        Combo(ids::kValidTimeBoxes[1], {80, 60, 48, 55}),
        Text(kNone, "オンフック判定時間", {10, 84, 70, 8}),
        Combo(ids::kOnHookTimeBoxes[0], {15, 95, 48, 50}),
        Combo(ids::kOnHookTimeBoxes[1], {80, 95, 48, 55}),
        Text(kNone, "フッキング操作終了時間", {10, 119, 81, 8}),
        Combo(ids::kFinishTimeBoxes[0], {15, 130, 48, 35}),
        Combo(ids::kFinishTimeBoxes[1], {80, 130, 48, 35}),
    });
}

DialogTemplate FreeTensouPage() {
    namespace ids = page_ids::free_tensou;
    // The permission rows use the two-column layout, but the failure action is one group of three
    // for both ports. The first two failure texts continue as statics 10 units below their radios
    // (88 to 98, 111 to 121). The group box, y 75 to 148, encloses all three rows.
    return Page(IDD_FREETENSOU, {
        Radio(ids::kTel1Rows[0], "", kGroupStart | kMultiLine, {20, 37, 10, 16}),
        Radio(ids::kTel1Rows[1], "", kMultiLine, {20, 55, 10, 13}),
        Radio(ids::kTel2Rows[0], "フリー転送禁止", kGroupStart | kMultiLine, {40, 37, 89, 16}),
        Radio(ids::kTel2Rows[1], "フリー転送許可", kMultiLine, {40, 55, 89, 13}),
        Radio(ids::kFailureRows[0], "回線を接続し", kGroupStart, {28, 88, 60, 8}),
        Radio(ids::kFailureRows[1], "回線を切断し", 0, {28, 111, 68, 8}),
        Radio(ids::kFailureRows[2], "ＴＥＬポートを呼出す", 0, {28, 134, 85, 8}),
        Text(ids::kAnnouncementText, "発信者にアナウンスを流す", {38, 98, 84, 8}),
        Text(ids::kDisconnectToneText, "発信者に切断音を流す", {38, 121, 80, 8}),
        Text(kNone, "フリー転送制御", {10, 10, 53, 10}),
        Text(kTel1Head, "TEL1", {16, 27, 20, 10}),
        Text(kTel2Head, "TEL2", {36, 27, 20, 10}),
        GroupBox(ids::kFailureFrame, "転送失敗時", {15, 75, 110, 73}),
    });
}

std::vector<DialogTemplate> MakePageTemplates() {
    std::vector<DialogTemplate> pages;
    // The builders run in this list's order, and the vector keeps that order. All share one
    // signature, so the braced list deduces to one initializer_list of function pointers.
    for (auto make : {SubAddressPage, InlineBellPage, FaxMukodouPage, HassinnsyaNoPage, DialFinishTimerPage,
                      HistoryPage, TonePalsePage, SikibetuTyakusinnPage, GijiNariwakePage, LcdLightPage, AlfaLcrPage,
                      PrivateCallPage, KisyuPage, FreeTensouPage, HookPage, HookTimePage, TalkVolumePage,
                      LocalDisConnectPage, BellFrequencePage}) {
        pages.push_back(make());
    }
    return pages;
}

}  // namespace

// Built on the first call and never changed, so the addresses RegisterTemplates records stay
// valid. The second static is initialised after the first, registering the group once.
const std::vector<DialogTemplate>& PageDialogTemplates() {
    static const std::vector<DialogTemplate> pages = MakePageTemplates();
    [[maybe_unused]] static const bool registered = RegisterTemplates(pages);
    return pages;
}

// Searches only these nineteen pages: null for any other id, the first match if ids repeat.
const DialogTemplate* PageDialogTemplate(int id) { return FindTemplate(PageDialogTemplates(), id); }

}  // namespace res
