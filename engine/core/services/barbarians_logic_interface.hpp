#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// The barbarian track and its attacks.
class IBarbariansLogic : public Core::ILogic
{
  public:
    virtual StatePtr Reset(StatePtr stateModel) = 0;
    virtual StatePtr ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel) = 0;
    // Announces the track and both strengths.
    virtual void Update(StatePtr state) = 0;
    virtual int GetBarbariansStrength(StatePtr state) = 0;
    virtual int GetRealmStrength(StatePtr state) = 0;
    virtual StatePtr IncreaseBarbarianStep(StatePtr state, int stepsCount) = 0;
};

} // namespace BrimholtGameplay
