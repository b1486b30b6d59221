#include "tools/tasim/Fault.h"

#include <charconv>
#include <optional>

namespace tasim {
namespace {

struct KindInfo {
    std::string_view name;
    FaultKind kind;
    int defaultValue;
    int minValue;
    int maxValue;
};

constexpr KindInfo kKinds[] = {
    {"silence", FaultKind::Silence, 0, 0, 0},
    {"error", FaultKind::Error, 0, 0, 0},
    {"nocarrier", FaultKind::NoCarrier, 0, 0, 0},
    {"garbage", FaultKind::Garbage, 32, 1, 4096},
    {"overlong", FaultKind::Overlong, 300, 257, 4096},
    {"split", FaultKind::Split, 200, 0, 60000},
    {"late", FaultKind::Late, 4000, 1, 600000},
    {"hangup", FaultKind::HangUp, 1, 1, 1000000},
};

const KindInfo* FindKind(std::string_view name) {
    for (const KindInfo& info : kKinds) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

const KindInfo& InfoOf(FaultKind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) return info;
    }
    return kKinds[0];
}

bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

Fault Fault::Make(FaultKind kind, std::string prefix, int count) {
    Fault fault;
    fault.kind = kind;
    fault.prefix = std::move(prefix);
    fault.count = count;
    fault.value = DefaultFaultValue(kind);
    return fault;
}

int DefaultFaultValue(FaultKind kind) { return InfoOf(kind).defaultValue; }

bool ParseFault(std::string_view spec, Fault& fault, std::string& error) {
    std::string_view head = spec;
    std::string prefix;
    if (size_t at = spec.find('@'); at != std::string_view::npos) {
        head = spec.substr(0, at);
        prefix = std::string(spec.substr(at + 1));
    }
    std::optional<std::string_view> countText;
    if (size_t colon = head.find(':'); colon != std::string_view::npos) {
        countText = head.substr(colon + 1);
        head = head.substr(0, colon);
    }
    std::optional<std::string_view> valueText;
    if (size_t equals = head.find('='); equals != std::string_view::npos) {
        valueText = head.substr(equals + 1);
        head = head.substr(0, equals);
    }
    const KindInfo* info = FindKind(head);
    if (!info) {
        error = "unknown fault kind \"" + std::string(head) + "\"";
        return false;
    }
    std::string name(info->name);
    Fault parsed = Fault::Make(info->kind, std::move(prefix));
    if (valueText) {
        if (info->maxValue == 0) {
            error = "fault \"" + name + "\" takes no value";
            return false;
        }
        if (!ParseInt(*valueText, parsed.value) || parsed.value < info->minValue || parsed.value > info->maxValue) {
            error = "fault \"" + name + "\" needs a value from " + std::to_string(info->minValue) + " to " +
                    std::to_string(info->maxValue);
            return false;
        }
    }
    if (countText) {
        if (info->kind == FaultKind::HangUp) {
            error = "fault \"hangup\" takes no count: give the number of commands as its value";
            return false;
        }
        if (!ParseInt(*countText, parsed.count) || parsed.count < 1) {
            error = "the count of fault \"" + name + "\" must be a number of at least 1";
            return false;
        }
    }
    fault = std::move(parsed);
    return true;
}

}  // namespace tasim
