#pragma once
// The faults in force, in the order they were added, with what is left of
// their counts.
#include <optional>
#include <string_view>
#include <vector>

#include "tools/tasim/Fault.h"

namespace tasim {

class FaultPlan {
public:
    void Add(const Fault& fault);
    void Clear() { m_faults.clear(); }

    // The first reply fault that applies to this command line, using up one
    // of its count; nothing when the command is answered normally.
    std::optional<Fault> TakeReplyFault(std::string_view line);

    // Counts an answered command for the hang-up faults; true when the
    // adapter hangs up after it.
    bool CountForHangUp(std::string_view line);

private:
    struct Entry {
        Fault fault;
        int used = 0;
    };
    std::vector<Entry> m_faults;
};

}  // namespace tasim
