/*
 * Builds the COMn list in two passes over one snapshot of the devices. PresentDevices gathers each
 * distinct device reachable from the by-id folder and from the numbered tty nodes. ListComPorts
 * then places every port configured by environment or INI at its own number and gives the
 * remaining devices the lowest free numbers. Devices are told apart by canonical path, which also
 * matches a configured path to its device. OpenComPort rebuilds the whole list on each call.
 */
#include "platform/serial/ComPortMap.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "platform/profile/PrivateProfile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 255;

// The device node a path leads to, or empty when it leads nowhere.
std::string Resolve(const std::string& path) {
    std::error_code error;
    // canonical follows every link and fails for a path that leads nowhere, so a dangling by-id
    // entry or a configured path to an absent device resolves to empty.
    const fs::path resolved = fs::canonical(path, error);
    return error ? std::string() : resolved.string();
}

std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing or unreadable folder just gives fewer names, never an error; sorting makes the
    // order independent of how the file system lists entries.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// "ttyUSB12" with prefix "ttyUSB" gives 12; -1 when the rest is not a number.
int NumberAfter(const std::string& name, const std::string& prefix) {
    // At most six digits keep the number within int; a bare prefix, or a name such as ttySAC0
    // whose rest is not all digits, gives -1.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || name.size() > prefix.size() + 6)
        return -1;
    int number = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// The nodes named prefix<number> in the dev folder, by ascending number.
std::vector<std::string> NumberedNodes(const std::vector<std::string>& devEntries, const std::string& prefix) {
    std::vector<std::pair<int, std::string>> found;
    for (const std::string& name : devEntries) {
        const int number = NumberAfter(name, prefix);
        if (number >= 0) found.emplace_back(number, name);
    }
    // Sorting by number puts ttyUSB2 before ttyUSB10, the reverse of what a sort by name would
    // give.
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& [number, name] : found) names.push_back(name);
    return names;
}

std::string FirstLineOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // An unreadable file gives an empty line, which is not "0", so the port is kept.
    std::getline(in, line);
    return line;
}

std::string DriverOf(const SerialRoots& roots, const std::string& nodeName) {
    std::error_code error;
    const fs::path driver = fs::read_symlink(roots.sysClassTty + "/" + nodeName + "/device/driver", error);
    return error ? std::string() : driver.filename().string();
}

// A ttyS port whose UART type sysfs reports as unknown (0) is a phantom.
// Without the sysfs entry the port is kept; opening it checks again.
bool IsPhantomTtyS(const SerialRoots& roots, const std::string& nodeName) {
    return FirstLineOf(roots.sysClassTty + "/" + nodeName + "/type") == "0";
}

std::string ConfiguredPath(int number, const ComPortSources& sources, const ProfileDocument& ini) {
    const std::string name = "COM" + std::to_string(number);
    if (!sources.variablePrefix.empty()) {
        // The environment takes precedence over the INI file, and a variable set to an empty value
        // counts as unset.
        const char* env = std::getenv((sources.variablePrefix + name).c_str());
        if (env && *env) return env;
    }
    std::string configured;
    // A key with an empty value gives an empty path, which the caller skips as if the key were
    // absent.
    if (ini.Get("Ports", name, &configured)) return configured;
    return {};
}

// The ports present that are not configured, in the order they take numbers.
std::vector<ComPort> PresentDevices(const SerialRoots& roots) {
    std::vector<ComPort> present;
    std::set<std::string> devices;
    for (const std::string& name : EntriesOf(roots.byId)) {
        const std::string path = roots.byId + "/" + name;
        const std::string device = Resolve(path);
        // Two by-id entries leading to one device give a single port, the first by name.
        if (device.empty() || !devices.insert(device).second) continue;
        present.push_back({0, path, device, path, {}, false, false});
    }
    const std::vector<std::string> devEntries = EntriesOf(roots.dev);
    for (const char* prefix : {"ttyUSB", "ttyACM", "ttyS"}) {
        const bool isTtyS = std::string(prefix) == "ttyS";
        for (const std::string& name : NumberedNodes(devEntries, prefix)) {
            if (isTtyS && IsPhantomTtyS(roots, name)) continue;
            const std::string path = roots.dev + "/" + name;
            const std::string device = Resolve(path);
            // A node already reached through a by-id entry is skipped, so its device is listed
            // once, under its by-id path.
            if (device.empty() || !devices.insert(device).second) continue;
            present.push_back({0, path, device, {}, {}, false, isTtyS});
        }
    }
    return present;
}

