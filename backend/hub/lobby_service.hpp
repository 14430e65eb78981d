#pragma once
// Lobbies and their chat. Only the creator of a custom lobby kicks, edits options, adds computer players, starts
// and cancels; the owner's start opens the accept-ready countdown and counts as the owner ready, the game starts
// once every human is ready, and the countdown running out, a cancel or a leave aborts it. A leaving owner hands
// over to the next human, else the lobby is abandoned. A player is in one lobby at most. A live lobby is opened by
// the first player who asks for a live game and owned by it; others join it by type, and when its wait ends computer
// players fill the empty seats and it starts. A countdown that ends without the start begins the wait anew. Live
// players are matched only into a lobby that can still start as a live game: one with a free seat that keeps the
// live pace and visibility and has not kicked them.
//
// Each operation answers with its result; its events have been sent when it returns. Thread-safe; the timers run
// on the work context.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <boost/asio/steady_timer.hpp>

#include "backend/hub/game_registry.hpp"
#include "backend/hub/hub_context.hpp"
#include "contract/hub/operations.hpp"
#include "contract/lobby/lobby_records.hpp"

namespace backend::hub {

class LobbyService
{
  public:
    using Result = contract::OperationResultEvent;

    LobbyService(HubContext& context, GameRegistry& games);
    ~LobbyService();
    LobbyService(const LobbyService&) = delete;
    LobbyService& operator=(const LobbyService&) = delete;

    Result Join(const PlayerCard& sender, const contract::LobbyJoinOperation& operation);
    Result Create(const PlayerCard& sender, const contract::LobbyCreateOperation& operation);
    Result Kick(const PlayerCard& sender, const contract::LobbyKickPlayerOperation& operation);
    Result UpdateOptions(const PlayerCard& sender, const contract::LobbyUpdateOptionsOperation& operation);
    Result Leave(const PlayerCard& sender);
    Result ChangeReadyState(const PlayerCard& sender, const contract::LobbyUpdateReadyStateOperation& operation);
    Result AddBot(const PlayerCard& sender, const contract::LobbyAddBotOperation& operation);
    Result StartGame(const PlayerCard& sender);
    Result GetList(const PlayerCard& sender, const contract::LobbyGetListOperation& operation);
    Result SendChat(const PlayerCard& sender, const contract::LobbySendChatMessageOperation& operation);
    Result CancelStartGame(const PlayerCard& sender);

    // The player's connection is gone: it leaves its lobby.
    void PlayerGone(const contract::Guid& player);
    std::size_t Count() const;

    // 6 characters of an alphabet without look-alikes, drawn from the CSPRNG.
    static std::string NewInviteCode();

  private:
    struct Member
    {
        PlayerCard Card;
        bool IsBot = false;
        bool IsReady = false;
        std::int32_t Slot = 0;
    };
    struct Lobby
    {
        contract::Guid Id;
        std::optional<contract::Guid> Owner;
        contract::GameType Type = contract::GameType::My;
        std::string InviteCode;
        contract::GameOptionsDto Options;
        contract::GameMapDetailsDto Map;
        std::vector<Member> Members;
        std::int64_t Timestamp = 0;
        bool Countdown = false;
        std::set<contract::Guid> Kicked;
        std::unique_ptr<boost::asio::steady_timer> Timer;
        std::uint64_t TimerSerial = 0;
    };

    Result JoinLocked(const PlayerCard& sender, Lobby& lobby, contract::OperationType type);
    Result LiveJoinLocked(const PlayerCard& sender);
    static bool Matchable(const Lobby& lobby, const contract::Guid& player);
    std::optional<Result> CheckFree(const PlayerCard& sender, contract::OperationType type) const;
    Lobby* LobbyOf(const contract::Guid& player);
    // The lobby of the sender when the sender owns it; else the refusal.
    std::variant<Lobby*, Result> OwnedLobby(const PlayerCard& sender, contract::OperationType type);
    std::optional<std::string> CheckOptions(contract::GameOptionsDto& options, contract::GameMapDetailsDto& map,
                                            std::size_t seated) const;
    void RemoveMember(Lobby& lobby, const contract::Guid& player, std::optional<contract::ForceExitReason> reason);
    void AbortCountdown(Lobby& lobby);
    void StartIfAllReady(Lobby& lobby);
    void StartGameLocked(Lobby& lobby);
    void ArmTimer(Lobby& lobby, std::chrono::milliseconds delay, bool countdown);
    void OnTimer(const contract::Guid& lobbyId, std::uint64_t serial, bool countdown);
    void Broadcast(const Lobby& lobby, const contract::BaseEvent& event) const;
    void SendTo(const contract::Guid& player, const contract::BaseEvent& event) const;
    static contract::LobbyPlayerInfoDto InfoOf(const Member& member);
    static std::vector<contract::LobbyPlayerInfoDto> Players(const Lobby& lobby);
    static contract::LobbyStateDto State(const Lobby& lobby);
    static std::int32_t FreeSlot(const Lobby& lobby);
    Member NewBot(const Lobby& lobby);
    std::string UniqueInviteCode() const;

    HubContext& context_;
    GameRegistry& games_;
    mutable std::mutex mutex_;
    std::map<contract::Guid, Lobby> lobbies_;
    std::map<contract::Guid, contract::Guid> memberOf_; // human player -> lobby
    int botsMade_ = 0;
};

} // namespace backend::hub
