#include "engine/core/states/phase_support.hpp"

#include "contract/map/map_records.hpp"

#include <algorithm>

namespace BrimholtGameplay::States {

UtcDateTime NextDeadline(const Models::BrimholtStateModel& state)
{
    const auto seconds = state.GameOptions ? static_cast<std::int64_t>(state.GameOptions->TimePerTurn) : 0;
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return now + std::chrono::seconds(seconds);
}

contract::DateTime ToDateTime(UtcDateTime time)
{
    return contract::DateTime::FromTimePoint(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(time));
}

namespace {

ResourceConfigAmountList ToConfigAmountList(const std::vector<Models::Resources::ResourceWithAmountModel>& resources)
{
    ResourceConfigAmountList out;
    out.reserve(resources.size());
    for (const auto& resource : resources) {
        out.push_back(contract::ResourceWithAmountConfigDto{resource.ResourceId, resource.Amount});
    }
    return out;
}

} // namespace

contract::PlayerGameDto ToPlayerGameDto(const GamePlayerModel& player)
{
    contract::PlayerGameDto dto;
    dto.PlayerId = player.PlayerId;
    dto.IsBot = player.IsBot;
    dto.ConnectionId = player.ConnectionId;
    dto.OrderIndex = player.OrderIndex;
    dto.Resources = ToConfigAmountList(player.Resources);
    for (const auto& card : player.DevCards) {
        dto.DevCards.push_back(contract::DevCardDto{card.Id, card.ConfigId});
    }
    dto.ColorId = player.ColorId;
    dto.MilitaryPower = player.MilitaryPower;
    dto.VictoryPoints = player.VictoryPoints;
    dto.PlayerName = player.PlayerName;
    dto.CultureScience = player.CultureScience;
    dto.CultureCommerce = player.CultureCommerce;
    dto.CulturePolitics = player.CulturePolitics;
    dto.SafeHand = player.SafeHand;
    for (const auto& item : player.Items) {
        dto.Items.push_back(contract::PlayerGameItemDto{item.ItemConfigId, item.ItemType});
    }
    return dto;
}

NodeCoordinatePtr ToNodeCoordinate(const contract::NodeCoordinateDto& coordinate)
{
    auto corner = std::make_shared<Models::Coordinates::NodeCoordinateModel>();
    for (const auto& [direction, hexId] : coordinate.AttachedHexes) {
        corner->AttachedHexes.insert(direction, hexId);
    }
    return corner;
}

RoadCoordinatePtr ToRoadCoordinate(const contract::RoadCoordinateDto& coordinate)
{
    auto edge = std::make_shared<Models::Coordinates::RoadCoordinateModel>();
    edge->Node1 = ToNodeCoordinate(coordinate.Node1);
    edge->Node2 = ToNodeCoordinate(coordinate.Node2);
    return edge;
}

Models::Map::MapModel ToMapModel(const contract::GameMapDetailsDto& map)
{
    Models::Map::MapModel model;
    model.MapGuidId = map.MapGuidId;
    model.MapId = map.MapId;
    model.Name = map.Name;
    model.Description = map.Description;
    model.MaxPlayers = map.MaxPlayers;
    model.VictoryPoints = map.VictoryPoints;
    model.SizeX = map.SizeX;
    model.SizeY = map.SizeY;
    model.Hexes.reserve(map.Hexes.size());
    for (const auto& hex : map.Hexes) {
        Models::Map::HexModel tile;
        tile.Id = hex.Id;
        tile.Position = Vector2{hex.Position.X, hex.Position.Y};
        // Six slots; a list that says less leaves the rest empty, one that says more is cut (maps are
        // checked on load, this only keeps the copy in bounds).
        const auto count = std::min(hex.Neighbors.size(), tile.Neighbors.size());
        std::copy_n(hex.Neighbors.begin(), count, tile.Neighbors.begin());
        tile.IsWater = hex.IsWater;
        tile.TileConfigId = hex.TileConfigId;
        tile.AssignedDiceNumber = hex.AssignedDiceNumber;
        tile.RandomTile = hex.RandomTile;
        tile.FogOfWar = hex.FogOfWar;
        tile.RevealFogOfWar = hex.RevealFogOfWar;
        tile.ShowPortPreview = hex.ShowPortPreview;
        tile.PortConfigId = hex.PortConfigId;
        tile.AssignedNeighbor = hex.AssignedNeighbor;
        tile.IsDisabledOnInitial = hex.IsDisabledOnInitial;
        model.Hexes.push_back(tile);
    }
    return model;
}

std::vector<Models::PlayerGameItemModel> ToItemModels(const std::vector<contract::PlayerGameItemDto>& items)
{
    std::vector<Models::PlayerGameItemModel> out;
    out.reserve(items.size());
    for (const auto& item : items) {
        out.push_back(Models::PlayerGameItemModel{item.ItemConfigId, item.ItemType});
    }
    return out;
}

Models::RaidModel ToRaidModel(const contract::RaidDto& raid)
{
    return Models::RaidModel{raid.HexId, raid.SenderId, raid.ReceiverId, raid.ReceiveResourceId};
}

ResourceConfigAmountList ToConfigAmounts(const ResourceAmountList& resources)
{
    return ToConfigAmountList(resources);
}

std::vector<contract::AutoTradeOptionDto> ToTradeOptions(const std::vector<Models::Trading::AutoTradeOption>& options)
{
    std::vector<contract::AutoTradeOptionDto> out;
    out.reserve(options.size());
    for (const auto& option : options) {
        out.push_back(contract::AutoTradeOptionDto{ToConfigAmountList(option.TradedResources)});
    }
    return out;
}

GamePlayerModel* FindPlayer(Models::BrimholtStateModel& state, const Guid& playerId)
{
    const auto found = std::find_if(state.Players.begin(), state.Players.end(),
                                    [&](const GamePlayerModel& player) { return player.PlayerId == playerId; });
    return found == state.Players.end() ? nullptr : &*found;
}

} // namespace BrimholtGameplay::States
