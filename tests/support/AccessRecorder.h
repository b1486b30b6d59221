/*
 * Collects each accessibility event reported between construction and destruction. It registers
 * itself as an observer on creation and removes itself at the end, so tests can filter the log by
 * kind or by changed state. Copies are barred because the registration is tied to this object's
 * address.
 */
#pragma once
// Records the accessible model's events for as long as it lives.
#include <vector>

#include "platform/access/AccessEvents.h"

namespace platform::test {

class AccessRecorder : public AccessObserver {
public:
    AccessRecorder() { AddAccessObserver(this); }
    ~AccessRecorder() override { RemoveAccessObserver(this); }
    AccessRecorder(const AccessRecorder&) = delete;
    AccessRecorder& operator=(const AccessRecorder&) = delete;

    void OnAccessEvent(const AccessEvent& event) override { events.push_back(event); }

    std::vector<AccessEvent> Of(AccessEventKind kind) const {
        std::vector<AccessEvent> out;
        for (const AccessEvent& e : events) {
            if (e.kind == kind) out.push_back(e);
        }
        return out;
    }
    std::vector<AccessEvent> StateChanges(AccessState state) const {
        std::vector<AccessEvent> out;
        // Only StateChanged events are checked, so a matching state on an event of another kind is
        // skipped.
        for (const AccessEvent& e : Of(AccessEventKind::StateChanged)) {
            if (e.state == state) out.push_back(e);
        }
        return out;
    }

    std::vector<AccessEvent> events;
};

}  // namespace platform::test
