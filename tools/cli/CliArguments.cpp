/*
 * Parses and checks the quilmo-cli command line in stages. ParseCliArguments reads the --com and
 * --model options up to the first word not starting with "-", then checks that the command is
 * known and has the right number of words. CheckCommand then looks deeper at the command's words
 * and reads the file or backup it will need into CheckedFiles. That way, bad values and unreadable
 * files are refused before any port is opened. Each failing check returns false or Refuse and puts
 * the message in error.
 */
#include "tools/cli/CliArguments.h"

#include <cstring>

#include "link/Detection.h"
#include "model/AnaSetting.h"
#include "model/Backups.h"
#include "model/Decimal.h"
#include "model/FileLoad.h"
#include "tools/cli/FileCommands.h"
#include "platform/text/Cp932.h"
#include "tools/cli/PortsCommand.h"

const char kCliUsage[] =
    "usage: quilmo-cli [--com N] [--model M] COMMAND\n"
    "       quilmo-cli --help | --version\n"
    "  --com N                     the port to try first, COM1 to COM255\n"
    "  --model M                   the model to expect there: 1, 2, 3, 4, 10 or 11\n"
    "commands:\n"
    "  detect                      find and identify the adapter\n"
    "  ports [--probe]             the ports tried, in order, and their devices; --probe asks each\n"
    "  list                        all settings of TEL1 and TEL2\n"
    "  set PORT SETTING VALUE      write one setting (PORT 1 or 2, SETTING 0-4, 7-24, 28-32)\n"
    "  toggle forwarding|relay|callback\n"
    "  speeddial                   the 40 speed-dial numbers of each port\n"
    "  save-settings FILE | load-settings FILE | factory\n"
    "  save-speeddial FILE | load-speeddial FILE\n"
    "  show FILE                   a settings or speed-dial file as text (no adapter needed)\n"
    "  diff FILE                   the settings that differ between the adapter and a settings file\n"
    "  backups                     the backups made before every load, newest first (no adapter needed)\n"
    "  restore [--partial] [NAME]  writes a backup back to the adapter (the newest without NAME);\n"
    "                              --partial: also a backup holding the settings or the speed-dial numbers only\n"
    "  send TEXT                   one command line; prints the reply lines and the result\n"
    "output: UTF-8, whatever the locale. Japanese, as the windows show them: the\n"
    "  names of the settings (in list, show, diff and messages), the line of\n"
    "  detect, and the two warnings the windows also give (no adapter on the\n"
    "  ports, the port's read error). Every other message is English.\n"
    "exit status: 0 done, 1 no adapter or the adapter did not take it, 2 bad argument\n"
    "  (diff: 0 equal, 1 different, 2 trouble)\n";

namespace {

// Commands and how many words follow them; -1 for an unknown command.
int ExpectedWords(const std::string& command) {
    // restore and ports are missing here on purpose: their word counts vary, and the caller
    // handles both before it uses this count.
    if (command == "detect" || command == "list" || command == "speeddial" || command == "factory" ||
        command == "backups")
        return 0;
    if (command == "set") return 3;
    if (command == "toggle" || command == "save-settings" || command == "load-settings" ||
        command == "save-speeddial" || command == "load-speeddial" || command == "send" || command == "show" ||
        command == "diff")
        return 1;
    return -1;
}

bool ParseOption(const std::string& name, const std::string& value, CliArguments* args, std::string* error) {
    // The caller passes only --com or --model, so any other name is treated as --model.
    if (name == "--com") {
        if (ParsePortNumber(value, &args->com)) return true;
        *error = "--com takes a port number from 1 to " + std::to_string(kMaxComPortNumber) + ", not '" + value + "'";
        return false;
    }
    if (ParseModelNumber(value, &args->model)) return true;
    *error = "--model takes 1, 2, 3, 4, 10 or 11, not '" + value + "'";
    return false;
}

// A file to load: a readable regular file holding values of its kind.
bool CheckLoadFile(const std::string& path, FileKind kind, FileToLoad* file, std::string* error) {
    *file = ReadFileToLoad(path, kind);
    if (file->check.Ok()) return true;
    *error = FileRefusalText(path, file->check, kind) + "; nothing sent";
    return false;
}

std::string TextRuleText(const SettingRow& row) {
    const std::string length = std::to_string(row.MaxTextLength());
    switch (row.text) {
        case TextRule::Digits: return "up to " + length + " digits";
        case TextRule::MarkedDigits: return "up to " + length + " digits, optionally behind one leading '*'";
        case TextRule::None: break;
    }
    return "no text";
}

}  // namespace

