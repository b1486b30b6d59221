#pragma once
// A folder laid out as /dev and /sys are for serial devices (dev/,
// dev/serial/by-id/, sys/class/tty/), for the port list to look into in
// place of the system's own.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/serial/ComPortMap.h"
#include "tests/support/Files.h"

namespace testsupport {

class DeviceFolder {
public:
    DeviceFolder() : m_folder("quilmo-devices") {
        std::error_code ignored;
        std::filesystem::create_directories(Roots().byId, ignored);
        std::filesystem::create_directories(Roots().sysClassTty, ignored);
    }

    const std::string& Path() const { return m_folder.Path(); }
    platform::SerialRoots Roots() const { return platform::SerialRootsUnder(Path()); }

    // dev/NAME as a plain file, standing for a device node.
    bool AddNode(const std::string& name) { return WriteFile(Roots().dev + "/" + name, ""); }
    // dev/NAME leading to `target` (a pseudo-terminal, say).
    bool AddNodeLink(const std::string& name, const std::string& target) { return Link(Roots().dev + "/" + name, target); }
    // dev/serial/by-id/NAME leading to dev/NODE, as udev makes it.
    bool AddById(const std::string& name, const std::string& node) {
        return Link(Roots().byId + "/" + name, "../../" + node);
    }
    // sys/class/tty/NODE with its UART type and driver.
    bool AddSysfs(const std::string& node, const std::string& uartType, const std::string& driver) {
        const std::string dir = Roots().sysClassTty + "/" + node;
        std::error_code error;
        std::filesystem::create_directories(dir + "/device", error);
        if (!uartType.empty() && !WriteFile(dir + "/type", uartType + "\n")) return false;
        return driver.empty() || Link(dir + "/device/driver", "../../../bus/drivers/" + driver);
    }

private:
    static bool Link(const std::string& path, const std::string& target) {
        std::error_code error;
        std::filesystem::create_symlink(target, path, error);
        return !error;
    }

    TempFolder m_folder;
};

}  // namespace testsupport

namespace testsupport {

// COM1 to COMcount, known only by number: for a link whose port opener
// stands in for the devices.
inline std::vector<platform::ComPort> NumberedPorts(int count) {
    std::vector<platform::ComPort> ports;
    for (int n = 1; n <= count; ++n) ports.push_back({n, {}, {}, {}, {}, false, false});
    return ports;
}

}  // namespace testsupport
