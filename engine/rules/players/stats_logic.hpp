/*
 * Declares the game's counters and the experience calculation as two separate services. The
 * counters hold no data of their own and work on the state passed in, while the experience class
 * depends on the configuration service given to its constructor.
 */
#pragma once

#include "engine/core/services/experience_logic.hpp"
#include "engine/core/services/stats_logic_interface.hpp"

#include <memory>

namespace BrimholtGameplay::Core {
// A forward declaration is enough, as the header only holds a shared pointer to it.
class IBrimholtConfigService;
}

namespace BrimholtGameplay {

// The per-player counters of a game, kept in the state so they are stored with it.
class StatsLogic final : public IStatsLogic
{
  public:
    // Empty because the counters call no other logic.
    void Initialize(Core::IBrimholtLogicProvider&) override {}

    StatePtr TrackPlayerTrades(StatePtr state, const Guid& playerId) override;
    StatePtr TrackResources(StatePtr state, const Guid& playerId, const ResourceConfigAmountList& resources) override;
    StatePtr TrackRaids(StatePtr state, const Guid& playerSenderId, const Guid& playerReceiverId) override;
    StatePtr TrackDevCardsCount(StatePtr state, const Guid& playerId) override;
    StatePtr TrackSelfSevenRolls(StatePtr state, const Guid& playerId) override;
    StatePtr TrackPlayerDiceThrows(StatePtr state, const Guid& playerId, int diceThrowValue) override;
    StatePtr TrackDiscards(StatePtr state, const Guid& playerId) override;
};

// Experience points for metropolises, from the configuration.
class ExperienceLogic final : public IExperienceLogic
{
  public:
    explicit ExperienceLogic(std::shared_ptr<Core::IBrimholtConfigService> configService)
        : configService_(std::move(configService))
    {
    }

    // Overwrites the metropolis points of every player in the state.
    StatePtr UpdatePoints(StatePtr stateModel) override;

  private:
    // Asked for the configuration on each update, so no value is cached here.
    std::shared_ptr<Core::IBrimholtConfigService> configService_;
};

} // namespace BrimholtGameplay
