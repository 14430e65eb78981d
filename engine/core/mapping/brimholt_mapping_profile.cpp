/*
 * Fills records from models and models from records. Except for corners and tile positions, a pair
 * has one Members list, and the link object passed to it decides which side is written. Each link
 * goes through Assign, which copies equal types and otherwise calls Convert again, so a map
 * descends through its tiles by the same route as a single building. Data coming in meets its
 * checks on the way: six neighbour slots per tile, at most six tiles per corner, and ValidateMap
 * once the whole map is filled. A failed check throws out of the outermost Convert.
 */
#include "engine/core/mapping/brimholt_mapping_profile.hpp"

#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/map_validation.hpp"

#include <concepts>
#include <string>
#include <type_traits>

namespace BrimholtGameplay::Mapping {

namespace {

// The pairs of the header, and the tile position's, which only the tile pair needs.
using Mapping::Convert;
// The header does not declare this pair, so it has to stand above Assign, whose ordinary lookup
// sees only earlier declarations. The using declaration is needed as well: without it, a Convert
// in this unnamed namespace would hide the header's overloads from the code below.
void Convert(const Vector2& source, C::Vector2& target)
{
    target = {source.x, source.y};
}
void Convert(const C::Vector2& source, Vector2& target)
{
    target = {source.X, source.Y};
}

// A member of one type on both sides is copied (a record's member that may be absent holds the model's type);
// one of two types converts by their pair.
template <class Source, class Target> void Assign(const Source& source, Target& target)
{
    // The test is made at compile time and only the chosen branch is instantiated, so members of
    // equal type need no Convert pair.
    if constexpr (std::is_same_v<contract::StripNullableT<Source>, contract::StripNullableT<Target>>) {
        target = source;
    } else {
        // Lists, optionals and shared pointers land in the header's templates, which come back to
        // the pair of the element type. Two differing types without a pair stop the build here.
        Convert(source, target);
    }
}

// Each pair below lists its members once, as link(model member, record member); the link says
// the direction, so the two directions cannot drift apart.
struct ToRecord
{
    template <class ModelMember, class RecordMember>
    void operator()(const ModelMember& model, RecordMember& record) const
    {
        Assign(model, record);
    }
};

struct ToModel
{
    // Members passes the model side first here too; only the Assign call swaps the two, making the
    // record the source.
    template <class ModelMember, class RecordMember>
    void operator()(ModelMember& model, const RecordMember& record) const
    {
        Assign(record, model);
    }
};

// Dropping const lets one Members template serve both directions: in BuildingModel to BuildingDto,
// m is deduced as const BuildingModel, and on the way back r is the const one. The match is
// otherwise exact, so the pair of types selects the overload.
template <class T, class... Of>
concept OneOf = (std::same_as<std::remove_const_t<T>, Of> || ...);

// Nothing checks that a list is complete: a member that is not linked compiles and keeps whatever
// the target already held, in both directions.
void Members(OneOf<M::ResourceWithAmountModel> auto& m, OneOf<C::ResourceWithAmountConfigDto> auto& r, auto link)
{
    link(m.ResourceId, r.ResourceId);
    link(m.Amount, r.Amount);
}

// MapGuidId, MapId, Description and VictoryPoints are not linked for this record, so a model made
// from a MapDto by Map keeps their initial values.
void Members(OneOf<M::MapModel> auto& m, OneOf<C::MapDto> auto& r, auto link)
{
    link(m.Name, r.Name);
    link(m.MaxPlayers, r.MaxPlayers);
    // Each tile converts by its own pair, so a wrong neighbour count is thrown from here, before
    // ValidateMap sees the map.
    link(m.Hexes, r.Hexes);
    link(m.SizeX, r.SizeX);
    link(m.SizeY, r.SizeY);
}

void Members(OneOf<M::MapModel> auto& m, OneOf<C::GameMapDetailsDto> auto& r, auto link)
{
    link(m.MapGuidId, r.MapGuidId);
    link(m.MapId, r.MapId);
    link(m.Name, r.Name);
    link(m.Description, r.Description);
    link(m.MaxPlayers, r.MaxPlayers);
    link(m.VictoryPoints, r.VictoryPoints);
    link(m.Hexes, r.Hexes);
    link(m.SizeX, r.SizeX);
    link(m.SizeY, r.SizeY);
}

// The two tile records differ only in what the model does not carry (IsPort,
// IsFirstBuildingAllowed), which stays empty. Neighbours are not listed: the model's fixed six
// slots are checked on the way in.
void Members(OneOf<M::HexModel> auto& m, OneOf<C::HexDto, C::HexConfigDto> auto& r, auto link)
{
    link(m.Id, r.Id);
    link(m.Position, r.Position);
    link(m.IsWater, r.IsWater);
    link(m.TileConfigId, r.TileConfigId);
    link(m.AssignedDiceNumber, r.AssignedDiceNumber);
    link(m.RandomTile, r.RandomTile);
    link(m.FogOfWar, r.FogOfWar);
    link(m.RevealFogOfWar, r.RevealFogOfWar);
    link(m.ShowPortPreview, r.ShowPortPreview);
    link(m.PortConfigId, r.PortConfigId);
    link(m.AssignedNeighbor, r.AssignedNeighbor);
    link(m.IsDisabledOnInitial, r.IsDisabledOnInitial);
}

void Members(OneOf<M::BuildingModel> auto& m, OneOf<C::BuildingDto> auto& r, auto link)
{
    link(m.Id, r.Id);
    link(m.ConfigId, r.ConfigId);
    link(m.OwnerId, r.OwnerId);
    // The corner has its own pair, so reading a building whose corner names more than six tiles
    // throws.
    link(m.NodeCoordinate, r.NodeCoordinate);
}

void Members(OneOf<M::RoadModel> auto& m, OneOf<C::RoadDto> auto& r, auto link)
{
    link(m.Id, r.Id);
    link(m.ConfigId, r.ConfigId);
    link(m.OwnerId, r.OwnerId);
    link(m.RoadCoordinateModel, r.RoadCoordinateModel);
}

void Members(OneOf<M::RoadCoordinateModel> auto& m, OneOf<C::RoadCoordinateDto> auto& r, auto link)
{
    // Both ends convert separately through the corner pair, and either can throw on the way in.
    link(m.Node1, r.Node1);
    link(m.Node2, r.Node2);
}

void Members(OneOf<M::GamePlayerModel> auto& m, OneOf<C::PlayerGameDto> auto& r, auto link)
{
    link(m.PlayerId, r.PlayerId);
    link(m.SafeHand, r.SafeHand);
    link(m.PlayerName, r.PlayerName);
    link(m.IsBot, r.IsBot);
    link(m.ConnectionId, r.ConnectionId);
    link(m.OrderIndex, r.OrderIndex);
    link(m.Resources, r.Resources);
    link(m.CultureScience, r.CultureScience);
    link(m.CultureCommerce, r.CultureCommerce);
    link(m.CulturePolitics, r.CulturePolitics);
    link(m.DevCards, r.DevCards);
    link(m.ColorId, r.ColorId);
    link(m.MilitaryPower, r.MilitaryPower);
    link(m.VictoryPoints, r.VictoryPoints);
    link(m.Items, r.Items);
}

void Members(OneOf<M::ResourceTradingModel> auto& m, OneOf<C::ResourceTradingDto> auto& r, auto link)
{
    link(m.ReceiveResource, r.ReceiveResource);
    link(m.GiveResources, r.GiveResources);
}

void Members(OneOf<M::DiceThrowModel> auto& m, OneOf<C::DiceThrowDto> auto& r, auto link)
{
    link(m.PlayerId, r.PlayerId);
    link(m.Value1, r.Value1);
    link(m.Value2, r.Value2);
    link(m.EventDice, r.EventDice);
}

void Members(OneOf<M::ResourcesWithAmountModel> auto& m, OneOf<C::ResourcesWithAmountDto> auto& r, auto link)
{
    link(m.Resources, r.Resources);
}

void Members(OneOf<M::RaidModel> auto& m, OneOf<C::RaidDto> auto& r, auto link)
{
    link(m.HexId, r.HexId);
    link(m.SenderId, r.SenderId);
    link(m.ReceiverId, r.ReceiverId);
    link(m.ReceiveResourceId, r.ReceiveResourceId);
}

void Members(OneOf<M::PlayerCultureModel> auto& m, OneOf<C::PlayerCultureDto> auto& r, auto link)
{
    link(m.Points, r.Points);
    link(m.CultureType, r.CultureType);
}

void Members(OneOf<M::DevCardModel> auto& m, OneOf<C::DevCardDto> auto& r, auto link)
{
    link(m.Id, r.Id);
    link(m.ConfigId, r.ConfigId);
}

void Members(OneOf<M::PortModel> auto& m, OneOf<C::PortDto> auto& r, auto link)
{
    link(m.Id, r.Id);
    link(m.ConfigId, r.ConfigId);
    link(m.OwnerId, r.OwnerId);
    link(m.HexId, r.HexId);
}

void Members(OneOf<M::MetropolisModel> auto& m, OneOf<C::MetropolisDto> auto& r, auto link)
{
    link(m.PlayerId, r.PlayerId);
    link(m.BuildingId, r.BuildingId);
    link(m.CultureType, r.CultureType);
}

void Members(OneOf<M::AutoTradeOption> auto& m, OneOf<C::AutoTradeOptionDto> auto& r, auto link)
{
    link(m.TradedResources, r.TradedResources);
}

void Members(OneOf<M::PlayerGameItemModel> auto& m, OneOf<C::PlayerGameItemDto> auto& r, auto link)
{
    link(m.ItemConfigId, r.ItemConfigId);
    link(m.ItemType, r.ItemType);
}

} // namespace

// The pairs with nothing to check on the way in convert by their member list alone.
#define BH_BOTH_WAYS(Model, Record)                                                                                    \
    void Convert(const Model& source, Record& target)                                                                  \
    {                                                                                                                  \
        Members(source, target, ToRecord{});                                                                           \
    }                                                                                                                  \
    void Convert(const Record& source, Model& target)                                                                  \
    {                                                                                                                  \
        Members(target, source, ToModel{});                                                                            \
    }

// The model comes first in each line; swapped arguments match no Members overload and do not
// compile. The order of the lines is free, because the header has already declared every pair they
// may call for nested members.
BH_BOTH_WAYS(M::ResourceWithAmountModel, C::ResourceWithAmountConfigDto)
BH_BOTH_WAYS(M::BuildingModel, C::BuildingDto)
BH_BOTH_WAYS(M::RoadModel, C::RoadDto)
BH_BOTH_WAYS(M::RoadCoordinateModel, C::RoadCoordinateDto)
BH_BOTH_WAYS(M::GamePlayerModel, C::PlayerGameDto)
BH_BOTH_WAYS(M::ResourceTradingModel, C::ResourceTradingDto)
BH_BOTH_WAYS(M::DiceThrowModel, C::DiceThrowDto)
BH_BOTH_WAYS(M::ResourcesWithAmountModel, C::ResourcesWithAmountDto)
BH_BOTH_WAYS(M::RaidModel, C::RaidDto)
BH_BOTH_WAYS(M::PlayerCultureModel, C::PlayerCultureDto)
BH_BOTH_WAYS(M::DevCardModel, C::DevCardDto)
BH_BOTH_WAYS(M::PortModel, C::PortDto)
BH_BOTH_WAYS(M::MetropolisModel, C::MetropolisDto)
BH_BOTH_WAYS(M::AutoTradeOption, C::AutoTradeOptionDto)
BH_BOTH_WAYS(M::PlayerGameItemModel, C::PlayerGameItemDto)

#undef BH_BOTH_WAYS

// A map from outside is checked once it is whole.
void Convert(const M::MapModel& source, C::MapDto& target)
{
    Members(source, target, ToRecord{});
}
void Convert(const C::MapDto& source, M::MapModel& target)
{
    // The target is passed first because Members takes the model first, whichever side is being
    // read.
    Members(target, source, ToModel{});
    // A refusal is thrown after target has been overwritten, so a caller that passes its own model
    // is left with the refused content. Map returns no object in that case.
    Board::ValidateMap(target);
}
void Convert(const M::MapModel& source, C::GameMapDetailsDto& target)
{
    Members(source, target, ToRecord{});
}
void Convert(const C::GameMapDetailsDto& source, M::MapModel& target)
{
    Members(target, source, ToModel{});
    Board::ValidateMap(target);
}

namespace {

template <class Record> void HexToRecord(const M::HexModel& source, Record& target)
{
    Members(source, target, ToRecord{});
    // The model's slots are a fixed array and the record's a list, so they are copied here instead
    // of through link. Assign replaces what the list held, and the record comes out with all six
    // slots.
    target.Neighbors.assign(source.Neighbors.begin(), source.Neighbors.end());
}

template <class Record> void HexFromRecord(const Record& source, M::HexModel& target)
{
    // Runs before the count check because the error message reads the tile's id from target.
    Members(target, source, ToModel{});
    // The target's size is fixed, so this compares against six even before the slots are filled. A
    // list of five is not padded and one of seven is not cut; both are refused with their count in
    // the message.
    if (source.Neighbors.size() != target.Neighbors.size()) {
        throw Board::InvalidMapError("tile " + ToString(target.Id) + " has " + std::to_string(source.Neighbors.size()) +
                                     " neighbour slots instead of 6");
    }
    // std::copy does no bounds check of its own and relies on the sizes having been found equal
    // above.
    std::copy(source.Neighbors.begin(), source.Neighbors.end(), target.Neighbors.begin());
}

} // namespace

void Convert(const M::HexModel& source, C::HexDto& target)
{
    HexToRecord(source, target);
}
void Convert(const C::HexDto& source, M::HexModel& target)
{
    HexFromRecord(source, target);
}
void Convert(const M::HexModel& source, C::HexConfigDto& target)
{
    HexToRecord(source, target);
}
void Convert(const C::HexConfigDto& source, M::HexModel& target)
{
    HexFromRecord(source, target);
}

// A corner record holds a plain map; the model's holds at most six tiles.
void Convert(const M::NodeCoordinateModel& source, C::NodeCoordinateDto& target)
{
    // emplace leaves an existing key as it is, so without the clear a reused record would keep its
    // old tile for a direction.
    target.AttachedHexes.clear();
    for (const auto& [direction, tileId] : source.AttachedHexes) {
        target.AttachedHexes.emplace(direction, tileId);
    }
}

void Convert(const C::NodeCoordinateDto& source, M::NodeCoordinateModel& target)
{
    target.AttachedHexes.clear();
    for (const auto& [direction, tileId] : source.AttachedHexes) {
        // The check comes before the insert, so six entries pass, the last one seeing a size of
        // five, and a seventh throws without reaching insert. The target then still holds the
        // first six.
        if (target.AttachedHexes.size() == 6) {
            // A corner touches at most six tile positions; more cannot name a corner.
            throw std::invalid_argument("A corner names more than six tiles");
        }
        target.AttachedHexes.insert(direction, tileId);
    }
}

} // namespace BrimholtGameplay::Mapping
