/*
 * Lays out the spots of the three screens as constant tables, one row per spot with its rectangle,
 * enabled flag, help text and action, and ScreenOf ties each table to its base picture, pressed
 * picture and page accessor. The main screen's actions are member functions passed through
 * AnySpot; the page spots of both sub-screens call ShowSpotPage, which finds the page from the
 * spot index. Rows with a null action, like さらに設定's buttons 6 to 8, do nothing when run, and
 * disabled rows are neither pressed nor marked. Each sub-screen table ends with 戻る, the row Escape
 * presses.
 */
#include "app/shell/main/Spots.h"

#include <iterator>

#include "app/shell/main/MainWnd.h"

using platform::Rect;

namespace {

// The buttons of a sub-screen stand in two columns of six.
constexpr Rect SubScreenButton(int n) {
    // Index n fills the first column top to bottom, then the second: n = 7 gives column 1, row 1,
    // so {170, 98, 300, 136}. Column 0 ends at 171 and column 1 starts at 170, and OnPress gives a
    // point in that overlap to the earlier spot.
    const int column = n / 6;
    const int row = n % 6;
    return {41 + 129 * column, 56 + 42 * row, 171 + 129 * column, 94 + 42 * row};
}

constexpr Rect kBackButton{455, 357, 586, 417};

}  // namespace

using namespace balloon_text;

// The rows must stay in the order of the SPOT_ constants, since code indexes this table by them
// (TopSpot(SPOT_BALLOON_HELP), the pressed == SPOT_BALLOON_HELP test in OnRelease); the
// static_assert in ScreenOf checks only the count. The rows marked false are ignored by OnPress
// and left out of the keyboard order.
const SpotRow CMainWnd::kTopSpots[] = {
    /* SPOT_INITIAL_SETUP */ {{41, 54, 248, 139}, true, kInitialSetup, &CMainWnd::AnySpot<&CMainWnd::OpenSetupWizard>},
    /* SPOT_MOTTO */ {{41, 143, 229, 225}, true, kMotto, &CMainWnd::AnySpot<&CMainWnd::EnterMotto>},
    /* SPOT_SARANI */ {{41, 227, 212, 300}, true, kSarani, &CMainWnd::AnySpot<&CMainWnd::EnterSarani>},
    /* SPOT_FORWARDING */ {{268, 50, 474, 93}, true, kForwarding, &CMainWnd::AnySpot<&CMainWnd::OpenForwarding>},
    /* SPOT_RELAY */ {{268, 98, 474, 140}, true, kRelay, &CMainWnd::AnySpot<&CMainWnd::OpenRelay>},
    /* SPOT_CALLBACK */ {{268, 147, 474, 189}, true, kCallBack, &CMainWnd::AnySpot<&CMainWnd::OpenCallBack>},
    /* SPOT_TOGGLE_FORWARDING */
    {{475, 56, 503, 86}, true, kToggleForwarding, &CMainWnd::AnySpot<&CMainWnd::SwitchForwarding>},
    /* SPOT_TOGGLE_RELAY */ {{475, 104, 503, 135}, true, kToggleRelay, &CMainWnd::AnySpot<&CMainWnd::SwitchRelay>},
    /* SPOT_TOGGLE_CALLBACK */
    {{475, 153, 503, 183}, true, kToggleCallBack, &CMainWnd::AnySpot<&CMainWnd::SwitchCallBack>},
    /* SPOT_SPEED_DIAL */ {{269, 220, 367, 298}, true, kSpeedDial, &CMainWnd::AnySpot<&CMainWnd::OpenSpeedDial>},
    /* SPOT_HISTORY_VIEWER */
    {{369, 220, 466, 298}, false, kHistoryViewer, &CMainWnd::AnySpot<&CMainWnd::RunHistoryViewer>},
    /* SPOT_DATE_TIME */ {{472, 220, 586, 259}, false, kDateTime, &CMainWnd::AnySpot<&CMainWnd::OpenDateTime>},
    /* SPOT_ALARM */ {{472, 259, 586, 297}, false, kAlarm, &CMainWnd::AnySpot<&CMainWnd::OpenAlarm>},
    /* SPOT_BALLOON_HELP */
    {{41, 340, 172, 416}, true, kBalloonHelp, &CMainWnd::AnySpot<&CMainWnd::ToggleBalloonHelp>},
    /* SPOT_SETTINGS_LIST */
    {{182, 340, 312, 416}, true, kSettingsList, &CMainWnd::AnySpot<&CMainWnd::ShowSettingsList>},
    /* SPOT_EXIT */ {{455, 357, 588, 416}, true, kExit, &CMainWnd::AnySpot<&CMainWnd::ExitProgram>},
    /* SPOT_UNUSED */ {{343, 357, 443, 416}, false, kNone, nullptr},
};

