#pragma once
// Pictures of the program as a user meets it, taken headless: the main
// screen, a pressed spot, lit lamps, balloons, both sub-screens, the warning
// box and the credits panel. The run has no adapter and a program folder of
// its own, so it writes to no adapter and leaves the real Quilmo.ini alone.
#include <string>

// Writes the PNG files into dir and prints their paths; returns the exit
// code (0 when every picture was written).
int TakeScreenshots(const std::string& dir);
