/*
 * Turns window events into accessibility events for the registered observers. One tracker listens
 * to window events while at least one observer is registered. After each handled message it takes
 * a snapshot of what the window shows and compares it with that window's last snapshot, emitting
 * one event for each difference. Focus, activation, showing, hiding and destruction are passed on
 * directly, and the active window is tracked so that each deactivation is told once. While the
 * tracker queries windows itself a flag is set, so the events those queries cause do not come back
 * into it.
 */
#include "platform/access/AccessEvents.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/access/AccessModel.h"
#include "platform/access/AccessWindows.h"
#include "platform/access/VirtualChildren.h"
#include "platform/controls/ControlMessages.h"
#include "platform/ui/AccessHooks.h"
#include "platform/ui/WindowApi.h"

namespace platform {
namespace {

// The states whose changes are told as state changes; focus, showing and
// activation have events of their own.
constexpr AccessStates kToldStates = kStateEnabled | kStateChecked | kStateDefault | kStateEditable;

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts lead bytes only: "aé" is three bytes but two characters.
int CharsIn(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuation(c); }));
}

AccessEvent Event(AccessEventKind kind, const AccessNode& node) {
    AccessEvent e;
    e.kind = kind;
    e.node = node;
    return e;
}

AccessEvent StateEvent(const AccessNode& node, AccessState state, bool on) {
    AccessEvent e = Event(AccessEventKind::StateChanged, node);
    e.state = state;
    e.on = on;
    return e;
}

// What a role shows of a window, as far as its events go.
struct Seen {
    AccessRole role = AccessRole::Unknown;
    AccessStates states = 0;
    std::string name;
    std::string text;
    int caret = 0;
    // Stays -1 unless the window is a list box, combo box or tab control.
    int selected = -1;
    int count = 0;
    AccessValue value;
    bool hasValue = false;
    bool topLevel = false;
    std::vector<int> virtualIds;
    // The last focused virtual child wins; MarkedVirtual takes the first instead.
    int marked = -1;  // id of the virtual child with the focus mark
};

// Returns -1 when the window has no virtual children or none of them is focused.
int MarkedVirtual(Hwnd h) {
    VirtualChildren* v = VirtualChildrenOf(h);
    for (int i = 0, n = v ? v->Count() : 0; i < n; ++i) {
        if (const VirtualChild c = v->Child(i); c.focused) return c.id;
    }
    return -1;
}

bool IsInside(Hwnd h, Hwnd top) {
    // h itself counts as inside; a null h gives false.
    for (; h; h = ContainerOf(h)) {
        if (h == top) return true;
    }
    return false;
}

// Only these roles, and tab rows, keep a name in the snapshot; a name change of any other role is
// never told.
bool NamedByOwnText(AccessRole role) {
    switch (role) {
    case AccessRole::PushButton:
    case AccessRole::CheckBox:
    case AccessRole::RadioButton:
    case AccessRole::Grouping:
    case AccessRole::Label:
    case AccessRole::Frame:
    case AccessRole::Window:
    case AccessRole::Dialog:
    case AccessRole::Alert: return true;
    default: return false;
    }
}

int ItemCountOf(const AccessNode& node, WindowKind kind) {
    // A combo box counts the children of its list part, list boxes and tab controls their own
    // children.
    if (kind == WindowKind::ComboBox) return static_cast<int>(AccessChildren({node.hwnd, AccessPart::ComboList, -1}).size());
    if (kind == WindowKind::ListBox || kind == WindowKind::TabControl) return static_cast<int>(AccessChildren(node).size());
    return 0;
}

Seen Look(Hwnd h) {
    Seen s;
    const AccessNode node = WindowNode(h);
    s.role = WindowRoleOf(h);
    // Only the told states are kept, so changes of other bits never give a state event.
    s.states = AccessStatesOf(node) & kToldStates;
    // A window with no container is top level; its destruction also changes the root's children.
    s.topLevel = !ContainerOf(h);
    // A row of tabs may go by its selected tab.
    if (NamedByOwnText(s.role) || s.role == AccessRole::PageTabList) s.name = AccessNameOf(node);
    const WindowKind kind = KindOf(h);
    if (kind == WindowKind::Edit) {
        s.text = AccessTextOf(node);
        s.caret = AccessCaretOf(node);
    }
    if (kind == WindowKind::ListBox || kind == WindowKind::ComboBox || kind == WindowKind::TabControl) {
        s.count = ItemCountOf(node, kind);
        s.selected = static_cast<int>(SendMessage(h, kind == WindowKind::ListBox    ? LB_GETCURSEL
                                                     : kind == WindowKind::ComboBox ? CB_GETCURSEL
                                                                                    : TCM_GETCURSEL));
    }
    s.hasValue = AccessValueOf(node, &s.value);
    if (VirtualChildren* v = VirtualChildrenOf(h)) {
        for (int i = 0, n = v->Count(); i < n; ++i) {
            const VirtualChild c = v->Child(i);
            s.virtualIds.push_back(c.id);
            if (c.focused) s.marked = c.id;
        }
    }
    return s;
}

