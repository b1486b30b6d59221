/*
 * Wraps each accessible node of the platform model in an ATK object so the desktop accessibility
 * stack can query it. A node's object is made on first request by ObjectFor, cached in g_objects
 * and kept until ForgetWindow or ForgetAll drops it. Its GType is chosen by the set of optional
 * ATK interfaces the node needs at that moment. The AtkObject callbacks find the node through
 * DataOf and ask the access model afresh on each call. Returned strings and the last child list
 * are kept in the object's NodeData. The root object has a null node and stands for the
 * application above the top-level windows.
 */
#include "platform/access/atk/AtkNodes.h"

#include <unordered_map>

#include "platform/access/AccessModel.h"
#include "platform/ui/AccessHooks.h"

namespace platform::atk {
namespace {

// The bits combine into an index into g_types; kInterfaceSets is the number of combinations, so
// action plus text is index 3.
enum Interfaces : unsigned {
    kAction = 1u << 0,
    kText = 1u << 1,
    kValue = 1u << 2,
    kSelection = 1u << 3,
    kWindow = 1u << 4,
    kInterfaceSets = 1u << 5,
};

// Mixes the window handle shifted left 20 bits, the part shifted left 16 bits and the index plus
// one into one value with xor.
struct NodeKey {
    size_t operator()(const AccessNode& n) const noexcept {
        return (static_cast<size_t>(n.hwnd.value) << 20) ^ (static_cast<size_t>(n.part) << 16) ^ static_cast<size_t>(n.index + 1);
    }
};

// Each entry owns one reference to its object; ForgetWindow and ForgetAll erase entries and drop
// that reference.
std::unordered_map<AccessNode, AtkObject*, NodeKey> g_objects;
AtkObject* g_root = nullptr;
std::string g_programName = "app";
// Set in ClassInit and used by Finalize to chain to the AtkObject finalizer.
gpointer g_parentClass = nullptr;
GType g_baseType = 0;
// A zero entry means that interface combination has no registered type yet.
GType g_types[kInterfaceSets] = {};

// Roles not listed fall through to ATK_ROLE_UNKNOWN, while AccessRole::Unknown itself maps to a
// filler.
AtkRole AtkRoleOf(AccessRole role) {
    switch (role) {
    case AccessRole::Unknown: return ATK_ROLE_FILLER;
    case AccessRole::Window: return ATK_ROLE_WINDOW;
    case AccessRole::Frame: return ATK_ROLE_FRAME;
    case AccessRole::Dialog: return ATK_ROLE_DIALOG;
    case AccessRole::Alert: return ATK_ROLE_ALERT;
    case AccessRole::Panel: return ATK_ROLE_PANEL;
    case AccessRole::Grouping: return ATK_ROLE_GROUPING;
    case AccessRole::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case AccessRole::CheckBox: return ATK_ROLE_CHECK_BOX;
    case AccessRole::RadioButton: return ATK_ROLE_RADIO_BUTTON;
    case AccessRole::Label: return ATK_ROLE_LABEL;
    case AccessRole::Image: return ATK_ROLE_IMAGE;
    case AccessRole::Text: return ATK_ROLE_TEXT;
    case AccessRole::PasswordText: return ATK_ROLE_PASSWORD_TEXT;
    case AccessRole::List: return ATK_ROLE_LIST;
    case AccessRole::ListItem: return ATK_ROLE_LIST_ITEM;
    case AccessRole::ComboBox: return ATK_ROLE_COMBO_BOX;
    case AccessRole::PageTabList: return ATK_ROLE_PAGE_TAB_LIST;
    case AccessRole::PageTab: return ATK_ROLE_PAGE_TAB;
    case AccessRole::SpinButton: return ATK_ROLE_SPIN_BUTTON;
    case AccessRole::Slider: return ATK_ROLE_SLIDER;
    }
    return ATK_ROLE_UNKNOWN;
}

struct StateName {
    AccessState state;
    AtkStateType atk;
};

// One model state may map to several ATK states: enabled sets both ENABLED and SENSITIVE.
constexpr StateName kStates[] = {
    {kStateEnabled, ATK_STATE_ENABLED},     {kStateEnabled, ATK_STATE_SENSITIVE},
    {kStateVisible, ATK_STATE_VISIBLE},     {kStateShowing, ATK_STATE_SHOWING},
    {kStateFocusable, ATK_STATE_FOCUSABLE}, {kStateFocused, ATK_STATE_FOCUSED},
    {kStateChecked, ATK_STATE_CHECKED},     {kStateSelected, ATK_STATE_SELECTED},
    {kStateSelectable, ATK_STATE_SELECTABLE}, {kStateEditable, ATK_STATE_EDITABLE},
    {kStateSingleLine, ATK_STATE_SINGLE_LINE}, {kStateMultiLine, ATK_STATE_MULTI_LINE},
    {kStateModal, ATK_STATE_MODAL},         {kStateActive, ATK_STATE_ACTIVE},
    {kStateDefault, ATK_STATE_DEFAULT},     {kStateCheckable, ATK_STATE_CHECKABLE},
    {kStateReadOnly, ATK_STATE_READ_ONLY},  {kStateHorizontal, ATK_STATE_HORIZONTAL},
    {kStateVertical, ATK_STATE_VERTICAL},
};

// Checked only once, when ObjectFor creates the object, because the result fixes the object's
// type; the window bit is set only for a window part with no parent.
unsigned InterfacesOf(const AccessNode& node) {
    unsigned set = 0;
    if (!AccessActionOf(node).empty()) set |= kAction;
    if (AccessHasText(node)) set |= kText;
    AccessValue value;
    if (AccessValueOf(node, &value)) set |= kValue;
    switch (AccessRoleOf(node)) {
    case AccessRole::List:
    case AccessRole::ComboBox:
    case AccessRole::PageTabList: set |= kSelection; break;
    default: break;
    }
    if (node.part == AccessPart::Window && !AccessParent(node)) set |= kWindow;
    return set;
}

// ---- AtkObject

const gchar* GetName(AtkObject* object) {
    // The name is rebuilt on each call and kept in NodeData, so the returned pointer stays valid
    // until the next call; the root reports the program name.
    NodeData* d = DataOf(object);
    if (!d) return nullptr;
    d->name = d->node ? AccessNameOf(d->node) : g_programName;
    return d->name.c_str();
}

const gchar* GetDescription(AtkObject* object) {
    NodeData* d = DataOf(object);
    if (!d || !d->node) return "";
    d->description = AccessDescriptionOf(d->node);
    return d->description.c_str();
}

AtkObject* GetParent(AtkObject* object) {
    NodeData* d = DataOf(object);
    // A node without a parent is a top-level window, so its parent is the root object.
    if (!d || !d->node) return nullptr;
    AccessNode parent = AccessParent(d->node);
    return parent ? ObjectFor(parent) : RootObject();
}

// Refreshes the child list on every call, so the count is current and the list RefChild then reads
// matches it.
gint GetChildCount(AtkObject* object) { return static_cast<gint>(CurrentChildren(object).size()); }

AtkObject* RefChild(AtkObject* object, gint index) {
    NodeData* d = DataOf(object);
    if (!d || index < 0) return nullptr;
    // Reuses the noted list unless it was never filled, the index is past its end, or the noted
    // child no longer exists; in those cases the list is refreshed first.
    if (!d->childrenKnown || index >= static_cast<gint>(d->children.size()) ||
        !AccessExists(d->children[static_cast<size_t>(index)])) {
        CurrentChildren(object);
    }
    if (index >= static_cast<gint>(d->children.size())) return nullptr;
    AtkObject* child = ObjectFor(d->children[static_cast<size_t>(index)]);
    // The caller gets its own reference; the cache keeps the other.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint GetIndexInParent(AtkObject* object) {
    NodeData* d = DataOf(object);
    if (!d || !d->node) return -1;
    AtkObject* parent = GetParent(object);
    NodeData* p = DataOf(parent);
    if (!p) return -1;
    // Refreshes only if the parent's children were never listed; a node missing from the list
    // yields -1.
    if (!p->childrenKnown) CurrentChildren(parent);
    for (size_t i = 0; i < p->children.size(); ++i) {
        if (p->children[i] == d->node) return static_cast<gint>(i);
    }
    return -1;
}

AtkRole GetRole(AtkObject* object) {
    NodeData* d = DataOf(object);
    if (!d) return ATK_ROLE_UNKNOWN;
    return d->node ? AtkRoleOf(AccessRoleOf(d->node)) : ATK_ROLE_APPLICATION;
}

AtkStateSet* RefStateSet(AtkObject* object) {
    AtkStateSet* set = atk_state_set_new();
    NodeData* d = DataOf(object);
    if (!d || !d->node) return set;
    // A node that no longer exists reports only DEFUNCT.
    if (!AccessExists(d->node)) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    const AccessStates states = AccessStatesOf(d->node);
    for (const StateName& s : kStates) {
        if (states & s.state) atk_state_set_add_state(set, s.atk);
    }
    return set;
}

// Targets whose node no longer exists have no object and are skipped; with none left, no relation
// is added. The set takes its own reference to the relation, so the local one is dropped.
void AddRelation(AtkRelationSet* set, const std::vector<AccessNode>& targets, AtkRelationType type) {
    if (targets.empty()) return;
    std::vector<AtkObject*> objects;
    for (const AccessNode& t : targets) {
        if (AtkObject* o = ObjectFor(t)) objects.push_back(o);
    }
    if (objects.empty()) return;
    AtkRelation* relation = atk_relation_new(objects.data(), static_cast<gint>(objects.size()), type);
    atk_relation_set_add(set, relation);
    g_object_unref(relation);
}

AtkRelationSet* RefRelationSet(AtkObject* object) {
    AtkRelationSet* set = atk_relation_set_new();
    NodeData* d = DataOf(object);
    if (!d || !d->node) return set;
    AccessRelations r = AccessRelationsOf(d->node);
    AddRelation(set, r.labelledBy, ATK_RELATION_LABELLED_BY);
    AddRelation(set, r.labelFor, ATK_RELATION_LABEL_FOR);
    AddRelation(set, r.memberOf, ATK_RELATION_MEMBER_OF);
    return set;
}

// Each instance owns a heap NodeData, freed in Finalize.
void InstanceInit(GTypeInstance* instance, gpointer) { reinterpret_cast<NodeObject*>(instance)->data = new NodeData; }

// The data is freed before chaining up.
void Finalize(GObject* object) {
    auto* n = reinterpret_cast<NodeObject*>(object);
    delete n->data;
    n->data = nullptr;
    G_OBJECT_CLASS(g_parentClass)->finalize(object);
}

// Only the base type sets the callbacks; the per-set subtypes inherit them.
void ClassInit(gpointer klass, gpointer) {
    g_parentClass = g_type_class_peek_parent(klass);
    G_OBJECT_CLASS(klass)->finalize = Finalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = GetName;
    atk->get_description = GetDescription;
    atk->get_parent = GetParent;
    atk->get_n_children = GetChildCount;
    atk->ref_child = RefChild;
    atk->get_index_in_parent = GetIndexInParent;
    atk->get_role = GetRole;
    atk->ref_state_set = RefStateSet;
    atk->ref_relation_set = RefRelationSet;
}

// Registered once on first use; until then DataOf treats every object as foreign.
GType BaseType() {
    if (!g_baseType) {
        GTypeInfo info{};
        info.class_size = sizeof(AtkObjectClass);
        info.class_init = ClassInit;
        info.instance_size = sizeof(NodeObject);
        info.instance_init = InstanceInit;
        g_baseType = g_type_register_static(ATK_TYPE_OBJECT, "PlatformAccessible", &info, GTypeFlags(0));
    }
    return g_baseType;
}

template <class Iface>
void AddInterface(GType type, GType iface, void (*init)(Iface*)) {
    GInterfaceInfo info{};
    info.interface_init = [](gpointer i, gpointer data) { reinterpret_cast<void (*)(Iface*)>(data)(static_cast<Iface*>(i)); };
    info.interface_data = reinterpret_cast<gpointer>(init);
    g_type_add_interface_static(type, iface, &info);
}

// No functions are set; the interface is added only so top-level windows report as ATK windows.
void InitWindow(AtkWindowIface*) {}

// Each combination is registered once on demand as a subtype of the base type, named with its
// number, for example PlatformAccessible3 for action plus text. Every subtype gets the component
// interface.
GType TypeFor(unsigned set) {
    if (g_types[set]) return g_types[set];
    GTypeInfo info{};
    info.class_size = sizeof(AtkObjectClass);
    info.instance_size = sizeof(NodeObject);
    const std::string name = "PlatformAccessible" + std::to_string(set);
    GType type = g_type_register_static(BaseType(), name.c_str(), &info, GTypeFlags(0));
    AddInterface<AtkComponentIface>(type, ATK_TYPE_COMPONENT, InitComponent);
    if (set & kAction) AddInterface<AtkActionIface>(type, ATK_TYPE_ACTION, InitAction);
    if (set & kText) AddInterface<AtkTextIface>(type, ATK_TYPE_TEXT, InitText);
    if (set & kValue) AddInterface<AtkValueIface>(type, ATK_TYPE_VALUE, InitValue);
    if (set & kSelection) AddInterface<AtkSelectionIface>(type, ATK_TYPE_SELECTION, InitSelection);
    if (set & kWindow) AddInterface<AtkWindowIface>(type, ATK_TYPE_WINDOW, InitWindow);
    g_types[set] = type;
    return type;
}

AtkObject* NewObject(const AccessNode& node, GType type, AtkRole role) {
    auto* object = ATK_OBJECT(g_object_new(type, nullptr));
    DataOf(object)->node = node;
    object->role = role;
    object->layer = ATK_LAYER_WIDGET;
    return object;
}

}  // namespace

NodeData* DataOf(gpointer object) {
    // The check accepts the base type and all its subtypes.
    if (!object || !g_baseType || !G_TYPE_CHECK_INSTANCE_TYPE(object, g_baseType)) return nullptr;
    return static_cast<NodeObject*>(object)->data;
}

AtkObject* RootObject() {
    // The root uses the base type and so has no optional interfaces.
    if (!g_root) g_root = NewObject(AccessNode{}, BaseType(), ATK_ROLE_APPLICATION);
    return g_root;
}

void SetProgramName(const std::string& name) { g_programName = name; }

AtkObject* ObjectFor(const AccessNode& node, bool create) {
    // A null node always gives the root, even when create is false.
    if (!node) return RootObject();
    auto it = g_objects.find(node);
    if (it != g_objects.end()) return it->second;
    // Nodes that no longer exist get no object and no cache entry.
    if (!create || !AccessExists(node)) return nullptr;
    AtkObject* object = NewObject(node, TypeFor(InterfacesOf(node)), AtkRoleOf(AccessRoleOf(node)));
    g_objects.emplace(node, object);
    return object;
}

// Entries are erased before any notification, so a lookup made while the DEFUNCT change is
// delivered finds no object for this window; afterwards the cache's reference is dropped.
void ForgetWindow(Hwnd hwnd) {
    std::vector<AtkObject*> gone;
    for (auto it = g_objects.begin(); it != g_objects.end();) {
        if (it->first.hwnd == hwnd) {
            gone.push_back(it->second);
            it = g_objects.erase(it);
        } else {
            ++it;
        }
    }
    for (AtkObject* object : gone) {
        atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(object);
    }
}

// Unlike ForgetWindow, sends no DEFUNCT change; the root is released too and remade on the next
// RootObject call.
void ForgetAll() {
    for (auto& [node, object] : g_objects) g_object_unref(object);
    g_objects.clear();
    if (g_root) g_object_unref(g_root);
    g_root = nullptr;
}

std::vector<AccessNode> CurrentChildren(AtkObject* object) {
    NodeData* d = DataOf(object);
    if (!d) return {};
    // For the root (null node) the children are the top-level windows.
    d->children = d->node ? AccessChildren(d->node) : AccessibleWindows();
    d->childrenKnown = true;
    return d->children;
}

int Scale() { return DisplayPixelScale(); }

}  // namespace platform::atk
