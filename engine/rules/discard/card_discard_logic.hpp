#pragma once

#include "engine/core/services/card_discard_logic_interface.hpp"

#include <memory>

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtLogger;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

class IRandomLogic;
class IResourcesLogic;
class IStatsLogic;

// Hands above their safe hand lose half after a seven: chosen by a person who rolled, at random for
// everybody else, and at random at the end of the roller's move when he has not chosen.
class CardDiscardLogic final : public ICardDiscardLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    StatePtr TryDiscardRandomResources(StatePtr state, const Guid& playerId) override;
    // Accepted only while the discard is awaited, for amounts that are held and total half the hand
    // (rounded down); otherwise the warning "Discard refused" and the mark stays.
    StatePtr DiscardResourcesFromPlayer(StatePtr state, const Guid& playerId,
                                        const ResourceConfigAmountList& resourceDiscard) override;
    StatePtr TryDiscardRandomResourcesFromPlayer(StatePtr state, const Guid& playerId) override;

  private:
    bool DiscardRandomResourcesIfNecessary(const StatePtr& state, Models::GamePlayerModel& player);
    void DiscardRandomResources(Models::GamePlayerModel& player, long long amountToDiscard);
    void HandleCurrentPlayerDiscard(Models::GamePlayerModel& currentPlayer, const StatePtr& state);
    void UpdateResources(const StatePtr& state, const Models::GamePlayerModel& player);

    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<IStatsLogic> stats_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
};

} // namespace BrimholtGameplay
