#pragma once
// The accessible view of the program's windows, read from the window tree
// and the standard controls' own messages: for each node its role, name,
// states, bounds, relations, action, text and value. Texts are UTF-8 and
// offsets count characters. Nothing here runs a control's work: an action
// only queues it (PostMessage), so that a caller waiting for the answer is
// never held up by a modal loop it starts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/access/AccessTypes.h"
#include "platform/gfx/Geometry.h"

namespace platform {

// The visible top-level windows, topmost first.
std::vector<AccessNode> AccessibleWindows();
// The node that contains node; a null node for a top-level window.
AccessNode AccessParent(const AccessNode& node);
std::vector<AccessNode> AccessChildren(const AccessNode& node);
bool AccessExists(const AccessNode& node);

AccessRole AccessRoleOf(const AccessNode& node);
std::string AccessNameOf(const AccessNode& node);
std::string AccessDescriptionOf(const AccessNode& node);
AccessStates AccessStatesOf(const AccessNode& node);
// Screen coordinates, program pixels; empty when it has none.
Rect AccessBoundsOf(const AccessNode& node);

// A text shown with '&' marking its mnemonic: the text without the marks
// ("&&" stands for one '&') and the mnemonic character (0 for none).
struct MnemonicText {
    std::string text;
    char32_t mnemonic = 0;
};
MnemonicText StripMnemonic(std::string_view utf8);
// "<Alt>y" for the mnemonic of the node's own or its label's text; empty
// for none.
std::string AccessKeyBindingOf(const AccessNode& node);

struct AccessRelations {
    std::vector<AccessNode> labelledBy;
    std::vector<AccessNode> labelFor;
    std::vector<AccessNode> memberOf;  // the radio buttons of its group
};
AccessRelations AccessRelationsOf(const AccessNode& node);

// The one action of a node ("click", "press", "switch", "select"), empty
// for none; DoAccessAction queues it and says whether it could.
std::string AccessActionOf(const AccessNode& node);
bool DoAccessAction(const AccessNode& node);

// Queues moving the focus to a control of a dialog, as the dialog's
// keyboard does.
bool FocusAccessible(const AccessNode& node);

// Text of edits (a password as one '*' per character) and labels.
bool AccessHasText(const AccessNode& node);
std::string AccessTextOf(const AccessNode& node);
int AccessCaretOf(const AccessNode& node);
// The selected characters [start, end); false when none.
bool AccessTextSelectionOf(const AccessNode& node, int* start, int* end);

// Queues moving an edit's caret to a character offset.
bool SetAccessCaret(const AccessNode& node, int offset);

// Trackbars and up-downs.
struct AccessValue {
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
};
bool AccessValueOf(const AccessNode& node, AccessValue* value);
// Queues moving a trackbar to value (kept inside its range) as its thumb
// would, the parent told. An up-down's value is not set from outside: its
// parent may refuse a change, which only its own buttons ask.
bool SetAccessValue(const AccessNode& node, int value);

// Lists, combo boxes and tab controls: the index among AccessChildren of
// the selected child; -1 for none.
int AccessSelectedChildOf(const AccessNode& node);
// Queues selecting the child as the user would (the parent hears of it).
bool SelectAccessChild(const AccessNode& node, int child);

// UTF-8 offsets: the character count of the first bytes of cp932.
int Cp932CharCount(std::string_view cp932, size_t bytes);

}  // namespace platform
