#pragma once
// Which device a port number COMn stands for: the environment variable
// <prefix>COMn when set (the program chooses the prefix), else the key COMn
// of section [Ports] in the given INI file, else /dev/ttyS(n-1).
#include <memory>
#include <string>

#include "platform/serial/SerialPort.h"

namespace platform {

// Where the program keeps its port names.
struct ComPortSources {
    std::string iniPath;
    std::string variablePrefix;
};

struct ComDevice {
    std::string path;
    bool isDefault = false;  // the /dev/ttyS fallback
};

ComDevice ComPortDevice(int portNumber, const ComPortSources& sources);

// Opens COMn. A default ttyS port without a UART behind it counts as not
// openable, so that a scan does not wait on phantom ports.
std::unique_ptr<SerialPort> OpenComPort(int portNumber, const ComPortSources& sources, PortStatus& status,
                                        std::string* devicePath = nullptr);

}  // namespace platform
