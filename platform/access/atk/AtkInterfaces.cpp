// The ATK interfaces of the accessible nodes: component (where a node is),
// action, text, value and selection, each read from the accessible model.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/access/AccessModel.h"
#include "platform/access/atk/AtkNodes.h"

namespace platform::atk {
namespace {

// Null when the object carries no data or its node has no window. The pointer points into the
// object's NodeData.
const AccessNode* NodeOf(gpointer object) {
    NodeData* d = DataOf(object);
    return d && d->node ? &d->node : nullptr;
}

// ---- Component

Rect InDisplayPixels(const Rect& r) {
    // Model rectangles are multiplied by the integer display scale. At scale 2, a rectangle of
    // 10,20,30,40 becomes 20,40,60,80.
    const int s = Scale();
    return {r.left * s, r.top * s, r.right * s, r.bottom * s};
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
    Rect r;
    if (const AccessNode* node = NodeOf(component)) r = InDisplayPixels(AccessBoundsOf(*node));
    Point origin;
    // For parent coordinates the origin is the parent node's corner; for window coordinates it is
    // the topmost ancestor's. A node without one keeps the origin at 0,0, so it reports screen
    // coordinates.
    if (const AccessNode* node = NodeOf(component); node && coords != ATK_XY_SCREEN) {
        AccessNode base = *node;
        if (coords == ATK_XY_PARENT) {
            base = AccessParent(*node);
        } else {
            while (AccessParent(base)) base = AccessParent(base);
        }
        if (base) {
            const Rect b = InDisplayPixels(AccessBoundsOf(base));
            origin = {b.left, b.top};
        }
    }
    // For example, a node at 120,80 whose parent is at 100,50 reports 20,30 in parent coordinates.
    if (x) *x = r.left - origin.x;
    if (y) *y = r.top - origin.y;
    if (width) *width = r.Width();
    if (height) *height = r.Height();
}

gboolean GrabFocus(AtkComponent* component) {
    const AccessNode* node = NodeOf(component);
    return node && FocusAccessible(*node);
}

AtkLayer GetLayer(AtkComponent*) { return ATK_LAYER_WIDGET; }

// ---- Action

gint GetActionCount(AtkAction* action) {
    const AccessNode* node = NodeOf(action);
    // A node has at most one action, and has it only when the model gives it a non-empty action
    // name.
    return node && !AccessActionOf(*node).empty() ? 1 : 0;
}

gboolean DoAction(AtkAction* action, gint index) {
    const AccessNode* node = NodeOf(action);
    return index == 0 && node && DoAccessAction(*node);
}

const gchar* GetActionName(AtkAction* action, gint index) {
    NodeData* d = DataOf(action);
    if (!d || !d->node || index != 0) return nullptr;
    // The name is kept in the node's data so the returned pointer stays valid after this call
    // returns.
    d->actionName = AccessActionOf(d->node);
    return d->actionName.c_str();
}

const gchar* GetKeyBinding(AtkAction* action, gint index) {
    NodeData* d = DataOf(action);
    if (!d || !d->node || index != 0) return nullptr;
    // mnemonic;sequence;shortcut
    const std::string key = AccessKeyBindingOf(d->node);
    // Only the mnemonic field of the three is filled, so a binding K becomes "K;;". No binding
    // stays an empty string.
    d->keyBinding = key.empty() ? std::string() : key + ";;";
    return d->keyBinding.c_str();
}

// ---- Text

std::string TextOf(gpointer object) {
    const AccessNode* node = NodeOf(object);
    return node ? AccessTextOf(*node) : std::string();
}

// Counts UTF-8 characters over the string's byte size.
gint CharCount(const std::string& text) { return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()))); }

// Characters [start, end) of text, clamped; end -1 for the end.
gchar* Slice(const std::string& text, gint start, gint end) {
    // Out-of-range bounds are clamped: on "abc", start 5 and end -1 give end 3, then start 3, so
    // the slice is empty. The result is newly allocated for the caller to free with g_free.
    const gint count = CharCount(text);
    if (end < 0 || end > count) end = count;
    start = std::clamp(start, 0, end);
    const gchar* from = g_utf8_offset_to_pointer(text.c_str(), start);
    const gchar* to = g_utf8_offset_to_pointer(text.c_str(), end);
    return g_strndup(from, static_cast<gsize>(to - from));
}

