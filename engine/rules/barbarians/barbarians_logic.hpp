/*
 * Declares the rules of the barbarian attack: a step counter kept in the game record, two
 * strengths computed from it on demand, and the two outcomes. The object holds no game data
 * itself, only the services it fetches in Initialize, which has to come first. A dice throw enters
 * through ThrownDices, which alone leads to the private win and lose steps.
 */
#pragma once

#include "engine/core/services/barbarians_logic_interface.hpp"

#include <memory>
#include <vector>

namespace contract {
struct PlayerMilitaryDto;
}

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
}

namespace BrimholtGameplay {

class IRandomLogic;
class IDevCardLogic;
class IBuildingLogic;
class IPlayersLogic;

// The barbarian track: one step per barbarian face of the event die, an attack at step 7.
class BarbariansLogic final : public IBarbariansLogic
{
  public:
    // The step that triggers the attack and is then reset to 0, so the track rests between 0 and
    // 6.
    static constexpr int BarbarianMaxSteps = 7;

    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    StatePtr Reset(StatePtr stateModel) override;
    StatePtr ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel) override;
    void Update(StatePtr state) override;
    int GetBarbariansStrength(StatePtr state) override;
    int GetRealmStrength(StatePtr state) override;
    StatePtr IncreaseBarbarianStep(StatePtr state, int stepsCount) override;

  private:
    StatePtr BarbariansWin(StatePtr state, int barbariansStrength, int realmStrength);
    StatePtr BarbariansLose(StatePtr state, int barbariansStrength, int realmStrength);
    std::vector<contract::PlayerMilitaryDto> RemovePlayerMilitary(Models::BrimholtStateModel& state);
    void SendUpdate(const StatePtr& state, int step, int barbarians, int realm);

    // Not owned, unlike the shared services below; null until Initialize.
    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IDevCardLogic> devCards_;
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<IPlayersLogic> players_;
};

} // namespace BrimholtGameplay
