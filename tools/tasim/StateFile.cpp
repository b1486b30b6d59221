#include "tools/tasim/StateFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tasim {
namespace {

constexpr int kVersion = 1;

bool IsStoredSpec(const SettingSpec& spec) {
    return !spec.code.empty() && spec.form != ValueForm::CodeAlone;
}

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
        if (!m_seen.insert(m_section + "/" + key).second) return "key " + key + " given twice";
        if (m_section == "tasim") return ParseHeader(key, value);
        return ParsePortValue(m_state.ports[m_section == "TEL1" ? 0 : 1], key, value);
    }

    std::string ParseHeader(const std::string& key, const std::string& value) {
        if (key == "version") {
            return value == std::to_string(kVersion) ? std::string() : "unsupported version " + value;
        }
        if (key == "clock_offset") {
            int64_t offset = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), offset);
            if (ec != std::errc() || end != value.data() + value.size()) return "clock_offset is not a number";
            m_state.clockOffsetSeconds = offset;
            return {};
        }
        return "unknown key " + key;
    }

    std::string ParsePortValue(PortState& port, const std::string& key, const std::string& value) {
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
            port.values[spec.number] = *normalized;
            return {};
        }
        return "unknown key " + key;
    }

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

bool ReadWholeFile(const std::string& path, std::string& text, int& error) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            close(fd);
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

StateFileResult LoadStateFile(const std::string& path, AdapterState& state, std::string& message) {
    state = AdapterState::Factory();
    std::string text;
    int error = 0;
    if (!ReadWholeFile(path, text, error)) {
        if (error == ENOENT) return StateFileResult::Missing;
        message = "cannot read state file " + path + ": " + std::strerror(error) + "; using the factory state";
        return StateFileResult::Corrupt;
    }
    AdapterState loaded = AdapterState::Factory();
    std::string problem = StateParser(loaded).Parse(text);
    if (!problem.empty()) {
        // Kept aside so that saving the state later cannot destroy it.
        std::string aside = path + ".corrupt";
        message = "state file " + path + " is corrupt (" + problem + "); using the factory state";
        if (rename(path.c_str(), aside.c_str()) == 0) message += "; the file was moved to " + aside;
        return StateFileResult::Corrupt;
    }
    state = loaded;
    return StateFileResult::Loaded;
}

bool SaveStateFile(const std::string& path, const AdapterState& state, std::string& message) {
    std::string temp = path + ".tmp" + std::to_string(getpid());
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        message = "cannot write state file " + temp + ": " + std::strerror(errno);
        return false;
    }
    bool written = WriteAll(fd, Serialize(state)) && fsync(fd) == 0;
    int writeError = errno;
    if (close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written || rename(temp.c_str(), path.c_str()) != 0) {
        if (written) writeError = errno;
        unlink(temp.c_str());
        message = "cannot write state file " + path + ": " + std::strerror(writeError);
        return false;
    }
    return true;
}

}  // namespace tasim
