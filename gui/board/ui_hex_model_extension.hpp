// The tile and port configurations of a tile, from the metadata service the screen mediators set.
#pragma once

#include "engine/core/models/map/map_description.hpp"
#include "platform/draw/ui_types.hpp"
#include "session/client/game_meta_data_service.hpp"

#include <functional>
#include <string_view>

namespace gui::board {

struct UIHexModelExtension
{
    using HexModel = BrimholtGameplay::Models::Map::HexModel;

    static inline const session::IGameMetaDataService* GameMetaDataService = nullptr;
    // Turns a configured picture address into a loaded sprite; NoSprite when unknown.
    static inline std::function<platform::ui::SpriteId(std::string_view)> SpriteLookup;

    // None when no service is set or no configuration has the id.
    static const app::config::TileConfig* GetTileConfig(const HexModel& hex);
    static const app::config::PortConfig* GetPortConfig(const HexModel& hex);
    static platform::ui::SpriteId Sprite(std::string_view address);
};

} // namespace gui::board
