/*
 * Tells what a window is to the accessible model and which windows label it. KindOf maps a window
 * class name to a kind, and WindowRoleOf refines the kind by style bits. The label helpers use
 * roles to pick out text statics and group boxes, then apply two kinds of test. One is sibling
 * order from GetChildren, which the code reads as tab order. The other is the siblings' rectangles
 * on screen. LabelsOf chains these tests in a fixed order, and LabelledBy answers the reverse
 * question by asking LabelsOf of every sibling.
 */
#include "platform/access/AccessWindows.h"

#include <algorithm>
#include <cstring>

#include "platform/access/AccessModel.h"
#include "platform/access/VirtualChildren.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"

namespace platform {
namespace {

// One entry of the class-name table; KindOf scans kKinds in order and the first equal name wins.
struct KindName {
    const char* name;
    WindowKind kind;
};

// A class name absent from this table makes KindOf return Other.
constexpr KindName kKinds[] = {
    {"Button", WindowKind::Button},
    {"Static", WindowKind::Static},
    {"Edit", WindowKind::Edit},
    {"ListBox", WindowKind::ListBox},
    {"ComboBox", WindowKind::ComboBox},
    {"ComboLBox", WindowKind::DropDownList},
    {"SysTabControl32", WindowKind::TabControl},
    {"msctls_trackbar32", WindowKind::Trackbar},
    {"msctls_updown32", WindowKind::UpDown},
    {"#32770", WindowKind::Dialog},
};

// Only the type bits of the style decide; any button type not listed below counts as a push
// button.
AccessRole ButtonRole(uint32_t style) {
    switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX: return AccessRole::Grouping;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return AccessRole::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return AccessRole::RadioButton;
    default: return AccessRole::PushButton;
    }
}

// Rectangles and frames are decoration: they get Unknown, so IsTextLabel never takes them for a
// label.
AccessRole StaticRole(uint32_t style) {
    switch (style & SS_TYPEMASK) {
    case SS_BITMAP: return AccessRole::Image;
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: return AccessRole::Unknown;
    default: return AccessRole::Label;
    }
}

// An edit inside a combo box takes no label of its own, since the combo box itself takes one.
bool TakesLabel(Hwnd h) {
    switch (KindOf(h)) {
    case WindowKind::Edit: return KindOf(GetParent(h)) != WindowKind::ComboBox;
    case WindowKind::ListBox:
    case WindowKind::ComboBox:
    case WindowKind::TabControl:
    case WindowKind::Trackbar:
    case WindowKind::UpDown: return true;
    default: return false;
    }
}

// A static with empty text names nothing, so it never counts as a label.
bool IsTextLabel(Hwnd h) { return KindOf(h) == WindowKind::Static && WindowRoleOf(h) == AccessRole::Label && !GetWindowText(h).empty(); }

bool IsGroupBox(Hwnd h) { return KindOf(h) == WindowKind::Button && WindowRoleOf(h) == AccessRole::Grouping; }

// Edges count as inside, so a radio button flush with its group box's border is still enclosed.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Returns kNoWindow both when h is the first sibling and when h is not found among its parent's
// children.
Hwnd PreviousSibling(Hwnd h) {
    std::vector<Hwnd> siblings = GetChildren(GetParent(h));
    auto it = std::find(siblings.begin(), siblings.end(), h);
    return it == siblings.begin() || it == siblings.end() ? kNoWindow : *(it - 1);
}

// The group box nearest before the radio button in tab order that encloses it.
Hwnd GroupBoxAround(Hwnd radio) {
    // Walks backwards from the radio button, so the nearest enclosing group box before it in order
    // wins over an outer one further back.
    std::vector<Hwnd> siblings = GetChildren(GetParent(radio));
    auto it = std::find(siblings.begin(), siblings.end(), radio);
    const Rect at = GetWindowRect(radio);
    while (it != siblings.begin()) {
        --it;
        if (IsGroupBox(*it) && Contains(GetWindowRect(*it), at)) return *it;
    }
    return kNoWindow;
}


// Reads only h's own WS_VISIBLE bit, not that of its ancestors.
bool IsShown(Hwnd h) { return (GetWindowStyle(h) & WS_VISIBLE) != 0; }

// A text a sighted user reads as the name of what stands beside it.
bool IsShownText(Hwnd h) {
    if (!IsShown(h)) return false;
    if (IsTextLabel(h)) return true;
    const AccessRole role = WindowRoleOf(h);
    return (role == AccessRole::RadioButton || role == AccessRole::CheckBox) && !GetWindowText(h).empty();
}

// One of them lies beside the other: the middle of one is within the
// other's height.
bool OnSameRow(const Rect& a, const Rect& b) {
    // The ranges are half-open. For example, a at 10..30 has its middle at 20, which lies within b
    // at 15..25, so a and b are on the same row.
    const int aMiddle = (a.top + a.bottom) / 2;
    const int bMiddle = (b.top + b.bottom) / 2;
    return (aMiddle >= b.top && aMiddle < b.bottom) || (bMiddle >= a.top && bMiddle < a.bottom);
}

// The overlap test is strict, so rectangles that only touch at an edge are not in the same column.
bool InSameColumn(const Rect& a, const Rect& b) { return a.left < b.right && b.left < a.right; }

// Rounding of dialog units may let neighbours touch by a pixel or two.
constexpr int kTouch = 2;

// The nearest static ending left of the control on its row.
Hwnd StaticToTheLeft(Hwnd h) {
    const Rect at = GetWindowRect(h);
    Hwnd best = kNoWindow;
    int bestRight = 0;
    for (Hwnd s : GetChildren(GetParent(h))) {
        if (s == h || !IsShown(s) || !IsTextLabel(s)) continue;
        const Rect r = GetWindowRect(s);
        // The static must begin left of the control and have its middle left of it too. With the
        // control at left 100, a static at 20..90 qualifies, but one at 60..150 (middle 105) does
        // not. Of those that qualify, the one ending furthest right is nearest.
        if (r.left >= at.left || (r.left + r.right) / 2 >= at.left || !OnSameRow(r, at)) continue;
        if (!best || r.right > bestRight) best = s, bestRight = r.right;
    }
    return best;
}

// The unit right after a field in tab order and on the screen ("年" after
// the year), past the up-down that may sit between them.
Hwnd UnitAfter(Hwnd h) {
    const Rect at = GetWindowRect(h);
    int edge = at.right;
    std::vector<Hwnd> siblings = GetChildren(GetParent(h));
    auto it = std::find(siblings.begin(), siblings.end(), h);
    if (it == siblings.end()) return kNoWindow;
    // Only up-downs directly following the field in order are skipped, and each one widens the
    // span where the unit may start to its right edge.
    for (++it; it != siblings.end() && KindOf(*it) == WindowKind::UpDown; ++it) edge = std::max(edge, GetWindowRect(*it).right);
    if (it == siblings.end() || !IsShown(*it) || !IsTextLabel(*it)) return kNoWindow;
    const Rect r = GetWindowRect(*it);
    // For example, an edit at 10..60 followed by an up-down at 60..75 accepts a static starting
    // anywhere from 58 to 77. A static starting at 80 is no unit.
    return OnSameRow(r, at) && r.left >= at.right - kTouch && r.left <= edge + kTouch ? *it : kNoWindow;
}

bool IsUnitOfPrevious(Hwnd label) {
    // Steps back over any up-downs to reach the field. Only an edit can own a unit.
    Hwnd field = PreviousSibling(label);
    while (KindOf(field) == WindowKind::UpDown) field = PreviousSibling(field);
    return KindOf(field) == WindowKind::Edit && UnitAfter(field) == label;
}

// The nearest static above the control over its column; with nearOnly,
// only one no farther above than its own height (a caption of the
// control, not of something between).
Hwnd StaticAbove(Hwnd h, bool nearOnly) {
    const Rect at = GetWindowRect(h);
    Hwnd best = kNoWindow;
    int bestGap = 0;
    for (Hwnd s : GetChildren(GetParent(h))) {
        if (s == h || !IsShown(s) || !IsTextLabel(s)) continue;
        const Rect r = GetWindowRect(s);
        // The static must end no lower than kTouch pixels below the control's top, so the gap may
        // be as small as -2.
        if (r.bottom > at.top + kTouch || !InSameColumn(r, at)) continue;
        const int gap = at.top - r.bottom;
        // For example, a 10-pixel-tall static 8 pixels above passes, but one 12 pixels above is
        // skipped when nearOnly is set.
        if (nearOnly && gap > r.Height()) continue;
        if (!best || gap < bestGap) best = s, bestGap = gap;
    }
    return best;
}

// The nearest text starting right of the control on its row.
Hwnd TextToTheRight(Hwnd h) {
    const Rect at = GetWindowRect(h);
    Hwnd best = kNoWindow;
    int bestLeft = 0;
    for (Hwnd s : GetChildren(GetParent(h))) {
        // IsShownText also admits check boxes and radio buttons with text, so a neighbour's text
        // can name a textless radio's row.
        if (s == h || !IsShownText(s)) continue;
        const Rect r = GetWindowRect(s);
        if (r.left < at.right - kTouch || !OnSameRow(r, at)) continue;
        if (!best || r.left < bestLeft) best = s, bestLeft = r.left;
    }
    return best;
}

std::vector<Hwnd> LabelsOfTextlessRadio(Hwnd radio) {
    // The row's text is put first and the column's head second. The enclosing group box is used
    // only when neither exists.
    const Hwnd row = TextToTheRight(radio);
    const Hwnd head = StaticAbove(radio, false);
    std::vector<Hwnd> out;
    if (row) out.push_back(row);
    if (head) out.push_back(head);
    if (out.empty()) {
        if (Hwnd group = GroupBoxAround(radio)) out.push_back(group);
    }
    return out;
}
}  // namespace

