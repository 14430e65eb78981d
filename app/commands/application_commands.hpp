/*
 * Carries loading progress, pause, login, account deletion and menu counter news over the bus. The
 * records without fields say everything by their type, so their receivers take further details
 * from elsewhere. The same names are defined in ui_commands.hpp: a source file can include one of
 * the two headers, not both, and a change to a record must be made in both.
 */
#pragma once
// Application life cycle and session. Fields are set by the publisher when it creates the record; nobody changes a
// published record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "app/storage/user_models.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/signin_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

// Badge counters of the main menu (flags).
enum class InfoCounterType : std::int32_t {
    None = 0,
    Chat = 2,
    MyGame = 4,
    MyTurn = 8,
    OnlineGame = 16,
    // The union of the four flags above: 2 + 4 + 8 + 16 = 30. A new flag has to be added here as
    // well.
    MainMenu = 30,
};

struct ApplicationInitializedCmd : BaseCommand
{
};

struct ApplicationStartedCmd : BaseCommand
{
};

struct StartLoadApplicationCmd : BaseCommand
{
};

struct ApplicationLoadingStartedCmd : BaseCommand
{
};

struct ApplicationLoadingUpdatedCmd : BaseCommand
{
    explicit ApplicationLoadingUpdatedCmd(float progress) : Progress(progress) {}

    // Passed on as given, without clamping; the record itself guarantees no range.
    float Progress = 0.0f;
};

struct ApplicationLoadingCompletedCmd : BaseCommand
{
    explicit ApplicationLoadingCompletedCmd(float progress) : Progress(progress) {}

    float Progress = 0.0f;
};

struct ApplicationPauseOccurredMsg : BaseCommand
{
    explicit ApplicationPauseOccurredMsg(bool isPause) : IsPause(isPause) {}

    // One record serves both directions: true for entering the pause, false for leaving it.
    bool IsPause = false;
};

struct OnLoginSuccessMsg : BaseCommand
{
};

struct LoginCompletedCmd : BaseCommand
{
    // The two adjacent flags are both bool, so swapping them compiles; keep accountSynced before
    // isRegistered.
    LoginCompletedCmd(contract::AccountType loginType, std::shared_ptr<UserProfileModel> userProfile,
                      bool accountSynced, bool isRegistered, contract::PlayerProfileDto playerProfileDto,
                      std::int32_t sessionLoginNumber, std::string serverVersion)
        : LoginType(loginType), UserProfile(std::move(userProfile)), AccountSynced(accountSynced),
          IsRegistered(isRegistered), PlayerProfileDto(std::move(playerProfileDto)),
          SessionLoginNumber(sessionLoginNumber), ServerVersion(std::move(serverVersion))
    {
    }

    contract::AccountType LoginType{};
    // Shared with the publisher, not copied. The constructor accepts a null pointer.
    std::shared_ptr<UserProfileModel> UserProfile;
    bool AccountSynced = false;
    bool IsRegistered = false;
    contract::PlayerProfileDto PlayerProfileDto;
    std::int32_t SessionLoginNumber = 0;
    std::string ServerVersion;
};

struct ExitGameCmd : BaseCommand
{
};

struct ConnectionClosedCmd : BaseCommand
{
};

struct PlayerSessionCmd : BaseCommand
{
};

struct CancelAccountDeletionCmd : BaseCommand
{
};

struct DeletePlayerScheduledCmd : BaseCommand
{
    explicit DeletePlayerScheduledCmd(contract::DateTime deletionScheduledAt) : DeletionScheduledAt(deletionScheduledAt)
    {
    }

    contract::DateTime DeletionScheduledAt;
};

struct InfoCounterRequiredMsg : BaseCommand
{
    explicit InfoCounterRequiredMsg(InfoCounterType types) : Types(types) {}

    // May combine flags, for example 2 | 8 = 10 for Chat and MyTurn. The enum is scoped, so
    // combining and testing need casts.
    InfoCounterType Types = InfoCounterType::None;
};

struct InfoCounterMsg : BaseCommand
{
    InfoCounterMsg(std::int32_t counter, InfoCounterType type) : Counter(counter), Type(type) {}

    std::int32_t Counter = 0;
    InfoCounterType Type = InfoCounterType::None;
};

} // namespace app
