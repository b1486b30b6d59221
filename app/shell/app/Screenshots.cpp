/*
 * Takes the tour's pictures: the main window with a margin around it is cut out of the headless
 * screen and saved as PNG. Optionally each visible window's client area is saved as PPM with a
 * list of their places, or on the display the run pauses at each picture. Run builds a program
 * folder of its own and a port opener that finds no adapter, starts the app, and drives the main
 * window through its spots with clicks, pointer moves and clock advances. It then calls each
 * feature's part of the tour in turn. TakeScreenshots starts the UI backend before the run and
 * stops it after.
 */
#include "app/shell/app/Screenshots.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/shell/app/ScreenshotTour.h"
#include "app/shell/main/MainWnd.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/gfx/Png.h"
#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Writes a client picture as a binary PPM: simple to read back in tests.
bool SavePpm(const Surface& picture, const std::string& path) {
    // Header "P6", width and height, maximum 255; then three bytes per pixel, row by row from the
    // top.
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.Width() << ' ' << picture.Height() << "\n255\n";
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t p = picture.PixelAt(x, y);
            // Pixels are packed as 0xRRGGBB: 0x336699 gives the bytes 0x33, 0x66 and 0x99, and the
            // top byte is dropped.
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
            out.write(rgb, 3);
        }
    }
    // False if opening or any write failed.
    return static_cast<bool>(out);
}

// The visible top-level windows, topmost first: "K X Y WIDTH HEIGHT", the
// client area in screen coordinates.
std::string WindowList() {
    std::string list;
    int k = 0;
    // K counts from 0 in the order VisibleTopLevels gives. SaveWindows numbers its PPM files by
    // the same count, so line K describes file -K.ppm as long as the set of windows stays the
    // same.
    for (Hwnd top : headless::VisibleTopLevels()) {
        const Point origin = ClientToScreen(top, {0, 0});
        const Rect client = GetClientRect(top);
        list += std::to_string(k++) + ' ' + std::to_string(origin.x) + ' ' + std::to_string(origin.y) + ' ' +
                std::to_string(client.Width()) + ' ' + std::to_string(client.Height()) + '\n';
    }
    return list;
}
}  // namespace

// The centre of one of the main window's spots; the main window must exist.
Point ScreenshotTour::Centre(int spot) const { return SpotCentre(m_app.MainWnd()->TopSpot(spot)); }

void ScreenshotTour::Click(Point pt) {
    // Each input is followed by running the loop to idle, so its effects are drawn before the next
    // step.
    headless::Click(m_main, pt);
    headless::RunUntilIdle();
}

void ScreenshotTour::MoveTo(Point pt) {
    headless::MouseMove(m_main, pt);
    headless::RunUntilIdle();
}

void ScreenshotTour::Rest(Point pt) {
    // Moving to the corner first makes the pointer leave any spot, so resting on pt is a new
    // arrival even when the pointer was already there. The clock then moves on 2.5 seconds without
    // any real waiting.
    MoveTo({5, 5});
    MoveTo(pt);
    headless::AdvanceClock(2500);
}

void ScreenshotTour::Shot(const char* name) {
    // On the screen nothing is cut or saved.
    headless::WaitForDisplay();
    if (m_mode == ScreenshotMode::OnScreen) {
        PauseOnScreen(name);
        return;
    }
    const Surface screen = headless::ScreenImage();
    // The window rectangle grown by 8 pixels on every side and clipped to the screen: a window at
    // (100,50)-(500,350) gives a 416 by 316 picture taken from (92,42).
    Rect area = GetWindowRect(m_main).Inflate(8, 8).Intersect(screen.Bounds());
    Surface picture(area.Width(), area.Height());
    picture.CopyFrom(screen, area, 0, 0);
    const std::string path = m_dir + "/" + name;
    std::string error;
    // A failed save is counted and the tour goes on.
    if (!SavePng(picture, path, &error)) {
        std::fprintf(stderr, "quilmo: %s\n", error.c_str());
        ++m_failures;
        return;
    }
    std::printf("%s\n", path.c_str());
    if (m_mode == ScreenshotMode::PicturesAndWindows) SaveWindows(name);
}

void ScreenshotTour::WhenShown(std::function<void()> steps) {
    headless::WhenShown(m_main, [steps = std::move(steps)] {
        // On a display the window manager maps the dialog first.
        headless::WaitForDisplay();
        steps();
    });
}

// Each window's client area as drawn, and where it is.
void ScreenshotTour::SaveWindows(const std::string& name) {
    // The name without its extension: "main.png" gives DIR/main.windows and DIR/main-0.ppm,
    // main-1.ppm and so on; a name without a dot is used whole.
    const std::string stem = m_dir + "/" + name.substr(0, name.rfind('.'));
    std::ofstream list(stem + ".windows");
    list << WindowList();
    int k = 0;
    for (Hwnd top : headless::VisibleTopLevels()) {
        if (!SavePpm(headless::ClientImage(top), stem + "-" + std::to_string(k++) + ".ppm")) ++m_failures;
    }
    // A failed list write counts as one more failure.
    if (!list) ++m_failures;
}

