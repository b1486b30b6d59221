/*
 * Answers questions about the accessible view by asking the window tree and the standard controls
 * through their own messages. A node is a window handle, a part and an index: a whole window, one
 * item of a list box, combo box or tab control, a combo box's drop list, or a virtual child looked
 * up by id through VirtualChildrenOf. Most queries first check AccessExists, then branch on the
 * part and then on the window kind or role, leaving the per-kind messages to the small helpers at
 * the top. Window texts arrive in CP932 and leave as UTF-8, and character offsets are converted to
 * and from byte offsets by stepping with Cp932CharLength. Window actions are posted rather than
 * sent, so they report only whether the messages could be queued.
 */
#include "platform/access/AccessModel.h"

#include <algorithm>

#include "platform/access/AccessWindows.h"
#include "platform/access/VirtualChildren.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListBox.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/AccessHooks.h"
#include "platform/ui/MessageLoop.h"

namespace platform {
namespace {

// Reads the tab's label into a zeroed 256-byte buffer through TCM_GETITEM, so the result is
// null-terminated even when the control writes nothing. A failed message gives an empty string,
// and the text stays CP932.
std::string TabText(Hwnd tab, int index) {
    char buffer[256] = {};
    TcItem item;
    item.mask = TCIF_TEXT;
    item.textBuffer = buffer;
    item.textMax = sizeof buffer;
    if (!SendMessage(tab, TCM_GETITEM, static_cast<WParam>(index), reinterpret_cast<LParam>(&item))) return {};
    return buffer;
}

// Asks for the length first and allocates one byte more for the terminator. It then trims to the
// count CB_GETLBTEXT reports, never beyond the asked length. Example: length 5 gives a 6-byte
// buffer, and an answer of 5 leaves 5 bytes. A negative length, the control's error answer, gives
// an empty string.
std::string ComboItemText(Hwnd combo, int index) {
    LResult length = SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WParam>(index));
    if (length < 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    LResult got = SendMessage(combo, CB_GETLBTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(text.data()));
    text.resize(got < 0 ? 0 : std::min(static_cast<size_t>(got), static_cast<size_t>(length)));
    return text;
}

// Negative answers are clamped to 0, so loops over the items simply run zero times. Every other
// kind has no items.
int ItemCount(Hwnd h) {
    switch (KindOf(h)) {
    case WindowKind::ListBox: return std::max<int>(0, static_cast<int>(SendMessage(h, LB_GETCOUNT)));
    case WindowKind::ComboBox: return std::max<int>(0, static_cast<int>(SendMessage(h, CB_GETCOUNT)));
    case WindowKind::TabControl: return std::max<int>(0, static_cast<int>(SendMessage(h, TCM_GETITEMCOUNT)));
    default: return 0;
    }
}

// Passes on the control's raw answer, which is negative when nothing is selected, so callers must
// check for values below 0 themselves.
int SelectedItem(Hwnd h) {
    switch (KindOf(h)) {
    case WindowKind::ListBox: return static_cast<int>(SendMessage(h, LB_GETCURSEL));
    case WindowKind::ComboBox: return static_cast<int>(SendMessage(h, CB_GETCURSEL));
    case WindowKind::TabControl: return static_cast<int>(SendMessage(h, TCM_GETCURSEL));
    default: return -1;
    }
}

// Returns CP932 bytes; callers convert them with Cp932ToUtf8.
std::string ItemTextCp932(Hwnd h, int index) {
    switch (KindOf(h)) {
    case WindowKind::ListBox: return ListBoxText(h, index);
    case WindowKind::ComboBox: return ComboItemText(h, index);
    case WindowKind::TabControl: return TabText(h, index);
    default: return {};
    }
}

// kNoWindow as the target maps the client rectangle to screen coordinates.
Rect ScreenOfClient(Hwnd h, Rect r) { return MapWindowRect(h, kNoWindow, r); }

// Tabs ask the control for their rectangle. List box rows are computed from one item height and
// the top index, so a row scrolled out of the client area gets an empty rectangle. Example: height
// 16, top 3 and index 5 give y = 32; with a client height of 30 that row is out of view. Other
// kinds, such as combo items, get the whole window rectangle.
Rect ItemBounds(Hwnd h, int index) {
    switch (KindOf(h)) {
    case WindowKind::TabControl: {
        Rect r;
        if (!SendMessage(h, TCM_GETITEMRECT, static_cast<WParam>(index), reinterpret_cast<LParam>(&r))) return {};
        return ScreenOfClient(h, r);
    }
    case WindowKind::ListBox: {
        const int height = static_cast<int>(SendMessage(h, LB_GETITEMHEIGHT));
        const int top = static_cast<int>(SendMessage(h, LB_GETTOPINDEX));
        const Rect client = GetClientRect(h);
        const int y = (index - top) * height;
        if (y < 0 || y >= client.Height()) return {};
        return ScreenOfClient(h, Rect{0, y, client.right, y + height});
    }
    default: return GetWindowRect(h);
    }
}

// Characters of the text, a password's hidden.
std::string EditText(Hwnd h) {
    std::string cp932 = GetWindowText(h);
    if (!(GetWindowStyle(h) & ES_PASSWORD)) return Cp932ToUtf8(cp932);
    // Counts characters rather than bytes, so a double-byte character shows as a single '*'.
    return std::string(static_cast<size_t>(Cp932CharCount(cp932, cp932.size())), '*');
}

// The index and the child a virtual node names; false when it is gone.
bool FindVirtual(const AccessNode& node, int* index, VirtualChild* child) {
    // A virtual node's index holds the child's id, not its position, so the children are searched
    // one by one. Nodes of other parts and windows without virtual children return false.
    VirtualChildren* v = node.part == AccessPart::Virtual ? VirtualChildrenOf(node.hwnd) : nullptr;
    if (!v) return false;
    for (int i = 0, n = v->Count(); i < n; ++i) {
        VirtualChild c = v->Child(i);
        if (c.id != node.index) continue;
        if (index) *index = i;
        if (child) *child = std::move(c);
        return true;
    }
    return false;
}

// When the child is gone this yields a default VirtualChild, so callers check AccessExists first.
VirtualChild VirtualOf(const AccessNode& node) {
    VirtualChild child;
    FindVirtual(node, nullptr, &child);
    return child;
}

// Posts a button-down and a button-up at the centre of a client rectangle. Example: {10, 0, 50,
// 20} clicks at (30, 10). An empty rectangle posts nothing.
bool PostClickAt(Hwnd h, Rect client) {
    if (client.IsEmpty()) return false;
    const LParam at = MakeLParam((client.left + client.right) / 2, (client.top + client.bottom) / 2);
    return PostMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, at) && PostMessage(h, WM_LBUTTONUP, 0, at);
}

// The names of the windows that label h, in reading order.
std::string LabelsName(Hwnd h) {
    // Labels with empty names are skipped, so no doubled spaces appear between the names that
    // remain.
    std::string out;
    for (Hwnd label : LabelsOf(h)) {
        const std::string name = AccessNameOf(WindowNode(label));
        if (name.empty()) continue;
        if (!out.empty()) out += ' ';
        out += name;
    }
    return out;
}

// A row of tabs without a static of its own goes by its selected tab: what
// Left and Right change, while the dialog's title was said on opening.
AccessNode SelectedTabOf(Hwnd tabs) {
    // Gives a null node when the window is not a tab control, has labels of its own, or has a
    // selection outside 0..count-1.
    if (KindOf(tabs) != WindowKind::TabControl || !LabelsOf(tabs).empty()) return {};
    const int selected = SelectedItem(tabs);
    if (selected < 0 || selected >= ItemCount(tabs)) return {};
    return {tabs, AccessPart::Item, selected};
}

}  // namespace

