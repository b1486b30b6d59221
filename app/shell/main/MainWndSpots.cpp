// The spots of the three screens: press and release, the main screen's
// actions, the status lamps and the balloon-help switch.
#include "app/common/AdapterWrite.h"
#include "app/common/MessageBoxes.h"
#include "app/forwarding/ForwardingRules.h"
#include "res/Messages.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/main/MainWnd.h"
#include "app/shell/main/RunProgram.h"
#include "app/shell/popups/MiniMess2.h"

using namespace platform;

namespace {

constexpr int kVkI = 0x49;

}  // namespace

const Rect CMainWnd::kLampRect[3][2] = {
    {{514, 64, 542, 80}, {545, 64, 574, 80}},
    {{514, 114, 542, 129}, {545, 114, 574, 129}},
    {{514, 161, 542, 177}, {545, 161, 574, 177}},
};

// The two button columns of a sub-screen share the edge x = 170: a point
// there belongs to the first spot of the table that holds it, so one press
// never presses two spots.
void CMainWnd::OnPress(Point pt) {
    const ScreenRow& screen = Shown();
    for (int n = 0; n < screen.Count(); ++n) {
        const Rect& rc = screen.spots[n].rect;
        if (!screen.spots[n].enabled || !rc.Contains(pt)) continue;
        DrawBitmapPart(m_dcBack, screen.pressed, rc.left, rc.top, rc.Width(), rc.Height());
        InvalidateSpot(rc);
        m_nPressedSpot = n;
        return;
    }
}

// Only a release over the pressed spot runs the action. The mouse is not
// captured.
void CMainWnd::OnRelease(Point pt) {
    const ScreenRow& screen = Shown();
    if (m_nPressedSpot == screen.Count()) return;
    const int pressed = m_nPressedSpot;
    const Rect rc = screen.spots[pressed].rect;
    // The balloon-help spot keeps its pressed look, which is its switched-on
    // look, while help is off: the toggle is about to draw it so.
    const bool keepPressed = m_nScreen == SCREEN_TOP && pressed == SPOT_BALLOON_HELP && !m_settings.BalloonHelp();
    // The released look is drawn but reaches the screen only when the loop
    // runs again: through a wait for the adapter the spot still looks pressed.
    if (!keepPressed) {
        DrawBitmapPart(m_dcBack, screen.base, rc.left, rc.top, rc.Width(), rc.Height());
        InvalidateSpot(rc);
    }
    m_nPressedSpot = screen.Count();
    if (!rc.Contains(pt)) return;
    // What the spot opens covers its balloon: it goes, and comes back only
    // when the pointer moves onto a spot again.
    HideBalloon();
    if (m_nScreen == SCREEN_TOP) {
        RunTopSpotAction(pressed);
    } else {
        OnSubScreenSpot(pressed);
    }
}

void CMainWnd::RunTopSpotAction(int nSpot) { RunSpotAction(ScreenOf(SCREEN_TOP), nSpot); }

// The dialogs the spots open are in MainWndDialogs.cpp.
void CMainWnd::RunSpotAction(const ScreenRow& screen, int nSpot) {
    if (nSpot < 0 || nSpot >= screen.Count()) return;
    if (const SpotAction action = screen.spots[nSpot].action) (this->*action)(nSpot);
}

void CMainWnd::EnterMotto() { EnterSubScreen(SCREEN_MOTTO); }

void CMainWnd::EnterSarani() { EnterSubScreen(SCREEN_SARANI); }

void CMainWnd::SwitchForwarding() { ReportToggle(m_session.Toggle(TOGGLE_FORWARDING)); }

void CMainWnd::SwitchRelay() { ReportToggle(m_session.Toggle(TOGGLE_RELAY)); }

void CMainWnd::SwitchCallBack() { ReportToggle(m_session.Toggle(TOGGLE_CALLBACK)); }

