#pragma once
// The built-in maps.
#include <string>
#include <vector>

#include "contract/map/map_records.hpp"

namespace app::repositories {

class IMapsRepository
{
  public:
    virtual ~IMapsRepository() = default;

    // The names in their stored order.
    virtual std::vector<std::string> GetMaps() = 0;
    // Throws std::out_of_range for an unknown name, std::runtime_error for a map that cannot be read.
    virtual contract::GameMapDetailsDto GetMapByName(const std::string& name) = 0;
};

} // namespace app::repositories
