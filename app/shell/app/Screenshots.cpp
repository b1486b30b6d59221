#include "app/shell/app/Screenshots.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <functional>
#include <iostream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/dialog/FileDialog.h"
#include "platform/dialog/HeadlessDriver.h"
#include "app/forwarding/ConfirmDlg.h"
#include "app/forwarding/ForwardingDlg.h"
#include "platform/controls/TabControl.h"
#include "platform/dialog/MessageBox.h"
#include "platform/system/LocalTime.h"
#include "platform/text/Cp932.h"
#include "platform/gfx/Png.h"
#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "platform/dialog/ControlRefs.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/shell/app/QuilmoApp.h"
#include "res/dialogs/ClockControlIds.h"
#include "res/dialogs/SettingsListControlIds.h"
#include "res/dialogs/WizardControlIds.h"
#include "model/AnaSetting.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "app/shell/main/MainWnd.h"
#include "app/wizard/SetupWizard.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Writes a client picture as a binary PPM: simple to read back in tests.
bool SavePpm(const Surface& picture, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.Width() << ' ' << picture.Height() << "\n255\n";
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t p = picture.PixelAt(x, y);
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
            out.write(rgb, 3);
        }
    }
    return static_cast<bool>(out);
}

// The visible top-level windows, topmost first: "K X Y WIDTH HEIGHT", the
// client area in screen coordinates.
std::string WindowList() {
    std::string list;
    int k = 0;
    for (Hwnd top : headless::VisibleTopLevels()) {
        const Point origin = ClientToScreen(top, {0, 0});
        const Rect client = GetClientRect(top);
        list += std::to_string(k++) + ' ' + std::to_string(origin.x) + ' ' + std::to_string(origin.y) + ' ' +
                std::to_string(client.Width()) + ' ' + std::to_string(client.Height()) + '\n';
    }
    return list;
}

class ScreenshotTour {
public:
    // dir may be relative: the tour changes the current folder on its way.
    ScreenshotTour(const std::string& dir, ScreenshotMode mode) : m_dir(AbsolutePath(dir)), m_mode(mode) {}

    bool Run();
    int Failures() const { return m_failures; }

private:
    static void OnMessageBox(Hwnd box);
    Point Centre(int spot) const;
    static Point SpotCentre(const Rect& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }
    void Click(Point pt);
    void MoveTo(Point pt);
    // Leaves the spot under the pointer, then rests on pt until its balloon shows.
    void Rest(Point pt);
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
        const fs::path absolute = fs::absolute(dir, ignored);
        return absolute.empty() ? dir : absolute.string();
    }

    std::string m_dir;
    fs::path m_runFolder;  // the program's folder for this run, removed after it
    ScreenshotMode m_mode;
    CQuilmoApp m_app;
    Hwnd m_main;
    int m_failures = 0;
    static ScreenshotTour* s_current;
};

ScreenshotTour* ScreenshotTour::s_current = nullptr;

void ScreenshotTour::OnMessageBox(Hwnd box) {
    if (s_current) s_current->Shot("warning.png");
    headless::PressKey(VK_RETURN);
}

Point ScreenshotTour::Centre(int spot) const { return SpotCentre(m_app.MainWnd()->TopSpot(spot)); }

void ScreenshotTour::Click(Point pt) {
    headless::Click(m_main, pt);
    headless::RunUntilIdle();
}

void ScreenshotTour::MoveTo(Point pt) {
    headless::MouseMove(m_main, pt);
    headless::RunUntilIdle();
}

void ScreenshotTour::Rest(Point pt) {
    MoveTo({5, 5});
    MoveTo(pt);
    headless::AdvanceClock(2500);
}

