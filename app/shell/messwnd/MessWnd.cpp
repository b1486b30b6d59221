#include "app/shell/messwnd/MessWnd.h"

#include "common/PrivateMessages.h"
#include "platform/controls/Controls.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/LinkDialogs.h"

using namespace platform;

namespace {

// The window is sized for the log page at creation.
constexpr int kInitialWidth = 600;
constexpr int kInitialHeight = 420;
constexpr Point kPageOrigin{20, 34};
// WM_SIZE: the window was minimized.
constexpr WParam kSizeMinimized = 1;

// The tab control lets what lies in its display area show and take clicks,
// so the page only needs its place.
void PlacePage(Hwnd page) { SetWindowPos(page, HWND_TOP, kPageOrigin.x, kPageOrigin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }

}  // namespace

bool CMessWnd::Create() {
    static const WindowClass messClass{"QuilmoMessWnd", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, Rgb(192, 192, 192)};
    CreateParams p;
    p.windowClass = messClass;
    p.exStyle = WS_EX_DLGMODALFRAME;
    // Created hidden: the owner shows it when it is wanted, so it never
    // flashes on the screen at start-up.
    p.style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    p.title = Cp932Literal("ＡＴコマンドウィンドウ");
    p.width = kInitialWidth;
    p.height = kInitialHeight;
    p.parent = m_hwndOwner;
    return Window::Create(p);
}

LResult CMessWnd::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        if (Window::WindowProc(message, wParam, lParam) == -1) return -1;
        return OnCreate();
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NmHdr*>(lParam);
        if (header && header->idFrom == IDC_MESSTAB && header->code == TCN_SELCHANGE) OnTabSelChange();
        return 0;
    }
    case WM_SIZE:
        OnSize(wParam);
        return Window::WindowProc(message, wParam, lParam);
    case WM_SYSCOMMAND:
        // The Close item is disabled: the window lives as long as the program.
        if ((wParam & 0xFFF0) == SC_CLOSE) return 0;
        return Window::WindowProc(message, wParam, lParam);
    case WM_CLOSE:
        // Nor does a close request from elsewhere end it: the owner keeps
        // logging into it. It goes only with its owner.
        return 0;
    default:
        return Window::WindowProc(message, wParam, lParam);
    }
}

int CMessWnd::OnCreate() {
    const Font* shared = m_pTabFont && m_pTabFont->IsValid() ? m_pTabFont : nullptr;
    ControlSpec tab;
    tab.kind = ControlKind::TabControl;
    tab.id = IDC_MESSTAB;
    tab.style = WS_VISIBLE | WS_TABSTOP;
    tab.rect = {10, 14, 380, 240};
    tab.font = shared;
    m_hwndTab = CreateControl(Handle(), tab);
    const char* titles[2] = {Cp932Literal(" ＡＴログ "), Cp932Literal(" コマンド ")};
    for (int n = 0; n < 2; ++n) {
        TcItem item;
        item.mask = TCIF_TEXT;
        item.text = titles[n];
        SendMessage(m_hwndTab, TCM_INSERTITEM, n, reinterpret_cast<LParam>(&item));
    }

    m_pageLog.SetTemplate(&res::AtLogPageTemplate());
    if (!m_pageLog.CreateModeless(Handle())) return -1;
    PlacePage(m_pageLog.Handle());
    ShowWindow(m_pageLog.Handle(), SW_SHOW);
    if (shared) SendMessage(m_pageLog.GetDlgItem(IDC_ATLOG), WM_SETFONT, reinterpret_cast<WParam>(shared), 1);

    Rect page = GetClientRect(m_pageLog.Handle());
    SetWindowPos(Handle(), HWND_TOP, 0, 0, page.Width() + 50, page.Height() + 80, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(m_hwndTab, HWND_TOP, 10, 10, page.Width() + 20, page.Height() + 30, SWP_NOZORDER);

    m_pageValues.SetTemplate(&res::SettingValuesTemplate());
    if (!m_pageValues.CreateModeless(Handle())) return -1;
    PlacePage(m_pageValues.Handle());
    ShowWindow(m_pageValues.Handle(), SW_HIDE);
    return 0;
}

void CMessWnd::OnTabSelChange() {
    bool log = SendMessage(m_hwndTab, TCM_GETCURSEL) == 0;
    ShowWindow(m_pageLog.Handle(), log ? SW_SHOW : SW_HIDE);
    ShowWindow(m_pageValues.Handle(), log ? SW_HIDE : SW_SHOW);
}

void CMessWnd::OnSize(WParam wParam) {
    if (wParam != kSizeMinimized) return;
    PostMessage(m_hwndOwner, UM_MESSWNDHIDE, 0, 0);
    ShowWindow(Handle(), SW_HIDE);
}

void CMessWnd::AppendLogLine(const char* line) { AppendToList(m_pageLog.GetDlgItem(IDC_ATLOG), line); }

void CMessWnd::AppendSettingValues(const CAnaSetting& tel1, const CAnaSetting& tel2) {
    Hwnd list1 = m_pageValues.GetDlgItem(IDC_TEL1VALUES);
    Hwnd list2 = m_pageValues.GetDlgItem(IDC_TEL2VALUES);
    char text[kTextBufferSize];
    for (int n = 0; n < kSettingCount; ++n) {
        if (!HasMemberName(n)) continue;
        tel1.FormatDumpText(n, text);
        AppendToList(list1, text);
        tel2.FormatDumpText(n, text);
        AppendToList(list2, text);
    }
}

// Selecting the new last line scrolls it into view; the selection itself is
// not wanted.
void CMessWnd::AppendToList(Hwnd list, const char* line) {
    LResult index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(line));
    if (index < 0) return;
    SendMessage(list, LB_SETCURSEL, static_cast<WParam>(index));
    SendMessage(list, LB_SETCURSEL, static_cast<WParam>(-1));
}
