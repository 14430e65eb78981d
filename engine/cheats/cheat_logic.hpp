#pragma once
// The engine's testers' cheats: one handler per cheat kind, each reading its payload and changing the game outside
// its rules. The player round hands every cheat a copy of the game, so a cheat that fails before its first store
// leaves the stored game as it was.
#include "engine/cheats/cheat_records.hpp"
#include "engine/core/services/cheat_logic_interface.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace BrimholtGameplay::Core {
class IBrimholtConfigService;
class IEventBrimholtService;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay::Mapping {
class IBrimholtMapper;
}

namespace BrimholtGameplay {
class IPlayersLogic;
class IResourcesLogic;
class IBarbariansLogic;
class ICultureLogic;
class IDevCardLogic;
namespace Models {
struct GamePlayerModel;
}
} // namespace BrimholtGameplay

namespace BrimholtGameplay::Cheat {

class CheatLogic final : public ICheatLogic
{
  public:
    using Handler = std::function<StatePtr(StatePtr, const std::string&)>;

    StatePtr HandleCheat(StatePtr state, contract::CheatType cheat, const std::string& payload) override;
    void Initialize(Core::IBrimholtLogicProvider& logicProvider) override;

    // The last barbarian step before an attack; the status cheat never goes past it.
    static constexpr int LastBarbarianStep = 6;

    StatePtr HandleModifyDevCard(StatePtr state, const Models::ModifyDevCardCheat& cheat);
    StatePtr HandleAddDevCardFromDeck(StatePtr state, const Models::AddDevCardFromDeckCheat& cheat);
    StatePtr HandleAddTopDevCardFromDeck(StatePtr state, const Models::AddTopDevCardFromDeckCheat& cheat);
    StatePtr HandleModifyResource(StatePtr state, const Models::ModifyResourceCheat& cheat);
    StatePtr HandleFreeBuildModeAllowed(StatePtr state, const Models::FreeBuildModeAllowedCheat& cheat);
    StatePtr HandleModifyVpCount(StatePtr state, const Models::ModifyVpCountCheat& cheat);
    StatePtr HandleModifyMilitaryPower(StatePtr state, const Models::ModifyMilitaryPowerCheat& cheat);
    StatePtr HandleModifyRealmPower(StatePtr state, const Models::ModifyRealmPowerCheat& cheat);
    StatePtr HandleDeterminedRoll(StatePtr state, const Models::DeterminedRollCheat& cheat);
    StatePtr HandleModifyBarbarianStatus(StatePtr state, const Models::ModifyBarbarianStatusCheat& cheat);
    StatePtr HandleChangeGameOutcome(StatePtr state, const Models::ChangeGameOutcomeCheat& cheat);

  private:
    template <class Record> void Add(contract::CheatType type, StatePtr (CheatLogic::*handle)(StatePtr, const Record&));
    template <class Record> void AddUnchanged(contract::CheatType type);
    template <class Record> void AddNotImplemented(contract::CheatType type);

    BrimholtGameplay::Models::GamePlayerModel& CurrentMovePlayer(const StatePtr& state);
    void Store(const StatePtr& state);
    void SendResources(const StatePtr& state, const BrimholtGameplay::Models::GamePlayerModel& player);
    void SendMilitary(const StatePtr& state, const BrimholtGameplay::Models::GamePlayerModel& player);

    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<Mapping::IBrimholtMapper> mapper_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<ICultureLogic> culture_;
    std::shared_ptr<IDevCardLogic> devCards_;
    std::map<contract::CheatType, Handler> handlers_;
};

} // namespace BrimholtGameplay::Cheat
