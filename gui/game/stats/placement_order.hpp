#pragma once
// The statistics screens show players by increasing placement; players of equal placement keep the order in which
// the record lists them.
#include <algorithm>
#include <functional>
#include <vector>

namespace gui::stats {

template <class Record>
std::vector<std::reference_wrapper<const Record>> ByPlacement(const std::vector<Record>& records)
{
    std::vector<std::reference_wrapper<const Record>> ordered(records.begin(), records.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Record& a, const Record& b) { return a.Placement < b.Placement; });
    return ordered;
}

} // namespace gui::stats
