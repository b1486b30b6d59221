/*
 * Turns a PortStatus into one line for a person, naming the device, the reason and, where it
 * applies, the path tried.
 */
#include "platform/serial/SerialPort.h"

namespace platform {
namespace {

// A non-empty detail is the group that StatusForOpenError found with read and write bits. Empty
// means no such group, so the hint points to a udev rule instead.
std::string PermissionHint(const PortStatus& status) {
    if (!status.detail.empty()) {
        return "; the group '" + status.detail + "' may use it: join it with 'sudo usermod -aG " + status.detail +
               " $USER', then log in again";
    }
    return "; the device is root-only: a udev rule that gives it to a group such as dialout lets that group use "
           "it, or ask an administrator for access";
}

// " (PATH)" when the path is known.
std::string PathNote(const PortStatus& status) { return status.path.empty() ? "" : " (" + status.path + ")"; }

}  // namespace

std::string DescribePortStatus(const std::string& device, const PortStatus& status) {
    switch (status.error) {
        case PortError::None: return device + ": open" + PathNote(status);
        case PortError::NotFound: return device + ": device missing" + PathNote(status);
        case PortError::PermissionDenied:
            return device + ": permission denied" + PathNote(status) + PermissionHint(status);
        case PortError::Busy: return device + ": in use by another program" + PathNote(status);
        case PortError::NotSerial: return device + ": no serial port behind this device" + PathNote(status);
        case PortError::ConfigFailed:
            // Here detail is the reason (for example "unsupported speed"), so it takes the
            // parentheses in place of the path.
            return device + ": line settings not accepted" + (status.detail.empty() ? "" : " (" + status.detail + ")");
        // For Io the detail is the strerror text of the failure.
        case PortError::Io: return device + ": " + status.detail + PathNote(status);
    }
    // Reached only for a value outside the enumeration.
    return device;
}

}  // namespace platform
