/*
 * Turns the contract's REST actions into compile-time endpoints and joins one of them with a base
 * address held at run time. EndpointOf takes controller, name and method from the contract, so a
 * route changed there changes here too. SetInfo affects only addresses built after it, because the
 * address methods return new strings. Before it, an address comes out as "/controller/action",
 * which the web client refuses as not absolute.
 */
#pragma once
// The back end's base address and its endpoint table: one holder per controller, one entry per action, which
// brings its HTTP method along. The table is constant; the base address is set once by the initial application
// state before the first call. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "contract/rest/rest_actions.hpp"
#include "net/rest/command.hpp"
#include "net/rest/server_url_interface.hpp"

namespace net::rest {

// Has to stay constexpr, since the table's entries are constant expressions built through it. The
// contract's Name becomes the endpoint's Action, the last part of the address.
constexpr Endpoint EndpointOf(const contract::RestAction& action)
{
    return Endpoint{action.Controller, action.Name, action.Method};
}

class Url final : public IServerUrl
{
  public:
    using Endpoint = net::rest::Endpoint;

    // A trailing slash of the address is dropped: the address forms add their own.
    void SetInfo(const std::string& serverUrl, std::int32_t apiVersion) override;
    // Refers to the stored string, which the next SetInfo changes; copy it to keep the old
    // address.
    const std::string& ServerUrl() const { return serverUrl_; }
    std::int32_t ApiVersion() const { return apiVersion_; }

    // "{server}/{controller}/{action}": what every command sends to.
    std::string CreateUrlUnversion(const Endpoint& endpoint) const;
    // The same with "?api-version={n}"; no command uses it.
    std::string CreateUrl(const Endpoint& endpoint) const;

    struct Server
    {
        static constexpr std::string_view Controller = contract::kHealthPath;
        // Written out by hand because the contract gives the health check as a separate path and
        // method. The web client compares this controller with the literal "health" before it
        // accepts the bare "Healthy" answer, so the two have to agree.
        static constexpr Endpoint Ping{Controller, "", contract::kHealthMethod};
    };

    struct Authorization
    {
        // The entries below take their controller from their own contract action, so changing this
        // constant alone moves none of them.
        static constexpr std::string_view Controller = contract::RestControllers::Auth;
        static constexpr Endpoint GuestLogin = EndpointOf(contract::AuthActions::GuestLogin);
        // Shares its contract action with LoginWithFacebook, so both go to the same address with
        // the same method. The web client keys its timings by controller and action and therefore
        // counts the two together.
        static constexpr Endpoint LoginWithApple = EndpointOf(contract::AuthActions::LoginWithFirebase);
        static constexpr Endpoint ConfirmEmail = EndpointOf(contract::AuthActions::ConfirmEmail);
        static constexpr Endpoint LoginWithEmail = EndpointOf(contract::AuthActions::LoginWithEmail);
        static constexpr Endpoint LoginWithFacebook = EndpointOf(contract::AuthActions::LoginWithFirebase);
        // Unlike the Apple and Facebook entries, this one has a contract action of its own.
        static constexpr Endpoint LoginWithGoogle = EndpointOf(contract::AuthActions::LoginWithGoogle);
        static constexpr Endpoint Logout = EndpointOf(contract::AuthActions::Logout);
        static constexpr Endpoint RefreshToken = EndpointOf(contract::AuthActions::RefreshToken);
        static constexpr Endpoint ServiceLogin = EndpointOf(contract::AuthActions::ServiceLogin);
    };

    struct Game
    {
        static constexpr std::string_view Controller = contract::RestControllers::Game;
        static constexpr Endpoint GetAnotherPlayerGamesHistory =
            EndpointOf(contract::GameActions::GetAnotherPlayerGamesHistory);
        static constexpr Endpoint GetPlayerGamesHistory = EndpointOf(contract::GameActions::GetPlayerGamesHistory);
        static constexpr Endpoint GetPlayerMaps = EndpointOf(contract::GameActions::GetPlayerMaps);
        static constexpr Endpoint GetPresetMaps = EndpointOf(contract::GameActions::GetPresetMaps);
        static constexpr Endpoint GetAnotherPlayerMaps = EndpointOf(contract::GameActions::GetAnotherPlayerMaps);
        static constexpr Endpoint GetGameMapDetails = EndpointOf(contract::GameActions::GetGameMapDetails);
        static constexpr Endpoint SaveMap = EndpointOf(contract::GameActions::SaveMap);
    };

    struct Config
    {
        static constexpr std::string_view Controller = contract::RestControllers::Config;
        // The entry's name differs from the contract's: the address carries the name of
        // GetGameConfig.
        static constexpr Endpoint GetGameMetaConfig = EndpointOf(contract::ConfigActions::GetGameConfig);
    };

    struct Player
    {
        static constexpr std::string_view Controller = contract::RestControllers::Player;
        static constexpr Endpoint CancelAccountDeletion = EndpointOf(contract::PlayerActions::CancelAccountDeletion);
        static constexpr Endpoint DeletePlayer = EndpointOf(contract::PlayerActions::DeletePlayer);
        static constexpr Endpoint GetPlayerProfile = EndpointOf(contract::PlayerActions::GetPlayerProfile);
        static constexpr Endpoint GetAnotherPlayerProfile =
            EndpointOf(contract::PlayerActions::GetAnotherPlayerProfile);
        static constexpr Endpoint UpdatePlayerCity = EndpointOf(contract::PlayerActions::UpdatePlayerCity);
        static constexpr Endpoint UpdatePlayerColor = EndpointOf(contract::PlayerActions::UpdatePlayerColor);
        static constexpr Endpoint UpdatePlayerCountry = EndpointOf(contract::PlayerActions::UpdatePlayerCountry);
        static constexpr Endpoint UpdatePlayerEmail = EndpointOf(contract::PlayerActions::UpdatePlayerEmail);
        static constexpr Endpoint UpdatePlayerName = EndpointOf(contract::PlayerActions::UpdatePlayerName);
        static constexpr Endpoint GetPlayerItems = EndpointOf(contract::PlayerActions::GetPlayerItems);
        static constexpr Endpoint SelectPlayerItem = EndpointOf(contract::PlayerActions::SelectPlayerItem);
    };

  private:
    // Empty until SetInfo, and without a closing slash after it; CreateUrlUnversion relies on that
    // when it adds its own.
    std::string serverUrl_;
    // Only the form with the query string and the getter read it, so a new version leaves the
    // result of CreateUrlUnversion as it was.
    std::int32_t apiVersion_ = 0;
};

} // namespace net::rest
