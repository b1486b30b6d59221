// The main window's construction, start-up, private messages and shutdown.
#include "app/shell/main/MainWnd.h"

#include "app/common/MessageBoxes.h"

#include "common/PrivateMessages.h"
#include "common/UiGlobals.h"
#include "link/messwnd/MessWnd.h"
#include "model/Backups.h"
#include "platform/serial/ComPortMap.h"
#include "platform/system/Tick.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/popups/MiniMess.h"
#include "app/shell/popups/MiniMess2.h"

using namespace platform;

namespace {

constexpr uint32_t kMainStyle = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;  // 0x02C80000
constexpr uint32_t kMainExStyle = WS_EX_DLGMODALFRAME;
constexpr uintptr_t kHoverTimer = 1;
constexpr uint32_t kHoverTimerMs = 500;

}  // namespace

CMainWnd::CMainWnd(const ProgramFiles& files, PortOpener openPort, PortLister listPorts)
    : m_szModuleDir(files.dataDir), m_szIniPath(files.iniPath) {
    g_szBackupFolder = files.stateDir.empty() ? std::string() : BackupFolderIn(files.stateDir);
    ReadIniFile();

    g_anaSetting[1].m_nPort = 2;
    g_anaSetting[0].m_nPort = 1;
    m_link.SetRecords(g_anaSetting);
    m_link.SetUi(this);
    m_link.SetLog(this);
    if (openPort) {
        m_link.SetPortOpener(std::move(openPort));
    } else {
        m_link.SetPortOpener([ini = m_szIniPath](int nComPort, PortStatus& status) {
            return OpenProgramComPort(nComPort, ini, status);
        });
    }
    if (listPorts) {
        m_link.SetPortLister(std::move(listPorts));
    } else {
        m_link.SetPortLister([ini = m_szIniPath] { return ListProgramComPorts(ini); });
    }

    if (!CreateMainWindow()) return;
    // From here on the object belongs to its window.
    SetDeleteAfterDestroy(true);
    PlaceWindow();
    g_fontShared.Create(12, FW_NORMAL, Cp932Literal("ＭＳ ゴシック"));
}

CMainWnd::~CMainWnd() = default;

bool CMainWnd::CreateMainWindow() {
    CreateParams params;
    params.windowClass = {"Quilmo:MainWnd", CS_DBLCLKS, Rgb(192, 192, 192)};
    params.exStyle = kMainExStyle;
    params.style = kMainStyle;
    params.title = "Quilmo";
    return Create(params);
}

// The client area is the 630 x 440 picture. On a small screen the window is
// centred, even if that puts its corner off the screen.
void CMainWnd::PlaceWindow() {
    const Rect frame = AdjustWindowRect({0, 0, kClientWidth, kClientHeight}, kMainStyle, kMainExStyle);
    const int width = frame.Width();
    const int height = frame.Height();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    if (screenWidth > 800) {
        SetWindowPos(Handle(), HWND_TOP, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    } else {
        const int x = (screenWidth - width) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        SetWindowPos(Handle(), HWND_TOP, x, y, width, height, SWP_NOZORDER | SWP_NOREDRAW);
    }
}

LResult CMainWnd::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        if (Window::WindowProc(message, wParam, lParam) == -1) return -1;
        return OnCreate();
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetKeyMark(-1);
        OnPress(PointFromLParam(lParam));
        break;
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<int>(wParam))) return 0;
        break;
    case WM_LBUTTONUP:
        OnRelease(PointFromLParam(lParam));
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lParam));
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        break;
    case WM_TIMER:
        if (wParam == kHotPlugTimer) OnHotPlugTimer();
        else OnTimer(wParam);
        break;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return OnPaletteMessage(message, wParam, lParam);
    case WM_DESTROY:
        Window::WindowProc(message, wParam, lParam);
        OnDestroy();
        return 0;
    case UM_MESSWNDHIDE:
        return OnMessWndHide(wParam);
    case UM_TACOMMAND:
        return PackTaResult(RunTaCommand(m_link, static_cast<int>(wParam), reinterpret_cast<const char*>(lParam)));
    case UM_STARTDETECT:
        return OnStartDetect();
    case WM_GETVIRTUALCHILDREN:
        return reinterpret_cast<LResult>(static_cast<VirtualChildren*>(&m_spotAccess));
    case UM_PRESSSPOT:
        OnAccessPress(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    default:
        break;
    }
    return Window::WindowProc(message, wParam, lParam);
}

