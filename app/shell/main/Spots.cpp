#include "app/shell/main/Spots.h"

#include <iterator>

using platform::Rect;

namespace {

// The buttons of a sub-screen stand in two columns of six.
constexpr Rect SubScreenButton(int n) {
    const int column = n / 6;
    const int row = n % 6;
    return {41 + 129 * column, 56 + 42 * row, 171 + 129 * column, 94 + 42 * row};
}

constexpr Rect kBackButton{455, 357, 586, 417};

constexpr SpotRow kTopSpots[] = {
    /* SPOT_INITIAL_SETUP */ {{41, 54, 248, 139}, true},
    /* SPOT_MOTTO */ {{41, 143, 229, 225}, true},
    /* SPOT_SARANI */ {{41, 227, 212, 300}, true},
    /* SPOT_FORWARDING */ {{268, 50, 474, 93}, true},
    /* SPOT_RELAY */ {{268, 98, 474, 140}, true},
    /* SPOT_CALLBACK */ {{268, 147, 474, 189}, true},
    /* SPOT_TOGGLE_FORWARDING */ {{475, 56, 503, 86}, true},
    /* SPOT_TOGGLE_RELAY */ {{475, 104, 503, 135}, true},
    /* SPOT_TOGGLE_CALLBACK */ {{475, 153, 503, 183}, true},
    /* SPOT_SPEED_DIAL */ {{269, 220, 367, 298}, true},
    /* SPOT_HISTORY_VIEWER */ {{369, 220, 466, 298}, false},
    /* SPOT_DATE_TIME */ {{472, 220, 586, 259}, false},
    /* SPOT_ALARM */ {{472, 259, 586, 297}, false},
    /* SPOT_BALLOON_HELP */ {{41, 340, 172, 416}, true},
    /* SPOT_SETTINGS_LIST */ {{182, 340, 312, 416}, true},
    /* SPOT_EXIT */ {{455, 357, 588, 416}, true},
    /* SPOT_UNUSED */ {{343, 357, 443, 416}, false},
};

// The pages of もっと設定, in the order of the setting pages.
constexpr SpotRow kMottoSpots[] = {
    /* サブアドレス */ {SubScreenButton(0), true},
    /* 内線呼出音 */ {SubScreenButton(1), true},
    /* ＦＡＸ無鳴動 */ {SubScreenButton(2), true},
    /* 番号通知 */ {SubScreenButton(3), true},
    /* 電話履歴 */ {SubScreenButton(4), true},
    /* ダイヤル完了タイマ */ {SubScreenButton(5), true},
    /* ＰＢ／ＤＰ電話機 */ {SubScreenButton(6), true},
    /* プライベートコール */ {SubScreenButton(7), true},
    /* 識別着信 */ {SubScreenButton(8), true},
    /* 擬似なりわけ */ {SubScreenButton(9), true},
    /* αＬＣＲ設定 */ {SubScreenButton(10), false},
    /* 表示窓明るさ */ {SubScreenButton(11), false},
    /* 戻る */ {kBackButton, true},
};

// The pages of さらに設定; buttons 6 to 8 have no page.
constexpr SpotRow kSaraniSpots[] = {
    /* ＨＬＣ */ {SubScreenButton(0), true},
    /* フッキング制御 */ {SubScreenButton(1), true},
    /* 通話ボリューム */ {SubScreenButton(2), true},
    /* ローカル切断音 */ {SubScreenButton(3), true},
    /* ベル周波数 */ {SubScreenButton(4), true},
    /* フッキング微調整 */ {SubScreenButton(5), false},
    {SubScreenButton(6), false},
    {SubScreenButton(7), false},
    {SubScreenButton(8), false},
    /* 戻る */ {kBackButton, true},
};

static_assert(std::size(kTopSpots) == kTopSpotCount);
static_assert(std::size(kMottoSpots) == kMottoSpotCount);
static_assert(std::size(kSaraniSpots) == kSaraniSpotCount);

const ScreenRow kScreens[] = {
    {"TOPVIEW", "TOPVIEW2", kTopSpots, BalloonTextTable, nullptr},
    {"MOTTO", "MOTTO2", kMottoSpots, MottoCaptionTable, &CSettingPages::MottoPage},
    {"SARANI", "SARANI2", kSaraniSpots, SaraniCaptionTable, &CSettingPages::SaraniPage},
};

}  // namespace

const ScreenRow& ScreenOf(int nScreen) {
    return nScreen == SCREEN_MOTTO || nScreen == SCREEN_SARANI ? kScreens[nScreen] : kScreens[SCREEN_TOP];
}