// A window whose class cannot be found, or whose class is not in kKinds, is Other.
WindowKind KindOf(Hwnd h) {
    const WindowClass* c = GetWindowClass(h);
    if (!c) return WindowKind::Other;
    for (const KindName& k : kKinds) {
        if (c->name == k.name) return k.kind;
    }
    return WindowKind::Other;
}

// Only WS_CHILD decides, so the owner of an owned popup is never its container.
Hwnd ContainerOf(Hwnd h) { return (GetWindowStyle(h) & WS_CHILD) ? GetParent(h) : kNoWindow; }

AccessRole WindowRoleOf(Hwnd h) {
    if (!IsWindow(h)) return AccessRole::Unknown;
    const uint32_t style = GetWindowStyle(h);
    switch (KindOf(h)) {
    case WindowKind::Button: return ButtonRole(style);
    case WindowKind::Static: return StaticRole(style);
    case WindowKind::Edit: return (style & ES_PASSWORD) ? AccessRole::PasswordText : AccessRole::Text;
    case WindowKind::ListBox:
    case WindowKind::DropDownList: return AccessRole::List;
    case WindowKind::ComboBox: return AccessRole::ComboBox;
    case WindowKind::TabControl: return AccessRole::PageTabList;
    case WindowKind::Trackbar: return AccessRole::Slider;
    case WindowKind::UpDown: return AccessRole::SpinButton;
    case WindowKind::Dialog:
        // A child dialog is a page inside another dialog. A top-level dialog that has the message
        // box text item is an alert.
        if (style & WS_CHILD) return AccessRole::Panel;
        return GetDlgItem(h, kMessageBoxTextId) ? AccessRole::Alert : AccessRole::Dialog;
    case WindowKind::Other:
        if (style & WS_CHILD) return AccessRole::Unknown;
        // WS_CAPTION spans more than one bit, so only a window with the full caption counts as a
        // Frame.
        return (style & WS_CAPTION) == WS_CAPTION ? AccessRole::Frame : AccessRole::Window;
    }
    return AccessRole::Unknown;
}

