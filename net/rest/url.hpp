#pragma once
// The back end's base address and its endpoint table: one holder per controller, one entry per action with its
// HTTP method. The table is constant; the base address is set once by the initial application state before the
// first call. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "contract/rest/rest_actions.hpp"
#include "net/rest/command.hpp"
#include "net/rest/server_url_interface.hpp"

namespace net::rest {

class Url final : public IServerUrl
{
  public:
    using Endpoint = net::rest::Endpoint;

    // A trailing slash of the address is dropped: the address forms add their own.
    void SetInfo(const std::string& serverUrl, std::int32_t apiVersion) override;
    const std::string& ServerUrl() const { return serverUrl_; }
    std::int32_t ApiVersion() const { return apiVersion_; }

    // "{server}/{controller}/{action}": what every command sends to.
    std::string CreateUrlUnversion(const Endpoint& endpoint) const;
    // The same with "?api-version={n}"; no command uses it.
    std::string CreateUrl(const Endpoint& endpoint) const;

    struct Server
    {
        static constexpr std::string_view Controller = contract::kHealthPath;
        static constexpr Endpoint Ping{Controller, "", HttpMethodType::GET};
    };

    struct Authorization
    {
        static constexpr std::string_view Controller = contract::RestControllers::Auth;
        static constexpr Endpoint GuestLogin{Controller, contract::AuthActions::GuestLogin.Name, HttpMethodType::POST};
        static constexpr Endpoint LoginWithApple{Controller, contract::AuthActions::LoginWithFirebase.Name,
                                                 HttpMethodType::POST};
        static constexpr Endpoint ConfirmEmail{Controller, contract::AuthActions::ConfirmEmail.Name,
                                               HttpMethodType::POST};
        static constexpr Endpoint LoginWithEmail{Controller, contract::AuthActions::LoginWithEmail.Name,
                                                 HttpMethodType::POST};
        static constexpr Endpoint LoginWithFacebook{Controller, contract::AuthActions::LoginWithFirebase.Name,
                                                    HttpMethodType::POST};
        static constexpr Endpoint LoginWithGoogle{Controller, contract::AuthActions::LoginWithGoogle.Name,
                                                  HttpMethodType::POST};
        static constexpr Endpoint Logout{Controller, contract::AuthActions::Logout.Name, HttpMethodType::POST};
        static constexpr Endpoint RefreshToken{Controller, contract::AuthActions::RefreshToken.Name,
                                               HttpMethodType::PUT};
        static constexpr Endpoint ServiceLogin{Controller, "Service/ServiceLogin", HttpMethodType::POST};
    };

    struct Game
    {
        static constexpr std::string_view Controller = contract::RestControllers::Game;
        static constexpr Endpoint GetAnotherPlayerGamesHistory{
            Controller, contract::GameActions::GetAnotherPlayerGamesHistory.Name, HttpMethodType::GET};
        static constexpr Endpoint GetPlayerGamesHistory{Controller, contract::GameActions::GetPlayerGamesHistory.Name,
                                                        HttpMethodType::GET};
        static constexpr Endpoint GetPlayerMaps{Controller, contract::GameActions::GetPlayerMaps.Name,
                                                HttpMethodType::GET};
        static constexpr Endpoint GetPresetMaps{Controller, contract::GameActions::GetPresetMaps.Name,
                                                HttpMethodType::GET};
        static constexpr Endpoint GetAnotherPlayerMaps{Controller, contract::GameActions::GetAnotherPlayerMaps.Name,
                                                       HttpMethodType::POST};
        static constexpr Endpoint GetGameMapDetails{Controller, contract::GameActions::GetGameMapDetails.Name,
                                                    HttpMethodType::POST};
        static constexpr Endpoint SaveMap{Controller, contract::GameActions::SaveMap.Name, HttpMethodType::POST};
    };

    struct Config
    {
        static constexpr std::string_view Controller = contract::RestControllers::Config;
        static constexpr Endpoint GetGameMetaConfig{Controller, contract::ConfigActions::GetGameConfig.Name,
                                                    HttpMethodType::GET};
    };

    struct Player
    {
        static constexpr std::string_view Controller = contract::RestControllers::Player;
        static constexpr Endpoint CancelAccountDeletion{Controller, contract::PlayerActions::CancelAccountDeletion.Name,
                                                        HttpMethodType::PUT};
        static constexpr Endpoint DeletePlayer{Controller, contract::PlayerActions::DeletePlayer.Name,
                                               HttpMethodType::DELETE};
        static constexpr Endpoint GetPlayerProfile{Controller, contract::PlayerActions::GetPlayerProfile.Name,
                                                   HttpMethodType::GET};
        static constexpr Endpoint GetAnotherPlayerProfile{
            Controller, contract::PlayerActions::GetAnotherPlayerProfile.Name, HttpMethodType::POST};
        static constexpr Endpoint UpdatePlayerCity{Controller, contract::PlayerActions::UpdatePlayerCity.Name,
                                                   HttpMethodType::PUT};
        static constexpr Endpoint UpdatePlayerColor{Controller, contract::PlayerActions::UpdatePlayerColor.Name,
                                                    HttpMethodType::PUT};
        static constexpr Endpoint UpdatePlayerCountry{Controller, contract::PlayerActions::UpdatePlayerCountry.Name,
                                                      HttpMethodType::PUT};
        static constexpr Endpoint UpdatePlayerEmail{Controller, contract::PlayerActions::UpdatePlayerEmail.Name,
                                                    HttpMethodType::PUT};
        static constexpr Endpoint UpdatePlayerName{Controller, contract::PlayerActions::UpdatePlayerName.Name,
                                                   HttpMethodType::PUT};
        static constexpr Endpoint GetPlayerItems{Controller, contract::PlayerActions::GetPlayerItems.Name,
                                                 HttpMethodType::POST};
        static constexpr Endpoint SelectPlayerItem{Controller, contract::PlayerActions::SelectPlayerItem.Name,
                                                   HttpMethodType::PUT};
    };

  private:
    std::string serverUrl_;
    std::int32_t apiVersion_ = 0;
};

} // namespace net::rest
