#pragma once
// The back end's REST addresses: a call goes to the base address, the controller path and the action joined by
// "/", with the action's HTTP method; the client's calls and the back end's routes both read it here. Each
// action's request (the JSON body, where there is one) and reply payload are named beside it.
#include <cstdint>
#include <string_view>

namespace contract {

enum class HttpMethodType : std::int32_t {
    GET = 0,
    POST = 1,
    PUT = 2,
    DELETE = 3,
};

// "POST", "PUT", "DELETE"; "GET" for GET and any other value.
constexpr std::string_view HttpMethodText(HttpMethodType method)
{
    switch (method) {
    case HttpMethodType::POST:
        return "POST";
    case HttpMethodType::PUT:
        return "PUT";
    case HttpMethodType::DELETE:
        return "DELETE";
    default:
        return "GET";
    }
}

struct RestAction
{
    std::string_view Controller;
    std::string_view Name;
    HttpMethodType Method;
};

namespace RestControllers {
inline constexpr std::string_view Auth = "metagame/api/Auth";
inline constexpr std::string_view Config = "metagame/api/Config";
inline constexpr std::string_view Game = "metagame/api/Game";
inline constexpr std::string_view Player = "metagame/api/Player";
} // namespace RestControllers

// The health ping: its path under the base address, its method and its bare-text answer (the only reply without
// envelope).
inline constexpr std::string_view kHealthPath = "health";
inline constexpr HttpMethodType kHealthMethod = HttpMethodType::GET;
inline constexpr std::string_view kHealthyReply = "Healthy";

namespace AuthActions {
inline constexpr RestAction GuestLogin{RestControllers::Auth, "GuestLogin", HttpMethodType::POST}; // GuestLoginRequest
inline constexpr RestAction LoginWithFirebase{RestControllers::Auth, "LoginWithFirebase",
                                              HttpMethodType::POST}; // LoginWithFirebaseRequest
// LoginWithGoogleRequest for GoogleId, LoginWithFirebaseRequest for Firebase.
inline constexpr RestAction LoginWithGoogle{RestControllers::Auth, "LoginWithGoogle", HttpMethodType::POST};
inline constexpr RestAction LoginWithEmail{RestControllers::Auth, "LoginWithEmail",
                                           HttpMethodType::POST}; // all four: BaseLoginResponse
inline constexpr RestAction ConfirmEmail{RestControllers::Auth, "ConfirmEmail",
                                         HttpMethodType::POST}; // ConfirmEmailResponseWrapper
inline constexpr RestAction RefreshToken{RestControllers::Auth, "RefreshToken",
                                         HttpMethodType::PUT}; // RefreshTokenResponse
inline constexpr RestAction Logout{RestControllers::Auth, "Logout", HttpMethodType::POST};
// Answered by the hosted back end only.
inline constexpr RestAction ServiceLogin{RestControllers::Auth, "Service/ServiceLogin",
                                         HttpMethodType::POST}; // BaseResponse, ignored
} // namespace AuthActions

namespace PlayerActions {
inline constexpr RestAction GetPlayerProfile{RestControllers::Player, "GetPlayerProfile", HttpMethodType::GET};
inline constexpr RestAction GetAnotherPlayerProfile{RestControllers::Player, "GetAnotherPlayerProfile",
                                                    HttpMethodType::POST};
inline constexpr RestAction UpdatePlayerName{RestControllers::Player, "UpdatePlayerName", HttpMethodType::PUT};
inline constexpr RestAction UpdatePlayerCity{RestControllers::Player, "UpdatePlayerCity", HttpMethodType::PUT};
inline constexpr RestAction UpdatePlayerColor{RestControllers::Player, "UpdatePlayerColor", HttpMethodType::PUT};
inline constexpr RestAction UpdatePlayerCountry{RestControllers::Player, "UpdatePlayerCountry", HttpMethodType::PUT};
inline constexpr RestAction UpdatePlayerEmail{RestControllers::Player, "UpdatePlayerEmail", HttpMethodType::PUT};
inline constexpr RestAction GetPlayerItems{RestControllers::Player, "GetPlayerItems", HttpMethodType::POST};
inline constexpr RestAction SelectPlayerItem{RestControllers::Player, "SelectPlayerItem", HttpMethodType::PUT};
inline constexpr RestAction DeletePlayer{RestControllers::Player, "DeletePlayer", HttpMethodType::DELETE};
inline constexpr RestAction CancelAccountDeletion{RestControllers::Player, "CancelAccountDeletion",
                                                  HttpMethodType::PUT}; // reply ignored
} // namespace PlayerActions

namespace GameActions {
inline constexpr RestAction GetPlayerGamesHistory{RestControllers::Game, "GetPlayerGamesHistory", HttpMethodType::GET};
inline constexpr RestAction GetAnotherPlayerGamesHistory{RestControllers::Game, "GetAnotherPlayerGamesHistory",
                                                         HttpMethodType::GET};
inline constexpr RestAction GetPlayerMaps{RestControllers::Game, "GetPlayerMaps", HttpMethodType::GET};
inline constexpr RestAction GetPresetMaps{RestControllers::Game, "GetPresetMaps", HttpMethodType::GET};
inline constexpr RestAction GetAnotherPlayerMaps{RestControllers::Game, "GetAnotherPlayerMaps", HttpMethodType::POST};
inline constexpr RestAction GetGameMapDetails{RestControllers::Game, "GetGameMapDetails", HttpMethodType::POST};
inline constexpr RestAction SaveMap{RestControllers::Game, "SaveMap", HttpMethodType::POST};
} // namespace GameActions

namespace ConfigActions {
inline constexpr RestAction GetGameConfig{RestControllers::Config, "GetGameConfig",
                                          HttpMethodType::GET}; // GetGameConfigResponse
} // namespace ConfigActions

} // namespace contract
