/*
 * Puts the accessible model on the desktop's accessibility bus through ATK and its AT-SPI adaptor.
 * StartAccessibility installs the root and toolkit hooks in AtkUtil, registers the interface
 * types, and starts the adaptor with its log output muted. It then hands GlibWait to the display
 * backend, so GLib's default main context is polled inside the backend's own wait. Announcer turns
 * model events into ATK signals and state changes. StopAccessibility undoes these steps in reverse
 * order, and g_bridge holds all the state: it exists exactly while the bridge runs.
 */
#include "platform/access/atk/AtkBridge.h"

#include <atk-bridge.h>
#include <atk/atk.h>
#include <glib.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/access/AccessEvents.h"
#include "platform/access/AccessModel.h"
#include "platform/access/atk/AtkNodes.h"
#include "platform/ui/AccessHooks.h"
#include "platform/ui/Platform.h"

namespace platform {
namespace {

using atk::DataOf;
using atk::ObjectFor;

// GLib's default main context, served within the backend's poll.
class GlibWait : public WaitSource {
public:
    // When another thread owns the default context, acquiring fails. From then on Prepare adds no
    // descriptors and Dispatch does nothing.
    GlibWait() : m_context(g_main_context_default()) { m_owned = g_main_context_acquire(m_context); }
    ~GlibWait() override {
        if (m_owned) g_main_context_release(m_context);
    }

    void Prepare(std::vector<pollfd>& fds, int* timeoutMs) override {
        m_count = 0;
        if (!m_owned) return;
        g_main_context_prepare(m_context, &m_priority);
        gint timeout = -1;
        for (;;) {
            // g_main_context_query returns how many descriptors it needs. When the buffer is too
            // small, it is grown to that count and the query repeated.
            m_count = g_main_context_query(m_context, m_priority, &timeout, m_fds.data(), static_cast<gint>(m_fds.size()));
            if (static_cast<size_t>(m_count) <= m_fds.size()) break;
            m_fds.resize(static_cast<size_t>(m_count));
        }
        for (gint i = 0; i < m_count; ++i) {
            const GPollFD& f = m_fds[static_cast<size_t>(i)];
            fds.push_back(pollfd{f.fd, static_cast<short>(f.events), 0});
        }
        // A GLib timeout of -1 means none. Otherwise the shorter wait wins: a backend timeout of
        // 500 ms with a GLib one of 20 ms becomes 20. A backend timeout of -1 also becomes 20.
        if (timeout >= 0 && (*timeoutMs < 0 || timeout < *timeoutMs)) *timeoutMs = timeout;
        m_prepared = true;
    }

