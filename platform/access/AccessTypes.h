#pragma once
// What an assistive technology learns of a window or of a part of one: its
// role, its states, and the node that names it. A node is a window, an item
// of a list, combo box or tab control, the list of a combo box, or a virtual
// child a window exposes (VirtualChildren.h).
#include <cstdint>

#include "platform/ui/Hwnd.h"

namespace platform {

enum class AccessRole {
    Unknown,
    Window,       // a top-level without a caption (a balloon, a popup)
    Frame,        // a top-level with a caption that is no dialog
    Dialog,
    Alert,        // a message box
    Panel,        // a page inside a dialog
    Grouping,     // a group box
    PushButton,
    CheckBox,
    RadioButton,
    Label,
    Image,
    Text,
    PasswordText,
    List,
    ListItem,
    ComboBox,
    PageTabList,
    PageTab,
    SpinButton,
    Slider,
};

// State bits.
enum AccessState : uint32_t {
    kStateEnabled = 1u << 0,  // also sensitive
    kStateVisible = 1u << 1,
    kStateShowing = 1u << 2,
    kStateFocusable = 1u << 3,
    kStateFocused = 1u << 4,
    kStateChecked = 1u << 5,
    kStateSelected = 1u << 6,
    kStateSelectable = 1u << 7,
    kStateEditable = 1u << 8,
    kStateSingleLine = 1u << 9,
    kStateMultiLine = 1u << 10,
    kStateModal = 1u << 11,
    kStateActive = 1u << 12,
    kStateDefault = 1u << 13,
    kStateCheckable = 1u << 14,
    kStateReadOnly = 1u << 15,
    kStateHorizontal = 1u << 16,
    kStateVertical = 1u << 17,
};
using AccessStates = uint32_t;

enum class AccessPart : uint8_t {
    Window,     // the window itself
    Item,       // item index of a list box, tab control or combo box
    ComboList,  // the list of a combo box
    Virtual,    // virtual child index of the window
};

struct AccessNode {
    Hwnd hwnd;
    AccessPart part = AccessPart::Window;
    int index = -1;

    explicit operator bool() const { return static_cast<bool>(hwnd); }
    friend bool operator==(const AccessNode&, const AccessNode&) = default;
};

inline AccessNode WindowNode(Hwnd hwnd) { return {hwnd, AccessPart::Window, -1}; }

}  // namespace platform
