#pragma once
// Which device a port number COMn stands for. The ports configured by number
// keep their numbers: the environment variable <prefix>COMn when set (the
// program chooses the prefix), else the key COMn of section [Ports] in the
// given INI file. Every serial device present that none of them names takes
// the free numbers from COM1 up, in this order: the entries of the by-id
// folder (sorted by name), then ttyUSB* and ttyACM* without a by-id entry,
// then the ttyS* whose UART the kernel knows. The order depends only on the
// devices present, so it is the same from run to run.
#include <memory>
#include <string>
#include <vector>

#include "platform/serial/SerialPort.h"

namespace platform {

// Where serial devices are looked for.
struct SerialRoots {
    std::string dev = "/dev";
    std::string byId = "/dev/serial/by-id";
    std::string sysClassTty = "/sys/class/tty";
};

// The same folders below `dir` (dir/dev, dir/dev/serial/by-id,
// dir/sys/class/tty): a sandbox or a test sets up its own devices there.
SerialRoots SerialRootsUnder(const std::string& dir);

// The folders named by the environment variable <prefix>DEVICE_ROOT
// (SerialRootsUnder), or the system's own.
SerialRoots SerialRootsFromEnvironment(const std::string& variablePrefix);

// Where the program keeps its port names, and where devices are found.
struct ComPortSources {
    std::string iniPath;
    std::string variablePrefix;
    SerialRoots roots;
};

struct ComPort {
    int number = 0;        // n of COMn; 0 when there is no such port
    std::string path;      // what is opened: as configured, the by-id entry, or the device node
    std::string device;    // the device node the path leads to; empty while it is missing
    std::string byIdPath;  // its entry in the by-id folder, when it has one
    std::string driver;    // the kernel's driver for it, when sysfs tells
    bool configured = false;
    bool checkUart = false;  // a ttyS port: one without a UART counts as not serial
};

// Every port, by ascending number. Configured ports are listed even while
// their device is missing.
std::vector<ComPort> ListComPorts(const ComPortSources& sources);

// COMn out of the list; number 0 when there is none.
ComPort FindComPort(const std::vector<ComPort>& ports, int portNumber);

// How messages name the port's device: its by-id entry where it has one,
// else its path.
std::string ComPortDeviceName(const ComPort& port);

// Opens COMn. A ttyS port without a UART behind it counts as not serial, so
// that a scan does not wait on phantom ports. `which`, when given, receives
// the port tried.
std::unique_ptr<SerialPort> OpenComPort(int portNumber, const ComPortSources& sources, PortStatus& status,
                                        ComPort* which = nullptr);

}  // namespace platform
