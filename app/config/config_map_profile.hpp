#pragma once
// The one-way pairs from the configuration assets to the rules engine's configuration records.
#include "app/mapper/mapper.hpp"

namespace app::config {

// TileConfig -> TileConfigDto, ResourceConfigWithAmount -> ResourceWithAmountConfigDto, CultureConfigScriptable ->
// CultureConfigDto, PortConfig -> PortConfigDto, PortConfigsScriptable -> PortsConfigDto.
void ConfigMapProfile(Mapper& mapper);

} // namespace app::config
