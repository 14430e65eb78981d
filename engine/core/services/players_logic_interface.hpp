#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

#include <string>
#include <vector>

namespace BrimholtGameplay {

// Player records and turn order; military, safe hand, victory points and the end of the game.
class IPlayersLogic : public Core::ILogic
{
  public:
    virtual StatePtr CreatePlayerAsync(StatePtr state, const Guid& playerId, bool isBot,
                                       const std::string& connectionId, const std::string& playerName,
                                       const std::vector<Models::PlayerGameItemModel>& items) = 0;
    virtual StatePtr RemovePlayerAsync(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr SetupPlayersOrderAsync(StatePtr state) = 0;
    // The first player in turn order who is not disabled and has not moved; none when there is none.
    virtual Models::GamePlayerModel* GetCurrentMovePlayer(StatePtr state) = 0;
    virtual int GetNumberOfNotMovedPlayers(StatePtr state) = 0;
    virtual StatePtr PlayerMoved(StatePtr state) = 0;
    virtual bool HasNotMovedPlayers(StatePtr state) = 0;
    virtual StatePtr NewRound(StatePtr state) = 0;
    // As GetCurrentMovePlayer from the highest order index; fails when there is none.
    virtual Models::GamePlayerModel& GetCurrentMoveBackwardPlayer(StatePtr state) = 0;
    virtual StatePtr PlayerBackwardMoved(StatePtr state) = 0;
    virtual StatePtr AddBuildingToPlayer(StatePtr state, const Guid& playerId, BuildingPtr buildingModel) = 0;
    virtual StatePtr AddRoadToPlayer(StatePtr state, const Guid& playerId, RoadPtr road) = 0;
    virtual StatePtr AddBridgeToPlayer(StatePtr state, const Guid& playerId, RoadPtr road) = 0;
    // Lifts every player's raid; stores and sends nothing.
    virtual void ResetDicesThrown(StatePtr state) = 0;
    virtual void RemoveRaid(StatePtr state, const Guid& playerId) = 0;

    // Stores; reports the points, or completes the game at the target.
    virtual StatePtr UpdateVictoryPoints(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr UpgradeMilitaryIfAvailable(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr UpgradeMilitary(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr AddMilitary(StatePtr state, const Guid& playerId, bool updateBarbarians) = 0;
    virtual StatePtr RemoveMilitary(StatePtr state, const Guid& playerId, bool updateBarbarians) = 0;
    virtual bool AvailableAddMilitary(const Models::GamePlayerModel& player) = 0;
    virtual bool AvailableUpgradeMilitary(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr AddDevCard(StatePtr state, Models::GamePlayerModel& player,
                                const Models::DevCards::DevCardModel& card) = 0;
    virtual StatePtr RemoveDevCard(StatePtr state, Models::GamePlayerModel& player, const Guid& devCardId) = 0;
    virtual void SendPlayersToUser(StatePtr state, const Guid& triggerPlayerId) = 0;
    virtual void SendGameStats(StatePtr state, const Guid& triggerPlayerId) = 0;
    virtual void CompleteGame(StatePtr state) = 0;
    virtual bool IsGameOver(StatePtr state) = 0;
    virtual StatePtr UpdateSafeHand(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr PlayerStateAfk(StatePtr state, const Guid& playerId, bool isAfk) = 0;
};

} // namespace BrimholtGameplay
