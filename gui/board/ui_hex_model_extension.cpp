/*
 * Looks up a tile's configuration and pictures through two static hooks, which can be unset.
 */
#include "gui/board/ui_hex_model_extension.hpp"

namespace gui::board {

const app::config::TileConfig* UIHexModelExtension::GetTileConfig(const HexModel& hex)
{
    return GameMetaDataService ? GameMetaDataService->GetTileById(hex.TileConfigId) : nullptr;
}

const app::config::PortConfig* UIHexModelExtension::GetPortConfig(const HexModel& hex)
{
    return GameMetaDataService ? GameMetaDataService->GetPortById(hex.PortConfigId) : nullptr;
}

platform::ui::SpriteId UIHexModelExtension::Sprite(std::string_view address)
{
    // The lookup is tested before use because calling an empty std::function throws.
    return address.empty() || !SpriteLookup ? platform::ui::NoSprite : SpriteLookup(address);
}

} // namespace gui::board
