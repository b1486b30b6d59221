/*
 * Storage and start-up defaults for the interface's process-wide values.
 */
#include "common/UiGlobals.h"

bool g_bBalloonHelp = true;
int g_nScreenAspectX = 96;
char g_szCmdLine[264] = "";
platform::Font g_fontShared;
