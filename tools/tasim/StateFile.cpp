/*
 * Converts the adapter state to and from the text of the state file. Serialize writes the header
 * and then, for each port, every stored setting under its code and all forty speed-dial slots;
 * StateParser reads that format line by line into a factory copy, refusing unknown sections or
 * keys, duplicates, invalid values and any key left out, so a file is taken whole or not at all.
 * LoadStateFile applies the parsed copy only on success and moves a malformed file aside;
 * SaveStateFile hands the serialized text to the platform's atomic write.
 */
#include "tools/tasim/StateFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/profile/PrivateProfile.h"

namespace tasim {
namespace {

constexpr int kVersion = 1;

// Only settings that are reported and carry a value are written and required; uncoded settings and
// the end command are not stored and come back with factory values on every load.
bool IsStoredSpec(const SettingSpec& spec) {
    return !spec.code.empty() && spec.form != ValueForm::CodeAlone;
}

// Slot 7 becomes "dial07"; the fixed two digits let the parser match keys exactly.
std::string DialKey(int slot) {
    char key[16];
    std::snprintf(key, sizeof key, "dial%02d", slot);
    return key;
}

std::string Serialize(const AdapterState& state) {
    std::ostringstream out;
    out << "; tasim adapter state\n[tasim]\nversion=" << kVersion << "\nclock_offset=" << state.clockOffsetSeconds
        << "\n";
    for (int port = 0; port < 2; ++port) {
        out << "[TEL" << port + 1 << "]\n";
        for (const SettingSpec& spec : SettingSpecs()) {
            if (IsStoredSpec(spec)) out << spec.code << '=' << state.ports[port].values[spec.number] << "\n";
        }
        for (int slot = 0; slot < kSpeedDialSlots; ++slot) {
            out << DialKey(slot) << '=' << state.ports[port].speedDial[slot] << "\n";
        }
    }
    return out.str();
}

// Reads the text into `state`; returns an empty string or what is wrong.
class StateParser {
public:
    explicit StateParser(AdapterState& state) : m_state(state) {}

    // Line numbers count every line, comments and blanks included, and a trailing carriage return
    // is dropped so files with CRLF line ends still parse. The first bad line ends parsing;
    // completeness is checked only after the last line.
    std::string Parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string error = ParseLine(line);
            if (!error.empty()) return "line " + std::to_string(number) + ": " + error;
        }
        return Missing();
    }

private:
    std::string ParseLine(const std::string& line) {
        if (line.empty() || line[0] == ';') return {};
        if (line[0] == '[') {
            if (line == "[tasim]" || line == "[TEL1]" || line == "[TEL2]") {
                // Keeps the name without brackets, which is also the prefix of the keys recorded
                // in m_seen.
                m_section = line.substr(1, line.size() - 2);
                return {};
            }
            return "unknown section " + line;
        }
        size_t equals = line.find('=');
        if (equals == std::string::npos) return "not a key=value line";
        if (m_section.empty()) return "value outside any section";
        std::string key = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        // Duplicates are found per section, so dial00 may appear once under TEL1 and once under
        // TEL2.
        if (!m_seen.insert(m_section + "/" + key).second) return "key " + key + " given twice";
        if (m_section == "tasim") return ParseHeader(key, value);
        // Only TEL1 and TEL2 can remain here, since the section check admits no other name.
        return ParsePortValue(m_state.ports[m_section == "TEL1" ? 0 : 1], key, value);
    }