// Steps from byte 0 by the length Cp932CharLength gives at each position, counting every character
// that starts before the byte limit. The floor of 1 guarantees progress. Example: "aあb" is 1+2+1
// bytes, and a limit of 3 counts 2.
int Cp932CharCount(std::string_view cp932, size_t bytes) {
    bytes = std::min(bytes, cp932.size());
    int count = 0;
    for (size_t i = 0; i < bytes; i += std::max<size_t>(1, Cp932CharLength(cp932, i))) ++count;
    return count;
}

// Drop-down lists are left out, and the order is the one TopLevelWindows gives.
std::vector<AccessNode> AccessibleWindows() {
    std::vector<AccessNode> out;
    for (Hwnd h : TopLevelWindows()) {
        if (IsWindowVisible(h) && KindOf(h) != WindowKind::DropDownList) out.push_back(WindowNode(h));
    }
    return out;
}

AccessNode AccessParent(const AccessNode& node) {
    switch (node.part) {
    case AccessPart::Window: {
        Hwnd parent = ContainerOf(node.hwnd);
        return parent ? WindowNode(parent) : AccessNode{};
    }
    case AccessPart::Item:
        // A combo box's items hang under its ComboList node, so the tree runs window → list →
        // items. Tab and list box items sit directly under their window.
        if (KindOf(node.hwnd) == WindowKind::ComboBox) return {node.hwnd, AccessPart::ComboList, -1};
        return WindowNode(node.hwnd);
    case AccessPart::ComboList:
    case AccessPart::Virtual: return WindowNode(node.hwnd);
    }
    return {};
}

