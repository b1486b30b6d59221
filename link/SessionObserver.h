#pragma once
// What the adapter session tells the windows (or the command-line tool):
// detection's status lines and warning, the toggles' lamps, the link's wait
// cursor and read error, the reply lines for the log. The main window
// implements it; every call has a quiet default, so a user of the session
// overrides only what it shows.
#include <string>

class CSessionObserver {
public:
    virtual ~CSessionObserver() = default;

    // Detection: a status line (replaces any shown one), its end, and the
    // warning that no adapter was found (res::Msg::NoAdapterFound's text).
    virtual void ShowStatusPopup(const char*) {}
    virtual void CloseStatusPopup() {}
    virtual void ShowWarning(const char*) {}
    virtual void RepaintMain() {}
    virtual void Pause(unsigned) {}
    virtual void FocusMain() {}
    // A port tried and not used, as it is passed over: by default one line
    // on standard error, so that the warning that no adapter was found can
    // be understood.
    virtual void ReportRejectedPort(const std::string& reason);

    // A toggle in its new display state: 0 = both ports off, 1 = TEL1 only,
    // 2 = TEL2 only, 3 = both.
    virtual void ShowToggle(int, int, bool) {}

    // The link: the wait cursor while a port opens, the read error
    // (res::Msg::ComReadError's text), and every non-empty reply line.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    virtual void ShowReadError(const char*) {}
    virtual void AppendLogLine(const char*) {}
};
