/*
 * Handles the file side of quilmo-cli: printing a settings or speed-dial file value by value,
 * comparing a settings file with what the adapter reports, listing and choosing backups, and
 * reporting a load. Files are read into a ProfileDocument through ReadLoadFile's checks. Values
 * are judged with FileValueRefusal or DialRefusal and shown with their reasons. A restore first
 * makes a fresh backup and passes it through TellBackup. It then sends every whole half through a
 * single CBulkWrite and reports once through ReportLoad.
 */
#include "tools/cli/FileCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "link/TaTransactions.h"
#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliArguments.h"
#include "tools/cli/CliReport.h"

namespace {

std::string Utf8(const std::string& cp932) { return platform::Cp932ToUtf8(cp932); }

void Complain(const std::string& text) { std::fprintf(stderr, "quilmo-cli: %s\n", text.c_str()); }

// A file's value as printed: control characters (a NUL cuts a C text) as
// \xNN, so that what is shown is what the file holds.
std::string Shown(const std::string& cp932) {
    std::string text;
    for (unsigned char c : cp932) {
        // Each control byte becomes four characters: a tab (0x09) is shown as \x09. Bytes from
        // 0x80 up pass through to the CP932 conversion.
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            // Eight bytes hold the four characters and the terminator.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        } else {
            text += static_cast<char>(c);
        }
    }
    // Escaping before converting keeps control bytes out of the converted text.
    return Utf8(text);
}

// "  (not taken: why)" after a value refused, nothing after one taken.
std::string Note(const char* what, ValueRefusal why) {
    // ValueRefusal::None means the value was taken, so the note is empty and the line ends at the
    // value.
    if (why == ValueRefusal::None) return {};
    return std::string("  (") + what + ": " + ValueRefusalText(why) + ")";
}

}  // namespace

std::string FileRefusalText(const std::string& path, const FileCheck& check, FileKind kind) {
    const char* what = kind == FileKind::Settings ? "settings" : "speed-dial";
    switch (check.refusal) {
        case FileRefusal::None: return {};
        case FileRefusal::Unreadable:
            // An error of 0 means no errno was recorded, so only "cannot read PATH" is said.
            return "cannot read " + path + (check.error ? std::string(": ") + std::strerror(check.error) : "");
        case FileRefusal::NotAFile: return path + " is not a regular file";
        case FileRefusal::TooLarge: return path + " is larger than 1 MiB, more than any settings file";
        case FileRefusal::NotOurKind: break;
    }
    // Only NotOurKind reaches this point; looksLikeOtherKind picks between naming the other kind
    // and saying that no values were found.
    const char* other = kind == FileKind::Settings ? "speed-dial" : "settings";
    return path + " is not a " + what + " file" +
           (check.looksLikeOtherKind ? std::string(" (it looks like a ") + other + " file)"
                                     : std::string(" (no ") + what + " values in [TEL1] or [TEL2])");
}

