/*
 * Registers the conversions between engine models and contract records on a mapper, and picks the
 * mapper that a container's users get. Each registered map only forwards to the engine's Convert
 * overload for its two types, so the conversion rules live there. Both the fallback mapper and a
 * composition root's mapper can be filled through the same profile function.
 */
#include "session/game/engine_map_profile.hpp"

#include <memory>
#include <vector>

#include "engine/core/mapping/brimholt_mapping_profile.hpp"

namespace session {

namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;

// Convert is not handed the mapper, so changing a map registered here does not by itself change
// how Convert treats nested values.
template <class From, class To> void OneWay(app::Mapper& mapper)
{
    mapper.CreateMap<From, To>(
        [](const From& source, To& target, const app::Mapper&) { BrimholtGameplay::Mapping::Convert(source, target); });
}

// Makes six maps: both directions for the plain objects, for vectors of them, and between a shared
// model and a plain record. The 20 pairs below thus make 120 CreateMap calls, and each needs a
// matching Convert overload to compile.
template <class Model, class Record> void Pair(app::Mapper& mapper)
{
    OneWay<Model, Record>(mapper);
    OneWay<Record, Model>(mapper);
    OneWay<std::vector<Model>, std::vector<Record>>(mapper);
    OneWay<std::vector<Record>, std::vector<Model>>(mapper);
    OneWay<std::shared_ptr<Model>, Record>(mapper);
    OneWay<Record, std::shared_ptr<Model>>(mapper);
}

} // namespace

void BrimholtMappingProfile(app::Mapper& mapper)
{
    Pair<M::ResourceWithAmountModel, C::ResourceWithAmountConfigDto>(mapper);
    Pair<M::MapModel, C::MapDto>(mapper);
    Pair<M::MapModel, C::GameMapDetailsDto>(mapper);
    Pair<M::HexModel, C::HexDto>(mapper);
    Pair<M::HexModel, C::HexConfigDto>(mapper);
    Pair<M::BuildingModel, C::BuildingDto>(mapper);
    Pair<M::RoadModel, C::RoadDto>(mapper);
    Pair<M::RoadCoordinateModel, C::RoadCoordinateDto>(mapper);
    Pair<M::NodeCoordinateModel, C::NodeCoordinateDto>(mapper);
    Pair<M::GamePlayerModel, C::PlayerGameDto>(mapper);
    Pair<M::ResourceTradingModel, C::ResourceTradingDto>(mapper);
    Pair<M::DiceThrowModel, C::DiceThrowDto>(mapper);
    Pair<M::ResourcesWithAmountModel, C::ResourcesWithAmountDto>(mapper);
    Pair<M::RaidModel, C::RaidDto>(mapper);
    Pair<M::PlayerCultureModel, C::PlayerCultureDto>(mapper);
    Pair<M::DevCardModel, C::DevCardDto>(mapper);
    Pair<M::PortModel, C::PortDto>(mapper);
    Pair<M::MetropolisModel, C::MetropolisDto>(mapper);
    Pair<M::AutoTradeOption, C::AutoTradeOptionDto>(mapper);
    Pair<M::PlayerGameItemModel, C::PlayerGameItemDto>(mapper);
}

std::shared_ptr<app::Mapper> MakeEngineMapper()
{
    auto mapper = std::make_shared<app::Mapper>();
    BrimholtMappingProfile(*mapper);
    return mapper;
}

std::shared_ptr<const app::IMapper> EngineMapperOf(platform::di::Container& container)
{
    if (container.HasBinding<app::IMapper>()) {
        auto mapper = container.Resolve<app::IMapper>();
        // This one map serves as the probe for the whole profile, so it must stay among those that
        // Pair registers.
        if (mapper->HasMap<C::RoadDto, std::shared_ptr<M::RoadModel>>()) {
            return mapper;
        }
    }
    // Each call that ends here builds a separate mapper, so keep the result rather than asking
    // repeatedly.
    return MakeEngineMapper();
}

} // namespace session