// Child windows come first, then the synthetic children. SelectAccessChild and
// AccessSelectedChildOf index into this same order. The WS_VISIBLE bit is tested rather than
// IsWindowVisible, so the children of a hidden window still appear. Item and Virtual nodes have no
// children.
std::vector<AccessNode> AccessChildren(const AccessNode& node) {
    std::vector<AccessNode> out;
    if (!IsWindow(node.hwnd)) return out;
    if (node.part == AccessPart::ComboList) {
        for (int i = 0, n = ItemCount(node.hwnd); i < n; ++i) out.push_back({node.hwnd, AccessPart::Item, i});
        return out;
    }
    if (node.part != AccessPart::Window) return out;
    for (Hwnd child : GetChildren(node.hwnd)) {
        if (GetWindowStyle(child) & WS_VISIBLE) out.push_back(WindowNode(child));
    }
    switch (KindOf(node.hwnd)) {
    case WindowKind::ComboBox: out.push_back({node.hwnd, AccessPart::ComboList, -1}); break;
    case WindowKind::ListBox:
    case WindowKind::TabControl:
        for (int i = 0, n = ItemCount(node.hwnd); i < n; ++i) out.push_back({node.hwnd, AccessPart::Item, i});
        break;
    default:
        if (VirtualChildren* v = VirtualChildrenOf(node.hwnd)) {
            for (int i = 0, n = v->Count(); i < n; ++i) out.push_back({node.hwnd, AccessPart::Virtual, v->Child(i).id});
        }
        break;
    }
    return out;
}

bool AccessExists(const AccessNode& node) {
    if (!IsWindow(node.hwnd)) return false;
    switch (node.part) {
    case AccessPart::Window: return true;
    case AccessPart::ComboList: return KindOf(node.hwnd) == WindowKind::ComboBox;
    // Items are checked against the current count, so an index left over from a list that shrank
    // stops existing.
    case AccessPart::Item: return node.index >= 0 && node.index < ItemCount(node.hwnd);
    case AccessPart::Virtual: return FindVirtual(node, nullptr, nullptr);
    }
    return false;
}