namespace {

// Reads a file for show: the kind it is, or false after saying why.
bool ReadEitherKind(const std::string& path, platform::ProfileDocument* doc, FileKind* kind) {
    // Settings are tried first. The file is read again as speed-dial into the same doc only when
    // it was refused as not ours and looks like the other kind.
    FileCheck check = ReadLoadFile(path, FileKind::Settings, doc);
    *kind = FileKind::Settings;
    if (check.refusal == FileRefusal::NotOurKind && check.looksLikeOtherKind) {
        *kind = FileKind::SpeedDial;
        check = ReadLoadFile(path, FileKind::SpeedDial, doc);
    }
    if (check.Ok()) return true;
    Complain(FileRefusalText(path, check, FileKind::Settings));
    return false;
}

void ShowSettings(const platform::ProfileDocument& doc) {
    for (int port = 1; port <= 2; ++port) {
        CAnaSetting probe;
        probe.m_nPort = port;
        const std::string section = PortSection(port);
        for (int n = 0; n < kSettingCount; ++n) {
            // Only settings that IsStoredSetting accepts are listed.
            if (!IsStoredSetting(n)) continue;
            std::string value;
            const std::string name = Utf8(SettingNameTable[n]);
            // A key missing from the file gets its own line instead of a value, so every stored
            // setting of both ports is accounted for.
            if (!doc.Get(section, SettingNameTable[n], &value)) {
                std::printf("%s %s: (not in the file)\n", section.c_str(), name.c_str());
                continue;
            }
            // The value is shown escaped, followed by FileValueRefusal's reason when the value
            // would not be taken.
            std::printf("%s %s: %s%s\n", section.c_str(), name.c_str(), Shown(value).c_str(),
                        Note("not taken", FileValueRefusal(n, value)).c_str());
        }
    }
}

void ShowSpeedDial(const platform::ProfileDocument& doc) {
    for (int port = 1; port <= 2; ++port) {
        const std::string section = PortSection(port);
        for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
            std::string value;
            // Each slot is looked up under its own key from SpeedDialKey in the port's section.
            if (!doc.Get(section, SpeedDialKey(slot), &value)) {
                std::printf("%s %02d: (not in the file)\n", section.c_str(), slot);
                continue;
            }
            // Speed-dial values are judged by DialRefusal and noted "not written" rather than "not
            // taken".
            std::printf("%s %02d: %s%s\n", section.c_str(), slot, Shown(value).c_str(),
                        Note("not written", DialRefusal(value)).c_str());
        }
    }
}

}  // namespace

int CmdShow(const std::string& path) {
    platform::ProfileDocument doc;
    FileKind kind;
    // An unreadable or unrecognised file gives 2, like a bad argument; its reason has already been
    // told.
    if (!ReadEitherKind(path, &doc, &kind)) return 2;
    // The header reads, for example, "a.apd: settings file (UTF-8)" when the document reports that
    // it was read as UTF-8.
    std::printf("%s: %s file%s\n", path.c_str(), kind == FileKind::Settings ? "settings" : "speed-dial",
                doc.WasUtf8() ? " (UTF-8)" : "");
    if (kind == FileKind::Settings) ShowSettings(doc);
    else ShowSpeedDial(doc);
    return 0;
}

namespace {

// "20261216T143512Z-000007" and when it was made, in local time.
std::string NameAndTime(const std::string& name) {
    const std::string time = BackupTimeText(name);
    // A name from which BackupTimeText gets no time yields the bare name.
    return time.empty() ? name : name + " (" + time + ")";
}

// Why a half of a backup cannot be restored; empty when it can.
std::string HalfProblem(const BackupHalf& half, FileKind kind) {
    // A whole half needs no reason; the checks below give the first reason that applies.
    if (half.Whole()) return {};
    const char* what = kind == FileKind::Settings ? "settings" : "speed-dial";
    if (half.path.empty()) return std::string("its ") + what + " file is missing";
    if (!half.check.Ok()) return FileRefusalText(half.path, half.check, kind);
    // Reached when the file was read and accepted but lacks some value of a port.
    return half.path + (kind == FileKind::Settings ? " does not hold every setting of both ports"
                                                   : " does not hold every speed-dial slot of both ports");
}

}  // namespace

int CmdBackups(const std::string& folder) {
    // Without a folder there is nothing to list, so the exit code is 1.
    if (folder.empty()) {
        Complain("no backup folder: neither XDG_STATE_HOME nor a home folder is known");
        return 1;
    }
    const std::vector<BackupEntry> entries = ListBackups(folder);
    // Having no backups is said on standard error, but the exit code is still 0.
    if (entries.empty()) std::fprintf(stderr, "quilmo-cli: no backups in %s\n", folder.c_str());
    for (const BackupEntry& entry : entries) {
        // A backup missing one half is marked by the half it does hold.
        const char* missing = entry.settingsPath.empty() ? "  (speed-dial numbers only)"
                              : entry.speedDialPath.empty() ? "  (settings only)" : "";
        std::printf("%s  %s%s\n", entry.name.c_str(), BackupTimeText(entry.name).c_str(), missing);
    }
    return 0;
}

