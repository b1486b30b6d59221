#pragma once
#include <vector>
// The main window: the 630 x 440 bitmap main screen and its two sub-screens,
// the observer of the adapter session, the back buffer, the hover balloon, the
// caption panel, the status popups and the AT command window. It lives
// until the program ends and deletes itself when its window is gone.
#include <memory>
#include <string>

#include "link/AdapterSession.h"
#include "link/ProgramFiles.h"
#include "app/pages/SettingPages.h"
#include "common/ProgramSettings.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Dc.h"
#include "platform/gfx/Palette.h"
#include "platform/serial/NewPortMonitor.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowRef.h"
#include "app/help/BalloonWnd.h"
#include "app/help/CaptionWnd.h"
#include "app/shell/main/MainWndAccessible.h"
#include "app/shell/main/PictureCache.h"
#include "app/shell/main/Spots.h"
#include "app/wizard/WizardAnswers.h"

class CMessWnd;
class CMiniMess;
class CMiniMess2;

constexpr int kClientWidth = 630;
constexpr int kClientHeight = 440;

// The states of the AT command window.
enum MessWndState { MESSWND_SHOWN = 0, MESSWND_HIDDEN = 1, MESSWND_NONE = 2 };

// The balloon's hover states.
enum BalloonState { BALLOON_IDLE = 0, BALLOON_ARMED = 1, BALLOON_SHOWN = 2 };

class CMainWnd : public platform::Window, public CSessionObserver {
public:
    // session: the adapter session the windows read and write, which the
    // window observes while it lives; files: the folder of default.apd (the
    // program directory) and the path of Quilmo.ini; commandLine: the port
    // and model to try first ("2 1"), owned by the caller, which outlives the
    // window; openPort and listPorts, when given, replace the opening and the
    // list of the COM ports that Quilmo.ini and the devices present make.
    CMainWnd(CAdapterSession& session, const ProgramFiles& files, const std::string& commandLine, PortOpener openPort = {},
             PortLister listPorts = {});
    ~CMainWnd() override;

    bool IsCreated() const { return static_cast<bool>(Handle()); }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;
    bool PreTranslateMessage(platform::Message& message) override;

    // What the session tells (CSessionObserver): detection's popups and
    // warning,
    void ShowStatusPopup(const char* text) override;
    void CloseStatusPopup() override;
    void ShowWarning(const char* text) override;
    void RepaintMain() override;
    void Pause(unsigned ms) override;
    void FocusMain() override;
    // the toggles' lamps,
    void ShowToggle(int nToggle, int nState, bool bRedrawNow) override;
    // the link's read error,
    void ShowReadError(const char* text) override;
    // and the link's reply lines, into the AT command window while it exists.
    void AppendLogLine(const char* line) override;

    void CreatePages();
    // Shows the AT command window, creating it the first time, and gives it
    // the focus.
    void ToggleMessWnd();
    void RefreshTopView();
    void DrawStatusLamps(int nRow, int nState, bool bInvalidate);
    bool BuildPalette(const char* name);
    bool DrawBitmapAt(platform::Dc& dc, const char* name, int x, int y);
    bool DrawBitmapPart(platform::Dc& dc, const char* name, int x, int y, int w, int h);

