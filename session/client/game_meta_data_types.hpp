#pragma once
// Plain records the client services hand the game screens along with the game configuration.
#include <cstdint>

#include "app/config/config_types.hpp"
#include "contract/value/guid.hpp"

namespace session {

// The card covers of one culture track.
struct UICultureModel
{
    app::config::SpriteAddress DevCardCoverSprite;
    app::config::SpriteAddress DevCardCoverBigSprite;
};

// One resource as the trading popup and the resource pickers show it in a hand.
struct PlayerGameResourceModel
{
    contract::Guid Id; // the resource configuration
    std::int32_t Count = 0;
    bool HasPort = false;
    bool HasMerchant = false;
};

} // namespace session