bool ReadBackupToRestore(const std::string& folder, const RestoreRequest& request, BackupEntry* entry,
                         BackupContents* contents, std::string* error) {
    const std::vector<BackupEntry> entries = ListBackups(folder);
    // Without a name, the first listed entry matches, so ListBackups' order decides which backup
    // is restored.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const BackupEntry& candidate) {
        return !request.named || candidate.name == request.name;
    });
    if (found == entries.end()) {
        *error = request.named ? "no backup named '" + request.name + "' in " + folder : "no backups in " + folder;
        return false;
    }
    *entry = *found;
    *contents = ReadBackup(*entry);
    const std::string settings = HalfProblem(contents->settings, FileKind::Settings);
    const std::string speedDial = HalfProblem(contents->speedDial, FileKind::SpeedDial);
    // Both halves whole is the only case accepted without the partial flag.
    if (settings.empty() && speedDial.empty()) return true;
    // Exactly one broken half passes only when the request allows a partial restore; two broken
    // halves never pass.
    if (settings.empty() != speedDial.empty() && request.partial) return true;
    *error = "backup " + entry->name + " ";
    // When both halves are broken, both reasons are joined and no partial restore is offered.
    if (!settings.empty() && !speedDial.empty()) {
        *error += "cannot be restored: " + settings + "; " + speedDial + "; nothing sent";
    } else {
        *error += std::string("holds the ") + (settings.empty() ? "settings" : "speed-dial numbers") + " only: " +
                  settings + speedDial + "; nothing sent (restore --partial " + entry->name + " restores " +
                  (settings.empty() ? "the settings" : "the speed-dial numbers") + " alone)";
    }
    return false;
}

bool TellBackup(const std::string& folder, const BackupResult& backup) {
    switch (backup.status) {
        case BackupStatus::Written:
            // existing means a backup already in the folder matched what the adapter holds, so
            // that backup is named and no new one is made.
            if (backup.existing) {
                std::printf("backup %s in %s already holds what the adapter holds; no new backup made\n",
                            NameAndTime(backup.name).c_str(), folder.c_str());
            } else {
                std::printf("backup %s made in %s\n", NameAndTime(backup.name).c_str(), folder.c_str());
            }
            return true;
        // Without an adapter the load goes on and nothing is printed.
        case BackupStatus::NoAdapter: return true;
        case BackupStatus::ReadFailed:
            Complain(std::string("the adapter's settings could not be read (") + Utf8(TaAnswerText(backup.answer)) +
                     "), so no backup was made; nothing sent");
            return false;
        case BackupStatus::WriteFailed:
            Complain("the backup could not be written in " + folder + ": " + std::strerror(backup.error) +
                     "; nothing sent");
            return false;
        case BackupStatus::NoFolder: Complain("no backup folder is known; nothing sent"); return false;
    }
    // A status outside the listed cases stops the load.
    return false;
}

int ReportLoad(const std::string& path, const CBulkWrite& write, const CReportingSender& sender,
               const FileLoadResult& result) {
    // Command failures are told first, then refused values, then missing keys, all on standard
    // error.
    const int failed = ReportBulkWrite(write, sender);
    for (const NotTakenValue& value : result.notTaken) {
        std::fprintf(stderr, "quilmo-cli: %s: value not taken: %s (%s)\n", path.c_str(), Utf8(value.entry).c_str(),
                     ValueRefusalText(value.why));
    }
    for (const std::string& key : result.absent) {
        std::fprintf(stderr, "quilmo-cli: %s: not in the file: %s\n", path.c_str(),
                     Utf8(key).c_str());
    }
    // A load whose commands all got OK still exits 1 when any value was not taken or any key was
    // absent.
    return failed == 0 && result.notTaken.empty() && result.absent.empty() ? 0 : 1;
}

