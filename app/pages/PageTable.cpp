#include "app/pages/PageTable.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace ids = res::page_ids;

namespace {

// 内線呼出音: 0 is the long double ring (row 0); any other value shows the
// short rings.
std::optional<int> InlineBellRowOf(int value) { return value == 0 ? 0 : 1; }

// 発信者番号通知: 1 is "通知する" (row 0); any other value shows "通知しない"
// (row 1). Only row 0 stores 1.
std::optional<int> HassinnsyaNoRowOf(int value) { return value == 1 ? 0 : 1; }
std::optional<int> HassinnsyaNoValueOf(int row) { return row == 0 ? 1 : 0; }

// HLC: values 1 to 3 are the rows 0 to 2; 0 and values past the rows check
// none, and no row stores 0.
std::optional<int> KisyuRowOf(int value) { return value >= 1 && value <= 3 ? value - 1 : -1; }
std::optional<int> KisyuValueOf(int row) { return row + 1; }

// フッキング制御: rows "無効", "通話中発信のみ有効", "有効" are the values 0, 2,
// 1. Other values leave the member, and no row leaves the field, as they
// were. The mapping is its own inverse.
std::optional<int> HookSwap(int n) {
    switch (n) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        default: return std::nullopt;
    }
}

// ローカル切断音: 0 is "流さない" (row 1); any other value is "流す" (row 0).
// Only row 0 stores 1.
std::optional<int> LocalDisConnectRowOf(int value) { return value == 0 ? 1 : 0; }
std::optional<int> LocalDisConnectValueOf(int row) { return row == 0 ? 1 : 0; }

// 電話履歴の記録: outgoing, incoming. Values outside 0 to 3 leave the boxes
// as they were.
bool SplitHistory(int value, PortChecks& checks) {
    if (value < 0 || value > 3) return false;
    checks[0] = value & 1;
    checks[1] = (value >> 1) & 1;
    return true;
}
int JoinHistory(const PortChecks& checks) { return checks[0] + 2 * checks[1]; }

}  // namespace

const PortChoicePageData kInlineBellPage = {res::IDD_INLINEBELL, 28, ids::inline_bell::kTel1Rows[0],
                                            ids::inline_bell::kTel2Rows[0], {InlineBellRowOf, RowIsValue}};
const PortChoicePageData kHassinnsyaNoPage = {res::IDD_HASSINNSYANO, 17, ids::hassinnsya_no::kTel1Rows[0],
                                              ids::hassinnsya_no::kTel2Rows[0],
                                              {HassinnsyaNoRowOf, HassinnsyaNoValueOf}};
// 0 is "プッシュ式", 1 "ダイアルパルス式".
const PortChoicePageData kTonePalsePage = {res::IDD_TONEPALSE, 32, ids::tone_palse::kTel1Rows[0],
                                           ids::tone_palse::kTel2Rows[0], {RowIsValue, RowIsValue}};
const PortChoicePageData kKisyuPage = {res::IDD_KISYU, 20, ids::kisyu::kTel1Rows[0], ids::kisyu::kTel2Rows[0],
                                       {KisyuRowOf, KisyuValueOf}};
const PortChoicePageData kHookPage = {res::IDD_HOOK, 24, ids::hook::kTel1Rows[0], ids::hook::kTel2Rows[0],
                                      {HookSwap, HookSwap}};
const PortChoicePageData kLocalDisConnectPage = {res::IDD_LOCALDISCONNECT, 29, ids::local_disconnect::kTel1Rows[0],
                                                 ids::local_disconnect::kTel2Rows[0],
                                                 {LocalDisConnectRowOf, LocalDisConnectValueOf}};
// 0 to 3 are 16.7, 20.0, 25.0 and 33.3 Hz.
const PortChoicePageData kBellFrequencePage = {res::IDD_BELLFREQUENCE, 31, ids::bell_frequence::kTel1Rows[0],
                                               ids::bell_frequence::kTel2Rows[0], {RowIsValue, RowIsValue}};

const PortCheckPageData kHistoryPage = {
    res::IDD_HISTORY,
    22,
    2,
    {{{ids::history::kTel1Outgoing, ids::history::kTel1Incoming},
      {ids::history::kTel2Outgoing, ids::history::kTel2Incoming}}},
    {SplitHistory, JoinHistory}};

const PortTrackbarPageData kDialFinishTimerPage = {
    res::IDD_DIALFINISHTIMER, 21, {ids::dial_finish_timer::kTel1Track, ids::dial_finish_timer::kTel2Track}, 9, false};
const PortTrackbarPageData kTalkVolumePage = {
    res::IDD_TALKVOLUME, 30, {ids::talk_volume::kTel1Track, ids::talk_volume::kTel2Track}, 4, true};
