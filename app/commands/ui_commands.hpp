/*
 * Carries the news of the application shell, the sign-in and the screens around the game. A
 * component publishes a record when something has happened, and the bus calls the receivers before
 * the publish returns, so a receiver's work delays the publisher. Records with fields are filled
 * by their constructors, while empty ones act as pure signals. The header covers the same names as
 * application_commands.hpp and domain_commands.hpp, so a source file that includes it must include
 * neither of those.
 */
#pragma once
// The application's bus records around the game: the shell's life cycle and session, sign-in, and the meta-game
// screens (lobbies, maps, history, profile). Fields are set by the publisher when it creates the record; nobody changes
// a published record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "app/storage/user_models.hpp"
#include "contract/history/history_records.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "contract/map/map_records.hpp"
#include "contract/map/map_types.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/signin_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

// ---- application and session

// Badge counters of the main menu (flags).
enum class InfoCounterType : std::int32_t {
    None = 0,
    Chat = 2,
    MyGame = 4,
    MyTurn = 8,
    OnlineGame = 16,
    // A mask, not a counter of its own: Chat, MyGame, MyTurn and OnlineGame together, 2 | 4 | 8 |
    // 16 = 30. Bit 1 is unused.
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

    // The constructor's value replaces this default, so 0 is seen just when a publisher passes it.
    float Progress = 0.0f;
};

// A type of its own, although it has the same field as the update record: a receiver of updates is
// not told of the completion unless it also handles this one.
struct ApplicationLoadingCompletedCmd : BaseCommand
{
    explicit ApplicationLoadingCompletedCmd(float progress) : Progress(progress) {}

    float Progress = 0.0f;
};

struct ApplicationPauseOccurredMsg : BaseCommand
{
    // Explicit, so a bool cannot be passed where the record is expected.
    explicit ApplicationPauseOccurredMsg(bool isPause) : IsPause(isPause) {}

    bool IsPause = false;
};

struct OnLoginSuccessMsg : BaseCommand
{
};

struct LoginCompletedCmd : BaseCommand
{
    // Members are initialised in the order of their declaration, which matches this list; keep
    // both in step when adding a field.
    LoginCompletedCmd(contract::AccountType loginType, std::shared_ptr<UserProfileModel> userProfile,
                      bool accountSynced, bool isRegistered, contract::PlayerProfileDto playerProfileDto,
                      std::int32_t sessionLoginNumber, std::string serverVersion)
        : LoginType(loginType), UserProfile(std::move(userProfile)), AccountSynced(accountSynced),
          IsRegistered(isRegistered), PlayerProfileDto(std::move(playerProfileDto)),
          SessionLoginNumber(sessionLoginNumber), ServerVersion(std::move(serverVersion))
    {
    }

    contract::AccountType LoginType{};
    // The record shares ownership, so the profile lives at least as long as the record. Receivers
    // reach the publisher's object through it and should treat it as shared state.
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

    // The scheduled moment itself, so a receiver can show the date or work out the days left.
    contract::DateTime DeletionScheduledAt;
};

// Asks for counters; the answers come as InfoCounterMsg, which pairs a number with its type.
struct InfoCounterRequiredMsg : BaseCommand
{
    explicit InfoCounterRequiredMsg(InfoCounterType types) : Types(types) {}

    InfoCounterType Types = InfoCounterType::None;
};

struct InfoCounterMsg : BaseCommand
{
    // The enum is scoped and does not convert to or from an integer, so swapping these two
    // arguments fails to compile.
    InfoCounterMsg(std::int32_t counter, InfoCounterType type) : Counter(counter), Type(type) {}

    std::int32_t Counter = 0;
    InfoCounterType Type = InfoCounterType::None;
};

// ---- sign-in and meta-game domain

struct LobbyLoadedCmd : BaseCommand
{
};

// Carries no options; receivers read the updated ones from the lobby's state.
struct LobbyOptionsUpdatedCmd : BaseCommand
{
};

struct LobbyPlayersUpdatedCmd : BaseCommand
{
    explicit LobbyPlayersUpdatedCmd(std::vector<contract::LobbyPlayerInfoDto> lobbyPlayers)
        : LobbyPlayers(std::move(lobbyPlayers))
    {
    }

    // Owned by the record, so a receiver that needs the list after the call has to copy it.
    std::vector<contract::LobbyPlayerInfoDto> LobbyPlayers;
};

struct LobbyPlayerLeftCmd : BaseCommand
{
};