std::vector<Hwnd> LabelsOf(Hwnd h) {
    if (IsRadioButton(h)) {
        // A radio button with text names itself; the only label it takes is the group box around
        // it, if any.
        if (GetWindowText(h).empty()) return LabelsOfTextlessRadio(h);
        const Hwnd group = GroupBoxAround(h);
        return group ? std::vector<Hwnd>{group} : std::vector<Hwnd>{};
    }
    if (!TakesLabel(h)) return {};
    // A unit follows its field; it does not name the next one.
    const Hwnd before = PreviousSibling(h);
    // Tab order is tried first: the static just before h labels it, unless that static is the unit
    // of the field before it.
    if (IsTextLabel(before) && !IsUnitOfPrevious(before)) return {before};
    // A tab control takes only a label that comes before it in tab order, never one found by
    // position.
    if (KindOf(h) == WindowKind::TabControl) return {};
    // The fallbacks run in a fixed order: for an edit its unit, then a static to the left, then a
    // near static above.
    Hwnd label = KindOf(h) == WindowKind::Edit ? UnitAfter(h) : kNoWindow;
    if (!label) label = StaticToTheLeft(h);
    if (!label) label = StaticAbove(h, true);
    return label ? std::vector<Hwnd>{label} : std::vector<Hwnd>{};
}

