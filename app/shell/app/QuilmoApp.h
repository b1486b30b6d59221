#pragma once
// The application object: keeps the command line, creates and shows the
// main window and runs the message loop until the main window is destroyed.
#include <string>
#include <vector>

#include "link/AdapterSession.h"
#include "link/ProgramFiles.h"
#include "platform/ui/Messages.h"

class CMainWnd;

class CQuilmoApp {
public:
    // args are the arguments after the program name ("2 1": COM2, model 1).
    // False when the main window could not be created.
    bool InitInstance(const std::vector<std::string>& args);
    // The message loop; returns the exit code. The main window is closed
    // when the loop ends, whatever ended it.
    int Run();

    // The adapter session of the program's windows.
    CAdapterSession& Session() { return m_session; }

    // The main window while it exists, else null.
    CMainWnd* MainWnd() const;
    // The arguments joined by CommandLineOf; the main window reads it.
    const std::string& CommandLine() const { return m_szCmdLine; }
    platform::Hwnd MainHandle() const { return m_hMainWnd; }

    // Where default.apd and Quilmo.ini are, and which COM ports there are
    // and how they are opened; tests point them elsewhere.
    ProgramFiles m_files = LocateProgramFiles();
    PortOpener m_openPort;
    PortLister m_listPorts;
    int m_nCmdShow = platform::SW_SHOW;

private:
    CAdapterSession m_session;
    platform::Hwnd m_hMainWnd;
    std::string m_szCmdLine;
};

// The longest command line kept, terminator included.
constexpr size_t kCommandLineSize = 264;
// The arguments joined with single spaces, shorter than kCommandLineSize:
// the first argument that would not fit whole, and all after it, are left
// out.
std::string CommandLineOf(const std::vector<std::string>& args);
