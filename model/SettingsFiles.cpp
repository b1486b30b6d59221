// Settings files (*.APD) and speed-dial files (*.APN) of both ports.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/AnaSetting.h"
#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"
#include "platform/profile/PrivateProfile.h"

namespace {

using platform::ProfileDocument;

// The keys of `kind` that the file's TEL1 and TEL2 sections hold, and how
// many a whole file of that kind holds.
struct KeyCount {
    // Keys of the kind found in the TEL1 and TEL2 sections.
    int held = 0;
    // Keys a complete file of the kind holds: 2 × 40 = 80 for a speed-dial file.
    int whole = 0;
};

KeyCount CountKeysOf(const ProfileDocument& doc, FileKind kind) {
    KeyCount count;
    std::string value;
    const auto look = [&](const std::string& section, const std::string& key) {
        ++count.whole;
        if (doc.Get(section, key, &value)) ++count.held;
    };
    for (int port = 1; port <= 2; ++port) {
        const std::string section = PortSection(port);
        if (kind == FileKind::Settings) {
            for (int n = 0; n < kSettingCount; ++n) {
                // Settings keys are the CP932 display names of the stored settings.
                if (IsStoredSetting(n)) look(section, SettingNameTable[n]);
            }
        } else {
            for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) look(section, SpeedDialKey(slot));
        }
    }
    return count;
}

// One key of the kind in either section is enough.
bool HoldsKeysOf(const ProfileDocument& doc, FileKind kind) { return CountKeysOf(doc, kind).held > 0; }

FileRefusal RefusalOf(platform::ProfileLoad load) {
    switch (load) {
        case platform::ProfileLoad::Loaded: return FileRefusal::None;
        case platform::ProfileLoad::NotAFile: return FileRefusal::NotAFile;
        case platform::ProfileLoad::TooLarge: return FileRefusal::TooLarge;
        case platform::ProfileLoad::Missing:
        // A missing file and an unreadable one give the same refusal; ReadLoadFile tells them
        // apart through the error number.
        case platform::ProfileLoad::Unreadable: break;
    }
    return FileRefusal::Unreadable;
}

// "TEL1" and a key give "TEL1 / <key>", the form of NotTakenValue::entry.
std::string Entry(const std::string& section, const std::string& key) { return section + " / " + key; }

// Takes the settings of one record from its section and sends each value
// taken.
void LoadSettingsSection(const ProfileDocument& doc, CAnaSetting& record, CBulkWrite& write,
                         FileLoadResult* result) {
    const std::string section = PortSection(record.m_nPort);
    if (!doc.HasSection(section)) {
        // Nothing of this port is read or sent.
        result->absent.push_back("[" + section + "]");
        return;
    }
    for (int n = 0; n < kSettingCount; ++n) {
        if (!IsStoredSetting(n)) continue;
        std::string value;
        if (!doc.Get(section, SettingNameTable[n], &value)) {
            result->absent.push_back(Entry(section, SettingNameTable[n]));
        } else if (const ValueRefusal why = FileValueRefusal(n, value); why != ValueRefusal::None) {
            result->notTaken.push_back({Entry(section, SettingNameTable[n]), why});
        } else {
            // The record takes the value before the send, because SendSetting is handed the record
            // rather than the text. A refused or absent value leaves the record as it was.
            record.ParseFileValue(n, value);
            // Counted whether or not the write has stopped, so BulkWriteReport can tell how far
            // the write got.
            ++result->nPlanned;
            write.SendSetting(record, n);
        }
    }
}

void LoadSpeedDialSection(const ProfileDocument& doc, CAnaSetting& record, CBulkWrite& write,
                          FileLoadResult* result) {
    const std::string section = PortSection(record.m_nPort);
    if (!doc.HasSection(section)) {
        result->absent.push_back("[" + section + "]");
        return;
    }
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        std::string value;
        char* held = record.m_anaTansyukuNo[slot];
        if (!doc.Get(section, SpeedDialKey(slot), &value)) {
            result->absent.push_back(Entry(section, SpeedDialKey(slot)));
        } else if (const ValueRefusal why = DialRefusal(value); why == ValueRefusal::None) {
            // The dial is copied into the record's slot before SendSlot is handed the record.
            CopyText(held, sizeof record.m_anaTansyukuNo[slot], value.c_str());
            ++result->nPlanned;
            write.SendSlot(record, slot);
        } else if (value != held) {
            result->notTaken.push_back({Entry(section, SpeedDialKey(slot)), why});
        }
    }
}

