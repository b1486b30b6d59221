#include "app/shell/app/QuilmoApp.h"

#include "model/Backups.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

std::string CommandLineOf(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) {
        const size_t needed = line.size() + (line.empty() ? 0 : 1) + arg.size();
        if (needed >= kCommandLineSize) break;
        if (!line.empty()) line += ' ';
        line += arg;
    }
    return line;
}

bool CQuilmoApp::InitInstance(const std::vector<std::string>& args) {
    m_szCmdLine = CommandLineOf(args);
    PrepareIniFolder(m_files);
    m_session.SetBackupFolder(m_files.stateDir.empty() ? std::string() : BackupFolderIn(m_files.stateDir));
    auto* wnd = new CMainWnd(m_session, m_files, m_szCmdLine, m_openPort, m_listPorts);
    if (!wnd->IsCreated()) {
        delete wnd;
        return false;
    }
    m_hMainWnd = wnd->Handle();
    SetMainWindow(m_hMainWnd);
    // The first paint happens here and posts the rest of the start-up.
    ShowWindow(m_hMainWnd, m_nCmdShow);
    UpdateWindow(m_hMainWnd);
    return true;
}

int CQuilmoApp::Run() {
    const int code = RunMessageLoop();
    // The loop can also end without the main window closing (the display
    // was lost): the window is then closed here, which ends the program as
    // its exit does, with the INI file written and the port released.
    if (IsWindow(m_hMainWnd)) DestroyWindow(m_hMainWnd);
    return code;
}

CMainWnd* CQuilmoApp::MainWnd() const { return dynamic_cast<CMainWnd*>(WindowFromHandle(m_hMainWnd)); }