// Gives a configured port what is known of its device.
void DescribeDevice(ComPort& port, const std::vector<ComPort>& present) {
    // A configured path that names a present device, directly or through a link, takes that
    // device's by-id entry and its UART check.
    port.device = Resolve(port.path);
    for (const ComPort& other : present) {
        if (!port.device.empty() && other.device == port.device) {
            port.byIdPath = other.byIdPath;
            port.checkUart = other.checkUart;
        }
    }
}

}  // namespace

SerialRoots SerialRootsUnder(const std::string& dir) {
    return {dir + "/dev", dir + "/dev/serial/by-id", dir + "/sys/class/tty"};
}

SerialRoots SerialRootsFromEnvironment(const std::string& variablePrefix) {
    if (variablePrefix.empty()) return {};
    const char* dir = std::getenv((variablePrefix + "DEVICE_ROOT").c_str());
    return dir && *dir ? SerialRootsUnder(dir) : SerialRoots{};
}

std::vector<ComPort> ListComPorts(const ComPortSources& sources) {
    ProfileDocument ini;
    // An INI file that cannot be loaded counts as empty rather than failing the listing.
    if (!sources.iniPath.empty() && ini.Load(sources.iniPath) != ProfileLoad::Loaded) ini = ProfileDocument();
    const std::vector<ComPort> present = PresentDevices(sources.roots);

    std::vector<ComPort> ports;
    std::set<std::string> taken;  // devices a configured port names
    for (int number = 1; number <= kHighestPort; ++number) {
        std::string path = ConfiguredPath(number, sources, ini);
        if (path.empty()) continue;
        ComPort port{number, std::move(path), {}, {}, {}, true, false};
        DescribeDevice(port, present);
        // With no device behind it, the raw path is recorded; it never equals a present device's
        // canonical path.
        taken.insert(port.device.empty() ? port.path : port.device);
        ports.push_back(std::move(port));
    }
    const size_t configuredCount = ports.size();
    // number only grows from device to device, so each free number is given once. Only configured
    // ports need checking, because every automatic number sits below number.
    int number = 1;
    for (const ComPort& device : present) {
        if (taken.count(device.device)) continue;
        auto isUsed = [&](int n) {
            return std::any_of(ports.begin(), ports.begin() + configuredCount,
                               [n](const ComPort& p) { return p.number == n; });
        };
        while (number <= kHighestPort && isUsed(number)) ++number;
        if (number > kHighestPort) break;
        ComPort port = device;
        port.number = number++;
        ports.push_back(std::move(port));
    }
    for (ComPort& port : ports) {
        // The sysfs entry is named after the device node, so the node's file name is used,
        // whatever path the port opens.
        if (!port.device.empty()) port.driver = DriverOf(sources.roots, fs::path(port.device).filename().string());
    }
    std::sort(ports.begin(), ports.end(), [](const ComPort& a, const ComPort& b) { return a.number < b.number; });
    return ports;
}

ComPort FindComPort(const std::vector<ComPort>& ports, int portNumber) {
    for (const ComPort& port : ports) {
        if (port.number == portNumber) return port;
    }
    return {};
}

std::string ComPortDeviceName(const ComPort& port) { return port.byIdPath.empty() ? port.path : port.byIdPath; }

std::unique_ptr<SerialPort> OpenComPort(int portNumber, const ComPortSources& sources, PortStatus& status,
                                        ComPort* which) {
    const ComPort port = FindComPort(ListComPorts(sources), portNumber);
    if (which) *which = port;
    if (port.number == 0) {
        status = {PortError::NotFound, {}, {}};
        return nullptr;
    }
    auto opened = OpenTermiosPort(port.path, status, port.checkUart);
    // Set after opening, so messages name the by-id entry where there is one, whatever
    // OpenTermiosPort put there.
    status.path = ComPortDeviceName(port);
    return opened;
}

}  // namespace platform