// A lamp of the forwarding row is lit only when its port also has a
// forwarding destination.
void CMainWnd::DrawStatusLamps(int nRow, int nState, bool bInvalidate) {
    if (nRow < 0 || nRow > 2 || nState < 0 || nState > 3) return;
    for (int port = 0; port < 2; ++port) {
        bool lit = (nState & (1 << port)) != 0;
        if (nRow == 0 && m_session.Records()[port].m_anaTyakusinnTennsouNo[0] == '\0') lit = false;
        const Rect& rc = kLampRect[nRow][port];
        DrawBitmapPart(m_dcBack, lit ? "TOPVIEW2" : "TOPVIEW", rc.left, rc.top, rc.Width(), rc.Height());
    }
    if (bInvalidate) {
        InvalidateSpot(kLampRect[nRow][0]);
        InvalidateSpot(kLampRect[nRow][1]);
    }
}

void CMainWnd::RefreshTopView() {
    const CAnaSetting& tel1 = m_session.Records()[0];
    const CAnaSetting& tel2 = m_session.Records()[1];
    DrawStatusLamps(0, tel1.m_anaTyakusinnTennsou + 2 * tel2.m_anaTyakusinnTennsou, false);
    DrawStatusLamps(1, tel1.m_anaTyuukei + 2 * tel2.m_anaTyuukei, false);
    DrawStatusLamps(2, (tel1.m_anaCallBack != 0 ? 1 : 0) + 2 * (tel2.m_anaCallBack != 0 ? 1 : 0), false);
    const Rect& rc = TopSpot(SPOT_BALLOON_HELP);
    DrawBitmapPart(m_dcBack, m_settings.BalloonHelp() ? "TOPVIEW2" : "TOPVIEW", rc.left, rc.top, rc.Width(), rc.Height());
}

// The lamps show the toggle's new state before its commands block the
// window.
void CMainWnd::ShowToggle(int nToggle, int nState, bool bRedrawNow) {
    DrawStatusLamps(nToggle, nState, true);
    if (bRedrawNow) UpdateWindow(Handle());
}

// A toggle's writes the adapter did not take are named; the lamps already
// show what the records hold afterwards. Forwarding that could not be
// switched on for want of a destination is told as the forwarding dialog
// tells it.
void CMainWnd::ReportToggle(const ToggleResult& result) {
    if (result.nMissingPorts != 0) {
        ShowMessage(Handle(), res::Msg::DestinationMissing, {MissingPortNames(result.nMissingPorts)});
        return;
    }
    if (result.Ok() || result.result.answer == TaAnswer::NoAdapter) return;
    std::string report = res::MessageText(result.bStopped ? res::Msg::ToggleStopped : res::Msg::ToggleNotTaken);
    for (const TaFailure& failure : result.failures) report += '\n' + TaFailureText(failure);
    SayWriteFailures(Handle(), report, !result.bReadBack && !result.bStopped);
}

void CMainWnd::ToggleBalloonHelp() {
    m_settings.SetBalloonHelp(!m_settings.BalloonHelp());
    RefreshTopView();
    InvalidateSpot(TopSpot(SPOT_BALLOON_HELP));
    if (!m_settings.BalloonHelp()) {
        m_wndBalloon.SetAnchor({0, 0, 0, 0});
        m_wndBalloon.PostUpdate();
    } else {
        m_nHoverSpot = kTopSpotCount;
    }
}

// The viewer takes over: this program closes, also when it did not start.
void CMainWnd::RunHistoryViewer() {
    SetWorkDirToProgram(m_szModuleDir);
    RunProgram(0, kHistoryViewerCommand);
    PostMessage(Handle(), WM_CLOSE);
}

// Setting 37 tells the adapter to keep the settings; it is sent with or
// without an adapter, and an answer other than "OK" is said as for any
// write. With the key I held the credits roll first.
void CMainWnd::ExitProgram() {
    CAdapterWrite keep(m_session, Handle());
    keep.SendSetting(m_session.Record(0), 37);
    keep.Finish();
    if ((GetKeyState(kVkI) & 0x8000) != 0) {
        if (m_credits) return;
        m_credits = CreateOwned(std::make_unique<CMiniMess2>(Handle(), ""), "");
        UpdateWindow(m_credits.Handle());
        return;
    }
    PostMessage(Handle(), WM_CLOSE);
}