// Says which state the screen shows and where the windows are, then waits
// for a line on standard input (the screen has been looked at).
void ScreenshotTour::PauseOnScreen(const std::string& name) {
    std::cout << "shot " << name.substr(0, name.rfind('.')) << '\n' << WindowList() << "end" << std::endl;
    std::string answer;
    // End of input counts as a failure; the tour still goes on.
    if (!std::getline(std::cin, answer)) ++m_failures;
}
bool ScreenshotTour::Run() {
    std::error_code made;
    // A folder per process, so runs at the same time share no INI file; it is removed at the end.
    const fs::path folder = fs::temp_directory_path(made) / ("quilmo-screenshots-" + std::to_string(getpid()));
    fs::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "quilmo: cannot create %s: %s\n", folder.c_str(), made.message().c_str());
        return false;
    }
    // Program files pointed at that folder leave the real Quilmo.ini untouched.
    m_app.m_files = PortableFiles(folder.string() + "/");
    // Every port opens as not found and no port is listed, so start-up finds no adapter.
    m_app.m_openPort = [](int, PortStatus& status) -> std::unique_ptr<SerialPort> {
        status = {PortError::NotFound, {}};
        return nullptr;
    };
    m_app.m_listPorts = [] { return std::vector<ComPort>(); };
    // The one box of the tour: the warning that no adapter was found.
    const headless::MessageBoxAnswers answers([this](Hwnd) { Shot("warning.png"); });
    bool started = m_app.InitInstance({});
    if (started) {
        m_main = m_app.MainHandle();
        headless::RunUntilIdle();
        Shot("main.png");

        // Pressed on the spot and released at (5,5), away from it, so the picture shows the
        // pressed state.
        headless::MouseDown(m_main, Centre(SPOT_INITIAL_SETUP));
        Shot("pressed.png");
        headless::MouseUp(m_main, {5, 5});
        for (int i = 0; i < 3; ++i) Click(Centre(SPOT_TOGGLE_RELAY));
        for (int i = 0; i < 3; ++i) Click(Centre(SPOT_TOGGLE_CALLBACK));
        Shot("lamps.png");

        Rest(Centre(SPOT_RELAY));
        Shot("balloon.png");
        Rest(Centre(SPOT_EXIT));
        Shot("balloon-edge.png");
        MoveTo({5, 5});

        Click(Centre(SPOT_MOTTO));
        Shot("motto.png");
        Click(SpotCentre(m_app.MainWnd()->MottoSpot(0)));
        Shot("motto-subaddress.png");
        Click(SpotCentre(m_app.MainWnd()->MottoSpot(5)));
        Shot("motto-dialtimer.png");
        Click(SpotCentre(m_app.MainWnd()->MottoSpot(12)));
        Click(Centre(SPOT_SARANI));
        Shot("sarani.png");
        Click(SpotCentre(m_app.MainWnd()->SaraniSpot(2)));
        Shot("sarani-volume.png");
        Click(SpotCentre(m_app.MainWnd()->SaraniSpot(9)));

        ShootSettingsList();
        ShootWizard();
        ShootForwarding();
        ShootSpeedDial();

        headless::KeyDown('I');
        Click(Centre(SPOT_EXIT));
        headless::AdvanceClock(1500);
        Shot("credits.png");
        headless::KeyUp('I');
        headless::AdvanceClock(9000);
        headless::RunUntilIdle();
    }
    // The temporary folder is removed whether or not the start succeeded.
    fs::remove_all(folder, made);
    return started && headless::QuitSeen();
}

int TakeScreenshots(const std::string& dir, ScreenshotMode mode) {
    std::error_code made;
    // On the screen nothing is written, so DIR is not created.
    if (mode != ScreenshotMode::OnScreen) fs::create_directories(dir, made);
    if (made) {
        std::fprintf(stderr, "quilmo: cannot create %s: %s\n", dir.c_str(), made.message().c_str());
        return 1;
    }
    std::string error;
    UiOptions options;
    // The headless backend needs no display; OnScreen uses X11.
    options.backend = mode == ScreenshotMode::OnScreen ? BackendChoice::X11 : BackendChoice::Headless;
    options.instanceName = "quilmo";
    options.className = "Quilmo";
    options.scripted = true;
    if (!StartUi(options, &error)) {
        std::fprintf(stderr, "quilmo: %s\n", error.c_str());
        return 1;
    }
    ScreenshotTour tour(dir, mode);
    const bool finished = tour.Run();
    StopUi();
    if (!finished) std::fprintf(stderr, "quilmo: the screenshot run did not end as the program should\n");
    // Exit code 0 only when the program ended with a quit and no picture or write failed.
    return finished && tour.Failures() == 0 ? 0 : 1;
}