AccessRole AccessRoleOf(const AccessNode& node) {
    if (!AccessExists(node)) return AccessRole::Unknown;
    switch (node.part) {
    case AccessPart::Window: return WindowRoleOf(node.hwnd);
    // Combo box items are list items too; only tab control items are page tabs.
    case AccessPart::Item: return KindOf(node.hwnd) == WindowKind::TabControl ? AccessRole::PageTab : AccessRole::ListItem;
    case AccessPart::ComboList: return AccessRole::List;
    case AccessPart::Virtual: return VirtualOf(node).role;
    }
    return AccessRole::Unknown;
}

std::string AccessNameOf(const AccessNode& node) {
    if (!AccessExists(node)) return {};
    switch (node.part) {
    case AccessPart::Window: break;
    case AccessPart::Item: return StripMnemonic(Cp932ToUtf8(ItemTextCp932(node.hwnd, node.index))).text;
    case AccessPart::ComboList: return AccessNameOf(WindowNode(node.hwnd));
    case AccessPart::Virtual: return VirtualOf(node).name;
    }
    const Hwnd h = node.hwnd;
    switch (WindowRoleOf(h)) {
    case AccessRole::RadioButton:
        // A radio button without text of its own is named by the statics that label it.
        if (GetWindowText(h).empty()) return LabelsName(h);
        [[fallthrough]];
    case AccessRole::PushButton:
    case AccessRole::CheckBox:
    case AccessRole::Grouping: return StripMnemonic(Cp932ToUtf8(GetWindowText(h))).text;
    case AccessRole::Label:
        // With SS_NOPREFIX an '&' is shown as written, so it is not stripped.
        if (GetWindowStyle(h) & SS_NOPREFIX) return Cp932ToUtf8(GetWindowText(h));
        return StripMnemonic(Cp932ToUtf8(GetWindowText(h))).text;
    case AccessRole::Image:
    case AccessRole::Unknown: return {};
    case AccessRole::Text:
    case AccessRole::PasswordText:
        // The edit of a combo box goes by the box's name.
        if (KindOf(GetParent(h)) == WindowKind::ComboBox) return AccessNameOf(WindowNode(GetParent(h)));
        [[fallthrough]];
    case AccessRole::List:
    case AccessRole::ComboBox:
    case AccessRole::SpinButton:
    case AccessRole::Slider: return LabelsName(h);
    case AccessRole::PageTabList: {
        const AccessNode tab = SelectedTabOf(h);
        // A tab row without labels is named after its selected tab, which changes as the user
        // switches tabs.
        return tab ? AccessNameOf(tab) : LabelsName(h);
    }
    default: return Cp932ToUtf8(GetWindowText(h));
    }
}

std::string AccessDescriptionOf(const AccessNode& node) {
    // Only an alert has a description: the text of its message control, found by
    // kMessageBoxTextId.
    if (node.part != AccessPart::Window || WindowRoleOf(node.hwnd) != AccessRole::Alert) return {};
    return Cp932ToUtf8(GetWindowText(GetDlgItem(node.hwnd, kMessageBoxTextId)));
}

