#pragma once
// The spots of the three screens, one row each, in screen order: where the
// spot lies on the screen's picture, whether it answers the mouse and the
// keyboard, its help text (the balloon on the main screen, the caption on a
// sub-screen) and what a click on it does. A sub-screen spot shows the
// setting page of its number.
#include <span>

#include "app/help/BalloonTexts.h"
#include "app/pages/SettingPages.h"
#include "platform/gfx/Geometry.h"

enum Screen { SCREEN_TOP = 0, SCREEN_MOTTO = 1, SCREEN_SARANI = 2 };

// The main screen's spots.
enum TopSpot {
    SPOT_INITIAL_SETUP = 0,
    SPOT_MOTTO = 1,
    SPOT_SARANI = 2,
    SPOT_FORWARDING = 3,
    SPOT_RELAY = 4,
    SPOT_CALLBACK = 5,
    SPOT_TOGGLE_FORWARDING = 6,
    SPOT_TOGGLE_RELAY = 7,
    SPOT_TOGGLE_CALLBACK = 8,
    SPOT_SPEED_DIAL = 9,
    SPOT_HISTORY_VIEWER = 10,
    SPOT_DATE_TIME = 11,
    SPOT_ALARM = 12,
    SPOT_BALLOON_HELP = 13,
    SPOT_SETTINGS_LIST = 14,
    SPOT_EXIT = 15,
    SPOT_UNUSED = 16,
};

class CMainWnd;

// What a click on a spot runs, given the spot's number; null for a spot
// that does nothing.
using SpotAction = void (CMainWnd::*)(int nSpot);

struct SpotRow {
    platform::Rect rect;
    bool enabled;
    HelpRef help;
    SpotAction action;
};

// A screen: its picture, the picture of its pressed spots, its spots and,
// on a sub-screen, the setting page each spot shows (null past the last
// page). The last spot of a sub-screen is 戻る.
struct ScreenRow {
    const char* base;
    const char* pressed;
    std::span<const SpotRow> spots;
    CSettingPage* (CSettingPages::*page)(int nSpot);

    int Count() const { return static_cast<int>(spots.size()); }
};

constexpr int kTopSpotCount = 17;
constexpr int kMottoSpotCount = 13;
constexpr int kSaraniSpotCount = 10;

// nScreen one of Screen; any other is the main screen.
const ScreenRow& ScreenOf(int nScreen);
