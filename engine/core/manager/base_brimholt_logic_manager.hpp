#pragma once

#include "engine/core/manager/logic_catalogue.hpp"
#include "engine/core/manager/state_catalogue.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/states/state.hpp"

#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace BrimholtGameplay::Core {

// Owns one game's record and hands out deep copies of it, creates and caches the services and phases
// of the game, enters phases and delivers triggers to the current one. Everything runs on the caller's
// thread; the record lock is held only for a copy and for a store.
class BaseBrimholtLogicManager : public IBrimholtLogicProvider
{
  public:
    BaseBrimholtLogicManager(LogicCatalogue logics, StateCatalogue states);
    ~BaseBrimholtLogicManager() override;
    BaseBrimholtLogicManager(const BaseBrimholtLogicManager&) = delete;
    BaseBrimholtLogicManager& operator=(const BaseBrimholtLogicManager&) = delete;

    // The instance stays owned by the manager: the pointer handed out does not keep it alive, and it is
    // valid as long as the manager is.
    std::shared_ptr<ILogic> GetLogicByKey(std::type_index key) override;
    void TriggerAsync(const Triggers::BaseTrigger& trigger) override;

    // Registers a host service under the key, replacing an earlier entry for later requests only. The
    // engine never initialises it.
    void AddLogic(std::type_index key, std::shared_ptr<ILogic> instance);

    // A deep copy of the stored record.
    States::StatePtr GetBrimholtStateAsync();

    // The game was completed (the host got its game-finished report); from then on the facade drops
    // every request but the statistics one.
    bool IsGameCompleted() const { return _gameCompleted; }

  protected:
    template <class TState> void EnterAsync() { EnterAsync(typeid(TState)); }
    void EnterAsync(std::type_index stateType);
    void EnterSilentAsync(States::BrimholtStateType stateType);
    // Fails with the out-of-range error naming "stateType" for a value outside 0 to 6.
    static void CheckStateType(States::BrimholtStateType stateType);
    void UpdateStateModelAsync(States::StatePtr stateModel);
    void LogAsync(std::string_view logMessage, const std::exception* ex = nullptr);
    void SetCheatsEnabledFlag(bool enabled) { _cheatsEnabled = enabled; }

  private:
    States::IState& GetOrCreateState(std::type_index stateType);
    void ChangeState(States::IState& state, std::type_index stateType);
    void UpdateStateAsync(States::IState& state);

    States::StatePtr _brimholtState;
    std::unordered_map<std::type_index, std::shared_ptr<ILogic>> _logics;
    std::vector<std::shared_ptr<ILogic>> _retired;
    std::unordered_map<std::type_index, std::unique_ptr<States::IState>> _states;
    States::IState* _currentState = nullptr;
    std::mutex _semaphore;
    LogicCatalogue _logicCatalogue;
    StateCatalogue _stateCatalogue;
    bool _gameCompleted = false;
    bool _cheatsEnabled = false;
};

} // namespace BrimholtGameplay::Core
