/*
 * Keeps the operations as an X-macro: the code that expands BH_HUB_OPERATIONS passes a macro of
 * five arguments, which is applied to each row in turn. Nothing stands between the expansions, so
 * the passed macro has to bring its own separators. The matching source file expands the list into
 * an array of HubOperationTexts, and FindHubOperation searches that array. Member and record are
 * bare tokens, which lets the macro turn one into text and the other into a type. A new operation
 * needs a row here and an entry in the contract's kHubOperations, because the build compares the
 * two counts.
 */
#pragma once
// The 34 hub operations, once: the IBaseHub member, its operation record, the first sentence of the warning when
// no connection is usable, the text logged when the back end completed it, and the prefix of its failure line. The
// hub method comes from the record (contract/hub/hub_contracts.hpp).
#include <optional>
#include <string_view>

// X(Member, Record, Warning, Sent, FailurePrefix)
#define BH_HUB_OPERATIONS(X)                                                                                           \
    X(ConnectAsync, GameConnectOperation, "Cannot connect to game.", "Connect request sent successfully.",             \
      "Error connecting to game: ")                                                                                    \
    X(DisconnectAsync, GameDisconnectOperation, "Cannot disconnect from game.",                                        \
      "Disconnect request sent successfully.", "Error disconnecting from game: ")                                      \
    X(LeaveGameAsync, LeaveGameOperation, "Cannot leave game.", "Leave game request sent successfully.",               \
      "Error leaving game: ")                                                                                          \
    X(PlaceBuildingAsync, PlaceBuildingOperation, "Cannot place building.",                                            \
      "Place building request sent successfully.", "Error placing building: ")                                         \
    X(PlaceRoadAsync, PlaceRoadOperation, "Cannot place road.", "Place road request sent successfully.",               \
      "Error placing road: ")                                                                                          \
    X(PlaceBridgeAsync, PlaceBridgeOperation, "Cannot place bridge.", "Place bridge request sent successfully.",       \
      "Error placing bridge: ")                                                                                        \
    X(ResourceTradeAsync, ResourceTradeOperation, "Cannot trade resources.",                                           \
      "Resource trade request sent successfully.", "Error trading resources: ")                                        \
    X(ResourceMultiTradeAsync, ResourceMultiTradeOperation, "Cannot trade multi resources.",                           \
      "Resource multi trade request sent successfully.", "Error trading multi resources: ")                            \
    X(ThrowDiceAsync, ThrowDiceOperation, "Cannot throw dice.", "Throw dice request sent successfully.",               \
      "Error throwing dice: ")                                                                                         \
    X(UpgradeMilitaryAsync, UpgradeMilitaryOperation, "Cannot upgrade military.",                                      \
      "Upgrade military request sent successfully.", "Error upgrading military: ")                                     \
    X(UpgradeCultureAsync, UpgradeCultureOperation, "Cannot upgrade culture.",                                         \
      "Upgrade culture request sent successfully.", "Error upgrading culture: ")                                       \
    X(RoundCompleteAsync, PlayerRoundCompleteOperation, "Cannot complete round.",                                      \
      "Round complete request sent successfully.", "Error completing round: ")                                         \
    X(GetAvailableBuildingPlacesAsync, GetAvailableBuildingPlacesOperation, "Cannot get available building places.",   \
      "Get available building places request sent successfully.", "Error getting available building places: ")         \
    X(GetAvailableRaidPlacesAsync, GetAvailableRaidPlacesOperation, "Cannot get available raid places.",               \
      "Get available raid places request sent successfully.", "Error getting available raid places: ")                 \
    X(PlaceRaidAsync, PlaceRaidOperation, "Cannot place raid.", "Place raid request sent successfully.",               \
      "Error placing raid: ")                                                                                          \
    X(ResourcesDiscardAsync, ResourceDiscardOperation, "Cannot send resources discard.",                               \
      "Resources discarded sent successfully.", "Error sending resources discard: ")                                   \
    X(GetPlayerRaidedPlacesAsync, GetPlayerRaidedPlacesOperation, "Cannot send player raided places.",                 \
      "Player raided places sent successfully.", "Error sending player raided places: ")                               \
    X(RemoveRaidManuallyAsync, RemoveRaidManuallyOperation, "Cannot send removed raid manually.",                      \
      "Player removed raid manually sent successfully.", "Error sending removed raid manually: ")                      \
    X(PublishCheatAsync, PublishCheatOperation, "Cannot publish cheat.", "Publish cheat request sent successfully.",   \
      "Error publishing cheat: ")                                                                                      \
    X(GetAutoTradeDataAsync, GetAutoTradeDataOperation, "Cannot send auto trade data.",                                \
      "Player auto trade data sent successfully.", "Error sending auto trade data manually: ")                         \
    X(UseDevCardAsync, UseDevCardOperation, "Cannot use dev card.", "Use dev card request sent successfully.",         \
      "Error using dev card: ")                                                                                        \
    X(GetGameStatsAsync, GetGameStatsDataOperation, "Cannot request game statistics.",                                 \
      "Game statistics requested successfully.", "Error requesting game statistics: ")                                 \
    X(LobbyJoinAsync, LobbyJoinOperation, "Cannot join lobby.", "Lobby join request sent successfully.",               \
      "Error joining lobby: ")                                                                                         \
    X(LobbyCreateAsync, LobbyCreateOperation, "Cannot create lobby.", "Lobby create request sent successfully.",       \
      "Error creating lobby: ")                                                                                        \
    X(LobbyKickAsync, LobbyKickPlayerOperation, "Cannot kick player from lobby.",                                      \
      "Lobby kick request sent successfully.", "Error kicking player from lobby: ")                                    \
    X(LobbyUpdateOptionsAsync, LobbyUpdateOptionsOperation, "Cannot update lobby options.",                            \
      "Lobby update options request sent successfully.", "Error updating lobby options: ")                             \
    X(LobbyLeaveAsync, LobbyLeaveOperation, "Cannot leave lobby.", "Lobby leave request sent successfully.",           \
      "Error leaving lobby: ")                                                                                         \
    X(LobbyChangeReadyStateAsync, LobbyUpdateReadyStateOperation, "Cannot change ready state.",                        \
      "Lobby change ready state request sent successfully.", "Error changing ready state: ")                           \
    X(LobbyAddBotAsync, LobbyAddBotOperation, "Cannot add bot to lobby.", "Lobby add bot request sent successfully.",  \
      "Error adding bot to lobby: ")                                                                                   \
    X(LobbyStartGameAsync, LobbyStartGameOperation, "Cannot start game.",                                              \
      "Lobby start game request sent successfully.", "Error starting game: ")                                          \
    X(LobbyCancelStartGameAsync, LobbyCancelStartGameOperation, "Cannot canceling game.",                              \
      "Lobby cancel game request sent successfully.", "Error canceling starting game: ")                               \
    X(GetLobbiesListAsync, LobbyGetListOperation, "Cannot get lobbies list.",                                          \
      "Lobby getting request sent successfully.", "Error getting lobbies list: ")                                      \
    X(SendChatMessageAsync, SendGameChatMessageOperation, "Cannot send chat message.",                                 \
      "Chat message sent successfully.", "Error sending chat message: ")                                               \
    X(SendLobbyMessageAsync, LobbySendChatMessageOperation, "Cannot send lobby message.",                              \
      "Lobby message sent successfully.", "Error sending lobby message: ")