    void Dispatch(const pollfd* fds, size_t count) override {
        // Check and dispatch run only after a successful Prepare, which pairs each poll with one
        // prepare.
        if (!m_prepared) return;
        m_prepared = false;
        for (size_t i = 0; i < count && i < static_cast<size_t>(m_count); ++i) {
            // The caller must pass the results in the order Prepare appended them, because fds[i]
            // is copied into m_fds[i].
            m_fds[i].revents = static_cast<gushort>(fds[i].revents);
        }
        if (g_main_context_check(m_context, m_priority, m_fds.data(), m_count)) g_main_context_dispatch(m_context);
    }

private:
    GMainContext* m_context;
    bool m_owned = false;
    bool m_prepared = false;
    gint m_priority = 0;
    gint m_count = 0;
    // Starts with room for eight descriptors; Prepare grows the buffer when the query asks for
    // more.
    std::vector<GPollFD> m_fds = std::vector<GPollFD>(8);
};

// Only five model states have an ATK counterpart here. Every other state maps to INVALID, and
// Announcer drops it.
AtkStateType AtkStateOf(AccessState state) {
    switch (state) {
    case kStateEnabled: return ATK_STATE_ENABLED;
    case kStateChecked: return ATK_STATE_CHECKED;
    case kStateSelected: return ATK_STATE_SELECTED;
    case kStateDefault: return ATK_STATE_DEFAULT;
    case kStateEditable: return ATK_STATE_EDITABLE;
    default: return ATK_STATE_INVALID;
    }
}

// Tells the desktop what the model tells: only about objects it has been
// given, except the focus, which it is always given.
class Announcer : public AccessObserver {
public:
    void OnAccessEvent(const AccessEvent& e) override {
        switch (e.kind) {
        case AccessEventKind::Focus: Focus(e.node); break;
        case AccessEventKind::Activated:
        case AccessEventKind::Deactivated: {
            const bool on = e.kind == AccessEventKind::Activated;
            // An activation may create the window's object; a deactivation is told only to an
            // object that already exists.
            if (AtkObject* o = ObjectFor(e.node, on)) {
                g_signal_emit_by_name(o, on ? "activate" : "deactivate");
                atk_object_notify_state_change(o, ATK_STATE_ACTIVE, on);
            }
            break;
        }
        case AccessEventKind::StateChanged:
            if (AtkObject* o = ObjectFor(e.node, false)) {
                const AtkStateType state = AtkStateOf(e.state);
                if (state == ATK_STATE_INVALID) break;
                atk_object_notify_state_change(o, state, e.on);
                // The model's enabled state is also the ATK sensitive state, so both are reported.
                if (state == ATK_STATE_ENABLED) atk_object_notify_state_change(o, ATK_STATE_SENSITIVE, e.on);
            }
            break;
        case AccessEventKind::NameChanged:
            if (AtkObject* o = ObjectFor(e.node, false)) g_object_notify(G_OBJECT(o), "accessible-name");
            break;
        case AccessEventKind::TextChanged: Text(e); break;
        case AccessEventKind::CaretMoved:
            if (AtkObject* o = ObjectFor(e.node, false)) g_signal_emit_by_name(o, "text-caret-moved", e.position);
            break;
        case AccessEventKind::ValueChanged:
            if (AtkObject* o = ObjectFor(e.node, false)) g_object_notify(G_OBJECT(o), "accessible-value");
            break;
        case AccessEventKind::SelectionChanged:
            if (AtkObject* o = ObjectFor(e.node, false)) g_signal_emit_by_name(o, "selection-changed");
            break;
        case AccessEventKind::ChildrenChanged: Children(e.node); break;
        case AccessEventKind::Destroyed:
            // Forgetting the focus along with its window keeps Focus from using a forgotten object
            // for the next unfocus.
            if (m_focus.hwnd == e.node.hwnd) m_focus = {};
            atk::ForgetWindow(e.node.hwnd);
            break;
        }
    }

private:
    void Focus(const AccessNode& node) {
        // The old node is unfocused only when it differs from the new one and its object exists. A
        // repeated focus event therefore sends no false/true flicker.
        if (AtkObject* old = ObjectFor(m_focus, false); old && m_focus && !(m_focus == node)) {
            atk_object_notify_state_change(old, ATK_STATE_FOCUSED, FALSE);
        }
        m_focus = node;
        if (AtkObject* o = ObjectFor(node)) atk_object_notify_state_change(o, ATK_STATE_FOCUSED, TRUE);
    }

    static void Text(const AccessEvent& e) {
        AtkObject* o = ObjectFor(e.node, false);
        if (!o) return;
        if (!e.removed.empty()) {
            // ATK counts lengths in characters, so the UTF-8 text is measured with g_utf8_strlen,
            // not by bytes.
            const auto length = static_cast<gint>(g_utf8_strlen(e.removed.c_str(), -1));
            // The removal goes out before the insertion at the same position, so a replaced text
            // reads as a delete followed by an insert.
            g_signal_emit_by_name(o, "text-remove", e.position, length, e.removed.c_str());
        }
        if (!e.inserted.empty()) {
            const auto length = static_cast<gint>(g_utf8_strlen(e.inserted.c_str(), -1));
            g_signal_emit_by_name(o, "text-insert", e.position, length, e.inserted.c_str());
        }
    }

