#pragma once
// What the statistics screens share of their look: the colour of each resource's share in a stacked bar (the
// terrain it comes from, a colour of its own for each commodity), and the length of a bar for its share of the
// largest value of its column.
#include <cstdint>

#include "app/config/config_types.hpp"
#include "platform/ui/ui_types.hpp"

namespace gui::stats {

platform::ui::Color ResourceColor(app::config::ResourceType type);

// The share of value in largest, 0 to 1; 0 when largest is not above 0.
inline float ShareOf(std::int32_t value, std::int32_t largest)
{
    if (largest <= 0 || value <= 0) {
        return 0.0f;
    }
    return value >= largest ? 1.0f : static_cast<float>(value) / static_cast<float>(largest);
}

} // namespace gui::stats