struct LobbyTimerStartedCmd : BaseCommand
{
    explicit LobbyTimerStartedCmd(std::int32_t secondsRemaining) : SecondsRemaining(secondsRemaining) {}

    // Not updated after publishing; the record holds the value at the start of the countdown.
    std::int32_t SecondsRemaining = 0;
};

struct LobbyTimerAbortedCmd : BaseCommand
{
};

// Lists lobbies, while LobbyPlayersUpdatedCmd lists the players in a lobby.
struct LobbyListUpdatedCmd : BaseCommand
{
    explicit LobbyListUpdatedCmd(std::vector<contract::LobbyDto> lobbies) : Lobbies(std::move(lobbies)) {}

    std::vector<contract::LobbyDto> Lobbies;
};

struct LobbyLeftCmd : BaseCommand
{
};

// A chat line from the lobby or from the running game; the chat popup shows only those of its own mode.
struct ChatMessageReceivedCmd : BaseCommand
{
    ChatMessageReceivedCmd(contract::ChatTextMessageDto message, bool isLobby)
        : Message(std::move(message)), IsLobby(isLobby)
    {
    }

    contract::ChatTextMessageDto Message;
    bool IsLobby = false; // true: the lobby chat; false: the game's
};

// A signal to refresh: the number of unread messages is not included.
struct UnreadCountChangedCmd : BaseCommand
{
};

struct OnGetPresetMapsSuccessCmd : BaseCommand
{
    explicit OnGetPresetMapsSuccessCmd(std::vector<contract::GameMapListItemDto> maps) : Maps(std::move(maps)) {}

    // An empty vector is a successful answer with no maps; a failed request arrives as
    // OnGetPresetMapsFailedCmd.
    std::vector<contract::GameMapListItemDto> Maps;
};

struct OnGetPresetMapsFailedCmd : BaseCommand
{
};

// Has the same payload as the preset result, but its own type keeps the two lists apart at the
// receivers.
struct OnGetPlayerMapsSuccessCmd : BaseCommand
{
    explicit OnGetPlayerMapsSuccessCmd(std::vector<contract::GameMapListItemDto> maps) : Maps(std::move(maps)) {}

    std::vector<contract::GameMapListItemDto> Maps;
};

struct OnGetPlayerMapsFailedCmd : BaseCommand
{
};

struct OnGetAnotherPlayerMapsSuccessCmd : BaseCommand
{
    // Carries the maps without the player they belong to, so a screen that switches quickly
    // between players cannot tell two answers apart by content.
    explicit OnGetAnotherPlayerMapsSuccessCmd(std::vector<contract::GameMapListItemDto> responseMaps)
        : ResponseMaps(std::move(responseMaps))
    {
    }

    std::vector<contract::GameMapListItemDto> ResponseMaps;
};

struct OnGetAnotherPlayerMapsFailedCmd : BaseCommand
{
};

struct OnGetGameMapDetailsSuccessCmd : BaseCommand
{
    // The details are moved in, while MapGettingType, passed by value, is simply copied.
    OnGetGameMapDetailsSuccessCmd(contract::GameMapDetailsDto gameMapDetails, contract::MapGettingType mapGettingType)
        : GameMapDetails(std::move(gameMapDetails)), MapGettingType(mapGettingType)
    {
    }

    contract::GameMapDetailsDto GameMapDetails;
    contract::MapGettingType MapGettingType{};
};

struct OnGetGameMapDetailsFailedCmd : BaseCommand
{
};

struct OnGetPlayerGamesHistorySuccessCmd : BaseCommand
{
    explicit OnGetPlayerGamesHistorySuccessCmd(std::vector<contract::PlayerGameHistoryDto> gamesHistory)
        : GamesHistory(std::move(gamesHistory))
    {
    }

    std::vector<contract::PlayerGameHistoryDto> GamesHistory;
};

// A receiver that shows a waiting state must handle this record as well as the success one, or the
// state stays on after a failure.
struct OnGetPlayerGamesHistoryFailedCmd : BaseCommand
{
};

struct OnGetAnotherPlayerGamesHistorySuccessCmd : BaseCommand
{
    explicit OnGetAnotherPlayerGamesHistorySuccessCmd(std::vector<contract::PlayerGameHistoryDto> gameHistory)
        : GameHistory(std::move(gameHistory))
    {
    }

    // Named GameHistory here and GamesHistory in the record for the own player, though both hold
    // the same vector type.
    std::vector<contract::PlayerGameHistoryDto> GameHistory;
};

