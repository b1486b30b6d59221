#pragma once
#include <vector>
// The main window: the 630 x 440 bitmap main screen and its two sub-screens,
// the owner of the serial link, the back buffer, the hover balloon, the
// caption panel, the status popups and the AT command window. It lives
// until the program ends and deletes itself when its window is gone.
#include <memory>
#include <string>

#include "link/ComLink.h"
#include "link/Detection.h"
#include "link/ProgramFiles.h"
#include "link/TaTransactions.h"
#include "app/pages/SettingPages.h"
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

class CMessWnd;
class CMiniMess;
class CMiniMess2;

constexpr int kClientWidth = 630;
constexpr int kClientHeight = 440;

// The states of the AT command window.
enum MessWndState { MESSWND_SHOWN = 0, MESSWND_HIDDEN = 1, MESSWND_NONE = 2 };

// The MOTTO spot last clicked, the back spot included; 13 before any. The
// α-LCR page's line number is checked when the spot after it is clicked.
extern int g_nMottoPage;

// The balloon's hover states.
enum BalloonState { BALLOON_IDLE = 0, BALLOON_ARMED = 1, BALLOON_SHOWN = 2 };

class CMainWnd : public platform::Window,
                 public CDetectionUi,
                 public CToggleDisplay,
                 public CLinkUi,
                 public CReplyLog {
public:
    // files: the folder of default.apd (the program directory) and the
    // path of Quilmo.ini; openPort and listPorts, when given, replace the
    // opening and the list of the COM ports that Quilmo.ini and the devices
    // present make.
    CMainWnd(const ProgramFiles& files, PortOpener openPort = {}, PortLister listPorts = {});
    ~CMainWnd() override;

    bool IsCreated() const { return static_cast<bool>(Handle()); }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

    // Detection's popups and warning (CDetectionUi).
    void ShowStatusPopup(const char* text) override;
    void CloseStatusPopup() override;
    void ShowWarning(const char* text) override;
    void RepaintMain() override;
    void Pause(unsigned ms) override;
    void FocusMain() override;
    // The toggles' lamps (CToggleDisplay).
    void ShowToggle(int nToggle, int nState, bool bRedrawNow) override;
    // The link's read error (CLinkUi).
    void ShowReadError(const char* text) override;
    // The link's reply lines, into the AT command window while it exists
    // (CReplyLog).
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
    CComLink& Link() { return m_link; }
    const std::string& IniPath() const { return m_szIniPath; }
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
    void RunTopSpotAction(int nSpot) { OnSpotClicked(nSpot); }

    static const platform::Rect kLampRect[3][2];
    static constexpr uintptr_t kHotPlugTimer = 2;
    static constexpr uint32_t kHotPlugTimerMs = 500;

private:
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
    void OnSpotClicked(int nSpot);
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
    bool OnKeyDown(int vk);
    std::vector<int> KeySpotOrder() const;
    void MoveKeyMark(bool back);
    void SetKeyMark(int nSpot);
    void PressSpotByKey(int nSpot);
    // An assistive technology pressed a spot (MainWndAccessible.cpp).
    void OnAccessPress(int nSpot, int nScreen);
    void DrawKeyMark(platform::Dc& dc) const;

    // INI file.
    void ReadIniFile();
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
    std::string m_szIniPath;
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
    // Which spots of the sub-screen shown have loaded their page in this visit.
    int m_bLoaded[kMottoSpotCount] = {};
    // The serial link, with its state flags and the last two reply lines.
    CComLink m_link;
    // The 19 setting pages, windows from CreatePages on.
    CSettingPages m_pages;
    bool m_bFirstPaint = true;
    std::unique_ptr<platform::NewPortMonitor> m_portMonitor;
    std::vector<platform::ComPort> m_newPorts;  // appeared, not yet asked
    bool m_bHotPlugAsking = false;
    bool m_bNoAdapterWarning = false;  // the warning that no adapter was found is up
    CSpotAccess m_spotAccess{*this};
};
