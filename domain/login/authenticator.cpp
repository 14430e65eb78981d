/*
 * Signs a player in. RegisterAsync first obtains an account from the provider of the chosen type,
 * while TryReloginAsync starts from an account already known; both continue in LoginAsync, which
 * sends the request, waits for the reply, stores the new player and publishes the completion
 * command. Callers learn the outcome from the result reference, which turns true only as the last
 * step of LoginAsync. Back-end errors end the wait as a cancellation and reach the player as
 * popups.
 */
#include "domain/login/authenticator.hpp"

#include <stdexcept>

#include "app/commands/ui_commands.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_force_update_popup_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "contract/codec/enum_names.hpp"
#include "platform/async/completion_source.hpp"

namespace domain {

namespace {

using contract::AccountType;
using platform::async::OperationCanceledError;

constexpr const char* OfflineMessage = "You are offline. Please reconnect.";

std::string Name(AccountType type)
{
    return contract::enum_name_or_number(type);
}

const std::string& Group()
{
    static const std::string group = app::ToString(app::LogGroupType::Authorization);
    return group;
}

void Log(const std::string& line)
{
    app::LogUtility::Log("Authenticator, " + line, Group());
}
void LogWarning(const std::string& line)
{
    app::LogUtility::LogWarning("Authenticator, " + line, Group());
}
void LogError(const std::string& line)
{
    app::LogUtility::LogError("Authenticator, " + line, Group());
}

// Leaves ResultHandler unset; ShowOfflinePopUp adds one, the plain error popup does not.
app::views::UIPopupModel ErrorPopup(std::string message)
{
    app::views::UIPopupModel model;
    model.Title = app::LocalizationProvider::GetErrorsString("error_title");
    model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString("ok");
    model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm;
    model.Message = std::move(message);
    return model;
}

} // namespace

// A missing builder and a builder that returns nothing both throw, so a constructed object has a
// table and later lookups need to handle only an absent account type.
Authenticator::Authenticator(AuthenticatorServices services) : services_(std::move(services))
{
    auto table = services_.ProvidersBuilder ? services_.ProvidersBuilder->Build() : std::nullopt;
    if (!table) {
        throw std::invalid_argument("providersBuilder: Providers can't be null");
    }
    providers_ = std::move(*table);
}

// The coroutine writes through result until it ends, so the caller's variable must live that long.
// Exceptions from the provider or the login are logged rather than passed on, leaving result
// false.
Routine Authenticator::RegisterAsync(AccountType accountType, CancellationToken token, bool& result)
{
    result = false;
    const auto provider = providers_.find(accountType);
    if (provider == providers_.end()) {
        LogError("No provider found for " + Name(accountType));
        co_return;
    }
    Log("Starting login for " + Name(accountType) + ".");
    try {
        AuthUserPtr account;
        co_await provider->second->RegisterAsync(token, account);
        co_await LoginAsync(accountType, account, token, result);
    } catch (const OperationCanceledError&) {
        LogWarning("Login for " + Name(accountType) +
                   " was canceled. Operation was canceled either by an error or token cancellation.");
        result = false;
    } catch (const std::exception& error) {
        LogError("Login failed for " + Name(accountType) + ": " + error.what());
        result = false;
    }
}

Routine Authenticator::TryReloginAsync(AccountType loginType, AuthUserPtr previousLoginUser, CancellationToken token,
                                       bool& result)
{
    result = false;
    // Without a type or an earlier account there is nothing to repeat, so no request is sent and
    // nothing is logged.
    if (loginType == AccountType::Undefined || !previousLoginUser) {
        co_return;
    }
    try {
        co_await LoginAsync(loginType, std::move(previousLoginUser), token, result);
    } catch (const std::exception&) {
        result = false;
    }
}

// Leaves exceptions to its two callers, which turn them into a false result. A missing provider or
// request is no exception: the coroutine just ends with result false.
Routine Authenticator::LoginAsync(AccountType accountType, AuthUserPtr authUser, CancellationToken token, bool& result)
{
    result = false;
    const auto provider = providers_.find(accountType);
    if (provider == providers_.end()) {
        co_return;
    }
    std::optional<net::rest::LoginRequest> request;
    co_await provider->second->CreateLoginRequestAsync(authUser, token, request);
    if (!request) {
        Log("Request for Login type " + Name(accountType) + " was null.");
        co_return;
    }

    // Three parties may complete this: the reply, the error callback and the cancellation token.
    // The first one wins, and the others check IsCompleted before doing anything. The callbacks
    // hold copies, which must share their state with the one awaited below.
    platform::async::CompletionSource<std::shared_ptr<app::UserProfileModel>> outcome;
    // The REST client stores a reply's session tokens before it answers; a reply after a cancellation must not
    // replace the tokens of the sign-in that was in place.
    const auto tokens = services_.Tokens;
    // Has to be copied before Login is called, since the reply callback runs after the stored
    // tokens have changed. With "A1" in place, a late reply that stored "A2" is undone by writing
    // "A1" back.
    const std::string accessBefore = tokens->AccessToken();
    const std::string refreshBefore = tokens->RefreshToken();
    const auto account = authUser;
    // The callbacks can run after this coroutine has ended by cancellation. They therefore own the
    // account and the token store through shared pointers, but hold this as a bare pointer, so the
    // Authenticator must outlive the request.
    services_.Auth->Login(
        accountType, std::move(*request),
        [this, outcome, account, tokens, accessBefore,
         refreshBefore](const contract::BaseLoginResponse& response) mutable {
            if (outcome.IsCompleted()) {
                tokens->SetAccessToken(accessBefore);
                tokens->SetRefreshToken(refreshBefore);
                return;
            }
            outcome.TrySetResult(NewPlayer(response, *account));
        },
        [this, outcome, accountType](const net::rest::ServiceOperationError& error,
                                     const net::rest::ICommand&) mutable {
            if (outcome.IsCompleted()) {
                return;
            }
            outcome.TrySetCanceled();
            ShowError(accountType, error);
        });
    // Cancelling ends only the wait; the request is not recalled here. Its reply can still arrive
    // and then takes the IsCompleted branch above, which restores the tokens.
    const auto registration = token.Register([outcome, accountType]() mutable {
        if (!outcome.IsCompleted()) {
            LogWarning("Cancellation requested for " + Name(accountType) + ".");
            outcome.TrySetCanceled();
        }
    });

    const auto player = co_await outcome;
    // Read before LoginPlayer receives the new player, so the command carries the count from
    // before this sign-in. With 4 stored for the same player, the new profile holds 5 and the
    // command 4; with no stored user they are 1 and 0.
    const auto stored = services_.Users->GetUser();
    const std::int32_t sessionLoginNumber = stored ? stored->SessionLoginNumber : 0;
    services_.Logins->LoginPlayer(accountType, player->PlayerId, player->GlobalUserId.value_or(contract::Guid{}),
                                  player->Name, player->Email, player->ProviderId, player->Token, player,
                                  player->WillBeDeletedAt);
    services_.Commands->PublishCommand(
        app::LoginCompletedCmd(AccountType::Undefined, player, false, false, {}, sessionLoginNumber, {}));
    Log("Login for " + Name(accountType) + " was successful.");
    result = true;
}

// Builds the profile from the reply, the account and the user stored so far. It must run before
// LoginPlayer, because it compares the reply with the previous user.
std::shared_ptr<app::UserProfileModel> Authenticator::NewPlayer(const contract::BaseLoginResponse& response,
                                                                const IAuthUser& account)
{
    const auto& profile = response.PlayerLoginProfile;
    const auto previous = services_.Users->GetUser();
    const bool samePlayer = previous && previous->GlobalUserId == profile.GlobalPlayerId;
    auto player = std::make_shared<app::UserProfileModel>();
    // The device's application record outlives the sign-in; the count goes on for the same player only.
    player->Application =
        previous && previous->Application ? previous->Application : std::optional(app::UserApplicationModel{});
    player->Settings = app::UserSettingsModel{profile.PreferredColorCodeConfigId, contract::Guid{}, std::string()};
    // A stored count of 4 becomes 5 for the same global id; another player, or no stored user,
    // starts at 1.
    player->SessionLoginNumber = samePlayer ? previous->SessionLoginNumber + 1 : 1;
    if (samePlayer) {
        // The login reply carries neither country nor city; the profile refresh after the sign-in brings the back
        // end's, and the profile screens read the city of the settings, which the refresh leaves alone.
        player->CountryCode = previous->CountryCode;
        player->City = previous->City;
        if (previous->Settings) {
            player->Settings->CountryId = previous->Settings->CountryId;
            player->Settings->City = previous->Settings->City;
        }
        // The settings' city wins and the profile's city only fills a gap: "" with "Oslo" gives
        // "Oslo", while "Bergen" stays.
        if (player->Settings->City.empty()) {
            player->Settings->City = previous->City;
        }
    }
    player->GlobalUserId = profile.GlobalPlayerId;
    player->PlayerId = profile.PlayerId;
    player->Name = profile.Name;
    player->LanguageCode = profile.LanguageCode;
    player->ColorId = profile.PreferredColorCodeConfigId;
    player->AvatarId = profile.PlayerAvatarConfigId;
    player->AvatarFrameId = profile.PlayerAvatarFrameConfigId;
    player->WillBeDeletedAt = profile.WillBeDeletedAt;
    // These three come from the account, not from the reply. AuthPlayerModelUser reads the same
    // fields back from a profile to form an account again. Token is a secret and must stay out of
    // the logs.
    player->ProviderId = account.UserId();
    player->Email = account.Email();
    player->Token = account.Token();
    player->IsLoggedIn = true;
    player->LoginType = response.AccountType;
    return player;
}

void Authenticator::ShowError(AccountType accountType, const net::rest::ServiceOperationError& error)
{
    // Checked first, so an unsupported client gets the update popup whatever the ping service
    // reports.
    if (error.MetaErrorName && *error.MetaErrorName == "ClientVersionNotSupported") {
        services_.Views->ShowView<app::views::IUIForceUpdatePopupMediator>();
        return;
    }
    LogWarning("Login for " + Name(accountType) + " failed with error: " + error.ToString() +
               ". Triggering cancellation.");
    // Comes before the lookup of the error text, so while the server counts as offline the player
    // gets the popup that pings again instead of a message for this error.
    if (!services_.Ping->IsServerOnline()) {
        ShowOfflinePopUp();
        return;
    }
    // An error without a name reads the table's text for an undefined error.
    const auto key = error.MetaErrorName && !error.MetaErrorName->empty() ? *error.MetaErrorName : "Undefined";
    services_.Views->ShowView<app::views::IUIPopupMediator>(
        {}, ErrorPopup(app::LocalizationProvider::GetErrorsString(key)));
}

void Authenticator::ShowOfflinePopUp()
{
    auto model = ErrorPopup(OfflineMessage);
    // The handler ignores its argument, so confirming and closing both lead to another ping.
    model.ResultHandler = [this](bool) { OnPopupResult(); };
    services_.Views->ShowView<app::views::IUIPopupMediator>({}, std::move(model));
}

// The steps are chained by callbacks: the ping starts from the overlay's callback, and the offline
// popup returns only from the callback of hiding the overlay. This repeats until a ping reports
// the server online. The login is not sent again then; its attempt has already ended, so the
// player has to start a new one.
void Authenticator::OnPopupResult()
{
    services_.Views->ShowView<app::views::IUILoadingOverlayMediator>([this] {
        services_.Ping->ForcePing([this](bool isOnline, bool) {
            services_.Views->HideView<app::views::IUILoadingOverlayMediator>(
                [this, isOnline] {
                    if (!isOnline) {
                        ShowOfflinePopUp();
                    }
                },
                false);
        });
    });
}

} // namespace domain