// The text is read from the model anew on every call.
gchar* GetText(AtkText* text, gint start, gint end) { return Slice(TextOf(text), start, end); }

gint GetCharacterCount(AtkText* text) { return CharCount(TextOf(text)); }

gint GetCaretOffset(AtkText* text) {
    const AccessNode* node = NodeOf(text);
    return node ? AccessCaretOf(*node) : 0;
}

gboolean SetCaretOffset(AtkText* text, gint offset) {
    const AccessNode* node = NodeOf(text);
    return node && SetAccessCaret(*node, offset);
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
    const std::string s = TextOf(text);
    // An offset outside the text gives character 0.
    if (offset < 0 || offset >= CharCount(s)) return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(s.c_str(), offset));
}

bool IsSpace(gunichar c) { return g_unichar_isspace(c) != 0; }

// The piece of text at offset: a character, a word with the spaces after
// it, or (a single-line text) the whole line.
gchar* PieceAt(const std::string& s, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    const gint count = CharCount(s);
    // An offset past either end is clamped. At the text's end a character piece is empty.
    offset = std::clamp(offset, 0, count);
    gint from = 0, to = count;
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        from = offset;
        to = std::min(offset + 1, count);
    } else if (granularity == ATK_TEXT_GRANULARITY_WORD) {
        std::u32string chars;
        for (const gchar* p = s.c_str(); *p; p = g_utf8_next_char(p)) chars += static_cast<char32_t>(g_utf8_get_char(p));
        auto space = [&](gint i) { return IsSpace(chars[static_cast<size_t>(i)]); };
        auto startsWord = [&](gint i) { return i == 0 || (i < count && space(i - 1) && !space(i)); };
        from = offset;
        while (!startsWord(from)) --from;
        to = offset;
        while (to < count && !space(to)) ++to;
        while (to < count && space(to)) ++to;
    }
    if (start) *start = from;
    if (end) *end = to;
    return Slice(s, from, to);
}

gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    return PieceAt(TextOf(text), offset, granularity, start, end);
}

AtkTextGranularity GranularityOf(AtkTextBoundary boundary) {
    switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR: return ATK_TEXT_GRANULARITY_CHAR;
    case ATK_TEXT_BOUNDARY_WORD_START:
    case ATK_TEXT_BOUNDARY_WORD_END: return ATK_TEXT_GRANULARITY_WORD;
    // Line, sentence and all other boundaries give the whole text.
    default: return ATK_TEXT_GRANULARITY_LINE;
    }
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    return PieceAt(TextOf(text), offset, GranularityOf(boundary), start, end);
}

gchar* GetTextBeforeOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    const std::string s = TextOf(text);
    gint from = 0;
    g_free(PieceAt(s, offset, GranularityOf(boundary), &from, nullptr));
    // A piece starting at 0 has nothing before it, so the answer is an empty piece at [0, 0).
    if (from == 0) {
        if (start) *start = 0;
        if (end) *end = 0;
        return g_strdup("");
    }
    // The piece holding the character just before the current one. For example, in "ab cd" at
    // offset 4 the current piece starts at 3, and the answer is "ab " over [0, 3).
    return PieceAt(s, from - 1, GranularityOf(boundary), start, end);
}

gchar* GetTextAfterOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    const std::string s = TextOf(text);
    gint to = 0;
    g_free(PieceAt(s, offset, GranularityOf(boundary), nullptr, &to));
    // The next piece is the one at the offset where the current piece ends.
    return PieceAt(s, to, GranularityOf(boundary), start, end);
}

AtkAttributeSet* AddAttribute(AtkAttributeSet* set, AtkTextAttribute which, const char* value) {
    // The attribute and its strings are allocated by GLib, to be freed with the rest of the set by
    // the caller.
    auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup(atk_text_attribute_get_name(which));
    attribute->value = g_strdup(value);
    return g_slist_append(set, attribute);
}

AtkAttributeSet* GetDefaultAttributes(AtkText* text) {
    const AccessNode* node = NodeOf(text);
    const bool editable = node && (AccessStatesOf(*node) & kStateEditable);
    // Only the editable attribute comes from the model; invisibility and direction are fixed.
    AtkAttributeSet* set = AddAttribute(nullptr, ATK_TEXT_ATTR_EDITABLE, editable ? "true" : "false");
    set = AddAttribute(set, ATK_TEXT_ATTR_INVISIBLE, "false");
    set = AddAttribute(set, ATK_TEXT_ATTR_DIRECTION, "ltr");
    return set;
}

