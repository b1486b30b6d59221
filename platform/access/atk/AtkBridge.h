#pragma once
// The accessibility bridge of the desktop (ATK and its AT-SPI adaptor): the
// program's windows, as the accessible model sees them, for screen readers.
// It runs on the window system's loop: the bridge's GLib main context is
// served within the display backend's own wait.
#include <string>

namespace platform {

// Starts the bridge when the window system runs on a display, NO_AT_BRIDGE
// is unset (or "0") and the desktop has an accessibility bus; otherwise does
// nothing, without a word. programName names the application to the desktop.
void StartAccessibility(const std::string& programName);
void StopAccessibility();
bool IsAccessibilityRunning();

}  // namespace platform
