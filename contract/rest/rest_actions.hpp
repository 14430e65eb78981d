#pragma once
// The back end's REST addresses: a call goes to the base address, the controller path and the action joined by
// "/". Each action's request (the JSON body, where there is one) and reply payload are named beside it.
#include <string_view>

namespace contract {

struct RestAction
{
    std::string_view Controller;
    std::string_view Name;
};

namespace RestControllers {
inline constexpr std::string_view Auth = "metagame/api/Auth";
inline constexpr std::string_view Config = "metagame/api/Config";
inline constexpr std::string_view Game = "metagame/api/Game";
inline constexpr std::string_view Player = "metagame/api/Player";
} // namespace RestControllers

// The health ping: its path under the base address and its bare-text answer (the only reply without envelope).
inline constexpr std::string_view kHealthPath = "health";
inline constexpr std::string_view kHealthyReply = "Healthy";

namespace AuthActions {
inline constexpr RestAction GuestLogin{RestControllers::Auth, "GuestLogin"};               // GuestLoginRequest
inline constexpr RestAction LoginWithFirebase{RestControllers::Auth, "LoginWithFirebase"}; // LoginWithFirebaseRequest
// LoginWithGoogleRequest for GoogleId, LoginWithFirebaseRequest for Firebase.
inline constexpr RestAction LoginWithGoogle{RestControllers::Auth, "LoginWithGoogle"};
inline constexpr RestAction LoginWithEmail{RestControllers::Auth, "LoginWithEmail"}; // all four: BaseLoginResponse
inline constexpr RestAction ConfirmEmail{RestControllers::Auth, "ConfirmEmail"};     // ConfirmEmailResponseWrapper
inline constexpr RestAction RefreshToken{RestControllers::Auth, "RefreshToken"};     // RefreshTokenResponse
inline constexpr RestAction Logout{RestControllers::Auth, "Logout"};                 // BaseResponse, ignored
} // namespace AuthActions

namespace PlayerActions {
inline constexpr RestAction GetPlayerProfile{RestControllers::Player, "GetPlayerProfile"};
inline constexpr RestAction GetAnotherPlayerProfile{RestControllers::Player, "GetAnotherPlayerProfile"};
inline constexpr RestAction UpdatePlayerName{RestControllers::Player, "UpdatePlayerName"};
inline constexpr RestAction UpdatePlayerCity{RestControllers::Player, "UpdatePlayerCity"};
inline constexpr RestAction UpdatePlayerColor{RestControllers::Player, "UpdatePlayerColor"};
inline constexpr RestAction UpdatePlayerCountry{RestControllers::Player, "UpdatePlayerCountry"};
inline constexpr RestAction UpdatePlayerEmail{RestControllers::Player, "UpdatePlayerEmail"};
inline constexpr RestAction GetPlayerItems{RestControllers::Player, "GetPlayerItems"};
inline constexpr RestAction SelectPlayerItem{RestControllers::Player, "SelectPlayerItem"};
inline constexpr RestAction DeletePlayer{RestControllers::Player, "DeletePlayer"};
inline constexpr RestAction CancelAccountDeletion{RestControllers::Player, "CancelAccountDeletion"}; // reply ignored
} // namespace PlayerActions

namespace GameActions {
inline constexpr RestAction GetPlayerGamesHistory{RestControllers::Game, "GetPlayerGamesHistory"};
inline constexpr RestAction GetAnotherPlayerGamesHistory{RestControllers::Game, "GetAnotherPlayerGamesHistory"};
inline constexpr RestAction GetPlayerMaps{RestControllers::Game, "GetPlayerMaps"};
inline constexpr RestAction GetPresetMaps{RestControllers::Game, "GetPresetMaps"};
inline constexpr RestAction GetAnotherPlayerMaps{RestControllers::Game, "GetAnotherPlayerMaps"};
inline constexpr RestAction GetGameMapDetails{RestControllers::Game, "GetGameMapDetails"};
inline constexpr RestAction SaveMap{RestControllers::Game, "SaveMap"};
} // namespace GameActions

namespace ConfigActions {
inline constexpr RestAction GetGameConfig{RestControllers::Config, "GetGameConfig"}; // GetGameConfigResponse
} // namespace ConfigActions

} // namespace contract
