#include "tools/tasim/Options.h"

#include <charconv>
#include <string_view>

#include "tools/tasim/Engine.h"

namespace tasim {
namespace {

class ArgumentReader {
public:
    ArgumentReader(int argc, char** argv) : m_argc(argc), m_argv(argv) {}

    bool Next(std::string& name, std::string& inlineValue, bool& hasInline) {
        if (m_index >= m_argc) return false;
        std::string_view arg = m_argv[m_index++];
        size_t equals = arg.find('=');
        hasInline = arg.starts_with("--") && equals != std::string_view::npos;
        name = std::string(hasInline ? arg.substr(0, equals) : arg);
        inlineValue = hasInline ? std::string(arg.substr(equals + 1)) : std::string();
        return true;
    }

    bool Value(const std::string& name, const std::string& inlineValue, bool hasInline, std::string& value,
               std::string& error) {
        if (hasInline) {
            value = inlineValue;
            return true;
        }
        if (m_index >= m_argc) {
            error = "option " + name + " needs a value";
            return false;
        }
        value = m_argv[m_index++];
        return true;
    }

private:
    int m_argc;
    char** m_argv;
    int m_index = 1;
};

bool ParseModel(const std::string& text, std::string& identification, std::string& error) {
    int model = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), model);
    if (ec == std::errc() && end == text.data() + text.size()) identification = IdentificationOfModel(model);
    if (ec != std::errc() || end != text.data() + text.size() || identification.empty()) {
        error = "unknown model \"" + text + "\" (use 1, 2, 3, 4, 10 or 11, or --ident)";
        return false;
    }
    return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    ArgumentReader reader(argc, argv);
    std::string name;
    std::string inlineValue;
    bool hasInline = false;
    bool modelGiven = false;
    bool identGiven = false;
    while (reader.Next(name, inlineValue, hasInline)) {
        std::string value;
        auto takeValue = [&] { return reader.Value(name, inlineValue, hasInline, value, error); };
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--paced" || name == "--contract") {
            if (hasInline) {
                error = "option " + name + " takes no value";
                return false;
            }
            (name == "--paced" ? options.paced : options.contract) = true;
        } else if (name == "--model") {
            if (!takeValue() || !ParseModel(value, options.identification, error)) return false;
            modelGiven = true;
        } else if (name == "--ident") {
            if (!takeValue()) return false;
            options.identification = value;
            identGiven = true;
        } else if (name == "--state") {
            if (!takeValue()) return false;
            options.statePath = value;
        } else if (name == "--log") {
            if (!takeValue()) return false;
            options.logPath = value;
        } else if (name == "--link") {
            if (!takeValue()) return false;
            options.linkPath = value;
        } else if (name == "--fault") {
            Fault fault;
            std::string faultError;
            if (!takeValue()) return false;
            if (!ParseFault(value, fault, faultError)) {
                error = "bad --fault \"" + value + "\": " + faultError;
                return false;
            }
            options.faults.push_back(fault);
        } else {
            error = "unknown option \"" + name + "\"";
            return false;
        }
        if ((name == "--state" || name == "--log" || name == "--link") && value.empty()) {
            error = "option " + name + " needs a non-empty value";
            return false;
        }
    }
    if (modelGiven && identGiven) {
        error = "give either --model or --ident, not both";
        return false;
    }
    if (options.identification.find_first_of("\r\n") != std::string::npos) {
        error = "the identification must not contain a line end";
        return false;
    }
    return true;
}

std::string UsageText(const std::string& name) {
    return "usage: " + name + " [options]\n"
           "Simulates the ISDN terminal adapter on a pseudo-terminal. The first line on\n"
           "standard output is the path of the device to open as the serial port.\n"
           "\n"
           "  --model N       identification of model N: 1 5R50, 2 5R51, 3 5RR0,\n"
           "                  4 \"Vexa-256/KP    \", 10 5R52, 11 5RR1 (default 1)\n"
           "  --ident TEXT    answer ATI3 with TEXT instead\n"
           "  --state FILE    keep the settings, speed-dial numbers and clock in FILE\n"
           "                  (default: factory state, nothing kept)\n"
           "  --paced         send replies at the line rate of 19200 baud\n"
           "  --log FILE      write every command line received to FILE (- for stderr)\n"
           "  --link PATH     make PATH a symbolic link to the device\n"
           "  --contract      a call forwarding contract is configured (AT\\T3 shows CD)\n"
           "  --fault SPEC    inject a fault; repeatable. SPEC is\n"
           "                  KIND[=VALUE][:COUNT][@PREFIX] with KIND one of\n"
           "                  silence, error, nocarrier, garbage[=BYTES], overlong[=LENGTH],\n"
           "                  split[=PAUSE_MS], late[=MS] (the reply MS after the echo,\n"
           "                  default 4000), hangup[=N] (hang up after N commands);\n"
           "                  COUNT limits the commands it applies to, PREFIX selects the\n"
           "                  commands that start with it (e.g. error:1@ATI3)\n"
           "  --help          show this text\n"
           "  --version       show the version\n";
}

}  // namespace tasim