    // Read by the tests and by the pictures of the screenshots.
    CAdapterSession& Session() { return m_session; }
    CComLink& Link() { return m_session.Link(); }
    const std::string& IniPath() const { return m_settings.Path(); }
    const CProgramSettings& Settings() const { return m_settings; }
    // The screen's text aspect (dots per inch), taken at the first paint.
    int ScreenAspectX() const { return m_nScreenAspectX; }
    // The MOTTO spot last clicked, the back spot included; 13 before any.
    int MottoPage() const { return m_nMottoPage; }
    // 12-pixel "ＭＳ ゴシック" for the list and tab controls of the windows
    // it opens.
    const platform::Font& SharedFont() const { return m_fontShared; }
    int Screen() const { return m_nScreen; }
    int PressedSpot() const { return m_nPressedSpot; }
    int KeySpot() const { return m_nKeyScreen == m_nScreen ? m_nKeySpot : -1; }
    int MessWndState() const { return m_nMessWndState; }
    // Null while the window does not exist.
    CMessWnd* MessWnd() const;
    CMiniMess* StatusPopup() const;
    CMiniMess2* Credits() const;
    const CBalloonWnd& Balloon() const { return m_wndBalloon; }
    const CCaptionWnd& Caption() const { return m_wndCaption; }
    int BalloonState() const { return m_nBalloonState; }
    const platform::Rect& TopSpot(int n) const { return ScreenOf(SCREEN_TOP).spots[n].rect; }
    const platform::Rect& MottoSpot(int n) const { return ScreenOf(SCREEN_MOTTO).spots[n].rect; }
    const platform::Rect& SaraniSpot(int n) const { return ScreenOf(SCREEN_SARANI).spots[n].rect; }
    CSettingPages& Pages() { return m_pages; }
    // What a click on a main-screen spot runs, also for the spots that the
    // spot rows keep off (tests and the screenshot tour reach them so).
    void RunTopSpotAction(int nSpot);
    // The same for the spots of the sub-screen shown.
    void RunSubScreenSpotAction(int nSpot) { OnSubScreenSpot(nSpot); }

    static const platform::Rect kLampRect[3][2];
    static constexpr uintptr_t kHotPlugTimer = 2;
    static constexpr uint32_t kHotPlugTimerMs = 500;

private:
    friend const ScreenRow& ScreenOf(int nScreen);
    // The rows of the three screens (Spots.cpp).
    static const SpotRow kTopSpots[];
    static const SpotRow kMottoSpots[];
    static const SpotRow kSaraniSpots[];
    // A spot action that does not need the spot's number.
    template <void (CMainWnd::*Action)()>
    void AnySpot(int) {
        (this->*Action)();
    }

    // Window and lifecycle.
    bool CreateMainWindow();
    void PlaceWindow();
    platform::LResult OnCreate();
    void OnDestroy();
    platform::LResult OnStartDetect();
    // Hot plug: while there is no adapter, each serial device that appears
    // is asked alone (MainWndHotPlug.cpp).
    void StartHotPlug();
    void StopHotPlug();
    void OnHotPlugTimer();
    // Adds the devices that appeared since the last look to m_newPorts.
    void TakeNewPorts();
    // Asks the devices of m_newPorts one after the other until an adapter
    // is accepted.
    void AskNewPorts();
    platform::LResult OnMessWndHide(platform::WParam wParam);
    bool CreateMessWnd();
    void CloseForeignWindow();

    // Painting and palette.
    void OnPaint();
    void CreateBackBuffer();
    void FinishFirstPaint(platform::Dc& paintDc);
    // Draws part of the named picture (the whole picture for nullptr) with
    // its top-left corner at to, in the window's palette; false when there
    // is no such picture.
    bool DrawPicture(platform::Dc& dc, const char* name, platform::Point to, const platform::Rect* part);
    platform::LResult OnPaletteMessage(uint32_t message, platform::WParam wParam, platform::LParam lParam);
    void InvalidateAll();
    void InvalidateSpot(const platform::Rect& rc);

    // Spots.
    void OnPress(platform::Point pt);
    void OnRelease(platform::Point pt);
    void RunSpotAction(const ScreenRow& screen, int nSpot);
    void EnterMotto();
    void EnterSarani();
    void SwitchForwarding();
    void SwitchRelay();
    void SwitchCallBack();
    void ReportToggle(const ToggleResult& result);
    void ToggleBalloonHelp();
    void RunHistoryViewer();
    void ExitProgram();

    // The dialogs the spots open (MainWndDialogs.cpp).
    void OpenSetupWizard();
    void OpenForwarding();
    void OpenSpeedDial();
    void OpenRelay();
    void OpenCallBack();
    void OpenDateTime();
    void OpenAlarm();
    void ShowSettingsList();
    void ShowSwitchedStates();

