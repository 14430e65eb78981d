#pragma once
// One building type, piece or preview as the screens carry it: the build popup describes a type with it, the game
// screen and the board carry one per placed piece and per offered place, and the card service receives it when
// the player confirms a placement.
#include <memory>
#include <vector>

#include "app/config/config_types.hpp"
#include "contract/enums/building_type.hpp"
#include "contract/value/guid.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"
#include "platform/draw/ui_types.hpp"
#include "session/client/ui_card_model.hpp"

namespace session {

struct UIBuildingBaseModel
{
    contract::Guid Id;
    contract::Guid ConfigId;
    contract::BuildingType BuildingType = contract::BuildingType::Village;
    platform::ui::Color Color{}; // the owner's colour
    app::config::SpriteAddress IconSprite;
    app::config::SpriteAddress IconSpriteDisabled;
};

struct UIBuildingModel : UIBuildingBaseModel
{
    // The placed piece's id; it hides the base's, and every flow reads and writes this one.
    contract::Guid Id;
    std::vector<UICardModelWithAmount> Resources;                                               // the cost
    std::shared_ptr<BrimholtGameplay::Models::Coordinates::NodeCoordinateModel> NodeCoordinate; // corner pieces
    std::shared_ptr<BrimholtGameplay::Models::Coordinates::RoadCoordinateModel> RoadCoordinate; // edge pieces
    app::config::SpriteAddress Sprite; // the configuration's style for a player colour
};

} // namespace session
