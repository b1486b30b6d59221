#include "platform/serial/SerialPort.h"

namespace platform {

std::string DescribePortStatus(const std::string& device, const PortStatus& status) {
    switch (status.error) {
        case PortError::None: return device + ": open";
        case PortError::NotFound: return device + ": device missing";
        case PortError::PermissionDenied:
            return device + ": permission denied" +
                   (status.detail.empty() ? std::string() : " (join the group '" + status.detail + "')");
        case PortError::Busy: return device + ": in use by another program";
        case PortError::NotSerial: return device + ": no serial port behind this device";
        case PortError::ConfigFailed:
            return device + ": line settings not accepted" + (status.detail.empty() ? "" : " (" + status.detail + ")");
        case PortError::Io: return device + ": " + status.detail;
    }
    return device;
}

}  // namespace platform
