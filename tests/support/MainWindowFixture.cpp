/*
 * Runs the whole application headless against an in-process simulated adapter. SetUp makes a
 * temporary program folder and arms message-box answering. Start wires the application's files,
 * port opener and port list to that folder and simulator before InitInstance. Each input helper
 * then runs the loop until it is idle.
 */
#include "tests/support/MainWindowFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/gfx/PackedDib.h"
#include "platform/gfx/Png.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/Resources.h"
#include "app/shell/popups/MiniMess.h"
#include "tests/support/AdapterCommands.h"
#include "tests/support/DeviceFolder.h"
#include "tests/support/Files.h"

using namespace platform;

std::vector<std::string> MainWindowTest::boxes;
std::vector<std::string> MainWindowTest::boxTexts;
std::vector<Surface> MainWindowTest::boxImages;

// Pushes the caption, text and picture at the same index of the three lists.
void MainWindowTest::NoteBox(Hwnd box) {
    const headless::ShownMessageBox shown = headless::ReadMessageBox(box);
    boxes.push_back(shown.caption);
    boxTexts.push_back(shown.text);
    boxImages.push_back(headless::WindowImage(box));
}

void MainWindowTest::SetUp() {
    ASSERT_TRUE(headless::Start());
    m_folder = std::make_unique<testsupport::TempFolder>("quilmo-main");
    folder = m_folder->Path();
    ASSERT_FALSE(folder.empty());

    boxes.clear();
    boxTexts.clear();
    boxImages.clear();
    m_boxAnswers = std::make_unique<headless::MessageBoxAnswers>(NoteBox);
    engine = std::make_unique<tasim::Engine>();
}

// The window closes and the loop drains before the answerer and window system go, so boxes raised
// while closing are still answered; the folder goes last.
void MainWindowTest::TearDown() {
    if (IsWindow(main)) DestroyWindow(main);
    headless::RunUntilIdle();
    m_boxAnswers.reset();
    headless::Stop();
    m_folder.reset();
}

// Rebuilds the engine from an edited copy of its state, so call it before Start hands the engine
// to the peer; port is 1-based, so port 1 edits ports[0].
void MainWindowTest::SetAdapterSetting(int port, int nSetting, const std::string& value) {
    tasim::AdapterState state = engine->State();
    state.ports[port - 1].values[nSetting] = value;
    engine = std::make_unique<tasim::Engine>(state);
}

void MainWindowTest::Start(const std::vector<std::string>& args) {
    peer = std::make_unique<tasim::AdapterPeer>(*engine);
    // Keeps commands and popupAtCommand index-aligned, using an empty text when there is no main
    // window or popup yet.
    engine->SetCommandLog([this](std::string_view line) {
        commands.emplace_back(line);
        CMiniMess* popup = app.MainWnd() ? app.MainWnd()->StatusPopup() : nullptr;
        popupAtCommand.push_back(popup ? Cp932ToUtf8(popup->Text()) : "");
        if (line == snapshotAtCommand) Snapshot("popup.png", false);
    });
    app.m_files = PortableFiles(folder + "/");
    // Only adapterPort gets the simulated port; every other number, and every port when
    // adapterPort is 0, reports NotFound.
    app.m_openPort = [this](int n, PortStatus& status) -> std::unique_ptr<SerialPort> {
        if (n != adapterPort) {
            status = {PortError::NotFound, {}};
            return nullptr;
        }
        return std::make_unique<SimulatedPort>(*peer);
    };
    app.m_listPorts = [this] {
        std::vector<ComPort> ports = testsupport::NumberedPorts(4);
        ports.insert(ports.end(), appearedPorts.begin(), appearedPorts.end());
        return ports;
    };
    ASSERT_TRUE(app.InitInstance(args));
    main = app.MainHandle();
    headless::RunUntilIdle();
}

void MainWindowTest::Click(Point pt) {
    headless::Click(main, pt);
    headless::RunUntilIdle();
    // The pointer leaves, so no balloon comes up over what the test looks
    // at, and a next click is no double click.
    headless::MouseMove(main, {5, 5});
    headless::RunUntilIdle();
    headless::AdvanceClock(GetDoubleClickTime() + 1);
}

void MainWindowTest::ClickSpot(int spot) { Click(Centre(spot)); }

void MainWindowTest::Key(int vk, bool shift) {
    if (shift) headless::KeyDown(VK_SHIFT);
    headless::PressKey(vk);
    if (shift) headless::KeyUp(VK_SHIFT);
    headless::RunUntilIdle();
}

void MainWindowTest::MoveTo(Point pt) {
    headless::MouseMove(main, pt);
    headless::RunUntilIdle();
}

// ticks counts 500 ms periods: Rest(3) advances the clock 1500 ms.
void MainWindowTest::Rest(uint64_t ticks) {
    headless::AdvanceClock(ticks * kTick);
    headless::RunUntilIdle();
}

Rect MainWindowTest::BalloonRect() {
    const Hwnd balloon = Wnd().Balloon().Handle();
    return MapWindowRect(kNoWindow, main, GetWindowRect(balloon));
}

std::string MainWindowTest::ReadIni() const { return testsupport::ReadFile(IniPath()); }

void MainWindowTest::WriteIni(const std::string& text) const { testsupport::WriteFile(IniPath(), text); }

// Clears the popup texts along with the commands, so both lists restart together.
std::vector<std::string> MainWindowTest::TakeCommands() {
    std::vector<std::string> taken;
    taken.swap(commands);
    popupAtCommand.clear();
    return taken;
}

void MainWindowTest::Snapshot(const char* name, bool settle) {
    const char* dir = std::getenv("QUILMO_SCREENSHOTS");
    if (!dir || !*dir) return;
    if (settle) headless::RunUntilIdle();
    const Surface screen = headless::ScreenImage();
    const Rect area = GetWindowRect(main).Inflate(8, 8).Intersect(screen.Bounds());
    Surface picture(area.Width(), area.Height());
    picture.CopyFrom(screen, area, 0, 0);
    std::string error;
    EXPECT_TRUE(SavePng(picture, std::string(dir) + "/" + name, &error)) << error;
}

bool SamePixels(const Surface& a, const Surface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + static_cast<size_t>(a.Width()) * a.Height(), b.Data());
}

// Each picture is decoded once per process; std::map keeps earlier returned references valid as
// names are added.
const Bitmap& Picture(const char* name) {
    static std::map<std::string, Bitmap> decoded;
    auto found = decoded.find(name);
    if (found == decoded.end()) {
        const PackedDib dib(res::FindBitmap(name));
        found = decoded.emplace(name, Bitmap::FromDib(dib)).first;
    }
    return found->second;
}

// Reads the same coordinates in both images, so rc must lie inside each; an empty rc is always
// equal.
bool AreaEquals(const Surface& client, const Bitmap& picture, const Rect& rc) {
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (client.PixelAt(x, y) != picture.Pixels().PixelAt(x, y)) return false;
        }
    }
    return true;
}
