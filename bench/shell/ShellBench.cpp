// What the user waits for on the main window: from the start of the window
// system to the first painted frame (no adapter, detection not counted),
// and a whole-screen switch: a full picture drawn into the back buffer and
// copied to the window, beside one plain copy of the client area, so that
// their ratio can be read (about 2: the switch is two such copies).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

#include "platform/dialog/HeadlessDriver.h"
#include "platform/gfx/Dc.h"
#include "platform/gfx/PackedDib.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/Resources.h"
#include "app/shell/app/QuilmoApp.h"
#include "app/shell/main/MainWnd.h"
#include "app/shell/main/PictureCache.h"

using namespace platform;

namespace {

std::unique_ptr<SerialPort> NoPort(int, PortStatus& status) {
    status = {PortError::NotFound, {}};
    return nullptr;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    char folder[] = "/tmp/quilmo-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        headless::Start();
        CQuilmoApp app;
        app.m_files = PortableFiles(std::string(folder) + "/");
        app.m_openPort = NoPort;
        app.m_listPorts = [] { return std::vector<platform::ComPort>(); };
        // The first paint runs inside: back buffer, palette, picture, copy.
        app.InitInstance({});
        benchmark::DoNotOptimize(app.MainHandle());
        state.PauseTiming();
        DestroyWindow(app.MainHandle());
        headless::Stop();
        state.ResumeTiming();
    }
    std::remove((std::string(folder) + "/Quilmo.ini").c_str());
    rmdir(folder);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

// A whole-screen switch as the main window makes it: the kept picture
// copied into the back buffer, the back buffer copied to the window.
void BM_ScreenSwitch(benchmark::State& state) {
    const char* names[] = {"MOTTO", "TOPVIEW", "SARANI", "TOPVIEW"};
    CPictureCache pictures;
    Bitmap back(kClientWidth, kClientHeight);
    MemoryDc backDc;
    backDc.SelectBitmap(&back);
    Surface window(kClientWidth, kClientHeight);
    Dc windowDc(&window);
    for (const char* name : names) {
        if (!pictures.Find(name)) {
            state.SkipWithError("a screen picture is not kept decoded");
            return;
        }
    }
    size_t next = 0;
    for (auto _ : state) {
        backDc.BitBlt(0, 0, kClientWidth, kClientHeight, *pictures.Find(names[next++ % 4]), 0, 0);
        windowDc.BitBlt(0, 0, kClientWidth, kClientHeight, backDc, 0, 0);
        benchmark::DoNotOptimize(window.Data());
    }
}
BENCHMARK(BM_ScreenSwitch)->Unit(benchmark::kMicrosecond);

// The yardstick for the switch: one plain copy of the client area.
void BM_ClientAreaCopy(benchmark::State& state) {
    Bitmap back(kClientWidth, kClientHeight, Rgb(1, 2, 3));
    MemoryDc backDc;
    backDc.SelectBitmap(&back);
    Surface window(kClientWidth, kClientHeight);
    Dc windowDc(&window);
    for (auto _ : state) {
        windowDc.BitBlt(0, 0, kClientWidth, kClientHeight, backDc, 0, 0);
        benchmark::DoNotOptimize(window.Data());
    }
}
BENCHMARK(BM_ClientAreaCopy)->Unit(benchmark::kMicrosecond);

// What each switch cost while the pictures were decoded at every draw.
void BM_ScreenSwitchDecodingEachTime(benchmark::State& state) {
    const char* names[] = {"MOTTO", "TOPVIEW", "SARANI", "TOPVIEW"};
    Bitmap back(kClientWidth, kClientHeight);
    MemoryDc backDc;
    backDc.SelectBitmap(&back);
    Surface window(kClientWidth, kClientHeight);
    Dc windowDc(&window);
    size_t next = 0;
    for (auto _ : state) {
        const PackedDib dib(res::FindBitmap(names[next++ % 4]));
        backDc.StretchDIBits(0, 0, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(), dib);
        windowDc.BitBlt(0, 0, kClientWidth, kClientHeight, backDc, 0, 0);
        benchmark::DoNotOptimize(window.Data());
    }
}
BENCHMARK(BM_ScreenSwitchDecodingEachTime)->Unit(benchmark::kMicrosecond);

// The same switch as the user makes it: a click on "もっと設定" and one on the
// back button, each drawn, copied and painted by the main window.
void BM_ScreenSwitchByClicks(benchmark::State& state) {
    char folder[] = "/tmp/quilmo-bench-XXXXXX";
    if (!mkdtemp(folder) || !headless::Start()) {
        state.SkipWithError("no headless window system");
        return;
    }
    CQuilmoApp app;
    app.m_files = PortableFiles(std::string(folder) + "/");
    app.m_openPort = NoPort;
    app.m_listPorts = [] { return std::vector<platform::ComPort>(); };
    // Without an adapter the start-up ends with the warning box.
    const headless::MessageBoxAnswers answers;
    app.InitInstance({});
    headless::RunUntilIdle();
    const Hwnd main = app.MainHandle();
    for (auto _ : state) {
        headless::Click(main, {130, 180});
        headless::RunUntilIdle();
        headless::AdvanceClock(1000);
        headless::Click(main, {520, 387});
        headless::RunUntilIdle();
        headless::AdvanceClock(1000);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    DestroyWindow(main);
    headless::Stop();
    std::remove((std::string(folder) + "/Quilmo.ini").c_str());
    rmdir(folder);
}
BENCHMARK(BM_ScreenSwitchByClicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
