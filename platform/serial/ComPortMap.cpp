#include "platform/serial/ComPortMap.h"

#include <cstdlib>

#include "platform/profile/PrivateProfile.h"

namespace platform {

ComDevice ComPortDevice(int portNumber, const ComPortSources& sources) {
    const std::string name = "COM" + std::to_string(portNumber);
    if (!sources.variablePrefix.empty()) {
        const char* env = std::getenv((sources.variablePrefix + name).c_str());
        if (env && *env) return {env, false};
    }
    ProfileDocument ini;
    std::string configured;
    if (!sources.iniPath.empty() && ini.Load(sources.iniPath) == ProfileLoad::Loaded && ini.Get("Ports", name, &configured) &&
        !configured.empty()) {
        return {configured, false};
    }
    return {"/dev/ttyS" + std::to_string(portNumber - 1), true};
}

std::unique_ptr<SerialPort> OpenComPort(int portNumber, const ComPortSources& sources, PortStatus& status,
                                        std::string* devicePath) {
    ComDevice device = ComPortDevice(portNumber, sources);
    if (devicePath) *devicePath = device.path;
    if (portNumber < 1) {
        status = {PortError::NotFound, {}, device.path};
        return nullptr;
    }
    return OpenTermiosPort(device.path, status, device.isDefault);
}

}  // namespace platform