// Enabled, visible and showing come from the node's window for every part. A combo item or combo
// list loses visible and showing while the list is closed, and a list box row scrolled out of view
// loses showing. A virtual child is focused only when it says so and its window holds the focus.
AccessStates AccessStatesOf(const AccessNode& node) {
    if (!AccessExists(node)) return 0;
    const Hwnd h = node.hwnd;
    AccessStates s = 0;
    if (IsWindowEnabled(h)) s |= kStateEnabled;
    if (GetWindowStyle(h) & WS_VISIBLE) s |= kStateVisible;
    if (IsWindowVisible(h)) s |= kStateShowing;
    switch (node.part) {
    case AccessPart::Window: break;
    case AccessPart::Item:
        s |= kStateSelectable;
        if (SelectedItem(h) == node.index) s |= kStateSelected;
        if (KindOf(h) == WindowKind::ComboBox && !SendMessage(h, CB_GETDROPPEDSTATE)) s &= ~(kStateShowing | kStateVisible);
        if (KindOf(h) == WindowKind::ListBox && ItemBounds(h, node.index).IsEmpty()) s &= ~kStateShowing;
        return s;
    case AccessPart::ComboList:
        if (!SendMessage(h, CB_GETDROPPEDSTATE)) s &= ~(kStateShowing | kStateVisible);
        return s;
    case AccessPart::Virtual: {
        const VirtualChild child = VirtualOf(node);
        if (!child.enabled) s &= ~kStateEnabled;
        s |= kStateFocusable;
        if (child.focused && GetFocus() == h) s |= kStateFocused;
        return s;
    }
    }
    // From here on the node is a whole window, since every other part has already returned.
    const uint32_t style = GetWindowStyle(h);
    if (GetFocus() == h) s |= kStateFocused;
    const AccessRole role = WindowRoleOf(h);
    switch (role) {
    case AccessRole::PushButton:
        s |= kStateFocusable;
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) s |= kStateDefault;
        break;
    case AccessRole::CheckBox:
    case AccessRole::RadioButton:
        s |= kStateFocusable | kStateCheckable;
        if (SendMessage(h, BM_GETCHECK) == BST_CHECKED) s |= kStateChecked;
        break;
    case AccessRole::Text:
    case AccessRole::PasswordText:
        s |= kStateFocusable;
        s |= (style & ES_MULTILINE) ? kStateMultiLine : kStateSingleLine;
        s |= (style & ES_READONLY) ? kStateReadOnly : kStateEditable;
        break;
    case AccessRole::ComboBox:
        s |= kStateFocusable;
        if (ComboEditOf(h)) s |= kStateEditable | kStateSingleLine;
        // A combo box counts as focused when its edit holds the focus, not only the box itself.
        if (GetFocus() == h || GetFocus() == ComboEditOf(h)) s |= kStateFocused;
        break;
    case AccessRole::List:
    case AccessRole::PageTabList: s |= kStateFocusable; break;
    case AccessRole::Slider:
        s |= kStateFocusable | ((style & TBS_VERT) ? kStateVertical : kStateHorizontal);
        break;
    case AccessRole::SpinButton:
        // A spin button can take the focus only when it has the tab-stop style.
        if (style & WS_TABSTOP) s |= kStateFocusable;
        break;
    case AccessRole::Frame:
    case AccessRole::Window:
    case AccessRole::Dialog:
    case AccessRole::Alert:
        if (GetActiveWindow() == h) s |= kStateActive;
        if (IsInModalLoop(h)) s |= kStateModal;
        break;
    default: break;
    }
    return s;
}

Rect AccessBoundsOf(const AccessNode& node) {
    if (!AccessExists(node)) return {};
    switch (node.part) {
    case AccessPart::Window:
    case AccessPart::ComboList: return GetWindowRect(node.hwnd);
    case AccessPart::Item: return ItemBounds(node.hwnd, node.index);
    case AccessPart::Virtual: return ScreenOfClient(node.hwnd, VirtualOf(node).bounds);
    }
    return {};
}

