#pragma once
// The statistics screens show players by increasing placement; players of equal placement keep the order in which
// the record lists them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace gui::stats {

// Into ordered, whose capacity is reused: a stable insertion, as a game has few players and a sort's buffer would
// be an allocation per showing.
template <class Record>
void ByPlacementInto(const std::vector<Record>& records, std::vector<std::reference_wrapper<const Record>>& ordered)
{
    ordered.clear();
    for (const Record& record : records) {
        const auto at =
            std::upper_bound(ordered.begin(), ordered.end(), record.Placement,
                             [](std::int32_t placement, const Record& r) { return placement < r.Placement; });
        ordered.insert(at, std::cref(record));
    }
}

template <class Record>
std::vector<std::reference_wrapper<const Record>> ByPlacement(const std::vector<Record>& records)
{
    std::vector<std::reference_wrapper<const Record>> ordered;
    ordered.reserve(records.size());
    ByPlacementInto(records, ordered);
    return ordered;
}

} // namespace gui::stats
