#pragma once
// Pictures of the program as a user meets it, taken headless: the main
// screen, a pressed spot, lit lamps, balloons, both sub-screens, the warning
// box and the credits panel. The run has no adapter and a program folder of
// its own, so it writes to no adapter and leaves the real Quilmo.ini alone.
#include <string>

enum class ScreenshotMode {
    Pictures,            // PNG files, headless
    PicturesAndWindows,  // also each window's client area and place
    OnScreen,            // the same run on the display, pausing at each picture
};

// Writes the PNG files into dir and prints their paths; returns the exit
// code (0 when every picture was written). On the screen nothing is written:
// at each picture the run prints "shot NAME", a line "K X Y WIDTH HEIGHT" for
// each visible window (topmost first, client area in screen coordinates) and
// "end", and goes on after a line on standard input.
int TakeScreenshots(const std::string& dir, ScreenshotMode mode = ScreenshotMode::Pictures);
