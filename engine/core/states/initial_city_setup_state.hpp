#pragma once

#include "engine/core/states/initial_setup_state.hpp"

namespace BrimholtGameplay::Triggers::Delay::Bot::B1 {
class Bot1ProcessCitySetupTrigger;
} // namespace BrimholtGameplay::Triggers::Delay::Bot::B1

namespace BrimholtGameplay::States {

// Every active player in descending turn order places a city and then a road or bridge; then the player
// rounds begin.
class InitialCitySetupState final : public InitialSetupState
{
  public:
    explicit InitialCitySetupState(SetupServices services);

    BrimholtStateType StateType() const override { return BrimholtStateType::InitialCityBuilding; }
    std::vector<std::type_index> AllowedTransitions() const override;

  protected:
    void ConfigureBotTriggers() override;
    void SendAvailableSetupBuilding(const StatePtr& state) override;
    BuildingPtr SetupBuildingOf(const StatePtr& state, Models::GamePlayerModel& player) override;
    void ScheduleBotSetup(const Guid& playerId) override;
    void FinishSetup(const StatePtr& state) override;

  private:
    void ProcessCitySetup(const Triggers::Delay::Bot::B1::Bot1ProcessCitySetupTrigger& trigger);
};

} // namespace BrimholtGameplay::States
