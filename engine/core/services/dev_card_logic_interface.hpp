#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// The development-card decks, drawing, playing, and the hooks that cards leave on building.
class IDevCardLogic : public Core::ILogic
{
  public:
    virtual StatePtr UseDevCard(StatePtr state, const Guid& playerId, const Guid& devCardId,
                                const Payload& payload) = 0;
    virtual StatePtr AddRandomCardToPlayer(StatePtr state, Models::GamePlayerModel& player) = 0;
    virtual StatePtr AddRandomCultureCardToPlayer(StatePtr state, Models::GamePlayerModel& player,
                                                  BrimholtCultureType cultureType) = 0;
    virtual StatePtr AddDevCard(StatePtr state, Models::GamePlayerModel& player,
                                const Models::DevCards::DevCardModel& card) = 0;
    // A played Road or Diplomat card still owes the player a free road.
    virtual bool HasFreeRoad(StatePtr state, const Guid& playerId) = 0;
    // Hooks for a new piece of the given building type (3 for roads and bridges alike).
    virtual StatePtr BuildingAdded(StatePtr state, BuildingType buildingType, const Guid& playerId) = 0;
    virtual bool IsWaitRoad(const Models::GamePlayerModel& player) = 0;
    // A card's cost that replaces the configured one for the building type (the Medicine city); none
    // otherwise.
    virtual std::optional<ResourceConfigAmountList> GetResourcesForBuilding(BuildingType buildingType,
                                                                            const Models::GamePlayerModel& player) = 0;
};

} // namespace BrimholtGameplay
