#pragma once
// The desktop as a screen reader sees it, read through libatspi from the
// accessibility bus: objects with their names, roles, states and actions,
// and the events programs send. libatspi keeps what it has read and updates
// it from the program's events, as it does for a screen reader; a test that
// sees a change therefore also sees that the program announced it. (Turning
// that cache off makes libatspi call the program from inside its own event
// dispatch, which deadlocks in libdbus.)
#include <atspi/atspi.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Waiting.h"

namespace atspitest {

// Runs what libatspi has received (replies, events) on this thread.
inline void Pump() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

// Waits for condition with the events dispatched between tries.
inline bool WaitFor(const std::function<bool()>& condition) {
    return testsupport::WaitUntil([&] {
        Pump();
        return condition();
    });
}

// One accessible object, holding a reference to it.
class Object {
public:
    Object() = default;
    static Object Adopt(AtspiAccessible* accessible) { return Object(accessible); }
    static Object Ref(AtspiAccessible* accessible) { return Object(accessible ? g_object_ref(accessible) : nullptr); }
    Object(const Object& other) : m_a(other.m_a ? g_object_ref(other.m_a) : nullptr) {}
    Object& operator=(Object other) {
        std::swap(m_a, other.m_a);
        return *this;
    }
    ~Object() {
        if (m_a) g_object_unref(m_a);
    }

    explicit operator bool() const { return m_a != nullptr; }
    bool operator==(const Object& other) const { return m_a == other.m_a; }

    std::string Name() const { return Text(atspi_accessible_get_name); }
    std::string RoleName() const { return Text(atspi_accessible_get_role_name); }
    AtspiRole Role() const {
        if (!m_a) return ATSPI_ROLE_INVALID;
        GError* error = nullptr;
        const AtspiRole role = atspi_accessible_get_role(m_a, &error);
        if (error) g_error_free(error);
        return role;
    }
    int Pid() const {
        if (!m_a) return -1;
        GError* error = nullptr;
        const int pid = static_cast<int>(atspi_accessible_get_process_id(m_a, &error));
        if (error) g_error_free(error);
        return error ? -1 : pid;
    }
    bool Has(AtspiStateType state) const {
        if (!m_a) return false;
        AtspiStateSet* states = atspi_accessible_get_state_set(m_a);
        const bool has = states && atspi_state_set_contains(states, state);
        if (states) g_object_unref(states);
        return has;
    }

    std::vector<Object> Children() const {
        std::vector<Object> children;
        if (!m_a) return children;
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(m_a, &error);
        if (error) g_error_free(error);
        for (int i = 0; i < count; ++i) {
            error = nullptr;
            Object child = Adopt(atspi_accessible_get_child_at_index(m_a, i, &error));
            if (error) g_error_free(error);
            if (child) children.push_back(child);
        }
        return children;
    }

    // This object and everything under it, depth first.
    void Walk(const std::function<void(const Object&)>& visit) const {
        if (!m_a) return;
        visit(*this);
        for (const Object& child : Children()) child.Walk(visit);
    }
    // The first object here or below for which match holds.
    Object Find(const std::function<bool(const Object&)>& match) const {
        if (!m_a) return {};
        if (match(*this)) return *this;
        for (const Object& child : Children()) {
            if (Object found = child.Find(match)) return found;
        }
        return {};
    }
    Object Find(AtspiRole role, const std::string& name) const {
        return Find([&](const Object& o) { return o.Role() == role && o.Name() == name; });
    }

    // Runs the object's first action (a button's click, a check box's
    // toggle); false when it has none or the program refuses it.
    bool DoFirstAction() const {
        AtspiAction* action = m_a ? atspi_accessible_get_action_iface(m_a) : nullptr;
        if (!action) return false;
        GError* error = nullptr;
        const bool done = atspi_action_get_n_actions(action, &error) > 0 && !error &&
                          atspi_action_do_action(action, 0, &error) && !error;
        if (error) g_error_free(error);
        g_object_unref(action);
        return done;
    }

    // Asks the program for something it never caches, so that every event
    // it sent before has come once this returns.
    void RoundTrip() const {
        if (!m_a) return;
        GError* error = nullptr;
        g_free(atspi_accessible_get_localized_role_name(m_a, &error));
        if (error) g_error_free(error);
        Pump();
    }

    // "push button 'name'", for failure messages.
    std::string Describe() const { return RoleName() + " '" + Name() + "'"; }

    AtspiAccessible* Get() const { return m_a; }

private:
    explicit Object(AtspiAccessible* accessible) : m_a(accessible) {}

    std::string Text(gchar* (*get)(AtspiAccessible*, GError**)) const {
        if (!m_a) return {};
        GError* error = nullptr;
        gchar* text = get(m_a, &error);
        if (error) g_error_free(error);
        std::string result = text ? text : "";
        g_free(text);
        return result;
    }

    AtspiAccessible* m_a = nullptr;
};

// The application on the desktop that process pid runs; none when it is
// not on the desktop.
inline Object Application(int pid) {
    Object desktop = Object::Adopt(atspi_get_desktop(0));
    for (const Object& app : desktop.Children()) {
        if (app.Pid() == pid) return app;
    }
    return {};
}

struct Event {
    std::string type;
    Object source;
    int detail1 = 0;
};

// The events of one kind ("object:state-changed:focused") that the
// desktop's programs send while this lives.
class EventLog {
public:
    explicit EventLog(const char* type) : m_type(type) {
        m_listener = atspi_event_listener_new(&EventLog::Received, this, nullptr);
        GError* error = nullptr;
        m_registered = atspi_event_listener_register(m_listener, type, &error);
        if (error) g_error_free(error);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog() {
        GError* error = nullptr;
        atspi_event_listener_deregister(m_listener, m_type.c_str(), &error);
        if (error) g_error_free(error);
        g_object_unref(m_listener);
    }

    bool Registered() const { return m_registered; }

    // What has come so far (after dispatching what is pending), and forget it.
    std::vector<Event> Take() {
        Pump();
        std::vector<Event> events;
        events.swap(m_events);
        return events;
    }
    const std::vector<Event>& Seen() {
        Pump();
        return m_events;
    }

private:
    static void Received(AtspiEvent* event, void* self) {
        static_cast<EventLog*>(self)->m_events.push_back(
            {event->type ? event->type : "", Object::Ref(event->source), event->detail1});
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    std::string m_type;
    AtspiEventListener* m_listener = nullptr;
    bool m_registered = false;
    std::vector<Event> m_events;
};

}  // namespace atspitest