// Buttons take their key from their own text. Fields take it from their label, but only when there
// is exactly one label and that label is a static without SS_NOPREFIX. Example: a label "&Name"
// gives "<Alt>n".
std::string AccessKeyBindingOf(const AccessNode& node) {
    if (node.part != AccessPart::Window || !IsWindow(node.hwnd)) return {};
    Hwnd source = node.hwnd;
    switch (WindowRoleOf(node.hwnd)) {
    case AccessRole::PushButton:
    case AccessRole::CheckBox:
    case AccessRole::RadioButton: break;
    case AccessRole::Text:
    case AccessRole::PasswordText:
    case AccessRole::List:
    case AccessRole::ComboBox:
    case AccessRole::PageTabList:
    case AccessRole::SpinButton:
    case AccessRole::Slider:
        if (LabelsOf(node.hwnd).size() != 1) return {};
        source = LabelsOf(node.hwnd).front();
        if (KindOf(source) != WindowKind::Static || (GetWindowStyle(source) & SS_NOPREFIX)) return {};
        break;
    default: return {};
    }
    const char32_t key = StripMnemonic(Cp932ToUtf8(GetWindowText(source))).mnemonic;
    if (!key) return {};
    // Only A–Z are lowered. Any character at or above 0x80 makes the whole answer empty.
    std::u32string one(1, key >= U'A' && key <= U'Z' ? key - U'A' + U'a' : key);
    std::string out = "<Alt>";
    for (char32_t c : one) {
        if (c < 0x80) out += static_cast<char>(c);
        else return {};  // mnemonics are keys of the keyboard
    }
    return out;
}

AccessRelations AccessRelationsOf(const AccessNode& node) {
    AccessRelations r;
    // The selected tab of an unlabelled tab row is the label for its own tab control; item nodes
    // get no other relations.
    if (node.part == AccessPart::Item && SelectedTabOf(node.hwnd) == node) r.labelFor.push_back(WindowNode(node.hwnd));
    if (node.part != AccessPart::Window || !IsWindow(node.hwnd)) return r;
    const Hwnd h = node.hwnd;
    for (Hwnd label : LabelsOf(h)) r.labelledBy.push_back(WindowNode(label));
    // The matching side of the relation above: the tab row is labelled by its selected tab.
    if (const AccessNode tab = SelectedTabOf(h)) r.labelledBy.push_back(tab);
    for (Hwnd labelled : LabelledBy(h)) r.labelFor.push_back(WindowNode(labelled));
    if (IsRadioButton(h)) {
        for (Hwnd radio : RadioGroupOf(h)) r.memberOf.push_back(WindowNode(radio));
    }
    return r;
}

std::string AccessActionOf(const AccessNode& node) {
    switch (AccessRoleOf(node)) {
    // A virtual push button answers "press" and a window button "click"; both are carried out by
    // DoAccessAction.
    case AccessRole::PushButton: return node.part == AccessPart::Virtual ? "press" : "click";
    case AccessRole::CheckBox:
    case AccessRole::RadioButton: return "click";
    case AccessRole::PageTab: return "switch";
    case AccessRole::ListItem: return "select";
    default: return {};
    }
}

// Disabled or vanished nodes do nothing. An item finds its position among its parent's children,
// and for a combo item that parent is the ComboList node. It then selects through
// SelectAccessChild, so it goes the same way as a selection request.
bool DoAccessAction(const AccessNode& node) {
    if (!AccessExists(node) || !(AccessStatesOf(node) & kStateEnabled)) return false;
    switch (node.part) {
    case AccessPart::Virtual: {
        int index = -1;
        return FindVirtual(node, &index, nullptr) && VirtualChildrenOf(node.hwnd)->Press(index);
    }
    case AccessPart::Item: {
        AccessNode parent = AccessParent(node);
        std::vector<AccessNode> siblings = AccessChildren(parent);
        auto it = std::find(siblings.begin(), siblings.end(), node);
        return it != siblings.end() && SelectAccessChild(parent, static_cast<int>(it - siblings.begin()));
    }
    case AccessPart::Window:
        switch (WindowRoleOf(node.hwnd)) {
        case AccessRole::PushButton:
        case AccessRole::CheckBox:
        // Posted, so a button that opens a modal dialog does not hold up the caller.
        case AccessRole::RadioButton: return PostMessage(node.hwnd, BM_CLICK);
        default: return false;
        }
    case AccessPart::ComboList: return false;
    }
    return false;
}