using namespace motto_caption;

// The pages of もっと設定, in the order of the setting pages.
const SpotRow CMainWnd::kMottoSpots[] = {
    /* サブアドレス */ {SubScreenButton(0), true, kSubAddress, &CMainWnd::ShowSpotPage},
    /* 内線呼出音 */ {SubScreenButton(1), true, kInlineBell, &CMainWnd::ShowSpotPage},
    /* ＦＡＸ無鳴動 */ {SubScreenButton(2), true, kFaxMukodou, &CMainWnd::ShowSpotPage},
    /* 番号通知 */ {SubScreenButton(3), true, kHassinnsyaNo, &CMainWnd::ShowSpotPage},
    /* 電話履歴 */ {SubScreenButton(4), true, kHistory, &CMainWnd::ShowSpotPage},
    /* ダイヤル完了タイマ */ {SubScreenButton(5), true, kDialFinishTimer, &CMainWnd::ShowSpotPage},
    /* ＰＢ／ＤＰ電話機 */ {SubScreenButton(6), true, kTonePalse, &CMainWnd::ShowSpotPage},
    /* プライベートコール */ {SubScreenButton(7), true, kPrivateCall, &CMainWnd::ShowSpotPage},
    /* 識別着信 */ {SubScreenButton(8), true, kSikibetuTyakusinn, &CMainWnd::ShowSpotPage},
    /* 擬似なりわけ */ {SubScreenButton(9), true, kGijiNariwake, &CMainWnd::ShowSpotPage},
    /* αＬＣＲ設定 */ {SubScreenButton(10), false, kAlfaLcr, &CMainWnd::ShowSpotPage},
    /* 表示窓明るさ */ {SubScreenButton(11), false, kLcdLight, &CMainWnd::ShowSpotPage},
    /* 戻る */ {kBackButton, true, motto_caption::kNone, &CMainWnd::AnySpot<&CMainWnd::LeaveSubScreen>},
};

using namespace sarani_caption;

// The pages of さらに設定; buttons 6 to 8 have no page.
const SpotRow CMainWnd::kSaraniSpots[] = {
    /* ＨＬＣ */ {SubScreenButton(0), true, kKisyu, &CMainWnd::ShowSpotPage},
    /* フッキング制御 */ {SubScreenButton(1), true, kHook, &CMainWnd::ShowSpotPage},
    /* 通話ボリューム */ {SubScreenButton(2), true, kTalkVolume, &CMainWnd::ShowSpotPage},
    /* ローカル切断音 */ {SubScreenButton(3), true, kLocalDisConnect, &CMainWnd::ShowSpotPage},
    /* ベル周波数 */ {SubScreenButton(4), true, kBellFrequence, &CMainWnd::ShowSpotPage},
    /* フッキング微調整 */ {SubScreenButton(5), false, kHookTime, &CMainWnd::ShowSpotPage},
    {SubScreenButton(6), false, kNone6, nullptr},
    {SubScreenButton(7), false, kNone7, nullptr},
    {SubScreenButton(8), false, kNone8, nullptr},
    /* 戻る */ {kBackButton, true, kNone9, &CMainWnd::AnySpot<&CMainWnd::LeaveSubScreen>},
};

const ScreenRow& ScreenOf(int nScreen) {
    // A row added or removed without changing its count constant stops the build here.
    static_assert(std::size(CMainWnd::kTopSpots) == kTopSpotCount);
    static_assert(std::size(CMainWnd::kMottoSpots) == kMottoSpotCount);
    static_assert(std::size(CMainWnd::kSaraniSpots) == kSaraniSpotCount);
    // Built once on first call: base picture, pressed picture that OnPress copies over a spot,
    // spot table, and the page accessor; the main screen's null accessor is what KeyRing,
    // PageSpotHolding and ShownPageSpot test for.
    static const ScreenRow screens[] = {
        {"TOPVIEW", "TOPVIEW2", CMainWnd::kTopSpots, nullptr},
        {"MOTTO", "MOTTO2", CMainWnd::kMottoSpots, &CSettingPages::MottoPage},
        {"SARANI", "SARANI2", CMainWnd::kSaraniSpots, &CSettingPages::SaraniPage},
    };
    // screens[nScreen] needs SCREEN_MOTTO and SCREEN_SARANI to equal their positions in the array;
    // any other number, SCREEN_TOP included, gets the main screen's row, so no int indexes out of
    // range.
    return nScreen == SCREEN_MOTTO || nScreen == SCREEN_SARANI ? screens[nScreen] : screens[SCREEN_TOP];
}
