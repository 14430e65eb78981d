#pragma once

#include "engine/core/states/initial_setup_state.hpp"

namespace BrimholtGameplay::Triggers::Delay::Bot::B1 {
class Bot1ProcessVillageSetupTrigger;
} // namespace BrimholtGameplay::Triggers::Delay::Bot::B1

namespace BrimholtGameplay::States {

// Every active player in ascending turn order places a village and then a road or bridge; then the city
// set-up follows.
class InitialVillageSetupState final : public InitialSetupState
{
  public:
    explicit InitialVillageSetupState(SetupServices services);

    BrimholtStateType StateType() const override { return BrimholtStateType::InitialVillageBuilding; }
    std::vector<std::type_index> AllowedTransitions() const override;

  protected:
    void ConfigureBotTriggers() override;
    void SendAvailableSetupBuilding(const StatePtr& state) override;
    BuildingPtr SetupBuildingOf(const StatePtr& state, Models::GamePlayerModel& player) override;
    void ScheduleBotSetup(const Guid& playerId) override;
    void FinishSetup(const StatePtr& state) override;

  private:
    void ProcessVillageSetup(const Triggers::Delay::Bot::B1::Bot1ProcessVillageSetupTrigger& trigger);
};

} // namespace BrimholtGameplay::States
