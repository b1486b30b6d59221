/*
 * Presents the named spots of the screen shown as virtual push buttons and turns their presses
 * into posted messages. Named rebuilds the list of spots with a non-empty SpotName on each call,
 * and Count, Child and Press index into it, so index n means the nth named spot. Press only posts
 * UM_PRESSSPOT, and OnAccessPress checks the spot again when the message arrives.
 */
#include "app/shell/main/MainWndAccessible.h"

#include <string_view>

#include "app/shell/main/MainWnd.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"

using namespace platform;

namespace {

// Ids of the spots: another screen's spots are other parts.
constexpr int kIdsPerScreen = 100;

std::string_view WithoutPrefix(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix ? s.substr(prefix.size()) : s;
}

std::string_view WithoutSuffix(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix ? s.substr(0, s.size() - suffix.size()) : s;
}

}  // namespace

// Strips a leading "●", then a "＜" and trailing "＞" if the rest starts with "＜"; only a
// sub-screen's last spot left empty becomes 戻る.
std::string SpotName(int nScreen, int nSpot) {
    const ScreenRow& screen = ScreenOf(nScreen);
    if (nSpot < 0 || nSpot >= screen.Count()) return {};
    const std::string heading = Cp932ToUtf8(screen.spots[nSpot].help.Text().line[0]);
    std::string_view name = WithoutPrefix(heading, "●");
    if (name.substr(0, std::string_view("＜").size()) == "＜") name = WithoutSuffix(WithoutPrefix(name, "＜"), "＞");
    if (name.empty() && nScreen != SCREEN_TOP && nSpot == screen.Count() - 1) return "戻る";
    return std::string(name);
}

std::vector<int> CSpotAccess::Named() const {
    std::vector<int> spots;
    for (int n = 0; n < ScreenOf(m_wnd.Screen()).Count(); ++n) {
        if (!SpotName(m_wnd.Screen(), n).empty()) spots.push_back(n);
    }
    return spots;
}

int CSpotAccess::Count() const { return static_cast<int>(Named().size()); }

VirtualChild CSpotAccess::Child(int index) const {
    const std::vector<int> spots = Named();
    if (index < 0 || index >= static_cast<int>(spots.size())) return {};
    const int screen = m_wnd.Screen();
    const int n = spots[static_cast<size_t>(index)];
    const SpotRow& row = ScreenOf(screen).spots[n];
    // The id is screen times 100 plus the spot number, so a screen numbered 1 with spot 3 gives id
    // 103.
    return {screen * kIdsPerScreen + n, AccessRole::PushButton, SpotName(screen, n), row.rect, row.enabled, m_wnd.KeySpot() == n};
}

bool CSpotAccess::Press(int index) {
    const std::vector<int> spots = Named();
    if (index < 0 || index >= static_cast<int>(spots.size())) return false;
    return PostMessage(m_wnd.Handle(), UM_PRESSSPOT, static_cast<WParam>(spots[static_cast<size_t>(index)]),
                       static_cast<LParam>(m_wnd.Screen()));
}

// A press queued before the screen changed, or a dialog opened, is dropped.
void CMainWnd::OnAccessPress(int nSpot, int nScreen) {
    // The spot and screen were fixed when the press was posted, so a press that no longer matches
    // the current screen or enabled spot is dropped.
    if (nScreen != m_nScreen || nSpot < 0 || nSpot >= Shown().Count() || !Shown().spots[nSpot].enabled) return;
    if (!IsWindowEnabled(Handle())) return;
    PressSpotByKey(nSpot);
}
