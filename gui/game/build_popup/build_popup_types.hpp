#pragma once
// The build popup's records: one display model per building type, and what the last prediction says of a type.
#include <cstdint>
#include <map>
#include <vector>

#include "contract/enums/building_type.hpp"
#include "engine/core/models/models.hpp"
#include "session/client/ui_building_model.hpp"

namespace gui::build_popup {

struct UIBuildModel
{
    std::map<contract::BuildingType, session::UIBuildingModel> Buildings;
};

struct UIBuildPlacingPredictionModel
{
    bool CanBuild = false; // my player holds the whole cost
    bool CanTrade = false; // not held, but an automatic trade can supply it
    // The whole cost when the type cannot be paid; empty when it can.
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> RequiredResources;
};

using BuildPlacingPrediction = std::map<contract::BuildingType, UIBuildPlacingPredictionModel>;

enum class BuildPopupWidget : std::uint8_t {
    Root,
    Panel,
    Title,
    Back,
    Buttons,
    Village,
    City,
    CityWall,
    Road,
    Bridge,
    Hint,
    Cost,
    CardTemplate,
    Parking,
    NoSpace,
    NoSpaceText,
};

} // namespace gui::build_popup