bool FocusAccessible(const AccessNode& node) {
    // Only direct children of a dialog qualify; a control nested inside another control gets
    // false.
    if (node.part != AccessPart::Window || !IsWindow(node.hwnd) || !(AccessStatesOf(node) & kStateFocusable)) return false;
    const Hwnd dialog = GetParent(node.hwnd);
    if (KindOf(dialog) != WindowKind::Dialog) return false;
    return PostMessage(dialog, WM_NEXTDLGCTL, WParamOf(node.hwnd), 1);
}

bool AccessHasText(const AccessNode& node) {
    if (node.part != AccessPart::Window) return false;
    switch (AccessRoleOf(node)) {
    case AccessRole::Text:
    case AccessRole::PasswordText:
    case AccessRole::Label: return true;
    default: return false;
    }
}

std::string AccessTextOf(const AccessNode& node) {
    if (!AccessHasText(node)) return {};
    // A label's text is its name, with mnemonic marks stripped unless the label has SS_NOPREFIX.
    if (WindowRoleOf(node.hwnd) == AccessRole::Label) return AccessNameOf(node);
    return EditText(node.hwnd);
}

int AccessCaretOf(const AccessNode& node) {
    if (!AccessHasText(node) || KindOf(node.hwnd) != WindowKind::Edit) return 0;
    const LResult caret = SendMessage(node.hwnd, EM_GETCARETPOS);
    // EM_GETCARETPOS answers in bytes. It is turned into characters, and a negative answer counts
    // as 0.
    return Cp932CharCount(GetWindowText(node.hwnd), caret < 0 ? 0 : static_cast<size_t>(caret));
}

bool AccessTextSelectionOf(const AccessNode& node, int* start, int* end) {
    if (!AccessHasText(node) || KindOf(node.hwnd) != WindowKind::Edit) return false;
    int from = 0, to = 0;
    SendMessage(node.hwnd, EM_GETSEL, reinterpret_cast<WParam>(&from), reinterpret_cast<LParam>(&to));
    // An empty selection, start equal to end, is reported as none.
    if (from == to) return false;
    const std::string text = GetWindowText(node.hwnd);
    *start = Cp932CharCount(text, static_cast<size_t>(std::max(from, 0)));
    *end = Cp932CharCount(text, static_cast<size_t>(std::max(to, 0)));
    return true;
}

bool SetAccessCaret(const AccessNode& node, int offset) {
    if (!AccessHasText(node) || KindOf(node.hwnd) != WindowKind::Edit || offset < 0) return false;
    const std::string text = GetWindowText(node.hwnd);
    size_t at = 0;
    // Turns the character offset into a byte offset by stepping over characters. An offset past
    // the end stops at the text's end. Example: in "aあb", offset 2 becomes byte 3. Both ends of
    // EM_SETSEL are set equal, so nothing is selected.
    for (int i = 0; i < offset && at < text.size(); ++i) at += std::max<size_t>(1, Cp932CharLength(text, at));
    at = std::min(at, text.size());
    return PostMessage(node.hwnd, EM_SETSEL, at, static_cast<LParam>(at));
}

bool AccessValueOf(const AccessNode& node, AccessValue* value) {
    if (node.part != AccessPart::Window || !IsWindow(node.hwnd)) return false;
    const Hwnd h = node.hwnd;
    switch (KindOf(h)) {
    case WindowKind::Trackbar:
        value->current = static_cast<int>(SendMessage(h, TBM_GETPOS));
        value->minimum = static_cast<int>(SendMessage(h, TBM_GETRANGEMIN));
        value->maximum = static_cast<int>(SendMessage(h, TBM_GETRANGEMAX));
        // The step is at least 1, even when the line size is 0.
        value->step = std::max(1, static_cast<int>(SendMessage(h, TBM_GETLINESIZE)));
        return true;
    case WindowKind::UpDown: {
        int low = 0, high = 0;
        SendMessage(h, UDM_GETRANGE32, reinterpret_cast<WParam>(&low), reinterpret_cast<LParam>(&high));
        value->current = static_cast<int>(SendMessage(h, UDM_GETPOS32));
        // An up-down's range may be stored reversed, so the bounds are ordered here.
        value->minimum = std::min(low, high);
        value->maximum = std::max(low, high);
        value->step = 1;
        return true;
    }
    default: return false;
    }
}