// One run of the same attributes covers the whole text.
AtkAttributeSet* GetRunAttributes(AtkText* text, gint offset, gint* start, gint* end) {
    (void)offset;
    if (start) *start = 0;
    if (end) *end = CharCount(TextOf(text));
    return GetDefaultAttributes(text);
}

gint GetSelectionCount(AtkText* text) {
    const AccessNode* node = NodeOf(text);
    int from = 0, to = 0;
    // At most one text selection is reported, and only when the model says there is one.
    return node && AccessTextSelectionOf(*node, &from, &to) ? 1 : 0;
}

gchar* GetSelection(AtkText* text, gint index, gint* start, gint* end) {
    const AccessNode* node = NodeOf(text);
    int from = 0, to = 0;
    if (index != 0 || !node || !AccessTextSelectionOf(*node, &from, &to)) {
        if (start) *start = 0;
        if (end) *end = 0;
        return nullptr;
    }
    if (start) *start = from;
    if (end) *end = to;
    // The returned slice is newly allocated, like any from Slice.
    return Slice(TextOf(text), from, to);
}

void GetCharacterExtents(AtkText* text, gint offset, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
    // Characters are placed as the text's share of the control.
    gint cx = 0, cy = 0, cw = 0, ch = 0;
    GetExtents(ATK_COMPONENT(text), &cx, &cy, &cw, &ch, coords);
    // The control's width is shared evenly among the characters. For example, 100 pixels and 4
    // characters give 25 each, with offset 2 at x plus 50. A count of at least 1 avoids dividing
    // by zero on empty text.
    const gint count = std::max(1, CharCount(TextOf(text)));
    const gint each = cw / count;
    if (x) *x = cx + each * std::clamp(offset, 0, count);
    if (y) *y = cy;
    if (width) *width = each;
    if (height) *height = ch;
}

// No point is resolved to an offset.
gint GetOffsetAtPoint(AtkText*, gint, gint, AtkCoordType) { return -1; }

// ---- Value

bool ValueOf(gpointer object, AccessValue* value) {
    const AccessNode* node = NodeOf(object);
    return node && AccessValueOf(*node, value);
}

void SetDouble(GValue* out, double v) {
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, v);
}

void GetCurrentValue(AtkValue* object, GValue* out) {
    AccessValue v;
    SetDouble(out, ValueOf(object, &v) ? v.current : 0.0);
}

void GetMaximumValue(AtkValue* object, GValue* out) {
    AccessValue v;
    SetDouble(out, ValueOf(object, &v) ? v.maximum : 0.0);
}

void GetMinimumValue(AtkValue* object, GValue* out) {
    AccessValue v;
    SetDouble(out, ValueOf(object, &v) ? v.minimum : 0.0);
}

void GetMinimumIncrement(AtkValue* object, GValue* out) {
    AccessValue v;
    // With no value, the step is 1 rather than 0.
    SetDouble(out, ValueOf(object, &v) ? v.step : 1.0);
}

void GetValueAndText(AtkValue* object, gdouble* value, gchar** text) {
    AccessValue v;
    const bool ok = ValueOf(object, &v);
    if (value) *value = ok ? v.current : 0.0;
    if (text) *text = ok ? g_strdup_printf("%d", v.current) : nullptr;
}

AtkRange* GetRange(AtkValue* object) {
    AccessValue v;
    if (!ValueOf(object, &v)) return nullptr;
    // The range carries no description.
    return atk_range_new(v.minimum, v.maximum, nullptr);
}

gdouble GetIncrement(AtkValue* object) {
    AccessValue v;
    return ValueOf(object, &v) ? v.step : 1.0;
}

gboolean SetCurrentValue(AtkValue* object, const GValue* value) {
    const AccessNode* node = NodeOf(object);
    // Only double values are accepted.
    if (!node || !G_VALUE_HOLDS_DOUBLE(value)) return FALSE;
    // Rounds to the nearest integer, halves away from zero, so 2.5 becomes 3.
    return SetAccessValue(*node, static_cast<int>(std::lround(g_value_get_double(value))));
}

