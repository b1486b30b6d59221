#pragma once
// Starting and stopping the window system: the one place that chooses the
// display backend.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"

namespace platform {

enum class BackendChoice {
    Automatic,  // X11 when a display can be opened, else headless
    X11,        // a display is required
    Headless,   // no display: windows render into memory
};

struct UiOptions {
    BackendChoice backend = BackendChoice::Automatic;
    Size headlessScreen{1024, 768};
    // How the program names itself to the display (the X11 WM_CLASS).
    std::string instanceName = "app";
    std::string className = "App";
    // The program's icon for the display (_NET_WM_ICON layout: width,
    // height and 0xAARRGGBB pixels of each image); empty for none.
    std::vector<uint32_t> icon;
    // On a display: display pixels per program pixel, each way, for every
    // window (input mapped back); 0 chooses by the display's resolution,
    // 2 or more from 144 dpi.
    int scale = 0;
    // On a display: driven by a script (a virtual clock, the display's
    // pointer and keyboard ignored), as the headless backend always is.
    bool scripted = false;
};

// Returns false with *error set when the chosen backend cannot start (X11
// asked for, or the Japanese fonts missing).
bool StartUi(const UiOptions& options, std::string* error);
void StopUi();
bool IsUiStarted();
bool IsHeadless();
// True once the connection to the X display broke. Every message loop has
// then ended (GetMessage returned false); the program should end as it does
// at its normal exit.
bool IsDisplayLost();

}  // namespace platform
