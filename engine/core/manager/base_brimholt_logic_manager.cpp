#include "engine/core/manager/base_brimholt_logic_manager.hpp"

#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/mapping/brimholt_mapper.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace BrimholtGameplay::Core {

namespace {

// Stands between the engine and the host's scheduler so the manager learns when the game is over, and
// so the host hears of the end once.
class GameFinishedWatch final : public IInnerActionsLogic
{
  public:
    GameFinishedWatch(std::shared_ptr<IInnerActionsLogic> inner, std::function<bool()> markFinished)
        : _inner(std::move(inner)), _markFinished(std::move(markFinished))
    {
    }

    void InvokeScheduleCommand(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger> trigger,
                               std::chrono::milliseconds timeSpan) override
    {
        _inner->InvokeScheduleCommand(std::move(trigger), timeSpan);
    }

    void InvokeGameFinished(const contract::GameCompleteStatsDto& model) override
    {
        if (_markFinished()) {
            _inner->InvokeGameFinished(model);
        }
    }

    void InvokePlayerTurnStarted(const contract::Guid& id, States::BrimholtStateType stateType) override
    {
        _inner->InvokePlayerTurnStarted(id, stateType);
    }

    void InvokePlayerVictoryPointsUpdated(const contract::Guid& playerId, std::int32_t victoryPoints) override
    {
        _inner->InvokePlayerVictoryPointsUpdated(playerId, victoryPoints);
    }

    void Initialize(IBrimholtLogicProvider&) override {}

  private:
    std::shared_ptr<IInnerActionsLogic> _inner;
    std::function<bool()> _markFinished;
};

} // namespace

BaseBrimholtLogicManager::BaseBrimholtLogicManager(LogicCatalogue logics, StateCatalogue states)
    : _brimholtState(std::make_shared<Models::BrimholtStateModel>()), _logicCatalogue(std::move(logics)),
      _stateCatalogue(std::move(states))
{
    // The engine's own mapper, under the interface phases and logics ask for; never initialised.
    AddLogic(typeid(Mapping::IBrimholtMapper), std::make_shared<Mapping::BrimholtMapper>());
}

BaseBrimholtLogicManager::~BaseBrimholtLogicManager() = default;

namespace {

// Services hold the services they asked for, often each other; handing out owning pointers would make
// those cycles leak. The manager owns every instance for its whole life and lends non-owning ones.
std::shared_ptr<ILogic> Lend(const std::shared_ptr<ILogic>& owned)
{
    return std::shared_ptr<ILogic>(std::shared_ptr<void>(), owned.get());
}

} // namespace

std::shared_ptr<ILogic> BaseBrimholtLogicManager::GetLogicByKey(std::type_index key)
{
    if (const auto found = _logics.find(key); found != _logics.end()) {
        return Lend(found->second);
    }
    auto instance = _logicCatalogue.Get(key)();
    if (!instance) {
        throw std::bad_cast();
    }
    // Registered before Initialize, so services that ask for each other meet the half-made one instead of
    // looping.
    _logics.emplace(key, instance);
    try {
        instance->Initialize(*this);
    } catch (...) {
        // A failed service must not be handed out uninitialised; the next request builds a new one.
        if (const auto found = _logics.find(key); found != _logics.end() && found->second == instance) {
            _logics.erase(found);
        }
        throw;
    }
    return Lend(instance);
}

void BaseBrimholtLogicManager::TriggerAsync(const Triggers::BaseTrigger& trigger)
{
    // Said, so that a host can tell a request that went nowhere from one carried out.
    if (_currentState == nullptr || !_currentState->Trigger(trigger)) {
        LogAsync(kNotHandledInPhase);
    }
}

void BaseBrimholtLogicManager::AddLogic(std::type_index key, std::shared_ptr<ILogic> instance)
{
    if (key == std::type_index(typeid(IInnerActionsLogic))) {
        if (auto scheduler = std::dynamic_pointer_cast<IInnerActionsLogic>(instance)) {
            instance = std::make_shared<GameFinishedWatch>(std::move(scheduler), [this] {
                if (_gameCompleted) {
                    return false;
                }
                _gameCompleted = true;
                return true;
            });
        }
    }
    if (const auto found = _logics.find(key); found != _logics.end()) {
        // Whoever received the old instance keeps using it.
        _retired.push_back(std::move(found->second));
        found->second = std::move(instance);
        return;
    }
    _logics.emplace(key, std::move(instance));
}

