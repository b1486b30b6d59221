// The link against tasim on a pseudo-terminal: how close a settings read and
// a whole settings load come to the line rate, what a silent wait costs in
// CPU time, how long a load takes to give up on an adapter that stops
// answering, and how a settings-file load compares with a bare
// write-then-read loop.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "link/Detection.h"
#include "link/TaTransactions.h"
#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"
#include "platform/serial/SerialPort.h"
#include "tests/support/TasimProcess.h"

namespace {

// The path is built from the QUILMO_BIN_DIR macro, which must be defined at compile time.
// default.apd is read from the same folder.
const std::string kTasim = std::string(QUILMO_BIN_DIR) + "/tasim";
// 8N1 sends 10 bits per byte, so 19200 baud carries 1920 bytes a second. For example, 960 received
// bytes need 0.5 s on the line.
constexpr double kSecondsPerByte = 10.0 / 19200.0;  // 8N1 at 19200 baud

// Counts the bytes that pass a port.
class CountingPort : public platform::SerialPort {
public:
    // The wrapper takes ownership of the inner port and forwards every call. Only Read and Write
    // also update the counters.
    explicit CountingPort(std::unique_ptr<platform::SerialPort> inner) : m_inner(std::move(inner)) {}
    bool Configure(const platform::LineSettings& s) override { return m_inner->Configure(s); }
    int Read(char* b, size_t n) override {
        int got = m_inner->Read(b, n);
        // Only positive results are counted, so a zero or negative Read leaves received unchanged.
        if (got > 0) received += static_cast<size_t>(got);
        return got;
    }
    size_t Write(const char* d, size_t n, uint32_t t) override {
        size_t put = m_inner->Write(d, n, t);
        // What counts is what the inner Write reports as written, not the n requested.
        sent += put;
        return put;
    }
    platform::WaitResult WaitReadable(uint32_t t) override { return m_inner->WaitReadable(t); }
    void SetDtr(bool on) override { m_inner->SetDtr(on); }
    void SetRts(bool on) override { m_inner->SetRts(on); }
    void Purge() override { m_inner->Purge(); }
    bool HasVanished() const override { return m_inner->HasVanished(); }
    // These counters are public. The benchmarks reset them before each iteration so that the
    // ratios use one iteration's bytes.
    size_t sent = 0, received = 0;

private:
    std::unique_ptr<platform::SerialPort> m_inner;
};

// A link on the tasim device, with the adapter already accepted.
struct LinkOnTasim {
    // Record 1 gets port 2 and port 1 is selected. OpenPort then goes through the opener below,
    // which ignores its port number and always opens the tasim device.
    explicit LinkOnTasim(const std::string& device) {
        records[1].m_nPort = 2;
        link.SetRecords(records);
        // The lambda captures this in order to set counter. The object must stay where it was
        // built for as long as the link can call the opener.
        link.SetPortOpener([this, device](int, platform::PortStatus& status) -> std::unique_ptr<platform::SerialPort> {
            auto port = platform::OpenTermiosPort(device, status);
            if (!port) return nullptr;
            auto counting = std::make_unique<CountingPort>(std::move(port));
            // counter points into the port that the link now owns. It stays null if the open
            // fails, so callers check ok before using it.
            counter = counting.get();
            return counting;
        });
        link.SelectPort(1);
        ok = link.OpenPort() != 0;
        link.SetActive(true);
    }
    CAnaSetting records[2];
    CComLink link;
    CountingPort* counter = nullptr;
    bool ok = false;
};

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_SettingsReadPaced(benchmark::State& state) {
    TasimProcess tasim;
    if (!tasim.Start(kTasim, {"--paced"})) return state.SkipWithError("tasim did not start");
    LinkOnTasim on(tasim.Device());
    if (!on.ok) return state.SkipWithError("cannot open the tasim device");
    double ratioSum = 0;
    for (auto _ : state) {
        // Both counters are cleared so that this iteration's ratio does not include bytes from
        // earlier reads.
        on.counter->received = on.counter->sent = 0;
        auto start = std::chrono::steady_clock::now();
        ReadAllSettings(on.link);
        double seconds = Seconds(start, std::chrono::steady_clock::now());
        state.SetIterationTime(seconds);
        // The measured time is divided by the time the received bytes need at 19200 baud. For
        // example, 0.55 s for 960 bytes gives 0.55 / 0.5 = 1.1.
        ratioSum += seconds / (on.counter->received * kSecondsPerByte);
    }
    // These counts come from the last iteration only.
    state.counters["bytes_received"] = static_cast<double>(on.counter->received);
    state.counters["ratio_to_line_rate"] = ratioSum / state.iterations();
}
BENCHMARK(BM_SettingsReadPaced)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SilentWaitCpu(benchmark::State& state) {
    TasimProcess tasim;
    if (!tasim.Start(kTasim, {"--fault", "silence@AT\\T"})) return state.SkipWithError("tasim did not start");
    LinkOnTasim on(tasim.Device());
    if (!on.ok) return state.SkipWithError("cannot open the tasim device");
    double cpuShare = 0;
    for (auto _ : state) {
        // getrusage brackets the wait. The lambda adds user and system seconds and microseconds.
        // For example, 0.02 s of CPU over a 2 s wait gives a share of 0.01, reported as 1 percent.
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        auto start = std::chrono::steady_clock::now();
        on.link.SendLine("AT\\T");
        const WaitReplyResult result = on.link.WaitReply("OK");
        double wall = Seconds(start, std::chrono::steady_clock::now());
        getrusage(RUSAGE_SELF, &after);
        auto cpu = [](const rusage& r) {
            return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
        };
        // Only a timeout is the case being measured. Any other reply marks the run as skipped.
        if (result != REPLY_TIMEOUT) state.SkipWithError("the adapter answered");
        cpuShare += (cpu(after) - cpu(before)) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_share_percent"] = 100.0 * cpuShare / state.iterations();
}
BENCHMARK(BM_SilentWaitCpu)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// A settings load as the program makes it: the settings read before it, the
// speed-dial reads a backup needs ("AT\\T", "AT\\T1", "AT\\T2"), then the 56
// commands of the file, through a bulk write. Paced at 19200 baud, the time
// is compared with the time the adapter's reply bytes need on the line
// (ratio_to_line_rate, goal at most 1.1); ratio_both_directions also counts
// the command bytes, which a pseudo-terminal delivers at once.
void BM_SettingsLoadPaced(benchmark::State& state) {
    TasimProcess tasim;
    if (!tasim.Start(kTasim, {"--paced"})) return state.SkipWithError("tasim did not start");
    LinkOnTasim on(tasim.Device());
    // A successful settings read before timing shows that tasim acts as an adapter on the device.
    if (!on.ok || ReadAllSettings(on.link) != TaAnswer::Ok) return state.SkipWithError("no adapter on the device");
    const std::string file = std::string(QUILMO_BIN_DIR) + "/default.apd";
    CLinkCommandSender sender(on.link);
    double ratioSum = 0, bothSum = 0;
    for (auto _ : state) {
        on.counter->received = on.counter->sent = 0;
        auto start = std::chrono::steady_clock::now();
        // Each step is evaluated before "&& ok", so the later steps still run after an earlier one
        // fails.
        bool ok = ReadSettingsDump(on.link) == TaAnswer::Ok;
        ok = RunTaCommand(on.link, TA_READ_SPEEDDIAL, "").Ok() && ok;
        CBulkWrite write(sender);
        ok = LoadSettingsFile(on.records, file, write).Loaded() && ok;
        const double seconds = Seconds(start, std::chrono::steady_clock::now());
        // A failed load returns before SetIterationTime, so that iteration reports no time.
        if (!ok || !write.AllOk()) return state.SkipWithError("the load did not go through");
        state.SetIterationTime(seconds);
        ratioSum += seconds / (on.counter->received * kSecondsPerByte);
        // Command bytes are added to the ideal time. For example, 2000 received plus 1000 sent
        // bytes need 3000 * 10 / 19200 = 1.5625 s.
        bothSum += seconds / ((on.counter->received + on.counter->sent) * kSecondsPerByte);
    }
    state.counters["bytes_received"] = static_cast<double>(on.counter->received);
    state.counters["bytes_sent"] = static_cast<double>(on.counter->sent);
    state.counters["ratio_to_line_rate"] = ratioSum / state.iterations();
    state.counters["ratio_both_directions"] = bothSum / state.iterations();
}
BENCHMARK(BM_SettingsLoadPaced)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// An adapter that reads but stops answering writes: the load, reads
// included, gives up after two unanswered commands and one resynchronisation
// (goal under 10 s).
void BM_LoadGivesUpOnSilence(benchmark::State& state) {
    TasimProcess tasim;
    if (!tasim.Start(kTasim, {"--paced", "--fault", "silence@AT\\T1/"})) return state.SkipWithError("tasim did not start");
    LinkOnTasim on(tasim.Device());
    if (!on.ok || ReadAllSettings(on.link) != TaAnswer::Ok) return state.SkipWithError("no adapter on the device");
    const std::string file = std::string(QUILMO_BIN_DIR) + "/default.apd";
    CLinkCommandSender sender(on.link);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The results are ignored. Only the elapsed time and whether the bulk write stopped matter
        // here.
        ReadSettingsDump(on.link);
        RunTaCommand(on.link, TA_READ_SPEEDDIAL, "");
        CBulkWrite write(sender);
        LoadSettingsFile(on.records, file, write).Loaded();
        state.SetIterationTime(Seconds(start, std::chrono::steady_clock::now()));
        if (!write.Stopped()) return state.SkipWithError("the load did not stop");
        // With a single iteration, this is the number of commands the stopped load sent.
        state.counters["commands_sent"] = write.SentCount();
    }
}
BENCHMARK(BM_LoadGivesUpOnSilence)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The 56 commands of a settings-file load, as the program sends them.
std::vector<std::string> LoadCommands(const std::string& file) {
    // This sender records every command text and answers with a default TaResult, so no link is
    // needed to list what a load sends.
    class Collect : public CTaCommandSender {
    public:
        TaResult SendTaCommand(int, const char* text) override {
            commands.emplace_back(text);
            return {};
        }
        std::vector<std::string> commands;
    } collect;
    // These records are set up like LinkOnTasim's, with record 1 on port 2, so the same commands
    // come out.
    CAnaSetting records[2];
    records[1].m_nPort = 2;
    CBulkWrite write(collect);
    LoadSettingsFile(records, file, write);
    return collect.commands;
}

void BM_SettingsFileLoad(benchmark::State& state) {
    TasimProcess tasim;
    // Without --paced the pseudo-terminal runs at full speed, so this time is the program's own
    // overhead, to be compared with BM_MinimalWriteReadLoop.
    if (!tasim.Start(kTasim, {})) return state.SkipWithError("tasim did not start");
    LinkOnTasim on(tasim.Device());
    if (!on.ok) return state.SkipWithError("cannot open the tasim device");
    const std::string file = std::string(QUILMO_BIN_DIR) + "/default.apd";
    CLinkCommandSender sender(on.link);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        CBulkWrite write(sender);
        LoadSettingsFile(on.records, file, write);
        state.SetIterationTime(Seconds(start, std::chrono::steady_clock::now()));
    }
}
BENCHMARK(BM_SettingsFileLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same 56 command lines written whole, each reply read until "OK".
void BM_MinimalWriteReadLoop(benchmark::State& state) {
    TasimProcess tasim;
    if (!tasim.Start(kTasim, {})) return state.SkipWithError("tasim did not start");
    platform::PortStatus status;
    auto port = platform::OpenTermiosPort(tasim.Device(), status);
    if (!port || !port->Configure(platform::LineSettings{})) return state.SkipWithError("cannot open");
    // The command list is collected once, before timing.
    const std::vector<std::string> commands = LoadCommands(std::string(QUILMO_BIN_DIR) + "/default.apd");
    char buf[256];
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const std::string& command : commands) {
            std::string line = command + "\r";
            port->Write(line.data(), line.size(), 1000);
            std::string reply;
            // The reply is read until it holds "OK\r\n" or "ERROR". A WaitReadable result other
            // than Ready within 3000 ends the wait, so one silent command cannot stall the loop.
            while (reply.find("OK\r\n") == std::string::npos && reply.find("ERROR") == std::string::npos) {
                if (port->WaitReadable(3000) != platform::WaitResult::Ready) break;
                // At most 256 bytes are read at a time. A zero or negative count adds nothing.
                int n = port->Read(buf, sizeof buf);
                if (n > 0) reply.append(buf, static_cast<size_t>(n));
            }
        }
        state.SetIterationTime(Seconds(start, std::chrono::steady_clock::now()));
    }
}
BENCHMARK(BM_MinimalWriteReadLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