void SetValue(AtkValue* object, gdouble value) {
    if (const AccessNode* node = NodeOf(object)) SetAccessValue(*node, static_cast<int>(std::lround(value)));
}

// ---- Selection: of a combo box, its list's.

AccessNode SelectionNode(gpointer object) {
    const AccessNode* node = NodeOf(object);
    if (!node) return {};
    // A combo box's selection is that of its list, so the list's part is asked instead of the box.
    if (AccessRoleOf(*node) == AccessRole::ComboBox) return {node->hwnd, AccessPart::ComboList, -1};
    return *node;
}

gboolean AddSelection(AtkSelection* selection, gint index) {
    const AccessNode node = SelectionNode(selection);
    return node && SelectAccessChild(node, index);
}

// There is only a single selection that the model changes itself, so clearing, removing and
// selecting all are refused.
gboolean ClearSelection(AtkSelection*) { return FALSE; }

AtkObject* RefSelection(AtkSelection* selection, gint index) {
    const AccessNode node = SelectionNode(selection);
    // At most one child is selected, so only index 0 can answer.
    if (!node || index != 0) return nullptr;
    const int selected = AccessSelectedChildOf(node);
    if (selected < 0) return nullptr;
    std::vector<AccessNode> children = AccessChildren(node);
    if (selected >= static_cast<int>(children.size())) return nullptr;
    AtkObject* child = ObjectFor(children[static_cast<size_t>(selected)]);
    // The caller gets a new reference and must release it.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint GetSelectedCount(AtkSelection* selection) {
    const AccessNode node = SelectionNode(selection);
    return node && AccessSelectedChildOf(node) >= 0 ? 1 : 0;
}

gboolean IsChildSelected(AtkSelection* selection, gint index) {
    const AccessNode node = SelectionNode(selection);
    // Checking index >= 0 keeps a request for -1 from matching the -1 that means nothing is
    // selected.
    return node && AccessSelectedChildOf(node) == index && index >= 0;
}

gboolean RemoveSelection(AtkSelection*, gint) { return FALSE; }

gboolean SelectAll(AtkSelection*) { return FALSE; }

}  // namespace

void InitComponent(AtkComponentIface* iface) {
    iface->get_extents = GetExtents;
    iface->grab_focus = GrabFocus;
    // Every node reports the widget layer.
    iface->get_layer = GetLayer;
}

void InitAction(AtkActionIface* iface) {
    iface->get_n_actions = GetActionCount;
    iface->do_action = DoAction;
    iface->get_name = GetActionName;
    iface->get_keybinding = GetKeyBinding;
}

void InitText(AtkTextIface* iface) {
    iface->get_text = GetText;
    iface->get_character_count = GetCharacterCount;
    iface->get_caret_offset = GetCaretOffset;
    iface->set_caret_offset = SetCaretOffset;
    iface->get_character_at_offset = GetCharacterAtOffset;
    iface->get_string_at_offset = GetStringAtOffset;
    iface->get_text_at_offset = GetTextAtOffset;
    iface->get_text_before_offset = GetTextBeforeOffset;
    iface->get_text_after_offset = GetTextAfterOffset;
    iface->get_run_attributes = GetRunAttributes;
    iface->get_default_attributes = GetDefaultAttributes;
    iface->get_n_selections = GetSelectionCount;
    iface->get_selection = GetSelection;
    iface->get_character_extents = GetCharacterExtents;
    iface->get_offset_at_point = GetOffsetAtPoint;
}

void InitValue(AtkValueIface* iface) {
    iface->get_current_value = GetCurrentValue;
    iface->get_maximum_value = GetMaximumValue;
    iface->get_minimum_value = GetMinimumValue;
    iface->get_minimum_increment = GetMinimumIncrement;
    iface->get_value_and_text = GetValueAndText;
    iface->get_range = GetRange;
    iface->get_increment = GetIncrement;
    iface->set_current_value = SetCurrentValue;
    iface->set_value = SetValue;
}

void InitSelection(AtkSelectionIface* iface) {
    iface->add_selection = AddSelection;
    iface->clear_selection = ClearSelection;
    iface->ref_selection = RefSelection;
    iface->get_selection_count = GetSelectedCount;
    iface->is_child_selected = IsChildSelected;
    iface->remove_selection = RemoveSelection;
    iface->select_all_selection = SelectAll;
}

}  // namespace platform::atk