    // Tells the removed and the added children against the list last given.
    static void Children(const AccessNode& node) {
        AtkObject* o = ObjectFor(node, false);
        atk::NodeData* d = DataOf(o);
        // Only an object whose children were asked for before has a list to compare against;
        // others get no signals.
        if (!d || !d->childrenKnown) return;
        const std::vector<AccessNode> before = d->children;
        const std::vector<AccessNode> now = atk::CurrentChildren(o);
        // Removals carry their index in the old list and run from the end, so each earlier index
        // stays valid.
        for (size_t i = before.size(); i-- > 0;) {
            if (std::find(now.begin(), now.end(), before[i]) != now.end()) continue;
            AtkObject* child = ObjectFor(before[i], false);
            g_signal_emit_by_name(o, "children-changed::remove", static_cast<guint>(i), child);
        }
        // Additions carry their index in the new list, in ascending order, after all the removals.
        for (size_t i = 0; i < now.size(); ++i) {
            if (std::find(before.begin(), before.end(), now[i]) != before.end()) continue;
            g_signal_emit_by_name(o, "children-changed::add", static_cast<guint>(i), ObjectFor(now[i]));
        }
    }

    AccessNode m_focus;
};

struct Bridge {
    std::unique_ptr<GlibWait> wait;
    Announcer announcer;
};

// Null while the bridge is stopped; IsAccessibilityRunning tests just this.
std::unique_ptr<Bridge> g_bridge;
// The program draws its own controls: it is its own toolkit.
std::string g_toolkitName;

AtkObject* GetRoot() { return atk::RootObject(); }
const gchar* GetToolkitName() { return g_toolkitName.c_str(); }
// The toolkit version given to the desktop is fixed.
const gchar* GetToolkitVersion() { return "1.0"; }

bool BridgeWanted() {
    const char* off = std::getenv("NO_AT_BRIDGE");
    // Any non-empty value other than "0" turns the bridge off.
    if (off && *off && std::strcmp(off, "0") != 0) return false;
    // Without a session bus or an accessibility bus address there is no
    // desktop to talk to; asking would only print warnings.
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* a11y = std::getenv("AT_SPI_BUS_ADDRESS");
    return (session && *session) || (a11y && *a11y);
}

// Discards every log message; it is installed only around the adaptor's start.
void Silent(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

void StartAccessibility(const std::string& programName) {
    // The bridge starts at most once, and only when the window system runs on a display.
    if (g_bridge || !IsUiStarted() || IsHeadless() || !BridgeWanted()) return;
    atk::SetProgramName(programName);
    g_toolkitName = programName;
    // The class reference is kept, so the overridden hooks stay in place for the program's
    // lifetime.
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = GetRoot;
    util->get_toolkit_name = GetToolkitName;
    util->get_toolkit_version = GetToolkitVersion;
    // The adaptor listens to the signals of these interfaces by type name:
    // they must be known before it starts.
    for (GType type : {atk_component_get_type(), atk_action_get_type(), atk_text_get_type(), atk_value_get_type(),
                       atk_selection_get_type(), atk_window_get_type()}) {
        // Taking and releasing a default interface reference makes GLib create the interface type.
        g_type_default_interface_unref(g_type_default_interface_ref(type));
    }

    // The adaptor warns on standard error when the desktop has no
    // accessibility bus; without one the program runs as before, silently.
    GLogFunc previous = g_log_set_default_handler(Silent, nullptr);
    const int failed = atk_bridge_adaptor_init(nullptr, nullptr);
    g_log_set_default_handler(previous, nullptr);
    // On failure nothing is installed and g_bridge stays null, so the program runs as if the
    // bridge were off.
    if (failed) return;

    g_bridge = std::make_unique<Bridge>();
    g_bridge->wait = std::make_unique<GlibWait>();
    SetDisplayWaitSource(g_bridge->wait.get());
    AddAccessObserver(&g_bridge->announcer);
}

void StopAccessibility() {
    if (!g_bridge) return;
    // The observer is removed first, so no event reaches objects that are about to be forgotten.
    RemoveAccessObserver(&g_bridge->announcer);
    SetDisplayWaitSource(nullptr);
    atk_bridge_adaptor_cleanup();
    // The nodes' objects are dropped only after the adaptor has stopped.
    atk::ForgetAll();
    g_bridge.reset();
}

bool IsAccessibilityRunning() { return g_bridge != nullptr; }

}  // namespace platform
