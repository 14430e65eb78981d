#pragma once

// The players' commands: each carries the operation record as a player sent it. One class per record, so a phase
// still dispatches on the exact class of the command.

#include "contract/hub/operations.hpp"
#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <utility>

namespace BrimholtGameplay::Triggers {

template <class Record> class CommandTrigger final : public BaseTrigger
{
  public:
    // A command that names no player: the round's end acts for the player on turn, a cheat for nobody.
    explicit CommandTrigger(Record operation) : Operation(std::move(operation)) {}
    CommandTrigger(Guid playerId, Record operation) : PlayerId(playerId), Operation(std::move(operation)) {}
    Guid PlayerId;
    Record Operation;
};

using PlaceBuildingTrigger = CommandTrigger<contract::PlaceBuildingOperation>;
using PlaceRoadTrigger = CommandTrigger<contract::PlaceRoadOperation>;
using PlaceBridgeTrigger = CommandTrigger<contract::PlaceBridgeOperation>;
using DiceThrowTrigger = CommandTrigger<contract::ThrowDiceOperation>;
// Ends the current player's turn; the phase knows whose turn it is.
using PlayerMoveCompleteTrigger = CommandTrigger<contract::PlayerRoundCompleteOperation>;
using UpgradeCultureTrigger = CommandTrigger<contract::UpgradeCultureOperation>;
using UpgradeMilitaryTrigger = CommandTrigger<contract::UpgradeMilitaryOperation>;
using ResourceTradeTrigger = CommandTrigger<contract::ResourceTradeOperation>;
using ResourceMultiTradeTrigger = CommandTrigger<contract::ResourceMultiTradeOperation>;
using ResourceDiscardTrigger = CommandTrigger<contract::ResourceDiscardOperation>;
// The raiding player is the raid's sender.
using PlaceRaidTrigger = CommandTrigger<contract::PlaceRaidOperation>;
// Any player may ask; the raid rules accept it only from the raided one.
using RemoveRaidManuallyTrigger = CommandTrigger<contract::RemoveRaidManuallyOperation>;
using UseDevCardTrigger = CommandTrigger<contract::UseDevCardOperation>;
using CheatTrigger = CommandTrigger<contract::PublishCheatOperation>;

} // namespace BrimholtGameplay::Triggers
