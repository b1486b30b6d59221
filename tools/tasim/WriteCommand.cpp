/*
 * Applies one write-command body to a port: the speed-dial code is handled on its own, and every
 * other body is matched against the coded settings ordered by code length, so a longer code is
 * tried before a shorter one it starts with. A code that matches but whose value form or value
 * does not fit lets the search go on to shorter codes.
 */
#include "tools/tasim/WriteCommand.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tasim {
namespace {

constexpr std::string_view kSpeedDialCode = "0*";

// The value part of the body for a setting's form, or nothing when the body
// does not have that form.
std::optional<std::string_view> ValuePart(ValueForm form, std::string_view rest) {
    // For "#"-ended forms the terminator is required and stripped; other forms take the rest as it
    // is.
    if (form == ValueForm::TextHash) {
        if (!rest.ends_with('#')) return std::nullopt;
        rest.remove_suffix(1);
    }
    return rest;
}

bool ApplySpeedDial(PortState& port, std::string_view rest) {
    // After "0*" come two slot digits, the number and a closing "#": "05123#" stores "123" in slot
    // 5 and "05#" blanks it, while slots 40 to 99 are refused.
    if (rest.size() < 3 || !rest.ends_with('#')) return false;
    char tens = rest[0];
    char ones = rest[1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
    int slot = (tens - '0') * 10 + (ones - '0');
    std::string_view dial = rest.substr(2, rest.size() - 3);
    if (slot >= kSpeedDialSlots || !IsValidDial(dial)) return false;
    port.speedDial[slot] = std::string(dial);
    return true;
}

std::vector<const SettingSpec*> CodesLongestFirst() {
    std::vector<const SettingSpec*> specs;
    for (const SettingSpec& spec : SettingSpecs()) {
        if (!spec.code.empty()) specs.push_back(&spec);
    }
    // The stable sort keeps table order among codes of equal length.
    std::stable_sort(specs.begin(), specs.end(),
                     [](const SettingSpec* a, const SettingSpec* b) { return a->code.size() > b->code.size(); });
    return specs;
}

}  // namespace

bool ApplyWriteCommand(AdapterState& state, int portIndex, std::string_view body) {
    PortState& port = state.ports[portIndex];
    if (body.starts_with(kSpeedDialCode)) return ApplySpeedDial(port, body.substr(kSpeedDialCode.size()));

    // Built once on first use from the constant table, so the order never changes.
    static const std::vector<const SettingSpec*> specs = CodesLongestFirst();
    for (const SettingSpec* spec : specs) {
        if (!body.starts_with(spec->code)) continue;
        std::optional<std::string_view> raw = ValuePart(spec->form, body.substr(spec->code.size()));
        if (!raw) continue;
        std::optional<std::string> value = NormalizeValue(*spec, *raw);
        if (!value) continue;
        // The end command "9*#" is accepted but stores nothing, as it has no value slot.
        if (spec->number < kSettingCount) port.values[spec->number] = *value;
        return true;
    }
    return false;
}

}  // namespace tasim