    // Sub-screens.
    void EnterSubScreen(int nScreen);
    void OnSubScreenSpot(int nSpot);
    void ShowSpotPage(int nSpot);
    void LeaveSubScreen();
    void StoreVisitedPages();
    void ShowPage(CSettingPage* page, int& bLoaded);
    void HideSubScreenPages(int nScreen);
    void ReturnToTopView();
    void ShowCaptionOf(int nSpot);

    // Hover help.
    void OnMouseMove(platform::Point pt);
    void OnTimer(platform::WParam id);
    void OnMouseLeave();
    void ShowBalloonFor(int nSpot);
    void HideBalloon();

    // Keyboard (MainWndKeys.cpp).
    // A place of the keyboard's ring: a spot, or a control of the page shown.
    struct KeyStop {
        int spot = -1;
        platform::Hwnd control;
    };
    bool OnKeyDown(int vk);
    bool OnPageKey(const platform::Message& message);
    std::vector<int> KeySpotOrder() const;
    std::vector<KeyStop> KeyRing();
    // The spot of the sub-screen whose page is shown, -1 for none.
    int ShownPageSpot();
    // The spot whose page holds the control, -1 when none does.
    int PageSpotHolding(platform::Hwnd control);
    void MoveInRing(bool back);
    void MoveKeyMark(bool back);
    void SetKeyMark(int nSpot);
    void PressSpotByKey(int nSpot);
    // An assistive technology pressed a spot (MainWndAccessible.cpp).
    void OnAccessPress(int nSpot, int nScreen);
    void DrawKeyMark(platform::Dc& dc) const;

    // INI file.
    void ReadIniFile(const std::string& path);
    void WriteIniFile();

    // The screen shown.
    const ScreenRow& Shown() const { return ScreenOf(m_nScreen); }

    std::unique_ptr<platform::Palette> m_hPalette;
    // The six screen pictures, decoded the first time they are drawn.
    CPictureCache m_pictures;
    platform::MemoryDc m_dcBack;
    platform::Bitmap* m_pOldBitmap = nullptr;
    platform::Bitmap m_bmpBack;
    std::string m_szModuleDir;
    // Quilmo.ini, read at the start and written at the exit.
    CProgramSettings m_settings;
    const std::string& m_szCmdLine;
    platform::Font m_fontShared;
    int m_nScreenAspectX = 96;
    int m_nMessWndState = MESSWND_NONE;
    platform::WindowRef<CMessWnd> m_messWnd;
    platform::WindowRef<CMiniMess> m_statusPopup;
    platform::WindowRef<CMiniMess2> m_credits;
    CBalloonWnd m_wndBalloon;
    CCaptionWnd m_wndCaption;
    uintptr_t m_nTimerId = 0;
    int m_nBalloonState = BALLOON_IDLE;
    int m_nBalloonCount = 0;
    int m_nScreen = SCREEN_TOP;
    int m_nHoverSpot = kTopSpotCount;
    int m_nPressedSpot = kTopSpotCount;
    int m_nKeySpot = -1;  // the spot with the keyboard's mark, -1 before the keyboard is used
    int m_nKeyScreen = SCREEN_TOP;
    // The α-LCR page's line number is checked when the spot after it is clicked.
    int m_nMottoPage = kMottoSpotCount;
    // The page's control that had the keyboard at the last key or click; it
    // gets it back when a dialog it opened closes.
    platform::Hwnd m_pageFocus;
    // Which spots of the sub-screen shown have loaded their page in this visit.
    int m_bLoaded[kMottoSpotCount] = {};
    // The adapter session: the link and the records.
    CAdapterSession& m_session;
    CComLink& m_link;
    // The 19 setting pages, windows from CreatePages on.
    CSettingPages m_pages;
    // The initial setup wizard's answers, kept from one run to the next.
    WizardAnswers m_wizardAnswers;
    bool m_bFirstPaint = true;
    std::unique_ptr<platform::NewPortMonitor> m_portMonitor;
    std::vector<platform::ComPort> m_newPorts;  // appeared, not yet asked
    bool m_bNoAdapterWarning = false;  // the warning that no adapter was found is up
    CSpotAccess m_spotAccess{*this};
};
