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
// The windows that label a control, read as a sighted user reads the
// dialog. First the static just before it in tab order (an edit, list,
// combo box, tab control, trackbar or up-down) or the group box around a
// radio button with text. Else, for those controls but a tab control: for
// an edit, the unit right after it ("年" after the year, past an up-down);
// the nearest static to its left on the same row; the nearest static just
// above it. A radio button without text of its own is labelled by its row
// (the nearest text to its right on the same row) and its column's head
// (the nearest static above it), in that order. Empty for none.
std::vector<Hwnd> LabelsOf(Hwnd h);
// The controls h labels.
std::vector<Hwnd> LabelledBy(Hwnd h);
// The radio buttons of h's group, h among them.
std::vector<Hwnd> RadioGroupOf(Hwnd h);
// The edit of a combo box that has one.
Hwnd ComboEditOf(Hwnd combo);
// What the window answers to WM_GETVIRTUALCHILDREN; null for none.
VirtualChildren* VirtualChildrenOf(Hwnd h);

}  // namespace platform
