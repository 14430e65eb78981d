#pragma once
// The player's profile edits through the back end, each one REST task that applies the confirmed value through the
// profile repository; a refusal changes nothing. The stored profile is refreshed from the back end after every
// sign-in, and screens showing another player fetch that player's profile here.
#include <cstdint>
#include <memory>
#include <string>

#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "contract/value/guid.hpp"
#include "domain/tasks/base_tasks_provider.hpp"
#include "platform/events/subscription.hpp"

namespace domain {

class ProfileTasksProvider final : public BaseTasksProvider, public app::ICommandReceiver<app::OnLoginSuccessMsg>
{
  public:
    ProfileTasksProvider(std::shared_ptr<app::ITaskService> taskService, app::ICommandsProvider& commands);

    // onComplete runs when the task completes, whether the back end agreed or not; it may be empty.
    void ChangeUsername(const std::string& username, Action onComplete = {});
    void UpdateEmail(const std::string& email, const std::string& verificationCode, Action onComplete = {});
    void UpdateCity(const std::string& cityName, Action onComplete = {});
    void UpdateCountry(contract::Guid countryCodeConfigId, Action onComplete = {});
    void UpdateColor(contract::Guid colorCodeConfigId, Action onComplete = {});
    // The stored profile as the back end has it (after every sign-in).
    void GetUserProfile(Action onComplete = {});
    // Another player's profile into the profile repository's cache.
    void GetAnotherUserProfile(std::int64_t playerId, Action onComplete = {});

    void OnCommandReceived(const app::OnLoginSuccessMsg& command) override;
    bool IsActiveToReceive() override { return true; }

  private:
    platform::events::Subscription bus_;
};

} // namespace domain
