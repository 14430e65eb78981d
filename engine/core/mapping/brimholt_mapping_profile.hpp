// The twenty two-way pairs between the engine's models and the contract's records, member by
// member. Map<Target>(source) converts by the pair of the two types; lists convert element by
// element, and a pair that does not exist does not compile. Nothing of the source is shared with
// the result: two pieces converted from records never share a corner object.
#pragma once

#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/map/map_records.hpp"
#include "engine/core/models/models.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace BrimholtGameplay::Mapping {

namespace M = Models;
namespace C = contract;

// 1
void Convert(const M::ResourceWithAmountModel& source, C::ResourceWithAmountConfigDto& target);
void Convert(const C::ResourceWithAmountConfigDto& source, M::ResourceWithAmountModel& target);
// 2, 3: a map from outside is checked on the way in (Board::ValidateMap) and refused with
// "Invalid map: {reason}", as is a tile without exactly six neighbour slots.
void Convert(const M::MapModel& source, C::MapDto& target);
void Convert(const C::MapDto& source, M::MapModel& target);
void Convert(const M::MapModel& source, C::GameMapDetailsDto& target);
void Convert(const C::GameMapDetailsDto& source, M::MapModel& target);
// 4, 5
void Convert(const M::HexModel& source, C::HexDto& target);
void Convert(const C::HexDto& source, M::HexModel& target);
void Convert(const M::HexModel& source, C::HexConfigDto& target);
void Convert(const C::HexConfigDto& source, M::HexModel& target);
// 6, 7, 8, 9
void Convert(const M::BuildingModel& source, C::BuildingDto& target);
void Convert(const C::BuildingDto& source, M::BuildingModel& target);
void Convert(const M::RoadModel& source, C::RoadDto& target);
void Convert(const C::RoadDto& source, M::RoadModel& target);
void Convert(const M::RoadCoordinateModel& source, C::RoadCoordinateDto& target);
void Convert(const C::RoadCoordinateDto& source, M::RoadCoordinateModel& target);
void Convert(const M::NodeCoordinateModel& source, C::NodeCoordinateDto& target);
void Convert(const C::NodeCoordinateDto& source, M::NodeCoordinateModel& target);
// 10
void Convert(const M::GamePlayerModel& source, C::PlayerGameDto& target);
void Convert(const C::PlayerGameDto& source, M::GamePlayerModel& target);
// 11 .. 20
void Convert(const M::ResourceTradingModel& source, C::ResourceTradingDto& target);
void Convert(const C::ResourceTradingDto& source, M::ResourceTradingModel& target);
void Convert(const M::DiceThrowModel& source, C::DiceThrowDto& target);
void Convert(const C::DiceThrowDto& source, M::DiceThrowModel& target);
void Convert(const M::ResourcesWithAmountModel& source, C::ResourcesWithAmountDto& target);
void Convert(const C::ResourcesWithAmountDto& source, M::ResourcesWithAmountModel& target);
void Convert(const M::RaidModel& source, C::RaidDto& target);
void Convert(const C::RaidDto& source, M::RaidModel& target);
void Convert(const M::PlayerCultureModel& source, C::PlayerCultureDto& target);
void Convert(const C::PlayerCultureDto& source, M::PlayerCultureModel& target);
void Convert(const M::DevCardModel& source, C::DevCardDto& target);
void Convert(const C::DevCardDto& source, M::DevCardModel& target);
void Convert(const M::PortModel& source, C::PortDto& target);
void Convert(const C::PortDto& source, M::PortModel& target);
void Convert(const M::MetropolisModel& source, C::MetropolisDto& target);
void Convert(const C::MetropolisDto& source, M::MetropolisModel& target);
void Convert(const M::AutoTradeOption& source, C::AutoTradeOptionDto& target);
void Convert(const C::AutoTradeOptionDto& source, M::AutoTradeOption& target);
void Convert(const M::PlayerGameItemModel& source, C::PlayerGameItemDto& target);
void Convert(const C::PlayerGameItemDto& source, M::PlayerGameItemModel& target);

// Held models: a null source leaves the target as created; a shared target is a new object.
template <class Source, class Target> void Convert(const std::shared_ptr<Source>& source, Target& target);
template <class Source, class Target> void Convert(const Source& source, std::shared_ptr<Target>& target);
template <class Source, class Target> void Convert(const std::optional<Source>& source, std::optional<Target>& target);
template <class Source, class Target> void Convert(const std::vector<Source>& source, std::vector<Target>& target);

template <class Source, class Target> void Convert(const std::shared_ptr<Source>& source, Target& target)
{
    if (source) {
        Convert(*source, target);
    }
}

template <class Source, class Target> void Convert(const Source& source, std::shared_ptr<Target>& target)
{
    target = std::make_shared<Target>();
    Convert(source, *target);
}

template <class Source, class Target> void Convert(const std::optional<Source>& source, std::optional<Target>& target)
{
    if (!source) {
        target.reset();
        return;
    }
    target.emplace();
    Convert(*source, *target);
}

template <class Source, class Target> void Convert(const std::vector<Source>& source, std::vector<Target>& target)
{
    target.clear();
    target.reserve(source.size());
    for (const auto& element : source) {
        Convert(element, target.emplace_back());
    }
}

// A new Target made by its no-argument creation, then filled from the source by their pair.
template <class Target, class Source> Target Map(const Source& source)
{
    Target target{};
    Convert(source, target);
    return target;
}

} // namespace BrimholtGameplay::Mapping