    std::string ParseHeader(const std::string& key, const std::string& value) {
        if (key == "version") {
            // Compared as text, so "01" or " 1" is refused although it denotes version 1.
            return value == std::to_string(kVersion) ? std::string() : "unsupported version " + value;
        }
        if (key == "clock_offset") {
            int64_t offset = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), offset);
            // The whole value must be consumed: "12x" or an empty value is refused rather than
            // read as 12 or 0.
            if (ec != std::errc() || end != value.data() + value.size()) return "clock_offset is not a number";
            m_state.clockOffsetSeconds = offset;
            return {};
        }
        return "unknown key " + key;
    }

    std::string ParsePortValue(PortState& port, const std::string& key, const std::string& value) {
        // Speed-dial keys are tried before setting codes; they cannot clash, since every code in
        // the table contains "*".
        for (int slot = 0; slot < kSpeedDialSlots; ++slot) {
            if (key != DialKey(slot)) continue;
            if (!IsValidDial(value)) return "invalid speed-dial number for " + key;
            port.speedDial[slot] = value;
            return {};
        }
        for (const SettingSpec& spec : SettingSpecs()) {
            if (!IsStoredSpec(spec) || key != spec.code) continue;
            std::optional<std::string> normalized = NormalizeValue(spec, value);
            if (!normalized) return "invalid value \"" + value + "\" for " + key;
            // The normalized form is kept, so "007" in the file becomes "7" and is written back
            // that way on the next save.
            port.values[spec.number] = *normalized;
            return {};
        }
        return "unknown key " + key;
    }

    // Builds the expected keys from the same table and slot count Serialize uses, so a file
    // Serialize wrote passes; the first absent key is the one reported.
    std::string Missing() const {
        std::vector<std::string> required = {"tasim/version", "tasim/clock_offset"};
        for (const char* section : {"TEL1", "TEL2"}) {
            for (const SettingSpec& spec : SettingSpecs()) {
                if (IsStoredSpec(spec)) required.push_back(std::string(section) + "/" + std::string(spec.code));
            }
            for (int slot = 0; slot < kSpeedDialSlots; ++slot) {
                required.push_back(std::string(section) + "/" + DialKey(slot));
            }
        }
        for (const std::string& key : required) {
            if (!m_seen.count(key)) return "missing " + key;
        }
        return {};
    }

    AdapterState& m_state;
    std::string m_section;
    std::set<std::string> m_seen;
};

// Why a state file could not be read, for the message.
std::string ReadFailure(platform::ProfileLoad load, int error) {
    switch (load) {
        case platform::ProfileLoad::NotAFile: return "not a regular file";
        case platform::ProfileLoad::TooLarge: return "larger than any state file";
        default: return std::strerror(error);
    }
}

}  // namespace

StateFileResult LoadStateFile(const std::string& path, AdapterState& state, std::string& message) {
    // The factory state is set first, so every failure path leaves the caller with it.
    state = AdapterState::Factory();
    std::string text;
    const platform::ProfileLoad load = platform::ReadProfileFile(path, &text);
    if (load == platform::ProfileLoad::Missing) return StateFileResult::Missing;
    if (load != platform::ProfileLoad::Loaded) {
        // NotAFile and TooLarge get their own words; any other failure is described by errno as
        // the read left it.
        message = "cannot read state file " + path + ": " + ReadFailure(load, errno) + "; using the factory state";
        return StateFileResult::Corrupt;
    }
    // Parsing into a separate copy keeps a file that fails halfway from leaving a mix of file and
    // factory values in `state`.
    AdapterState loaded = AdapterState::Factory();
    std::string problem = StateParser(loaded).Parse(text);
    if (!problem.empty()) {
        // Kept aside so that saving the state later cannot destroy it.
        std::string aside = path + ".corrupt";
        message = "state file " + path + " is corrupt (" + problem + "); using the factory state";
        // If the rename fails, the message still reports the corruption, only without a new
        // location, and the file stays where it is.
        if (rename(path.c_str(), aside.c_str()) == 0) message += "; the file was moved to " + aside;
        return StateFileResult::Corrupt;
    }
    state = loaded;
    return StateFileResult::Loaded;
}

bool SaveStateFile(const std::string& path, const AdapterState& state, std::string& message) {
    if (platform::WriteFileAtomically(path, Serialize(state))) return true;
    message = "cannot write state file " + path + ": " + std::strerror(errno);
    return false;
}

}  // namespace tasim
