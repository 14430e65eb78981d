#pragma once
// A state machine over a configuration of state keys and the classes they make. Entering a key makes a fresh state
// object from the container, lets the current one exit, makes the new one current and enters it. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "app/states/app_state_machine_interface.hpp"
#include "main/states/app_base_state.hpp"
#include "platform/di/container.hpp"

namespace client {

class NotImplementedError : public std::logic_error
{
  public:
    using std::logic_error::logic_error;
};

class BaseStateMachine : public app::states::IAppStateMachine
{
  public:
    explicit BaseStateMachine(platform::di::Container& container) : container_(container) {}

    bool IsInitialized() const override { return isInitialized_; }
    // Configures the states once.
    void Initialize() override;
    virtual void Log(const std::string& message);

    // The state entered last; null before the first entry.
    const BaseState* CurrentState() const { return currentBaseState_.get(); }

  protected:
    virtual void SetConfigurations() = 0;
    virtual void OnCreatedState(app::states::IState&) {}

    // Throws std::invalid_argument when the key is configured already.
    template <app::states::StateKey Key, typename State> void Add()
    {
        static_assert(std::is_base_of_v<Key, State> && std::is_base_of_v<BaseState, State>);
        AddFactory(typeid(Key), [](platform::di::Container& c) { return std::make_shared<State>(c); });
    }

    void EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload> payload) override;
    void ChangeState(std::shared_ptr<BaseState> baseState);

    platform::di::Container& container_;

  private:
    using Factory = std::function<std::shared_ptr<BaseState>(platform::di::Container&)>;
    void AddFactory(std::type_index key, Factory factory);

    std::shared_ptr<BaseState> currentBaseState_;
    // The state replaced last, kept until the next change: it may be the one whose handler asked for the change,
    // and is still on the stack.
    std::shared_ptr<BaseState> replacedState_;
    std::optional<std::map<std::type_index, Factory>> stateConfigurations_;
    bool isInitialized_ = false;
};

} // namespace client