namespace net::realtime {

// One row of the table as plain data. The table's macro fills the fields by position, and all five
// have the same type, so swapping two of them here without changing the macro would still compile
// and put texts in the wrong places. The struct owns no characters. Its rows sit in a constexpr
// array, so the views point at constants that last as long as the program, and a copy returned by
// FindHubOperation stays valid after the call and allocates nothing.
struct HubOperationTexts
{
    // The row's first column turned into text by the preprocessor, so the row for ThrowDiceAsync
    // holds "ThrowDiceAsync". Turning a token into text does not check that a member of that name
    // exists, so renaming a member means changing its row by hand. The lookup does not use this
    // field.
    std::string_view Member;
    // The key that FindHubOperation compares, case included. It is read from HubOperationTraits of
    // the row's record, not written in the row, so a method renamed in the contract is followed
    // here without an edit, and a record whose traits give no kMethod does not compile. Methods
    // have to differ between rows: the search stops at the first match, and a second row with the
    // same method would never be found.
    std::string_view Method;
    // Ends with its full stop and no space after it, as in "Cannot throw dice.", so code that adds
    // another sentence has to put the space in between.
    std::string_view Warning; // its first sentence
    // A complete sentence that needs nothing added. It is written out in each row because the
    // wording does not follow from the member's name: ResourcesDiscardAsync, for example, has
    // "Resources discarded sent successfully."
    std::string_view Sent;
    // Ends with a colon and a space, so the error's text can follow directly: "Error throwing
    // dice: " and "timeout" give "Error throwing dice: timeout". Keep that ending in new rows.
    // Before C++26 a string_view cannot be joined to a std::string with +, so start from a
    // std::string made of the prefix, or append to one.
    std::string_view FailurePrefix;
};

// The texts of the operation sent under the hub method; none for a name outside the table.
std::optional<HubOperationTexts> FindHubOperation(std::string_view method);

} // namespace net::realtime
