// Arbitrary bytes as a settings file and as a speed-dial file: whatever the
// file holds, every command sent carries a value the adapter takes, and what
// was loaded saves and loads back to the same records.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"

namespace {

// Checks each command as it would go out; answers OK.
class CheckingSender : public CTaCommandSender {
public:
    TaResult SendTaCommand(int, const char* text) override {
        for (const char* p = text; *p; ++p) {
            if (*p < 0x21 || *p > 0x7E || *p == ';') __builtin_trap();
        }
        ++sent;
        return {};
    }
    int sent = 0;
};

void CheckRecords(const CAnaSetting (&records)[2]) {
    for (const CAnaSetting& record : records) {
        for (int n = 0; n < kSettingCount; ++n) {
            if (!IsStoredSetting(n)) continue;
            const int* number = record.NumberField(n);
            if (number && !IsNumberTaken(n, *number)) __builtin_trap();
            const char* text = record.TextField(n);
            if (text && !IsTextTaken(n, text)) __builtin_trap();
        }
    }
}

// Records as a fresh adapter reports them.
void Fresh(CAnaSetting (&records)[2]) {
    for (CAnaSetting& record : records) {
        record = CAnaSetting();
        record.m_anaTyakusinnTalkie = 2;
        record.m_anaKisyu = 2;
    }
    records[1].m_nPort = 2;
}

std::string TempPath(const char* name) {
    return "/tmp/quilmo-fuzz-" + std::to_string(getpid()) + "-" + name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = TempPath("in");
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    CAnaSetting records[2];
    Fresh(records);
    CheckingSender sender;
    CBulkWrite write(sender);
    const FileLoadResult settings = LoadSettingsFile(records, path, write);
    if (!settings.Loaded() && sender.sent != 0) __builtin_trap();
    CheckRecords(records);
    LoadSpeedDialFile(records, path, write);

    // What was taken survives a save and a load.
    const std::string saved = TempPath("saved.apd");
    const std::string savedDials = TempPath("saved.apn");
    if (SaveSettingsFile(records, saved) && SaveSpeedDialFile(records, savedDials)) {
        CAnaSetting again[2];
        Fresh(again);
        CBulkWrite quiet(sender);
        const FileLoadResult reloaded = LoadSettingsFile(again, saved, quiet);
        LoadSpeedDialFile(again, savedDials, quiet);
        if (!reloaded.notTaken.empty() || !reloaded.absent.empty()) __builtin_trap();
        char a[kTextBufferSize], b[kTextBufferSize];
        for (int port = 0; port < 2; ++port) {
            for (int n = 0; n < kSettingCount; ++n) {
                records[port].FormatFileValue(n, a);
                again[port].FormatFileValue(n, b);
                if (std::strcmp(a, b) != 0) __builtin_trap();
            }
            for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
                if (IsDialAllowed(records[port].m_anaTansyukuNo[slot]) &&
                    std::strcmp(records[port].m_anaTansyukuNo[slot], again[port].m_anaTansyukuNo[slot]) != 0) {
                    __builtin_trap();
                }
            }
        }
    }
    unlink(saved.c_str());
    unlink(savedDials.c_str());
    unlink(path.c_str());
    return 0;
}