// Only trackbars. Example: with a range of 0..10, a value of 15 becomes 10. The position is set
// first, then the parent gets a thumb-position and an end-track scroll message carrying the
// trackbar's handle. The vertical style picks WM_VSCROLL.
bool SetAccessValue(const AccessNode& node, int value) {
    AccessValue range;
    if (KindOf(node.hwnd) != WindowKind::Trackbar || !AccessValueOf(node, &range) || !IsWindowEnabled(node.hwnd)) return false;
    value = std::clamp(value, range.minimum, range.maximum);
    const Hwnd h = node.hwnd;
    const Hwnd parent = GetParent(h);
    const uint32_t scroll = (GetWindowStyle(h) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    const LParam from = static_cast<LParam>(h.value);
    return PostMessage(h, TBM_SETPOS, 1, value) && PostMessage(parent, scroll, MakeWParam(TB_THUMBPOSITION, value), from) &&
           PostMessage(parent, scroll, MakeWParam(TB_ENDTRACK, 0), from);
}

int AccessSelectedChildOf(const AccessNode& node) {
    if (!AccessExists(node)) return -1;
    const int selected = SelectedItem(node.hwnd);
    if (selected < 0) return -1;
    switch (node.part) {
    // The list's children are exactly its items, so an item index is also its position.
    case AccessPart::ComboList: return selected;
    case AccessPart::Window: {
        // A combo box window has no item children of its own; its items live under the ComboList
        // node.
        if (KindOf(node.hwnd) == WindowKind::ComboBox) return -1;
        std::vector<AccessNode> children = AccessChildren(node);
        auto it = std::find(children.begin(), children.end(), AccessNode{node.hwnd, AccessPart::Item, selected});
        return it == children.end() ? -1 : static_cast<int>(it - children.begin());
    }
    default: return -1;
    }
}

// child indexes AccessChildren(node), and only item children can be chosen. A tab is chosen with a
// click posted at the centre of its rectangle, so the control switches and notifies as it would
// for the mouse.
bool SelectAccessChild(const AccessNode& node, int child) {
    std::vector<AccessNode> children = AccessChildren(node);
    if (child < 0 || child >= static_cast<int>(children.size())) return false;
    const AccessNode& item = children[static_cast<size_t>(child)];
    if (item.part != AccessPart::Item || !IsWindowEnabled(item.hwnd)) return false;
    const Hwnd h = item.hwnd;
    const Hwnd parent = GetParent(h);
    const int id = GetDlgCtrlID(h);
    switch (KindOf(h)) {
    case WindowKind::TabControl: {
        Rect r;
        if (!SendMessage(h, TCM_GETITEMRECT, static_cast<WParam>(item.index), reinterpret_cast<LParam>(&r))) return false;
        return PostClickAt(h, r);
    }
    case WindowKind::ListBox:
        if (!PostMessage(h, LB_SETCURSEL, static_cast<WParam>(item.index))) return false;
        // The parent hears LBN_SELCHANGE only when the list box has LBS_NOTIFY, while a combo box
        // always sends CBN_SELCHANGE.
        if (GetWindowStyle(h) & LBS_NOTIFY) PostMessage(parent, WM_COMMAND, MakeWParam(id, LBN_SELCHANGE), static_cast<LParam>(h.value));
        return true;
    case WindowKind::ComboBox:
        if (!PostMessage(h, CB_SETCURSEL, static_cast<WParam>(item.index))) return false;
        PostMessage(parent, WM_COMMAND, MakeWParam(id, CBN_SELCHANGE), static_cast<LParam>(h.value));
        return true;
    default: return false;
    }
}

}  // namespace platform