class Tracker : public WindowEventListener {
public:
    std::vector<AccessObserver*> observers;

    void OnWindowEvent(WindowEvent event, Hwnd h) override {
        // The model's own questions to the windows are no changes.
        if (m_looking) return;
        switch (event) {
        case WindowEvent::Handled: Compare(h); break;
        case WindowEvent::Focus: Focus(h); break;
        case WindowEvent::Activate:
            if (m_active && m_active != h) Emit(Event(AccessEventKind::Deactivated, WindowNode(m_active)));
            m_active = h;
            Emit(Event(AccessEventKind::Activated, WindowNode(h)));
            // A dialog gives its first control the focus before it is
            // activated, and a screen reader takes the focus only inside
            // the active window: it is told again.
            if (IsInside(GetFocus(), h)) Focus(GetFocus());
            break;
        case WindowEvent::Deactivate: Deactivate(h); break;
        case WindowEvent::Shown:
        case WindowEvent::Hidden:
            if (event == WindowEvent::Hidden) Deactivate(h);
            Emit(Event(AccessEventKind::ChildrenChanged, ContainerOf(h) ? WindowNode(ContainerOf(h)) : AccessNode{}));
            break;
        case WindowEvent::Destroyed: Destroyed(h); break;
        }
    }

    void Forget() {
        m_seen.clear();
        m_active = kNoWindow;
    }

private:
    void Emit(const AccessEvent& event) {
        // Iterates over a copy so an observer may add or remove observers in its callback: one
        // removed meanwhile is skipped, and one added is first called on the next event.
        std::vector<AccessObserver*> now = observers;
        for (AccessObserver* o : now) {
            if (std::find(observers.begin(), observers.end(), o) != observers.end()) o->OnAccessEvent(event);
        }
    }

    Seen LookAt(Hwnd h) {
        // Look sends messages to the window, and the flag keeps the events they cause out of
        // Compare.
        m_looking = true;
        Seen s = Look(h);
        m_looking = false;
        return s;
    }

    void Focus(Hwnd h) {
        m_looking = true;
        const int marked = MarkedVirtual(h);
        m_looking = false;
        Emit(Event(AccessEventKind::Focus, marked >= 0 ? AccessNode{h, AccessPart::Virtual, marked} : WindowNode(h)));
    }

    void Deactivate(Hwnd h) {
        // Only the active window is deactivated, so a later Deactivate, Hidden or Destroyed for
        // the same window tells nothing.
        if (m_active != h) return;
        m_active = kNoWindow;
        Emit(Event(AccessEventKind::Deactivated, WindowNode(h)));
    }

    void Destroyed(Hwnd h) {
        Deactivate(h);
        auto it = m_seen.find(h);
        // Read before the erase; a window never snapshotted does not count as top level.
        const bool wasTop = it != m_seen.end() && it->second.topLevel;
        if (it != m_seen.end()) m_seen.erase(it);
        Emit(Event(AccessEventKind::Destroyed, WindowNode(h)));
        if (wasTop) Emit(Event(AccessEventKind::ChildrenChanged, AccessNode{}));
    }

