/*
 * Declares the rules service that works on the players held in a game's state; the records live in
 * the state passed to each call, while this object keeps its services and a completion flag.
 * Initialize comes first, since it fills those services. SetupPlayersOrderAsync then fixes the
 * turn order, the current-player getters and the two moved methods step through it forward or
 * backward, and NewRound clears the marks so that the stepping can start again.
 */
#pragma once

#include "engine/core/services/players_logic_interface.hpp"

#include <memory>

namespace BrimholtGameplay::Core {
// Forward declarations are enough here, because the class holds these services only through
// shared_ptr; the source file includes the full interfaces.
class IEventBrimholtService;
class IBrimholtConfigService;
class IInnerActionsLogic;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

class IResourcesLogic;
class IBarbariansLogic;
class IStatsLogic;
class IBuildingLogic;

// The players of one game: joining, turn order, moves and rounds, military, the card hand, the safe hand,
// victory points and the end of the game with its statistics.
class PlayersLogic final : public IPlayersLogic
{
  public:
    // Given to each newly created player as his first SafeHand; a returning player keeps the value
    // he had.
    static constexpr int StartSafeHand = 9;

    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    StatePtr CreatePlayerAsync(StatePtr state, const Guid& playerId, bool isBot, const std::string& connectionId,
                               const std::string& playerName,
                               const std::vector<Models::PlayerGameItemModel>& items) override;
    StatePtr RemovePlayerAsync(StatePtr state, const Guid& playerId) override;
    // Call it once the players have joined: CreatePlayerAsync does not set OrderIndex itself.
    StatePtr SetupPlayersOrderAsync(StatePtr state) override;
    // Points into the state's own list, so changes through it change the game; null when nobody is
    // left to move.
    Models::GamePlayerModel* GetCurrentMovePlayer(StatePtr state) override;
    int GetNumberOfNotMovedPlayers(StatePtr state) override;
    StatePtr PlayerMoved(StatePtr state) override;
    bool HasNotMovedPlayers(StatePtr state) override;
    StatePtr NewRound(StatePtr state) override;
    // Throws std::invalid_argument when nobody is left, so ask HasNotMovedPlayers first.
    Models::GamePlayerModel& GetCurrentMoveBackwardPlayer(StatePtr state) override;
    StatePtr PlayerBackwardMoved(StatePtr state) override;
    StatePtr AddBuildingToPlayer(StatePtr state, const Guid& playerId, BuildingPtr buildingModel) override;
    StatePtr AddRoadToPlayer(StatePtr state, const Guid& playerId, RoadPtr road) override;
    StatePtr AddBridgeToPlayer(StatePtr state, const Guid& playerId, RoadPtr road) override;
    // Lifts the raids of all players by calling RemoveRaid for each.
    void ResetDicesThrown(StatePtr state) override;
    void RemoveRaid(StatePtr state, const Guid& playerId) override;

    StatePtr UpdateVictoryPoints(StatePtr state, const Guid& playerId) override;
    StatePtr UpgradeMilitaryIfAvailable(StatePtr state, const Guid& playerId) override;
    StatePtr UpgradeMilitary(StatePtr state, const Guid& playerId) override;
    StatePtr AddMilitary(StatePtr state, const Guid& playerId, bool updateBarbarians) override;
    StatePtr RemoveMilitary(StatePtr state, const Guid& playerId, bool updateBarbarians) override;
    bool AvailableAddMilitary(const Models::GamePlayerModel& player) override;
    bool AvailableUpgradeMilitary(StatePtr state, const Guid& playerId) override;
    StatePtr AddDevCard(StatePtr state, Models::GamePlayerModel& player,
                        const Models::DevCards::DevCardModel& card) override;
    StatePtr RemoveDevCard(StatePtr state, Models::GamePlayerModel& player, const Guid& devCardId) override;
    void SendPlayersToUser(StatePtr state, const Guid& triggerPlayerId) override;
    void SendGameStats(StatePtr state, const Guid& triggerPlayerId) override;
    // Runs once per game: a second completion sends nothing.
    void CompleteGame(StatePtr state) override;
    bool IsGameOver(StatePtr state) override;
    StatePtr UpdateSafeHand(StatePtr state, const Guid& playerId) override;
    // Tells the room only when the flag really changes.
    StatePtr PlayerStateAfk(StatePtr state, const Guid& playerId, bool isAfk) override;

  private:
    void Store(const StatePtr& state);
    // Moves the player's military power by one step, stores it and tells the room.
    StatePtr ChangeMilitary(StatePtr state, const Guid& playerId, std::int32_t step, bool updateBarbarians);
    // The shared search behind both turn directions; it skips disabled and moved players and
    // returns null if none remains.
    Models::GamePlayerModel* CurrentInOrder(Models::BrimholtStateModel& state, bool backward);

    // Not owned, and null until Initialize; Store passes it on.
    Core::IBrimholtLogicProvider* provider_ = nullptr;
    // This and the services below stay empty until Initialize fetches them from the provider.
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<IStatsLogic> stats_;
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<Core::IInnerActionsLogic> innerActions_;
    // Kept in this object and not in the state, so one instance belongs to one game.
    bool completed_ = false;
};

} // namespace BrimholtGameplay
