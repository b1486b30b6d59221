/*
 * Lists the serial ports that the platform layer finds, with the details it knows and whether each
 * port opens. With probing, it also asks each port that opens which adapter answers there.
 * ParsePortsWords only reads the flag. CmdPorts does the work and reports through its exit code
 * whether an accepted adapter was found.
 */
#include "tools/cli/PortsCommand.h"

#include <cstdio>

#include "link/Detection.h"
#include "platform/text/Cp932.h"

namespace {

void PrintField(const char* name, const std::string& value) {
    // Empty fields are left out, so each port prints only what is known about it.
    if (!value.empty()) std::printf("  %s: %s\n", name, value.c_str());
}

// "yes", or why the port cannot be opened, with the hint of how to get access.
std::string OpenState(const platform::ComPort& port, const platform::ComPortSources& sources) {
    platform::PortStatus status;
    // Opening the port with the same sources is the test; success is shown as "yes".
    if (platform::OpenComPort(port.number, sources, status)) return "yes";
    const std::string prefix = "COM" + std::to_string(port.number) + ": ";
    std::string reason = platform::DescribePortStatus("COM" + std::to_string(port.number), status);
    // The line already names the port, so a leading "COMn: " is removed: "COM3: REASON" becomes
    // "no, REASON".
    if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
    return "no, " + reason;
}

std::string ProbeState(CComLink& link, const platform::ComPort& port, bool* found) {
    const PortProbe probe = ProbeComPort(link, port);
    if (!probe.rule) {
        const std::string prefix = "COM" + std::to_string(port.number) + ": ";
        std::string reason = probe.reason;
        // The same prefix is removed from the probe's reason, giving "none (REASON)".
        if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
        return "none (" + reason + ")";
    }
    std::string name = probe.rule->name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::string text = name + " (model " + std::to_string(probe.rule->model) + ")";
    // Only an accepted rule counts as found; a recognised model that is not accepted is marked
    // "not supported".
    if (probe.rule->accepted) *found = true;
    else text += ", not supported";
    return text;
}

}  // namespace

bool ParsePortsWords(const std::vector<std::string>& words, bool* probe, std::string* error) {
    *probe = false;
    for (size_t i = 1; i < words.size(); ++i) {
        // words[0] is the command itself. Any other word is refused, and so is a second --probe.
        if (words[i] != "--probe" || *probe) {
            *error = "ports takes only --probe, not '" + words[i] + "'";
            return false;
        }
        *probe = true;
    }
    return true;
}

int CmdPorts(CComLink& link, const platform::ComPortSources& sources, bool probe) {
    const std::vector<platform::ComPort> ports = platform::ListComPorts(sources);
    if (ports.empty()) {
        std::fprintf(stderr, "no serial port found: none configured, and no serial device present\n");
        // With no ports, a plain listing still exits 0, but a probe has found nothing, so it exits
        // 1.
        return probe ? 1 : 0;
    }
    bool found = false;
    for (const platform::ComPort& port : ports) {
        // The device name is shown when known, otherwise the path.
        std::printf("COM%d %s\n", port.number, port.device.empty() ? port.path.c_str() : port.device.c_str());
        if (port.configured) PrintField("configured", port.path);
        PrintField("by-id", port.byIdPath);
        PrintField("driver", port.driver);
        const std::string open = OpenState(port, sources);
        PrintField("opens", open);
        // Only ports that opened are probed, and only when --probe was given.
        if (probe && open == "yes") PrintField("adapter", ProbeState(link, port, &found));
    }
    return probe && !found ? 1 : 0;
}