std::vector<Hwnd> LabelledBy(Hwnd h) {
    std::vector<Hwnd> out;
    // Only windows that can label anything are asked about, which avoids running LabelsOf over
    // every sibling for other windows.
    if (!IsTextLabel(h) && !IsGroupBox(h) && !IsShownText(h)) return out;
    // Each sibling's LabelsOf scans the siblings again, so the work grows with the square of the
    // number of siblings.
    for (Hwnd sibling : GetChildren(GetParent(h))) {
        if (sibling == h) continue;
        const std::vector<Hwnd> labels = LabelsOf(sibling);
        if (std::find(labels.begin(), labels.end(), h) != labels.end()) out.push_back(sibling);
    }
    return out;
}

std::vector<Hwnd> RadioGroupOf(Hwnd h) {
    std::vector<Hwnd> siblings = GetChildren(GetParent(h));
    auto it = std::find(siblings.begin(), siblings.end(), h);
    if (it == siblings.end()) return {};
    while (it != siblings.begin() && !(GetWindowStyle(*it) & WS_GROUP)) --it;
    return RadioGroup(*it);
}

Hwnd ComboEditOf(Hwnd combo) {
    if (KindOf(combo) != WindowKind::ComboBox) return kNoWindow;
    // The first edit child is returned. A combo box with no edit, or a window that is not a combo
    // box, gives kNoWindow.
    for (Hwnd child : GetChildren(combo)) {
        if (KindOf(child) == WindowKind::Edit) return child;
    }
    return kNoWindow;
}

VirtualChildren* VirtualChildrenOf(Hwnd h) {
    // Only windows of no known class are asked. The reply to the message is read back as the
    // pointer.
    if (KindOf(h) != WindowKind::Other) return nullptr;
    return reinterpret_cast<VirtualChildren*>(SendMessage(h, WM_GETVIRTUALCHILDREN));
}

// "&&" becomes a single "&", a lone trailing "&" is dropped, and any other "&" is removed, keeping
// the character after it. For example, "Save &as && quit" gives "Save as & quit" with mnemonic
// 'A'.
MnemonicText StripMnemonic(std::string_view utf8) {
    MnemonicText out;
    out.text.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '&') {
            out.text += utf8[i];
            continue;
        }
        if (i + 1 == utf8.size()) break;
        if (utf8[i + 1] == '&') {
            out.text += '&';
            ++i;
            continue;
        }
        const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
        // Only the first "&" followed by a printable ASCII character sets the mnemonic,
        // upper-cased. An "&" before a UTF-8 lead byte leaves the mnemonic to a later one.
        if (!out.mnemonic && next < 0x80 && next > ' ') out.mnemonic = next >= 'a' && next <= 'z' ? next - 'a' + 'A' : next;
    }
    return out;
}

}  // namespace platform
