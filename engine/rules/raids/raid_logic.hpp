#pragma once

#include "engine/core/services/raid_logic_interface.hpp"

#include <memory>

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
}

namespace BrimholtGameplay {

class IPlayersLogic;
class IBarbariansLogic;
class IResourcesLogic;
class IStatsLogic;

// Raids: a tile beside another player's building occupied for a point of military and a random resource,
// bought off by the raided player for a point of his own, which leaves the tile immune.
class RaidLogic final : public IRaidLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    void GetAvailableRaidPlaces(StatePtr state) override;
    bool AvailableSetRaid(StatePtr state, const Guid& playerId) override;
    StatePtr SetRaid(StatePtr state, const Models::RaidModel& raidModel) override;
    std::vector<Guid> GetAvailableRaidPlaces(StatePtr state, const Guid& playerId) override;
    StatePtr RemoveRaidManually(StatePtr state, const Guid& currentPlayerId, const Guid& raidHexId) override;
    void GetPlayerRaidedPlaces(StatePtr state, const Guid& playerId) override;

    // Lifts the player's own raid on the tile and makes the tile immune; stores and sends nothing.
    bool RemoveRaidByDevCard(StatePtr state, const Guid& playerId, const Guid& raidHexId);

  private:
    std::vector<Guid> RaidPlaces(Models::BrimholtStateModel& state, const Guid& playerId);

    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<IStatsLogic> stats_;
};

} // namespace BrimholtGameplay