States::StatePtr BaseBrimholtLogicManager::GetBrimholtStateAsync()
{
    std::lock_guard lock(_semaphore);
    return States::CopyState(*_brimholtState);
}

void BaseBrimholtLogicManager::EnterAsync(std::type_index stateType)
{
    const auto& row = _stateCatalogue.Get(stateType);
    LogAsync("Enter state: " + row.name);
    auto& state = GetOrCreateState(stateType);
    ChangeState(state, stateType);
    auto stored = [this] {
        std::lock_guard lock(_semaphore);
        return _brimholtState;
    }();
    state.OnEnter(stored);
}

void BaseBrimholtLogicManager::CheckStateType(States::BrimholtStateType stateType)
{
    const auto value = static_cast<int>(stateType);
    if (value < 0 || value > 6) {
        throw std::out_of_range(fmt::format(
            "Specified argument was out of the range of valid values. (Parameter 'stateType') Actual value was {}.",
            value));
    }
}

void BaseBrimholtLogicManager::EnterSilentAsync(States::BrimholtStateType stateType)
{
    CheckStateType(stateType);
    const auto stateClass = _stateCatalogue.ClassOf(stateType);
    if (!stateClass) {
        // No phase answers for None: the game simply has no current phase, and the record stays as stored.
        _currentState = nullptr;
        return;
    }
    UpdateStateAsync(GetOrCreateState(*stateClass));
}

void BaseBrimholtLogicManager::UpdateStateModelAsync(States::StatePtr stateModel)
{
    std::lock_guard lock(_semaphore);
    try {
        if (!stateModel) {
            throw std::invalid_argument("State model is null");
        }
        _brimholtState = std::move(stateModel);
    } catch (const std::exception& ex) {
        LogAsync("Error updating state model", &ex);
    }
}

void BaseBrimholtLogicManager::LogAsync(std::string_view logMessage, const std::exception* ex)
{
    const auto logger = GetLogic<IBrimholtLogger>();
    if (ex != nullptr) {
        logger->LogError(*ex, logMessage);
    } else {
        logger->LogDebug(logMessage);
    }
}

States::IState& BaseBrimholtLogicManager::GetOrCreateState(std::type_index stateType)
{
    if (const auto found = _states.find(stateType); found != _states.end()) {
        return *found->second;
    }
    // The factory resolves the phase's services before the phase exists; a failure caches nothing.
    auto created = _stateCatalogue.Get(stateType).factory(*this);
    if (!created) {
        throw std::bad_cast();
    }
    auto& state = *_states.emplace(stateType, std::move(created)).first->second;
    state.Setup(States::StateCallbacks{
        .stateUpdated = [this](States::StatePtr model) { UpdateStateModelAsync(std::move(model)); },
        .enterState = [this](std::type_index next) { EnterAsync(next); },
        .getBrimholtState = [this] { return GetBrimholtStateAsync(); },
        .getStoredBrimholtState =
            [this] {
                std::lock_guard lock(_semaphore);
                return _brimholtState;
            },
        .isGameCompleted = [this] { return _gameCompleted; },
        .areCheatsEnabled = [this] { return _cheatsEnabled; },
    });
    return state;
}

void BaseBrimholtLogicManager::ChangeState(States::IState& state, std::type_index stateType)
{
    LogAsync("ChangeState to " + _stateCatalogue.Get(stateType).name);
    if (auto* exit = dynamic_cast<States::IExit*>(_currentState)) {
        exit->OnExit();
    }
    _currentState = &state;
    // The stored record takes the new phase in place: phases and rules store the record they work on anyway
    // (a silent restore copies the caller's), and a phase value cannot fail half-way, so a copy protects nothing.
    std::lock_guard lock(_semaphore);
    if (_brimholtState) {
        _brimholtState->BrimholtStateType = state.StateType();
    }
}

// A silent restore stores the caller's record, which the caller may still hold: the phase goes on a copy.
void BaseBrimholtLogicManager::UpdateStateAsync(States::IState& state)
{
    _currentState = &state;
    auto copy = GetBrimholtStateAsync();
    copy->BrimholtStateType = state.StateType();
    UpdateStateModelAsync(std::move(copy));
}

} // namespace BrimholtGameplay::Core
