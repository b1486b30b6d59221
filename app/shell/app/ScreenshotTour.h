#pragma once
// The screenshot tour: the program driven through its windows on the
// headless display (or on the screen), a picture at each state. Each
// feature's part of the tour lives in a file of its own (Tour*.cpp).
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "app/shell/app/QuilmoApp.h"
#include "app/shell/app/Screenshots.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

class CSetupWizard;

class ScreenshotTour {
public:
    // dir may be relative: the tour changes the current folder on its way.
    ScreenshotTour(const std::string& dir, ScreenshotMode mode) : m_dir(AbsolutePath(dir)), m_mode(mode) {}

    bool Run();
    int Failures() const { return m_failures; }

private:
    platform::Point Centre(int spot) const;
    static platform::Point SpotCentre(const platform::Rect& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }
    void Click(platform::Point pt);
    void MoveTo(platform::Point pt);
    // Leaves the spot under the pointer, then rests on pt until its balloon shows.
    void Rest(platform::Point pt);
    // The main window and the windows over it, as on the screen.
    void Shot(const char* name);

    // The speed-dial, private-call, relay and callback dialogs.
    void ShootSpeedDial();
    // Runs steps once a modal dialog waits for the user, then wakes its loop
    // so that it sees the dialog the steps ended.
    void WhenShown(std::function<void()> steps);

    void SaveWindows(const std::string& name);
    void ShootWizard();
    // Runs steps once the wizard shows (on the screen the window manager
    // may not have activated it yet).
    void WhenWizardOpen(std::function<void(CSetupWizard*)> steps, int triesLeft = 100);
    void PauseOnScreen(const std::string& name);

    void ShootSettingsList();
    // The forwarding dialog: its tabs, its help and both confirmations.
    void ShootForwarding();

    static std::string AbsolutePath(const std::string& dir) {
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(dir, ignored);
        return absolute.empty() ? dir : absolute.string();
    }

    std::string m_dir;
    ScreenshotMode m_mode;
    CQuilmoApp m_app;
    platform::Hwnd m_main;
    int m_failures = 0;
};