    void Compare(Hwnd h) {
        // A window that is gone is skipped, and its snapshot stays until it is destroyed.
        if (!IsWindow(h)) return;
        Seen now = LookAt(h);
        auto it = m_seen.find(h);
        // A window's first snapshot is only stored; nothing is told until a later one differs.
        if (it == m_seen.end()) {
            m_seen.emplace(h, std::move(now));
            return;
        }
        Seen before = std::move(it->second);
        // The new snapshot is stored even if nothing is told below, so the next comparison starts
        // from it.
        it->second = now;
        const AccessNode node = WindowNode(h);
        // After a role change the snapshots are not comparable, and the new one becomes the
        // baseline without any event.
        if (before.role != now.role) return;
        // Each bit is tested in turn, so every changed told state gets its own event; the loop
        // ends when the bit shifts out.
        for (AccessStates bit = 1; bit; bit <<= 1) {
            if ((before.states ^ now.states) & bit) Emit(StateEvent(node, static_cast<AccessState>(bit), (now.states & bit) != 0));
        }
        if (before.name != now.name) Emit(Event(AccessEventKind::NameChanged, node));
        if (before.text != now.text) EmitTextChange(node, before.text, now.text);
        if (before.caret != now.caret) {
            AccessEvent e = Event(AccessEventKind::CaretMoved, node);
            e.position = now.caret;
            Emit(e);
        }
        if (before.count != now.count) Emit(Event(AccessEventKind::ChildrenChanged, ItemsNode(h)));
        if (before.selected != now.selected) EmitSelection(h, before.selected, now.selected);
        // The current value is compared only when both snapshots have a value.
        if (before.hasValue && now.hasValue && before.value.current != now.value.current) Emit(Event(AccessEventKind::ValueChanged, node));
        if (before.virtualIds != now.virtualIds) Emit(Event(AccessEventKind::ChildrenChanged, node));
        // The focus mark moving inside the focused window moves the focus.
        if (before.marked != now.marked && GetFocus() == h) {
            Emit(Event(AccessEventKind::Focus, now.marked >= 0 ? AccessNode{h, AccessPart::Virtual, now.marked} : node));
        }
    }

    static AccessNode ItemsNode(Hwnd h) {
        return KindOf(h) == WindowKind::ComboBox ? AccessNode{h, AccessPart::ComboList, -1} : WindowNode(h);
    }

    void EmitSelection(Hwnd h, int before, int now) {
        // The old item loses the selected state and the new one gains it, with -1 meaning no item;
        // then the list part is told, and for a combo box the box as well.
        if (before >= 0) Emit(StateEvent({h, AccessPart::Item, before}, kStateSelected, false));
        if (now >= 0) Emit(StateEvent({h, AccessPart::Item, now}, kStateSelected, true));
        Emit(Event(AccessEventKind::SelectionChanged, ItemsNode(h)));
        if (KindOf(h) == WindowKind::ComboBox) Emit(Event(AccessEventKind::SelectionChanged, WindowNode(h)));
    }

    // The smallest change that turns before into now, on whole characters.
    void EmitTextChange(const AccessNode& node, const std::string& before, const std::string& now) {
        auto midChar = [](const std::string& s, size_t at) { return at < s.size() && IsContinuation(s[at]); };
        // Example: before "abcd", now "abXd" gives a prefix of 2 and a suffix of 1, so "c" is
        // removed and "X" inserted at position 2.
        size_t prefix = 0;
        while (prefix < before.size() && prefix < now.size() && before[prefix] == now[prefix]) ++prefix;
        while (prefix > 0 && (midChar(before, prefix) || midChar(now, prefix))) --prefix;
        size_t suffix = 0;
        // The suffix may not overlap the prefix: before "aa" and now "aaa" give prefix 2 and room
        // 0, so "a" is inserted at position 2.
        const size_t room = std::min(before.size(), now.size()) - prefix;
        while (suffix < room && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix]) ++suffix;
        while (suffix > 0 && midChar(before, before.size() - suffix)) --suffix;
        AccessEvent e = Event(AccessEventKind::TextChanged, node);
        // The position is counted in characters, not bytes.
        e.position = CharsIn(std::string_view(before).substr(0, prefix));
        e.removed = before.substr(prefix, before.size() - prefix - suffix);
        e.inserted = now.substr(prefix, now.size() - prefix - suffix);
        Emit(e);
    }

    // The last snapshot of each window, kept until the window is destroyed or the last observer is
    // removed.
    std::unordered_map<Hwnd, Seen> m_seen;
    Hwnd m_active;
    bool m_looking = false;
};

Tracker& TheTracker() {
    // One tracker for the whole process, created on first use.
    static Tracker tracker;
    return tracker;
}

}  // namespace

void AddAccessObserver(AccessObserver* observer) {
    Tracker& t = TheTracker();
    // Registering the same observer twice has no effect.
    if (std::find(t.observers.begin(), t.observers.end(), observer) != t.observers.end()) return;
    t.observers.push_back(observer);
    // The first observer starts tracking from empty snapshots, so no change from before
    // registration is told.
    if (t.observers.size() == 1) {
        t.Forget();
        SetWindowEventListener(&t);
    }
}

void RemoveAccessObserver(AccessObserver* observer) {
    Tracker& t = TheTracker();
    std::erase(t.observers, observer);
    // After the last observer goes, the listener is unset and all snapshots and the active window
    // are dropped.
    if (t.observers.empty()) {
        SetWindowEventListener(nullptr);
        t.Forget();
    }
}

}  // namespace platform
