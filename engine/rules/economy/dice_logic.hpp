#pragma once

#include "engine/core/services/dice_logic_interface.hpp"

#include <array>
#include <memory>

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
}

namespace BrimholtGameplay {

class IRandomLogic;
class IResourcesLogic;
class IBarbariansLogic;
class ICultureLogic;
class IStatsLogic;

// Throws the two number dice and the event die; production, the barbarians and culture react in that order
// before the throw is stored and announced.
class DiceLogic final : public IDiceLogic
{
  public:
    // The event die's faces: three of six are barbarians.
    static constexpr std::array<DiceEventType, 6> EventDiceValues = {
        DiceEventType::Science,   DiceEventType::Commerce,  DiceEventType::Politics,
        DiceEventType::Barbarian, DiceEventType::Barbarian, DiceEventType::Barbarian};

    void Initialize(Core::IBrimholtLogicProvider& provider) override;
    StatePtr ThrowDice(StatePtr state, const Guid& playerId) override;
    StatePtr ThrowDiceFromAlchemist(StatePtr state, const Guid& playerId, int value1, int value2) override;

  private:
    StatePtr ThrowDiceWithValues(StatePtr state, const Guid& playerId, int value1, int value2);

    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<ICultureLogic> culture_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IStatsLogic> stats_;
};

} // namespace BrimholtGameplay
