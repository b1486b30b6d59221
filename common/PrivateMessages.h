#pragma once
// The main window's private messages.
#include <cstdint>

enum : uint32_t {
    UM_MESSWNDHIDE = 0x464,    // AT command window hidden (wParam 0) / hide it (wParam 5)
    UM_PAGELOAD = 0x466,       // a setting page loads its controls from the records
    UM_PAGESTORE = 0x467,      // a setting page stores its controls and sends its settings
    UM_STARTDETECT = 0x468,    // posted after the first paint: run adapter detection
    UM_BALLOONUPDATE = 0x600,  // balloon/caption window: lay out and show a new text
};
