// Points a view's references to objects of its template at the matching objects of a copy.
#pragma once

#include "platform/ui/node.hpp"

#include <type_traits>

namespace gui::board {

template <typename T> void RemapRef(T*& ref, const platform::ui::CloneMap& map)
{
    if (ref == nullptr) {
        return;
    }
    if constexpr (std::is_same_v<T, platform::ui::Node>) {
        const auto it = map.find(ref);
        ref = it == map.end() ? nullptr : it->second;
    } else {
        const auto it = map.find(&ref->Owner());
        ref = it == map.end() ? nullptr : it->second->template GetComponent<T>();
    }
}

} // namespace gui::board
