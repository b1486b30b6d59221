#pragma once
// How the accessible model sees a window: its kind by window class, its
// role, the static or group box that labels it, its radio group and the
// virtual children it exposes.
#include <vector>

#include "platform/access/AccessTypes.h"

namespace platform {

class VirtualChildren;

enum class WindowKind {
    Other,
    Button,
    Static,
    Edit,
    ListBox,
    ComboBox,
    DropDownList,  // the popup list of a combo box
    TabControl,
    Trackbar,
    UpDown,
    Dialog,
};

WindowKind KindOf(Hwnd h);
// The window a child window lies in; kNoWindow for a top-level one, owned
// or not.
Hwnd ContainerOf(Hwnd h);
AccessRole WindowRoleOf(Hwnd h);
// The label of a control: the static just before it in tab order for an
// edit, list, combo box, tab control, trackbar or up-down; the group box
// around a radio button. kNoWindow for none.
Hwnd LabelOf(Hwnd h);
// The controls h labels.
std::vector<Hwnd> LabelledBy(Hwnd h);
// The radio buttons of h's group, h among them.
std::vector<Hwnd> RadioGroupOf(Hwnd h);
// The edit of a combo box that has one.
Hwnd ComboEditOf(Hwnd combo);
// What the window answers to WM_GETVIRTUALCHILDREN; null for none.
VirtualChildren* VirtualChildrenOf(Hwnd h);

}  // namespace platform
