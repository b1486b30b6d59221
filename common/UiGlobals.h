#pragma once
// Process-wide values of the program's user interface.
#include "platform/gfx/Font.h"

// The balloon-help switch (INI key "BalloonHelp").
extern bool g_bBalloonHelp;
// The screen's text aspect (dots per inch), taken at the first paint; the
// setting pages use a smaller font above 96.
extern int g_nScreenAspectX;
// The arguments after the program name ("2 1": COM2, model 1).
extern char g_szCmdLine[264];
// 12-pixel "ＭＳ ゴシック" for list and tab controls; created at start-up.
extern platform::Font g_fontShared;