void ScreenshotTour::Shot(const char* name) {
    headless::WaitForDisplay();
    if (m_mode == ScreenshotMode::OnScreen) {
        PauseOnScreen(name);
        return;
    }
    const Surface screen = headless::ScreenImage();
    Rect area = GetWindowRect(m_main).Inflate(8, 8).Intersect(screen.Bounds());
    Surface picture(area.Width(), area.Height());
    picture.CopyFrom(screen, area, 0, 0);
    const std::string path = m_dir + "/" + name;
    std::string error;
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

// Each modal dialog is driven from the loop's idle time while it runs; a
// dialog opened from another queues its own steps just before.
void ScreenshotTour::ShootSpeedDial() {
    namespace ids = res::speeddial_ids;
    WhenShown([&] {
        const Hwnd dialog = GetActiveWindow();
        Hwnd tel1Edit, tel2Edit;
        for (Hwnd page : GetChildren(dialog)) {
            if (!GetDlgItem(page, ids::kSlotEdit)) continue;
            (tel1Edit ? tel2Edit : tel1Edit) = GetDlgItem(page, ids::kSlotEdit + 7);
        }
        headless::TypeInto(tel1Edit, "0312345678");
        Shot("speeddial-tel1.png");
        Rect tab2;
        SendMessage(GetDlgItem(dialog, ids::kTab), TCM_GETITEMRECT, 1, reinterpret_cast<LParam>(&tab2));
        headless::Click(GetDlgItem(dialog, ids::kTab), {(tab2.left + tab2.right) / 2, (tab2.top + tab2.bottom) / 2});
        headless::RunUntilIdle();
        headless::TypeInto(tel2Edit, "09011112222");
        Shot("speeddial-tel2.png");
        headless::ClickDialogItem(dialog, IDCANCEL);
    });
    Click(Centre(SPOT_SPEED_DIAL));

    WhenShown([&] {
        const Hwnd dialog = GetActiveWindow();
        headless::TypeInto(GetDlgItem(dialog, ids::kTel1SlotEdit), "0312345678");
        Shot("relay.png");
        headless::ClickDialogItem(dialog, IDCANCEL);
    });
    Click(Centre(SPOT_RELAY));

    WhenShown([&] {
        const Hwnd dialog = GetActiveWindow();
        Shot("callback.png");
        const int steps[] = {4, 8, 12, 18};
        int now = 0;
        for (int step : steps) {
            headless::AdvanceClock(500 * (step - now));
            now = step;
            Shot(("callback-step" + std::to_string(step) + ".png").c_str());
        }
        WhenShown([&] {
            Shot("callback-condition.png");
            headless::ClickDialogItem(GetActiveWindow(), IDCANCEL);
        });
        headless::ClickDialogItem(dialog, ids::kCondition);
        headless::ClickDialogItem(dialog, IDCANCEL);
    });
    Click(Centre(SPOT_CALLBACK));

    // The private-call numbers open from their page once the port has private call on.
    Click(Centre(SPOT_MOTTO));
    Click(SpotCentre(m_app.MainWnd()->MottoSpot(7)));
    CSettingPage* page = m_app.MainWnd()->Pages().MottoPage(7);
    headless::ClickDialogItem(page->Handle(), res::page_ids::private_call::kTel1Rows[1]);
    WhenShown([&] {
        Shot("privatecall.png");
        headless::ClickDialogItem(GetActiveWindow(), IDCANCEL);
    });
    headless::ClickDialogItem(page->Handle(), res::page_ids::private_call::kNumbersButtons[0]);
    Click(SpotCentre(m_app.MainWnd()->MottoSpot(12)));
}

// Each window's client area as drawn, and where it is.
void ScreenshotTour::SaveWindows(const std::string& name) {
    const std::string stem = m_dir + "/" + name.substr(0, name.rfind('.'));
    std::ofstream list(stem + ".windows");
    list << WindowList();
    int k = 0;
    for (Hwnd top : headless::VisibleTopLevels()) {
        if (!SavePpm(headless::ClientImage(top), stem + "-" + std::to_string(k++) + ".ppm")) ++m_failures;
    }
    if (!list) ++m_failures;
}

// Says which state the screen shows and where the windows are, then waits
// for a line on standard input (the screen has been looked at).
void ScreenshotTour::PauseOnScreen(const std::string& name) {
    std::cout << "shot " << name.substr(0, name.rfind('.')) << '\n' << WindowList() << "end" << std::endl;
    std::string answer;
    if (!std::getline(std::cin, answer)) ++m_failures;
}

namespace {

void ClickTab(int n) {
    CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>();
    if (!dialog) return;
    Hwnd tab = dialog->GetDlgItem(res::forwarding_ids::dialog::kTab);
    if (auto* control = dynamic_cast<TabControl*>(WindowFromHandle(tab))) {
        const Rect r = control->ItemRect(n);
        headless::Click(tab, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
}

void ClickDialogItem(int id) {
    if (CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>()) headless::QueueClick(dialog->GetDlgItem(id));
}

void ClickConfirmItem(int id) {
    if (CConfirmDlg* confirm = headless::TopLevelOf<CConfirmDlg>()) headless::QueueClick(confirm->GetDlgItem(id));
}

}  // namespace

// Shown as for an adapter whose ports have no own address, so that the
// dialog opens with both ports sharing their values (one confirmation
// picture); the private call of TEL2 then gives each port its own.
void ScreenshotTour::ShootForwarding() {
    namespace ids = res::forwarding_ids;
    char selfAddress[2][sizeof g_anaSetting[0].m_anaGenteiTyakusinn];
    for (int port = 0; port < 2; ++port) {
        std::memcpy(selfAddress[port], g_anaSetting[port].m_anaGenteiTyakusinn, sizeof selfAddress[port]);
        g_anaSetting[port].m_anaGenteiTyakusinn[0] = '\0';
    }
    headless::RunSteps({
        [] {
            CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>();
            if (!dialog) return;
            CDestinationPage& page = dialog->DestinationPage();
            page.GotoDlgCtrl(page.GetDlgItem(ids::destination::kDestinationEdits[0]));
            headless::TypeText("0312345678");
        },
        [this] {
            Shot("forwarding.png");
            ClickTab(1);
        },
        [this] {
            Shot("forwarding-talkie.png");
            ClickTab(2);
        },
        [this] {
            Shot("forwarding-remote.png");
            ClickTab(3);
        },
        [this] {
            Shot("forwarding-free.png");
            ClickTab(0);
        },
        [] {
            CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>();
            if (!dialog) return;
            Hwnd area = dialog->GetDlgItem(ids::dialog::kPrivateHelpArea);
            const Rect r = MapWindowRect(area, dialog->Handle(), GetClientRect(area));
            headless::MouseMove(dialog->Handle(), {r.left + 4, r.top + 4});
        },
        [this] {
            Shot("forwarding-help.png");
            if (CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>()) headless::MouseMove(dialog->Handle(), {4, 4});
        },
        [] { ClickDialogItem(IDOK); },
        [this] {
            Shot("forwarding-confirm.png");
            ClickConfirmItem(IDCANCEL);
        },
        [] { ClickDialogItem(ids::dialog::kTel2Private[1]); },
        [] { ClickDialogItem(IDOK); },
        [this] {
            Shot("forwarding-confirm-both.png");
            ClickConfirmItem(IDCANCEL);
        },
        [] { ClickDialogItem(IDCANCEL); },
    });
    Click(Centre(SPOT_FORWARDING));
    MoveTo({5, 5});
    for (int port = 0; port < 2; ++port) {
        std::memcpy(g_anaSetting[port].m_anaGenteiTyakusinn, selfAddress[port], sizeof selfAddress[port]);
        g_anaSetting[port].m_anaPrivateCall = 0;
    }
}

bool ScreenshotTour::Run() {
    std::error_code made;
    const fs::path folder = fs::temp_directory_path(made) / ("quilmo-screenshots-" + std::to_string(getpid()));
    m_runFolder = folder;
    fs::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "quilmo: cannot create %s: %s\n", folder.c_str(), made.message().c_str());
        return false;
    }
    m_app.m_files = PortableFiles(folder.string() + "/");
    m_app.m_openPort = [](int, PortStatus& status) -> std::unique_ptr<SerialPort> {
        status = {PortError::NotFound, {}};
        return nullptr;
    };
    m_app.m_listPorts = [] { return std::vector<ComPort>(); };
    s_current = this;
    SetMessageBoxShownHook(OnMessageBox);
    bool started = m_app.InitInstance({});
    if (started) {
        m_main = m_app.MainHandle();
        headless::RunUntilIdle();
        Shot("main.png");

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
    SetMessageBoxShownHook(nullptr);
    s_current = nullptr;
    fs::remove_all(folder, made);
    return started && headless::QuitSeen();
}

// The settings list with its file dialogs (in a folder of Japanese file
// names inside the run's folder), then the clock and alarm dialogs on a
// fixed date, reached as their switched-off spots would reach them.
void ScreenshotTour::ShootSettingsList() {
    namespace list = res::settings_list_ids;
    const auto item = [](int id) { return GetDlgItem(GetActiveWindow(), id); };
    const auto press = [item](int id) { headless::Click(item(id), {5, 5}); };
    std::error_code ignored;
    const fs::path files = m_runFolder / "files";
    fs::create_directories(files, ignored);
    for (const char* name : {"設定の控え.apd", "工場出荷時.APD", "短縮番号一覧.APN", "home.apd"}) {
        std::ofstream(files / name, std::ios::app);
    }
    const fs::path before = fs::current_path(ignored);
    fs::current_path(files, ignored);
    // A shot settles the display and so runs whatever waits for the loop to
    // go idle: each step queues the next one only after its shot.
    headless::WhenIdle([this, item, press] {
        Shot("settings-list.png");
        headless::WhenIdle([this, item, press] {
            SetWindowText(item(kFileDialogName), Utf8ToCp932("設定の控え２"));
            Shot("settings-save.png");
            headless::WhenIdle([this, press] {
                headless::WhenIdle([this, press] {
                    Shot("settings-open.png");
                    headless::WhenIdle([press] { press(IDOK); });
                    headless::PressKey(VK_ESCAPE);
                });
                press(list::kLoadSpeedDial);
            });
            headless::PressKey(VK_ESCAPE);
        });
        press(list::kSaveSettings);
    });
    Click(Centre(SPOT_SETTINGS_LIST));
    fs::current_path(before, ignored);

    SetFixedLocalTime(LocalTime{2026, 12, 16, 18, 30, 0});
    headless::WhenIdle([this, press] {
        Shot("clock.png");
        press(IDCANCEL);
    });
    m_app.MainWnd()->RunTopSpotAction(SPOT_DATE_TIME);
    headless::RunUntilIdle();
    headless::WhenIdle([this, press] {
        Shot("alarm.png");
        press(IDCANCEL);
    });
    m_app.MainWnd()->RunTopSpotAction(SPOT_ALARM);
    headless::RunUntilIdle();
    SetFixedLocalTime(std::nullopt);
}

// Every step of the initial setup wizard, the illustrations of each choice
// and the first phases of both animations; then the wizard is cancelled.
void ScreenshotTour::ShootWizard() {
    namespace ids = res::wizard_ids;
    WhenWizardOpen([this](CSetupWizard* wizard) {
        // The pointer rests on the wizard away from the main screen's spots.
        headless::MouseMove(wizard->Handle(), {470, 250});
        headless::RunUntilIdle();
        auto next = [&] { headless::ClickDialogItem(wizard->Handle(), ids::kNextButton); };
        auto back = [&] { headless::ClickDialogItem(wizard->Handle(), ids::kBackButton); };
        auto phases = [&](const char* stem) {
            for (int phase = 1; phase <= 3; ++phase) {
                headless::AdvanceClock(100);
                Shot((std::string(stem) + "-" + std::to_string(phase) + ".png").c_str());
            }
        };
        headless::ClickDialogItem(wizard->m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Shot("wizard-1.png");
        headless::ClickDialogItem(wizard->m_pageDialIn.Handle(), ids::dial_in::kRows[1]);
        Shot("wizard-1-dialin.png");
        next();
        headless::ClickDialogItem(wizard->m_pageRingStyle.Handle(), ids::ring_style::kRows[0]);
        Shot("wizard-2.png");
        headless::ClickDialogItem(wizard->m_pageRingStyle.Handle(), ids::ring_style::kRows[1]);
        Shot("wizard-2-both.png");
        next();
        headless::ClickDialogItem(wizard->m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[3]);
        Shot("wizard-7.png");
        phases("wizard-7-phase");
        back();
        back();
        headless::ClickDialogItem(wizard->m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        next();
        for (int choice = 0; choice < 3; ++choice) {
            headless::ClickDialogItem(wizard->m_pagePorts.Handle(), ids::ports::kRows[choice]);
            Shot(("wizard-3-" + std::to_string(choice) + ".png").c_str());
        }
        next();
        headless::ClickDialogItem(wizard->m_pageBothIdle.Handle(), ids::both_idle::kRows[1]);
        Shot("wizard-4-tel1.png");
        headless::ClickDialogItem(wizard->m_pageBothIdle.Handle(), ids::both_idle::kRows[2]);
        Shot("wizard-4.png");
        next();
        headless::ClickDialogItem(wizard->m_pageCatchBoth.Handle(), ids::catch_both::kRows[4]);
        Shot("wizard-5.png");
        phases("wizard-5-phase");
        back();
        back();
        headless::ClickDialogItem(wizard->m_pagePorts.Handle(), ids::ports::kRows[1]);
        next();
        Shot("wizard-6.png");
        const Hwnd closed = wizard->Handle();
        headless::ClickDialogItem(closed, IDCANCEL);
        // Wakes the wizard's loop, which notices that it has ended.
        if (IsWindow(closed)) PostMessage(closed, WM_NULL);
    });
    Click(Centre(SPOT_INITIAL_SETUP));
}

void ScreenshotTour::WhenWizardOpen(std::function<void(CSetupWizard*)> steps, int triesLeft) {
    headless::WhenIdle([this, steps = std::move(steps), triesLeft]() mutable {
        if (CSetupWizard* wizard = headless::TopLevelOf<CSetupWizard>()) {
            steps(wizard);
        } else if (triesLeft > 0) {
            WhenWizardOpen(std::move(steps), triesLeft - 1);
        } else {
            std::fprintf(stderr, "quilmo: the wizard did not open\n");
            ++m_failures;
        }
    });
}

}  // namespace

int TakeScreenshots(const std::string& dir, ScreenshotMode mode) {
    std::error_code made;
    if (mode != ScreenshotMode::OnScreen) fs::create_directories(dir, made);
    if (made) {
        std::fprintf(stderr, "quilmo: cannot create %s: %s\n", dir.c_str(), made.message().c_str());
        return 1;
    }
    std::string error;
    UiOptions options;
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
    return finished && tour.Failures() == 0 ? 0 : 1;
}