LResult CMainWnd::OnCreate() {
    m_wndBalloon.Create(Handle());
    m_wndCaption.Create(Handle());
    m_nTimerId = SetTimer(Handle(), kHoverTimer, kHoverTimerMs);
    return 0;
}

// The second half of the start-up, posted by the first paint so that the
// window is on screen before detection blocks.
LResult CMainWnd::OnStartDetect() {
    StartHotPlug();
    DetectAdapter(m_link, g_szCmdLine, *this);
    if (m_link.IsActive()) StopHotPlug();
    RefreshTopView();
    CreatePages();
    InvalidateAll();
    CloseForeignWindow();
    // A device plugged in while the warning was up.
    AskNewPorts();
    return 1;
}

// After detection, so that no page loads before the records are read.
void CMainWnd::CreatePages() { m_pages.CreatePages(Handle()); }

void CMainWnd::CloseForeignWindow() {
    const Hwnd other = FindWindow(Cp932Literal("ｸｲﾙﾓ"));
    if (other && other != Handle()) PostMessage(other, WM_CLOSE);
}

LResult CMainWnd::OnMessWndHide(WParam wParam) {
    if (wParam == 0) {
        m_nMessWndState = MESSWND_HIDDEN;
        SetFocus(Handle());
    } else if (wParam == 5 && m_nMessWndState == MESSWND_SHOWN) {
        m_nMessWndState = MESSWND_HIDDEN;
        ShowWindow(m_messWnd.Handle(), SW_HIDE);
    }
    return 1;
}

// The window is created once and then only shown and hidden: it cannot be
// closed, so it lives as long as the main window. Showing it again after it
// hid itself brings it back as it was.
// A new, hidden AT command window in place of any old one; it logs the
// link's reply lines from now on.
bool CMainWnd::CreateMessWnd() {
    m_messWnd.Destroy();
    m_messWnd = CreateOwned(std::make_unique<CMessWnd>(Handle()));
    return static_cast<bool>(m_messWnd);
}

void CMainWnd::ToggleMessWnd() {
    if (m_nMessWndState == MESSWND_NONE) {
        if (!CreateMessWnd()) return;
        ShowWindow(m_messWnd.Handle(), SW_SHOW);
    } else if (m_nMessWndState == MESSWND_HIDDEN) {
        if (!m_messWnd) return;
        ShowWindow(m_messWnd.Handle(), SW_SHOWNORMAL);
    } else if (!m_messWnd) {
        return;
    }
    m_nMessWndState = MESSWND_SHOWN;
    SetFocus(m_messWnd.Handle());
}

void CMainWnd::AppendLogLine(const char* line) {
    if (CMessWnd* messWnd = m_messWnd.Get()) messWnd->AppendLogLine(line);
}

CMessWnd* CMainWnd::MessWnd() const { return m_messWnd.Get(); }

CMiniMess* CMainWnd::StatusPopup() const { return m_statusPopup.Get(); }

CMiniMess2* CMainWnd::Credits() const { return m_credits.Get(); }

void CMainWnd::OnDestroy() {
    m_dcBack.SelectBitmap(m_pOldBitmap);
    m_bmpBack = Bitmap();
    m_wndBalloon.DestroyWindow();
    m_wndCaption.DestroyWindow();
    KillTimer(Handle(), m_nTimerId);
    StopHotPlug();
    m_link.SetLog(nullptr);
    m_link.ReleaseLink();
    WriteIniFile();
}

// Detection's side of the screen.

void CMainWnd::ShowStatusPopup(const char* text) {
    CloseStatusPopup();
    m_statusPopup = CreateOwned(std::make_unique<CMiniMess>(Handle(), text), "Quilmo");
    UpdateWindow(m_statusPopup.Handle());
}

void CMainWnd::CloseStatusPopup() { m_statusPopup.Destroy(); }

void CMainWnd::ShowWarning(const char*) {
    m_bNoAdapterWarning = true;
    ShowMessage(Handle(), res::Msg::NoAdapterFound);
    m_bNoAdapterWarning = false;
}

void CMainWnd::RepaintMain() { UpdateWindow(Handle()); }

void CMainWnd::Pause(unsigned ms) { CurrentClock().SleepMs(ms); }

void CMainWnd::FocusMain() { SetFocus(Handle()); }

void CMainWnd::ShowReadError(const char*) { ShowMessage(Handle(), res::Msg::ComReadError); }
