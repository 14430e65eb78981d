/*
 * Carries lobby changes, map and history results and profile edits to the receivers on the bus.
 * Each map or history query has a success record with the data and an empty failure record, so a
 * receiver interested in both outcomes implements ICommandReceiver for both types. Queries with
 * the same payload still have separate types, which keeps the player's own results apart from
 * those about another player. The names are also defined in ui_commands.hpp, so a source file can
 * include one of the two headers, not both.
 */
#pragma once
// Records of the sign-in and meta-game domain. Fields are set by the publisher when it creates the record; nobody
// changes a published record.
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
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

struct LobbyLoadedCmd : BaseCommand
{
};

struct LobbyOptionsUpdatedCmd : BaseCommand
{
};

struct LobbyPlayersUpdatedCmd : BaseCommand
{
    // Taken by value and moved in: a publisher handing over a temporary pays for no copy, and one
    // passing a named vector keeps its own.
    explicit LobbyPlayersUpdatedCmd(std::vector<contract::LobbyPlayerInfoDto> lobbyPlayers)
        : LobbyPlayers(std::move(lobbyPlayers))
    {
    }

    std::vector<contract::LobbyPlayerInfoDto> LobbyPlayers;
};

struct LobbyPlayerLeftCmd : BaseCommand
{
};

struct LobbyTimerStartedCmd : BaseCommand
{
    explicit LobbyTimerStartedCmd(std::int32_t secondsRemaining) : SecondsRemaining(secondsRemaining) {}

    // A duration and not a deadline: 10 means ten seconds counted from the delivery, so the
    // receiver has to run the countdown itself.
    std::int32_t SecondsRemaining = 0;
};

// Names no timer; a receiver stops whatever countdown it started on LobbyTimerStartedCmd.
struct LobbyTimerAbortedCmd : BaseCommand
{
};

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

// Does not carry the count, so receivers have to read it from its source.
struct UnreadCountChangedCmd : BaseCommand
{
};

struct OnGetPresetMapsSuccessCmd : BaseCommand
{
    explicit OnGetPresetMapsSuccessCmd(std::vector<contract::GameMapListItemDto> maps) : Maps(std::move(maps)) {}

    std::vector<contract::GameMapListItemDto> Maps;
};

// Gives no reason for the failure.
struct OnGetPresetMapsFailedCmd : BaseCommand
{
};

struct OnGetPlayerMapsSuccessCmd : BaseCommand
{
    explicit OnGetPlayerMapsSuccessCmd(std::vector<contract::GameMapListItemDto> maps) : Maps(std::move(maps)) {}

    std::vector<contract::GameMapListItemDto> Maps;
};

struct OnGetPlayerMapsFailedCmd : BaseCommand
{
};

// Does not say whose maps these are; a receiver that needs to know must remember which player was
// asked for.
struct OnGetAnotherPlayerMapsSuccessCmd : BaseCommand
{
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
    OnGetGameMapDetailsSuccessCmd(contract::GameMapDetailsDto gameMapDetails, contract::MapGettingType mapGettingType)
        : GameMapDetails(std::move(gameMapDetails)), MapGettingType(mapGettingType)
    {
    }

    contract::GameMapDetailsDto GameMapDetails;
    // Lets a receiver tell for which purpose the details were fetched. The empty braces give a
    // zero value that the constructor replaces.
    contract::MapGettingType MapGettingType{};
};

// Carries neither the map nor its MapGettingType, so on failure the receiver depends on its own
// note of the request.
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

struct OnGetPlayerGamesHistoryFailedCmd : BaseCommand
{
};

// Same payload as OnGetPlayerGamesHistorySuccessCmd, under its own type, so a screen for the own
// history is not handed another player's games.
struct OnGetAnotherPlayerGamesHistorySuccessCmd : BaseCommand
{
    explicit OnGetAnotherPlayerGamesHistorySuccessCmd(std::vector<contract::PlayerGameHistoryDto> gameHistory)
        : GameHistory(std::move(gameHistory))
    {
    }

    std::vector<contract::PlayerGameHistoryDto> GameHistory;
};

struct OnGetAnotherPlayerGamesHistoryFailedCmd : BaseCommand
{
};

// Holds the full map details, so a receiver can update its view without fetching the map again.
struct SaveMapSuccessCmd : BaseCommand
{
    explicit SaveMapSuccessCmd(contract::GameMapDetailsDto mapDetails) : MapDetails(std::move(mapDetails)) {}

    contract::GameMapDetailsDto MapDetails;
};

struct UserProfileChangedMsg : BaseCommand
{
    explicit UserProfileChangedMsg(std::shared_ptr<UserProfileModel> profile) : Profile(std::move(profile)) {}

    // Points to the same profile object the publisher holds, so later changes to that object show
    // through. It may be null, as the constructor does not check.
    std::shared_ptr<UserProfileModel> Profile;
};

struct UserNameChangedMsg : BaseCommand
{
    explicit UserNameChangedMsg(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

struct PlayerEmailChangedMsg : BaseCommand
{
    explicit PlayerEmailChangedMsg(std::string email) : Email(std::move(email)) {}

    std::string Email;
};

struct PlayerCityChangedMsg : BaseCommand
{
    explicit PlayerCityChangedMsg(std::string city) : City(std::move(city)) {}

    std::string City;
};

// The country travels as a Guid, not as text like the city; a receiver that displays it has to
// look the name up.
struct PlayerCountryChangedMsg : BaseCommand
{
    explicit PlayerCountryChangedMsg(contract::Guid countryCode) : CountryCode(countryCode) {}

    contract::Guid CountryCode;
};

struct PlayerColorChangedMsg : BaseCommand
{
    // Explicit, as in the country and avatar records: a bare Guid could otherwise turn into any of
    // the three.
    explicit PlayerColorChangedMsg(contract::Guid colorCode) : ColorCode(colorCode) {}

    contract::Guid ColorCode;
};

// The item just applied; no screen receives it.
struct PlayerGameItemChangedMsg : BaseCommand
{
    explicit PlayerGameItemChangedMsg(GameItemModel gameItem) : GameItem(gameItem) {}

    GameItemModel GameItem;
};

struct PlayerAvatarChangedMsg : BaseCommand
{
    explicit PlayerAvatarChangedMsg(contract::Guid avatarId) : AvatarId(avatarId) {}

    contract::Guid AvatarId;
};

// Unlike the neighbouring profile records it does not hold the new value; receivers read the
// language elsewhere.
struct PlayerLanguageChangedMsg : BaseCommand
{
};

struct PlayerMusicChangedMsg : BaseCommand
{
    explicit PlayerMusicChangedMsg(bool isEnabled) : IsEnabled(isEnabled) {}

    bool IsEnabled = false;
};

// Separate from PlayerMusicChangedMsg despite the same shape, so a receiver of one setting is not
// called for the other.
struct PlayerSoundChangedMsg : BaseCommand
{
    explicit PlayerSoundChangedMsg(bool isEnabled) : IsEnabled(isEnabled) {}

    bool IsEnabled = false;
};

} // namespace app
