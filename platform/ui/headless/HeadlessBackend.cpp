/*
 * Runs the display-free backend's waits and a table of pretend windows of other programs: a test
 * adds them by title, code under test finds and closes them, and the test reads back each one's
 * close count. Ids start at 1, so 0 means not found.
 */
#include "platform/ui/headless/HeadlessBackend.h"

#include <cstdio>

namespace platform {

bool HeadlessBackend::Wait(int64_t) {
    if (m_script.RunIdleAction()) return true;
    std::fprintf(stderr,
                 "headless: a message loop waits for input and none is scripted; ending the loop "
                 "(queue actions with headless::WhenIdle before running a modal loop)\n");
    return false;
}

uint64_t HeadlessBackend::FindForeignWindow(const std::string& title) {
    // The map is ordered by id, so with duplicate titles the earliest added window wins.
    for (const auto& [id, w] : m_foreign) {
        if (w.title == title) return id;
    }
    return 0;
}

bool HeadlessBackend::CloseForeignWindow(uint64_t id) {
    auto it = m_foreign.find(id);
    if (it == m_foreign.end()) return false;
    ++it->second.closes;
    return true;
}

uint64_t HeadlessBackend::AddForeignWindow(const std::string& title) {
    uint64_t id = m_nextForeign++;
    m_foreign[id] = Foreign{title, 0};
    return id;
}

int HeadlessBackend::ForeignCloseCount(uint64_t id) const {
    auto it = m_foreign.find(id);
    return it == m_foreign.end() ? 0 : it->second.closes;
}

}  // namespace platform