FileLoadResult LoadFile(CAnaSetting (&records)[2], const std::string& path, FileKind kind, CBulkWrite& write) {
    ProfileDocument doc;
    FileLoadResult result;
    result.check = ReadLoadFile(path, kind, &doc);
    // A refused file returns with only its check filled in, and nothing is sent.
    if (!result.Loaded()) return result;
    return LoadDocument(records, doc, kind, write);
}

void PutSettings(const CAnaSetting (&records)[2], ProfileDocument* doc) {
    // One buffer, reused for every value, of the size used for every formatted text.
    char value[kTextBufferSize];
    for (const CAnaSetting& record : records) {
        for (int n = 0; n < kSettingCount; ++n) {
            if (!IsStoredSetting(n)) continue;
            record.FormatFileValue(n, value);
            // The section follows the record's own port, not its place in the array.
            doc->Set(PortSection(record.m_nPort), SettingNameTable[n], value);
        }
    }
}

void PutSpeedDial(const CAnaSetting (&records)[2], ProfileDocument* doc) {
    for (const CAnaSetting& record : records) {
        for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
            // Each slot is written as its raw text under keys No00 to No39.
            doc->Set(PortSection(record.m_nPort), SpeedDialKey(slot), record.m_anaTansyukuNo[slot]);
        }
    }
}

}  // namespace

FileLoadResult LoadDocument(CAnaSetting (&records)[2], const ProfileDocument& doc, FileKind kind,
                            CBulkWrite& write) {
    // A fresh result, so its check is None; LoadFile and LoadCheckedFile call this only after the
    // check passed.
    FileLoadResult result;
    for (CAnaSetting& record : records) {
        // Records are loaded in array order. Each reads the section of its own port, and a kind
        // loads only its own part of the record.
        if (kind == FileKind::Settings) LoadSettingsSection(doc, record, write, &result);
        else LoadSpeedDialSection(doc, record, write, &result);
    }
    return result;
}

bool HoldsAllKeysOf(const ProfileDocument& doc, FileKind kind) {
    const KeyCount count = CountKeysOf(doc, kind);
    // True only when every key of the kind is present in both sections.
    return count.held == count.whole;
}

// Builds the document in memory and returns its text; no file is touched.
std::string SettingsFileText(const CAnaSetting (&records)[2]) {
    ProfileDocument doc;
    PutSettings(records, &doc);
    return doc.ToText();
}

std::string SpeedDialFileText(const CAnaSetting (&records)[2]) {
    ProfileDocument doc;
    PutSpeedDial(records, &doc);
    return doc.ToText();
}

// 1 gives "TEL1"; no range check is made.
std::string PortSection(int nPort) { return "TEL" + std::to_string(nPort); }

std::string SpeedDialKey(int nSlot) {
    char key[16];
    // At least two digits: slot 5 gives "No05", and the buffer holds any int.
    std::snprintf(key, sizeof key, "No%02d", nSlot);
    return key;
}

FileCheck ReadLoadFile(const std::string& path, FileKind kind, ProfileDocument* doc) {
    FileCheck check;
    const platform::ProfileLoad load = doc->Load(path, platform::ProfileText::Cp932);
    check.refusal = RefusalOf(load);
    // errno is read right after Load. A missing file reports ENOENT whatever errno holds.
    if (check.refusal == FileRefusal::Unreadable) check.error = load == platform::ProfileLoad::Missing ? ENOENT : errno;
    if (!check.Ok()) return check;
    // The kind is checked only in a file that loaded.
    if (!HoldsKeysOf(*doc, kind)) {
        check.refusal = FileRefusal::NotOurKind;
        // The same test is run with the other kind's keys, so a speed-dial file offered as
        // settings can be reported as such.
        check.looksLikeOtherKind = HoldsKeysOf(*doc, kind == FileKind::Settings ? FileKind::SpeedDial : FileKind::Settings);
    }
    return check;
}

// Reads, checks and loads in one call, with no backup first.
FileLoadResult LoadSettingsFile(CAnaSetting (&records)[2], const std::string& path, CBulkWrite& write) {
    return LoadFile(records, path, FileKind::Settings, write);
}

FileLoadResult LoadSpeedDialFile(CAnaSetting (&records)[2], const std::string& path, CBulkWrite& write) {
    return LoadFile(records, path, FileKind::SpeedDial, write);
}

// A save never reads the file it replaces: the user chose to overwrite it,
// and whatever it held (another kind of file, binary bytes, more than a
// settings file can be) is not ours to keep.
bool SaveSettingsFile(const CAnaSetting (&records)[2], const std::string& path) {
    ProfileDocument doc;
    PutSettings(records, &doc);
    return doc.Save(path);
}

bool SaveSpeedDialFile(const CAnaSetting (&records)[2], const std::string& path) {
    ProfileDocument doc;
    PutSpeedDial(records, &doc);
    return doc.Save(path);
}
