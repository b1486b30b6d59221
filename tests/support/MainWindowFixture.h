#pragma once
// The whole program object, headless, against the simulated adapter
// in-process: the application starts as it does for a user, with a program
// folder of its own and the adapter on one COM port (or none).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog/HeadlessDriver.h"
#include "platform/gfx/Bitmap.h"
#include "platform/serial/SimulatedPort.h"
#include "platform/system/Tick.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "app/shell/app/QuilmoApp.h"
#include "app/shell/main/MainWnd.h"
#include "tests/support/Files.h"
#include "tools/tasim/AdapterPeer.h"
#include "tools/tasim/Engine.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these arguments and runs it until it waits
    // for the user.
    void Start(const std::vector<std::string>& args = {});
    // Adapter settings to start from: setting number and value per port.
    void SetAdapterSetting(int port, int nSetting, const std::string& value);

    CMainWnd& Wnd() { return *app.MainWnd(); }
    bool Running() const { return platform::IsWindow(main); }
    platform::Surface Client() { return platform::headless::ClientImage(main); }
    void Click(platform::Point pt);
    void ClickSpot(int spot);
    // A key pressed and released, with Shift held when shift, and the loop
    // run until it waits again.
    static void Key(int vk, bool shift = false);
    // The pointer moved to pt, and the main screen's 500 ms timer run for
    // some ticks on the virtual clock.
    void MoveTo(platform::Point pt);
    void Rest(uint64_t ticks);
    static constexpr uint64_t kTick = 500;
    static constexpr platform::Point kNowhere{5, 5};
    platform::Point Centre(int spot) { return Centre(Wnd().TopSpot(spot)); }
    static platform::Point Centre(const platform::Rect& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }
    // The balloon's rectangle in the main window's client coordinates, and
    // whether it shows (a hidden one lies below the client area, empty).
    platform::Rect BalloonRect();
    bool BalloonShown() { return !BalloonRect().IsEmpty() && BalloonRect().top < kClientHeight; }
    std::string IniPath() const { return folder + "/Quilmo.ini"; }
    std::string ReadIni() const;
    void WriteIni(const std::string& text) const;
    // Commands received by the adapter since the last call.
    std::vector<std::string> TakeCommands();
    // Saves a picture of the screen area around the main window when
    // QUILMO_SCREENSHOTS names a folder; settle runs the loop first.
    void Snapshot(const char* name, bool settle = true);

    std::unique_ptr<tasim::Engine> engine;
    std::unique_ptr<tasim::AdapterPeer> peer;
    int adapterPort = 1;  // 0: no adapter anywhere
    // COM1 to COM4, known by number, and ports that appear while it runs.
    std::vector<platform::ComPort> appearedPorts;
    CQuilmoApp app;
    // The program's records: TEL1 at [0], TEL2 at [1].
    CAnaSetting (&records)[2] = app.Session().Records();
    platform::Hwnd main;
    std::string folder;  // the program's folder, removed after the test
    std::unique_ptr<testsupport::TempFolder> m_folder;
    // Each received command with the status popup shown at that moment.
    std::vector<std::string> commands;
    std::vector<std::string> popupAtCommand;
    // The screen is pictured as this command arrives.
    std::string snapshotAtCommand;
    // Answers each message box with Enter once it is noted.
    std::unique_ptr<platform::headless::MessageBoxAnswers> m_boxAnswers;

public:
    // Message boxes, answered with Enter: their captions, texts and pictures.
    static std::vector<std::string> boxes;
    static std::vector<std::string> boxTexts;
    static std::vector<platform::Surface> boxImages;
    // Notes a shown message box in those.
    static void NoteBox(platform::Hwnd box);
};

bool SamePixels(const platform::Surface& a, const platform::Surface& b);
// The named picture of the resources, decoded.
const platform::Bitmap& Picture(const char* name);
// True when the rectangle of the client image equals the same rectangle of
// the picture.
bool AreaEquals(const platform::Surface& client, const platform::Bitmap& picture, const platform::Rect& rc);
