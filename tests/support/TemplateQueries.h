#pragma once
// Questions the template tests ask of a dialog template: its items by id,
// radio buttons and the radio group that starts at an item, and control ids
// gathered from the id headers' single ids and arrays.
#include <type_traits>
#include <vector>

#include "platform/controls/ControlMessages.h"
#include "platform/dialog/DialogTemplate.h"

namespace testsupport {

inline std::vector<const platform::DialogItem*> ItemsWithId(const platform::DialogTemplate& t, int id) {
    std::vector<const platform::DialogItem*> found;
    for (const platform::DialogItem& item : t.items) {
        if (item.id == id) found.push_back(&item);
    }
    return found;
}

// The first item with this id, or null.
inline const platform::DialogItem* ItemOf(const platform::DialogTemplate& t, int id) {
    for (const platform::DialogItem& item : t.items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

inline bool IsRadio(const platform::DialogItem& item) {
    return item.kind == platform::ControlKind::Button &&
           (item.style & platform::BS_TYPEMASK) == platform::BS_AUTORADIOBUTTON;
}

inline bool StartsGroup(const platform::DialogItem& item) { return (item.style & platform::WS_GROUP) != 0; }

// The radio buttons of the group that starts at `first`, in template order;
// empty when `first` starts no group.
inline std::vector<int> GroupAt(const platform::DialogTemplate& t, int first) {
    std::vector<int> rows;
    bool inside = false;
    for (const platform::DialogItem& item : t.items) {
        if (inside && StartsGroup(item)) break;
        if (item.id == first) inside = StartsGroup(item);
        if (inside && IsRadio(item)) rows.push_back(item.id);
    }
    return rows;
}

// Control ids given one by one or as the arrays of an id header.
template <typename... Parts>
std::vector<int> Ids(const Parts&... parts) {
    std::vector<int> all;
    auto add = [&all](const auto& part) {
        if constexpr (std::is_convertible_v<decltype(part), int>) {
            all.push_back(static_cast<int>(part));
        } else {
            all.insert(all.end(), part.begin(), part.end());
        }
    };
    (add(parts), ...);
    return all;
}

}  // namespace testsupport
