#pragma once
// What changed in the accessible view, once per change, for the observers
// (an assistive technology's bridge, a test). The window system's raw
// events are turned into these by comparing each window's accessible state
// after every message it handled with the state last seen; nothing runs
// while no observer is registered.
#include <string>

#include "platform/access/AccessTypes.h"

namespace platform {

enum class AccessEventKind {
    Focus,             // node took the focus
    Activated,         // node, a top-level window, became the active window
    Deactivated,
    StateChanged,      // state turned on or off
    NameChanged,
    TextChanged,       // at position, removed gave way to inserted
    CaretMoved,        // to position
    ValueChanged,
    SelectionChanged,  // of a list, combo box or tab control
    ChildrenChanged,   // a null node: the list of top-level windows
    Destroyed,         // node's window is gone
};

struct AccessEvent {
    AccessEventKind kind = AccessEventKind::Focus;
    AccessNode node;
    AccessState state = kStateEnabled;
    bool on = false;
    int position = 0;      // characters
    std::string removed;   // UTF-8
    std::string inserted;  // UTF-8
};

class AccessObserver {
public:
    virtual ~AccessObserver() = default;
    virtual void OnAccessEvent(const AccessEvent& event) = 0;
};

void AddAccessObserver(AccessObserver* observer);
void RemoveAccessObserver(AccessObserver* observer);

}  // namespace platform
