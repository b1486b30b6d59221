#pragma once
// Another event source served by the display backend's own wait, on the
// loop's thread: its descriptors join the backend's poll and its time-out
// bounds the wait.
#include <poll.h>

#include <cstddef>
#include <vector>

namespace platform {

class WaitSource {
public:
    virtual ~WaitSource() = default;
    // Before the poll: appends its descriptors to fds and lowers *timeoutMs
    // (negative: no limit) to what it needs.
    virtual void Prepare(std::vector<pollfd>& fds, int* timeoutMs) = 0;
    // After the poll (also one that timed out): its descriptors, as
    // Prepare appended them, with what happened to them.
    virtual void Dispatch(const pollfd* fds, size_t count) = 0;
};

}  // namespace platform
