#pragma once
// Parts of a window that are no windows of their own (the spots of a
// picture) shown to assistive technologies as children of the window. A
// window that has them answers WM_GETVIRTUALCHILDREN with a pointer to its
// VirtualChildren, which lives as long as the window. Changes of the set and
// of the child with the window's focus mark are found after each message
// the window handles. A node of a virtual child carries the child's id.
#include <string>

#include "platform/access/AccessTypes.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Messages.h"

namespace platform {

inline constexpr uint32_t WM_GETVIRTUALCHILDREN = WM_USER + 0x3A0;

struct VirtualChild {
    // Names the part while it shows; a part that takes another's place
    // (another screen) has another id.
    int id = 0;
    AccessRole role = AccessRole::PushButton;
    std::string name;  // UTF-8
    Rect bounds;       // client coordinates of the window
    bool enabled = true;
    bool focused = false;  // carries the window's focus mark
};

class VirtualChildren {
public:
    virtual ~VirtualChildren() = default;
    virtual int Count() const = 0;
    // Child index, 0 <= index < Count().
    virtual VirtualChild Child(int index) const = 0;
    // Queues what pressing the child does; never runs it here. False when
    // the child does nothing now.
    virtual bool Press(int index) = 0;
};

}  // namespace platform