CliAction ParseCliArguments(int argc, char** argv, CliArguments* args, std::string* error) {
    int i = 1;
    // The loop stops at the first word without a leading "-". Each option consumes the word after
    // it as its value, even if that word starts with "-".
    for (; i < argc && std::strncmp(argv[i], "-", 1) == 0; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") return CliAction::Help;
        if (option == "--version") return CliAction::Version;
        if (option != "--com" && option != "--model") {
            *error = "unknown option '" + option + "'";
            return CliAction::Refuse;
        }
        if (i + 1 >= argc) {
            *error = option + " needs a value";
            return CliAction::Refuse;
        }
        if (!ParseOption(option, argv[++i], args, error)) return CliAction::Refuse;
    }
    args->words.assign(argv + i, argv + argc);
    if (args->words.empty()) {
        *error = "no command given";
        return CliAction::Refuse;
    }
    bool probe = false;
    // The probe flag is parsed only to check the words. The parsed value is dropped here.
    if (args->words[0] == "ports") return ParsePortsWords(args->words, &probe, error) ? CliAction::Run : CliAction::Refuse;
    const int expected = ExpectedWords(args->words[0]);
    // This must come before the unknown-command test, because ExpectedWords returns -1 for
    // restore.
    if (args->words[0] == "restore") {
        RestoreRequest request;
        return ParseRestoreRequest({args->words.begin() + 1, args->words.end()}, &request, error) ? CliAction::Run
                                                                                                   : CliAction::Refuse;
    }
    if (expected < 0) {
        *error = "unknown command '" + args->words[0] + "'";
        return CliAction::Refuse;
    }
    // For example, "set 1 3" has 2 words after the command, not 3, and is refused with "set takes
    // 3 arguments".
    if (static_cast<int>(args->words.size()) - 1 != expected) {
        *error = args->words[0] + " takes " + std::to_string(expected) + " argument" + (expected == 1 ? "" : "s");
        return CliAction::Refuse;
    }
    return CliAction::Run;
}

std::string DetectionCommandLine(const CliArguments& args) {
    // For example, --com 3 alone gives "3 0", with the missing option written as 0.
    if (args.com == 0 && args.model == 0) return {};
    return std::to_string(args.com) + " " + std::to_string(args.model);
}

bool ParseSetRequest(const std::vector<std::string>& words, SetRequest* request, std::string* error) {
    if (words.size() != 3) {
        *error = "set takes PORT SETTING VALUE";
        return false;
    }
    // The words start after the command itself: port, setting, value.
    if (!ParseWholeNumber(words[0], 1, 2, &request->port)) {
        *error = "set: PORT is 1 or 2, not '" + words[0] + "'";
        return false;
    }
    if (!ParseWholeNumber(words[1], 0, kSettingCount - 1, &request->setting) || !IsStoredSetting(request->setting)) {
        *error = "set: SETTING is one of 0-4, 7-24, 28-32, not '" + words[1] + "'";
        return false;
    }
    // The value is converted to CP932 first, because the setting's rules are checked on the bytes
    // that will be stored.
    request->value = platform::Utf8ToCp932(words[2]);
    const SettingRow& row = *SettingRowOf(request->setting);
    const bool number = row.field.kind == FieldKind::Number;
    // A number is written as decimal digits with an optional "-", like any
    // other number on the command line.
    const bool plain = !words[2].empty() && words[2].find_first_not_of("-0123456789") == std::string::npos;
    const ValueRefusal why = number && !plain ? ValueRefusal::NotANumber
                                              : FileValueRefusal(request->setting, request->value);
    if (why == ValueRefusal::None) return true;
    *error = "set: setting " + words[1] + " takes " +
             (number ? std::string("a whole decimal number") : TextRuleText(row)) + ", not '" + words[2] +
             "': " + ValueRefusalText(why);
    return false;
}

bool ParseRestoreRequest(const std::vector<std::string>& words, RestoreRequest* request, std::string* error) {
    for (const std::string& word : words) {
        // A second --partial fails this test and is refused by the next branch as a repeated
        // option.
        if (word == "--partial" && !request->partial) {
            request->partial = true;
        } else if (word.rfind("--", 0) == 0) {
            *error = "restore takes --partial once and no other option, not '" + word + "'";
            return false;
        } else if (request->named) {
            *error = "restore takes at most one backup's name";
            return false;
        } else if (word.empty()) {
            *error = "restore: a backup's name cannot be empty (without a name the newest is restored)";
            return false;
        } else {
            request->named = true;
            request->name = word;
        }
    }
    return true;
}

bool CheckSendText(const std::string& text, std::string* error) {
    for (unsigned char c : text) {
        // Only ASCII control bytes are refused. Bytes from 0x80 up pass, so UTF-8 text is kept.
        if (c < 0x20 || c == 0x7F) {
            *error = "send: a command line may not contain a line end or another control character";
            return false;
        }
    }
    return true;
}

bool CheckCommand(const std::vector<std::string>& words, const std::string& programDir,
                  const std::string& backupFolder, CheckedFiles* files, std::string* error) {
    const std::string& command = words[0];
    // This relies on ParseCliArguments having checked the word counts, so words[1] exists for
    // toggle, send and the file commands.
    if (command == "set") {
        SetRequest request;
        return ParseSetRequest({words.begin() + 1, words.end()}, &request, error);
    }
    if (command == "toggle" && words[1] != "forwarding" && words[1] != "relay" && words[1] != "callback") {
        *error = "toggle takes forwarding, relay or callback, not '" + words[1] + "'";
        return false;
    }
    if (command == "send") return CheckSendText(words[1], error);
    if (command == "restore") {
        RestoreRequest request;
        return ParseRestoreRequest({words.begin() + 1, words.end()}, &request, error) &&
               ReadBackupToRestore(backupFolder, request, &files->backup, &files->backupContents, error);
    }
    // diff compares against a settings file, so it needs the same check as loading one.
    if (command == "load-settings" || command == "diff") {
        return CheckLoadFile(words[1], FileKind::Settings, &files->file, error);
    }
    if (command == "load-speeddial") return CheckLoadFile(words[1], FileKind::SpeedDial, &files->file, error);
    if (command == "factory") {
        // programDir is joined directly to the file name, so it must already end with a path
        // separator.
        return CheckLoadFile(programDir + "default.apd", FileKind::Settings, &files->file, error);
    }
    // Commands with nothing further to check, such as detect, list or ports, pass.
    return true;
}
