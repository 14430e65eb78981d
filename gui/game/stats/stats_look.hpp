#pragma once
// What the statistics screens share of their look: the colour of each resource's share in a stacked bar (the
// terrain it comes from, a colour of its own for each commodity), and the length of a bar for its share of the
// largest value of its column.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "app/config/config_types.hpp"
#include "platform/draw/ui_types.hpp"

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

// A details model holding, in each given field, the greatest value of that field over the rows.
template <class Details, class Rows, class DetailsOf>
Details LargestOf(const Rows& rows, DetailsOf detailsOf, std::initializer_list<std::int32_t Details::*> fields)
{
    Details largest;
    for (const auto& row : rows) {
        const Details& details = detailsOf(row);
        for (auto field : fields) {
            largest.*field = std::max(largest.*field, details.*field);
        }
    }
    return largest;
}

} // namespace gui::stats