int CmdDiff(CliContext& ctx, const FileToLoad& file) {
    const platform::ProfileDocument& doc = file.doc;
    // diff reads the adapter again itself. A failed read gives 2, because 1 means the file
    // differs.
    const TaAnswer read = ctx.session.SendTaCommand(TA_READ_SETTINGS, "").answer;
    if (read != TaAnswer::Ok) {
        Complain(std::string("the adapter's settings could not be read: ") + Utf8(TaAnswerText(read)));
        return 2;
    }
    int differing = 0;
    char held[kTextBufferSize];
    char wanted[kTextBufferSize];
    for (int i = 0; i < 2; ++i) {
        const CAnaSetting& adapter = ctx.link.Records()[i];
        // A copy of the adapter's record takes the file's values, so both sides are formatted by
        // the same code before they are compared.
        CAnaSetting fromFile = adapter;
        const std::string section = PortSection(adapter.m_nPort);
        for (int n = 0; n < kSettingCount; ++n) {
            std::string value;
            // Settings absent from the file are skipped and are not counted as differing.
            if (!IsStoredSetting(n) || !doc.Get(section, SettingNameTable[n], &value)) continue;
            adapter.FormatFileValue(n, held);
            const bool taken = fromFile.ParseFileValue(n, value);
            if (taken) fromFile.FormatFileValue(n, wanted);
            // The comparison is between formatted file values, not raw file text, so a value
            // written differently that parses to the same setting is not a difference.
            if (taken && std::strcmp(held, wanted) == 0) continue;
            ++differing;
            std::printf("%s %s: adapter %s, file %s%s\n", Utf8(SettingNameTable[n]).c_str(), section.c_str(),
                        Utf8(held).c_str(), taken ? Utf8(wanted).c_str() : Shown(value).c_str(), taken ? "" : " (not taken)");
        }
    }
    // Any differing or refused setting gives 1, so a script can tell "differs" (1) from trouble
    // with the adapter (2).
    return differing == 0 ? 0 : 1;
}

int CmdRestore(CliContext& ctx, const BackupEntry& entry, const BackupContents& contents) {
    const std::string& folder = ctx.session.BackupFolder();
    // A backup of the current state comes first; if it cannot be made or found, nothing is
    // restored and the exit code is 1.
    if (!TellBackup(folder, MakeBackup(ctx.session, ctx.session.Records(), folder, entry.name))) return 1;
    CReportingSender sender(ctx.session);
    CBulkWrite write(sender);
    std::printf("restoring %s%s\n", NameAndTime(entry.name).c_str(),
                contents.Whole() ? ""
                : contents.settings.Whole() ? ", the settings only"
                                            : ", the speed-dial numbers only");
    // Both halves go through one write, which stops for good on a silent
    // adapter; what did not go through is told once.
    FileLoadResult all;
    // Settings are sent before speed-dial numbers.
    const std::pair<const BackupHalf*, FileKind> halves[] = {{&contents.settings, FileKind::Settings},
                                                              {&contents.speedDial, FileKind::SpeedDial}};
    for (const auto& [half, kind] : halves) {
        // Only whole halves are sent; a broken half reaches this point only when the partial
        // restore was allowed.
        if (!half->Whole()) continue;
        const FileLoadResult result = LoadDocument(ctx.session.Records(), half->doc, kind, write);
        // The results of both halves are summed into one, so ReportLoad tells them together.
        all.nPlanned += result.nPlanned;
        all.notTaken.insert(all.notTaken.end(), result.notTaken.begin(), result.notTaken.end());
        all.absent.insert(all.absent.end(), result.absent.begin(), result.absent.end());
    }
    // The report is labelled with the backup's name instead of a file path.
    return ReportLoad(entry.name, write, sender, all);
}
