#include "tools/tasim/FaultPlan.h"

namespace tasim {

void FaultPlan::Add(const Fault& fault) { m_faults.push_back(Entry{fault, 0}); }

std::optional<Fault> FaultPlan::TakeReplyFault(std::string_view line) {
    for (Entry& entry : m_faults) {
        const Fault& fault = entry.fault;
        if (fault.kind == FaultKind::HangUp || !fault.Matches(line)) continue;
        if (fault.count != Fault::kForever && entry.used >= fault.count) continue;
        ++entry.used;
        return fault;
    }
    return std::nullopt;
}

bool FaultPlan::CountForHangUp(std::string_view line) {
    bool hangUp = false;
    for (Entry& entry : m_faults) {
        if (entry.fault.kind != FaultKind::HangUp || !entry.fault.Matches(line)) continue;
        if (++entry.used >= entry.fault.value) hangUp = true;
    }
    return hangUp;
}

}  // namespace tasim
