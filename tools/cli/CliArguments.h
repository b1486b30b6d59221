#pragma once
// The command line of quilmo-cli: options, the command and its words, and
// the checks that need no adapter, so that a bad argument is refused before
// any port is opened.
#include <string>
#include <vector>

#include "model/Backups.h"
#include "model/FileToLoad.h"

enum class CliAction { Run, Help, Version, Refuse };

struct CliArguments {
    int com = 0;    // 0: not given
    int model = 0;  // 0: not given
    std::vector<std::string> words;  // the command and what follows it
};

// Reads the options and the command; on Refuse, `error` says why.
CliAction ParseCliArguments(int argc, char** argv, CliArguments* args, std::string* error);

// The text that "quilmo 2 1" would pass to detection, empty without options.
std::string DetectionCommandLine(const CliArguments& args);

// What `set PORT SETTING VALUE` asks for.
struct SetRequest {
    int port = 0;     // 1 or 2
    int setting = 0;  // a stored setting
    std::string value;  // CP932, checked against the setting's field
};

// Checks the words of `set`; false with the reason in `error`.
bool ParseSetRequest(const std::vector<std::string>& words, SetRequest* request, std::string* error);

// What `restore [--partial] [NAME]` asks for.
struct RestoreRequest {
    bool partial = false;  // a backup holding one half only may restore that half
    bool named = false;    // false: the newest backup
    std::string name;
};

// Checks the words after `restore`; false with the reason in `error`.
bool ParseRestoreRequest(const std::vector<std::string>& words, RestoreRequest* request, std::string* error);

// Checks the text of `send`; false with the reason in `error`.
bool CheckSendText(const std::string& text, std::string* error);

// The files a command works on, read once by its check: the file to load
// or compare, the backup to restore.
struct CheckedFiles {
    FileToLoad file;
    BackupEntry backup;
    BackupContents backupContents;
};

// Checks the command's words and files as far as possible without the
// adapter; false with the reason in `error`. `programDir` locates
// default.apd. The files read are kept in `files` for the command.
bool CheckCommand(const std::vector<std::string>& words, const std::string& programDir,
                  const std::string& backupFolder, CheckedFiles* files, std::string* error);

extern const char kCliUsage[];