struct OnGetAnotherPlayerGamesHistoryFailedCmd : BaseCommand
{
};

// A failure has no counterpart here, so receiving nothing does not mean that the save is still
// running.
struct SaveMapSuccessCmd : BaseCommand
{
    explicit SaveMapSuccessCmd(contract::GameMapDetailsDto mapDetails) : MapDetails(std::move(mapDetails)) {}

    contract::GameMapDetailsDto MapDetails;
};

// Hands over the whole profile, whereas the records below report one changed value each. A
// receiver of those is not called for this one.
struct UserProfileChangedMsg : BaseCommand
{
    explicit UserProfileChangedMsg(std::shared_ptr<UserProfileModel> profile) : Profile(std::move(profile)) {}

    std::shared_ptr<UserProfileModel> Profile;
};

struct UserNameChangedMsg : BaseCommand
{
    explicit UserNameChangedMsg(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

struct PlayerEmailChangedMsg : BaseCommand
{
    // The text is stored as given; its format is not checked here.
    explicit PlayerEmailChangedMsg(std::string email) : Email(std::move(email)) {}

    std::string Email;
};

struct PlayerCityChangedMsg : BaseCommand
{
    explicit PlayerCityChangedMsg(std::string city) : City(std::move(city)) {}

    std::string City;
};

// Country, colour and avatar are identifiers, so a receiver compares them or looks them up and
// does not display them directly.
struct PlayerCountryChangedMsg : BaseCommand
{
    explicit PlayerCountryChangedMsg(contract::Guid countryCode) : CountryCode(countryCode) {}

    contract::Guid CountryCode;
};

struct PlayerColorChangedMsg : BaseCommand
{
    explicit PlayerColorChangedMsg(contract::Guid colorCode) : ColorCode(colorCode) {}

    contract::Guid ColorCode;
};

// The item just applied; no screen receives it.
struct PlayerGameItemChangedMsg : BaseCommand
{
    // Copied from the parameter and not moved, unlike the string and vector records.
    explicit PlayerGameItemChangedMsg(GameItemModel gameItem) : GameItem(gameItem) {}

    GameItemModel GameItem;
};

struct PlayerAvatarChangedMsg : BaseCommand
{
    explicit PlayerAvatarChangedMsg(contract::Guid avatarId) : AvatarId(avatarId) {}

    contract::Guid AvatarId;
};

// A signal without the language, so a receiver must query the current one when it refreshes its
// texts.
struct PlayerLanguageChangedMsg : BaseCommand
{
};

struct PlayerMusicChangedMsg : BaseCommand
{
    explicit PlayerMusicChangedMsg(bool isEnabled) : IsEnabled(isEnabled) {}

    // The new state and not a request to toggle: receiving the same value twice leaves the setting
    // unchanged.
    bool IsEnabled = false;
};

struct PlayerSoundChangedMsg : BaseCommand
{
    explicit PlayerSoundChangedMsg(bool isEnabled) : IsEnabled(isEnabled) {}

    bool IsEnabled = false;
};

// ---- records that no component publishes or receives yet

struct ApplicationLoadingFailedCmd : BaseCommand
{
};

struct OnLogoutSuccessMsg : BaseCommand
{
};

// Carries the address and both codes next to the text, so a receiver could tell a transport
// failure from a refusal by the server without parsing the message.
struct LoginFailedCmd : BaseCommand
{
    // The status code comes before the result code and the message before the data; each pair
    // shares a type, so a swap would compile.
    LoginFailedCmd(std::string url, std::int32_t statusCode, std::int32_t resultCode, std::string message,
                   std::string data)
        : Url(std::move(url)), StatusCode(statusCode), ResultCode(resultCode), Message(std::move(message)),
          Data(std::move(data))
    {
    }

    std::string Url;
    std::int32_t StatusCode = 0;
    std::int32_t ResultCode = 0;
    std::string Message;
    std::string Data;
};

// Holds no reason and no language, like PlayerLanguageChangedMsg.
struct PlayerLanguageChangeFailedMsg : BaseCommand
{
};

// Plain records outside the bus (not commands): nothing creates them.
struct ApplicationBackOccurredMsg
{
};

// Not derived from BaseCommand, so PublishCommand rejects it at compile time through its
// static_assert.
struct ApplicationFocusOccurredMsg
{
    bool IsFocus = false;
};

} // namespace app
