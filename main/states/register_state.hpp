#pragma once
// The sign-in screen as a state of its own (nothing enters it today; sign-in is reached from the start state).
#include <memory>

#include "app/states/state_keys.hpp"
#include "app/views/view_service.hpp"
#include "main/states/app_base_state.hpp"
#include "platform/di/container.hpp"

namespace client {

class RegisterState final : public BaseState, public app::states::IRegisterState
{
  public:
    explicit RegisterState(platform::di::Container& container);
    void OnEnter(std::shared_ptr<const app::states::IPayload> payload) override;

  private:
    std::shared_ptr<app::views::IViewService> viewService_;
};

} // namespace client
