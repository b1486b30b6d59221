#pragma once
// The spots of the screen shown (the main screen or a sub-screen), for
// assistive technologies: push buttons named by the heading of their help
// text, where the picture shows them, enabled as their row says, the one
// with the keyboard's mark focused. Pressing one only posts the press; the
// main window runs it from its queue as the keyboard's Enter would.
#include <string>
#include <vector>

#include "platform/access/VirtualChildren.h"

class CMainWnd;

// Posted to the main window: wParam the spot, lParam the screen it is on.
constexpr uint32_t UM_PRESSSPOT = platform::WM_APP + 0x3A1;

// The name of a spot: the first line of its help text without the
// decoration ("●", "＜", "＞"); 戻る for the back spot of a sub-screen; empty
// for a spot without text. UTF-8.
std::string SpotName(int nScreen, int nSpot);

class CSpotAccess : public platform::VirtualChildren {
public:
    explicit CSpotAccess(const CMainWnd& wnd) : m_wnd(wnd) {}

    int Count() const override;
    platform::VirtualChild Child(int index) const override;
    bool Press(int index) override;

private:
    // The spots of the screen shown that have a name, by number.
    std::vector<int> Named() const;

    const CMainWnd& m_wnd;
};
