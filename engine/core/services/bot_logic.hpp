#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/service_types.hpp"

namespace contract {
class Guid;
}

namespace BrimholtGameplay::Triggers::Delay::Bot {
class BaseBotDelayTrigger;
}

namespace BrimholtGameplay {

// The computer player. It plays in steps: after each step it asks the host to hand the next one back as a
// delay trigger 1.2 seconds later.
class IBotLogic : public Core::ILogic
{
  public:
    // Places the set-up village (city) on the best free corner, free of charge, and schedules its road.
    virtual StatePtr ProcessVillageSetup(StatePtr state, const contract::Guid& playerId) = 0;
    virtual StatePtr ProcessCitySetup(StatePtr state, const contract::Guid& playerId) = 0;
    // The start of the computer player's turn: throws its dice and schedules its first step.
    virtual StatePtr ProcessRound(StatePtr state, const contract::Guid& playerId) = 0;
    // Carries out the step the trigger describes and schedules the next one.
    virtual StatePtr ProcessBotAction(StatePtr state, const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger) = 0;
    // Where the bot would put the player's set-up building of that type, and the road it would lay from the corner:
    // only a choice, nothing is placed or scheduled. None where it sees no place or makes no such choice.
    virtual NodeCoordinatePtr ChooseSetupCorner(StatePtr, const contract::Guid&, BuildingType) { return nullptr; }
    virtual RoadCoordinatePtr ChooseSetupRoad(StatePtr, const contract::Guid&,
                                              const Models::Coordinates::NodeCoordinateModel&)
    {
        return nullptr;
    }
    // Places the metropolis the player's culture upgrade has just won, for free, on its first city; the culture
    // rules go on with the record it answers.
    virtual StatePtr PlaceMetropolis(StatePtr state, const contract::Guid& playerId,
                                     contract::BrimholtCultureType cultureType) = 0;
};

// The planned action sequence a step trigger carries; only the computer player looks inside.
struct Bot1OrderedActions;

} // namespace BrimholtGameplay
