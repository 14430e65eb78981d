/*
 * Declares the map service, whose methods work on a state handed in by the caller, while the
 * object itself keeps only the services it fetched in Initialize.
 */
#pragma once

#include "engine/core/services/map_logic_interface.hpp"

#include <memory>

namespace BrimholtGameplay::Core {
// Forward declarations are enough here because the class holds these types only through shared
// pointers; the source file includes the full definitions it calls.
class IEventBrimholtService;
class IBrimholtConfigService;
class IBrimholtLogger;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

class IPlayersLogic;
class IPortLogic;
class IRandomLogic;

// Turns the game's map into the runtime board and rewards a player's first building on an island.
class MapLogic final : public IMapLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    StatePtr PrepareMap(StatePtr stateModel) override;
    void SendMapToPlayers(StatePtr stateModel) override;
    void SendMapToPlayer(StatePtr stateModel, const Guid& playerId) override;
    void TryExploreIsland(StatePtr state, const Guid& playerId,
                          const Models::Coordinates::NodeCoordinateModel& nodeCoordinate,
                          Models::BrimholtStateType stateType) override;

  private:
    Core::IBrimholtLogicProvider* provider_ = nullptr;
    // These pointers are null until Initialize has run, and the other methods use them without
    // checking.
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<IPortLogic> ports_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    std::shared_ptr<IRandomLogic> random_;
};

} // namespace BrimholtGameplay
