#include "engine/core/mapping/brimholt_mapping_profile.hpp"

#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/map_validation.hpp"

#include <string>

namespace BrimholtGameplay::Mapping {

namespace {

Vector2 FromContract(const C::Vector2& v) { return {v.X, v.Y}; }
C::Vector2 ToContract(const Vector2& v) { return {v.x, v.y}; }

std::vector<Guid> NeighborList(const M::HexModel& hex) { return {hex.Neighbors.begin(), hex.Neighbors.end()}; }

void SetNeighbors(M::HexModel& hex, const std::vector<Guid>& neighbors)
{
    if (neighbors.size() != hex.Neighbors.size()) {
        throw Board::InvalidMapError("tile " + ToString(hex.Id) + " has " + std::to_string(neighbors.size()) +
                                     " neighbour slots instead of 6");
    }
    std::copy(neighbors.begin(), neighbors.end(), hex.Neighbors.begin());
}

// The members tile records and tile models share; the two tile records differ only in what the
// model does not carry (IsPort, IsFirstBuildingAllowed), which stays empty.
template <class Dto>
void HexToDto(const M::HexModel& source, Dto& target)
{
    target.Id = source.Id;
    target.Position = ToContract(source.Position);
    target.Neighbors = NeighborList(source);
    target.IsWater = source.IsWater;
    target.TileConfigId = source.TileConfigId;
    target.AssignedDiceNumber = source.AssignedDiceNumber;
    target.RandomTile = source.RandomTile;
    target.FogOfWar = source.FogOfWar;
    target.RevealFogOfWar = source.RevealFogOfWar;
    target.ShowPortPreview = source.ShowPortPreview;
    target.PortConfigId = source.PortConfigId;
    target.AssignedNeighbor = source.AssignedNeighbor;
    target.IsDisabledOnInitial = source.IsDisabledOnInitial;
}

template <class Dto>
void HexFromDto(const Dto& source, M::HexModel& target)
{
    target.Id = source.Id;
    target.Position = FromContract(source.Position);
    SetNeighbors(target, source.Neighbors);
    target.IsWater = source.IsWater;
    target.TileConfigId = source.TileConfigId;
    target.AssignedDiceNumber = source.AssignedDiceNumber;
    target.RandomTile = source.RandomTile;
    target.FogOfWar = source.FogOfWar;
    target.RevealFogOfWar = source.RevealFogOfWar;
    target.ShowPortPreview = source.ShowPortPreview;
    target.PortConfigId = source.PortConfigId;
    target.AssignedNeighbor = source.AssignedNeighbor;
    target.IsDisabledOnInitial = source.IsDisabledOnInitial;
}

template <class Dto>
void PieceToDto(const M::BaseBuildingModel& source, Dto& target)
{
    target.Id = source.Id;
    target.ConfigId = source.ConfigId;
    target.OwnerId = source.OwnerId;
}

template <class Dto>
void PieceFromDto(const Dto& source, M::BaseBuildingModel& target)
{
    target.Id = source.Id;
    target.ConfigId = source.ConfigId;
    target.OwnerId = source.OwnerId;
}

} // namespace

void Convert(const M::ResourceWithAmountModel& source, C::ResourceWithAmountConfigDto& target)
{
    target.ResourceId = source.ResourceId;
    target.Amount = source.Amount;
}

void Convert(const C::ResourceWithAmountConfigDto& source, M::ResourceWithAmountModel& target)
{
    target.ResourceId = source.ResourceId;
    target.Amount = source.Amount;
}

void Convert(const M::MapModel& source, C::MapDto& target)
{
    target.Name = source.Name;
    target.MaxPlayers = source.MaxPlayers;
    Convert(source.Hexes, target.Hexes);
    target.SizeX = source.SizeX;
    target.SizeY = source.SizeY;
}

void Convert(const C::MapDto& source, M::MapModel& target)
{
    target.Name = source.Name;
    target.MaxPlayers = source.MaxPlayers;
    Convert(source.Hexes, target.Hexes);
    target.SizeX = source.SizeX;
    target.SizeY = source.SizeY;
    Board::ValidateMap(target);
}

void Convert(const M::MapModel& source, C::GameMapDetailsDto& target)
{
    target.MapGuidId = source.MapGuidId;
    target.MapId = source.MapId;
    target.Name = source.Name;
    target.Description = source.Description;
    target.MaxPlayers = source.MaxPlayers;
    target.VictoryPoints = source.VictoryPoints;
    Convert(source.Hexes, target.Hexes);
    target.SizeX = source.SizeX;
    target.SizeY = source.SizeY;
}

void Convert(const C::GameMapDetailsDto& source, M::MapModel& target)
{
    target.MapGuidId = source.MapGuidId;
    target.MapId = source.MapId;
    target.Name = source.Name;
    target.Description = source.Description;
    target.MaxPlayers = source.MaxPlayers;
    target.VictoryPoints = source.VictoryPoints;
    Convert(source.Hexes, target.Hexes);
    target.SizeX = source.SizeX;
    target.SizeY = source.SizeY;
    Board::ValidateMap(target);
}

void Convert(const M::HexModel& source, C::HexDto& target) { HexToDto(source, target); }
void Convert(const C::HexDto& source, M::HexModel& target) { HexFromDto(source, target); }
void Convert(const M::HexModel& source, C::HexConfigDto& target) { HexToDto(source, target); }
void Convert(const C::HexConfigDto& source, M::HexModel& target) { HexFromDto(source, target); }

void Convert(const M::BuildingModel& source, C::BuildingDto& target)
{
    PieceToDto(source, target);
    Convert(source.NodeCoordinate, target.NodeCoordinate);
}

void Convert(const C::BuildingDto& source, M::BuildingModel& target)
{
    PieceFromDto(source, target);
    Convert(source.NodeCoordinate, target.NodeCoordinate);
}

void Convert(const M::RoadModel& source, C::RoadDto& target)
{
    PieceToDto(source, target);
    Convert(source.RoadCoordinateModel, target.RoadCoordinateModel);
}

void Convert(const C::RoadDto& source, M::RoadModel& target)
{
    PieceFromDto(source, target);
    Convert(source.RoadCoordinateModel, target.RoadCoordinateModel);
}

void Convert(const M::RoadCoordinateModel& source, C::RoadCoordinateDto& target)
{
    Convert(source.Node1, target.Node1);
    Convert(source.Node2, target.Node2);
}

void Convert(const C::RoadCoordinateDto& source, M::RoadCoordinateModel& target)
{
    Convert(source.Node1, target.Node1);
    Convert(source.Node2, target.Node2);
}

void Convert(const M::NodeCoordinateModel& source, C::NodeCoordinateDto& target)
{
    target.AttachedHexes.clear();
    for (const auto& [direction, tileId] : source.AttachedHexes) {
        target.AttachedHexes.emplace(direction, tileId);
    }
}

void Convert(const C::NodeCoordinateDto& source, M::NodeCoordinateModel& target)
{
    target.AttachedHexes.clear();
    for (const auto& [direction, tileId] : source.AttachedHexes) {
        if (target.AttachedHexes.size() == 6) {
            // A corner touches at most six tile positions; more cannot name a corner.
            throw std::invalid_argument("A corner names more than six tiles");
        }
        target.AttachedHexes.insert(direction, tileId);
    }
}

void Convert(const M::GamePlayerModel& source, C::PlayerGameDto& target)
{
    target.PlayerId = source.PlayerId;
    target.SafeHand = source.SafeHand;
    target.PlayerName = source.PlayerName;
    target.IsBot = source.IsBot;
    target.ConnectionId = source.ConnectionId;
    target.OrderIndex = source.OrderIndex;
    Convert(source.Resources, target.Resources);
    target.CultureScience = source.CultureScience;
    target.CultureCommerce = source.CultureCommerce;
    target.CulturePolitics = source.CulturePolitics;
    Convert(source.DevCards, target.DevCards);
    target.ColorId = source.ColorId;
    target.MilitaryPower = source.MilitaryPower;
    target.VictoryPoints = source.VictoryPoints;
    Convert(source.Items, target.Items);
}

void Convert(const C::PlayerGameDto& source, M::GamePlayerModel& target)
{
    target.PlayerId = source.PlayerId;
    target.SafeHand = source.SafeHand;
    target.PlayerName = source.PlayerName;
    target.IsBot = source.IsBot;
    target.ConnectionId = source.ConnectionId;
    target.OrderIndex = source.OrderIndex;
    Convert(source.Resources, target.Resources);
    target.CultureScience = source.CultureScience;
    target.CultureCommerce = source.CultureCommerce;
    target.CulturePolitics = source.CulturePolitics;
    Convert(source.DevCards, target.DevCards);
    target.ColorId = source.ColorId;
    target.MilitaryPower = source.MilitaryPower;
    target.VictoryPoints = source.VictoryPoints;
    Convert(source.Items, target.Items);
}

void Convert(const M::ResourceTradingModel& source, C::ResourceTradingDto& target)
{
    target.ReceiveResource = source.ReceiveResource;
    target.GiveResources = source.GiveResources;
}

void Convert(const C::ResourceTradingDto& source, M::ResourceTradingModel& target)
{
    target.ReceiveResource = source.ReceiveResource;
    target.GiveResources = source.GiveResources;
}

void Convert(const M::DiceThrowModel& source, C::DiceThrowDto& target)
{
    target.PlayerId = source.PlayerId;
    target.Value1 = source.Value1;
    target.Value2 = source.Value2;
    target.EventDice = source.EventDice;
}

void Convert(const C::DiceThrowDto& source, M::DiceThrowModel& target)
{
    target.PlayerId = source.PlayerId;
    target.Value1 = source.Value1;
    target.Value2 = source.Value2;
    target.EventDice = source.EventDice;
}

void Convert(const M::ResourcesWithAmountModel& source, C::ResourcesWithAmountDto& target)
{
    Convert(source.Resources, target.Resources);
}

void Convert(const C::ResourcesWithAmountDto& source, M::ResourcesWithAmountModel& target)
{
    Convert(source.Resources, target.Resources);
}

void Convert(const M::RaidModel& source, C::RaidDto& target)
{
    target.HexId = source.HexId;
    target.SenderId = source.SenderId;
    target.ReceiverId = source.ReceiverId;
    target.ReceiveResourceId = source.ReceiveResourceId;
}

void Convert(const C::RaidDto& source, M::RaidModel& target)
{
    target.HexId = source.HexId;
    target.SenderId = source.SenderId;
    target.ReceiverId = source.ReceiverId;
    target.ReceiveResourceId = source.ReceiveResourceId;
}

void Convert(const M::PlayerCultureModel& source, C::PlayerCultureDto& target)
{
    target.Points = source.Points;
    target.CultureType = source.CultureType;
}

void Convert(const C::PlayerCultureDto& source, M::PlayerCultureModel& target)
{
    target.Points = source.Points;
    target.CultureType = source.CultureType;
}

void Convert(const M::DevCardModel& source, C::DevCardDto& target)
{
    target.Id = source.Id;
    target.ConfigId = source.ConfigId;
}

void Convert(const C::DevCardDto& source, M::DevCardModel& target)
{
    target.Id = source.Id;
    target.ConfigId = source.ConfigId;
}

void Convert(const M::PortModel& source, C::PortDto& target)
{
    target.Id = source.Id;
    target.ConfigId = source.ConfigId;
    target.OwnerId = source.OwnerId;
    target.HexId = source.HexId;
}

void Convert(const C::PortDto& source, M::PortModel& target)
{
    target.Id = source.Id;
    target.ConfigId = source.ConfigId;
    target.OwnerId = source.OwnerId;
    target.HexId = source.HexId;
}

void Convert(const M::MetropolisModel& source, C::MetropolisDto& target)
{
    target.PlayerId = source.PlayerId;
    target.BuildingId = source.BuildingId;
    target.CultureType = source.CultureType;
}

void Convert(const C::MetropolisDto& source, M::MetropolisModel& target)
{
    target.PlayerId = source.PlayerId;
    target.BuildingId = source.BuildingId;
    target.CultureType = source.CultureType;
}

void Convert(const M::AutoTradeOption& source, C::AutoTradeOptionDto& target)
{
    Convert(source.TradedResources, target.TradedResources);
}

void Convert(const C::AutoTradeOptionDto& source, M::AutoTradeOption& target)
{
    Convert(source.TradedResources, target.TradedResources);
}

void Convert(const M::PlayerGameItemModel& source, C::PlayerGameItemDto& target)
{
    target.ItemConfigId = source.ItemConfigId;
    target.ItemType = source.ItemType;
}

void Convert(const C::PlayerGameItemDto& source, M::PlayerGameItemModel& target)
{
    target.ItemConfigId = source.ItemConfigId;
    target.ItemType = source.ItemType;
}

} // namespace BrimholtGameplay::Mapping
