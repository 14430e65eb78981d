#pragma once
// A card picture as the popups carry it: a resource or development card with its face and cover, and the same
// with an amount where a list of cards stands for resources (a building's cost).
#include <cstdint>

#include "app/config/config_types.hpp"
#include "contract/value/guid.hpp"

namespace session {

struct UICardModel
{
    contract::Guid Id; // the resource configuration or development card the card stands for
    app::config::SpriteAddress CardSprite;
    app::config::SpriteAddress CoverSprite; // may be empty
};

struct UICardModelWithAmount : UICardModel
{
    std::int32_t Amount = 0;
    // Read as a resource with an amount by the rules.
    const contract::Guid& ResourceId() const { return Id; }
};

} // namespace session
