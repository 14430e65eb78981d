#pragma once
// One online game: our rules engine as server host, with the lobby's map, options and seats. Every engine call
// runs on the game's own strand of the work context, one trigger at a time; the computer players' delayed steps
// and the turn time-outs come back by timer on that strand, never inside the call that asked for them. Every public
// member may be called from any thread: it posts its work and answers through the callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "backend/hub/hub_context.hpp"
#include "contract/events/lobby_events.hpp"
#include "session/game/game_operations.hpp"

namespace BrimholtGameplay {
class IBrimholtLogicManager;
}

namespace backend::hub {

struct GameSeat
{
    PlayerCard Card;
    bool IsBot = false;
};

struct GameStart
{
    contract::Guid GameId;
    contract::GameMapDetailsDto Map;
    contract::GameOptionsDto Options;
    std::vector<GameSeat> Seats;
};

class GameHost : public std::enable_shared_from_this<GameHost>
{
  public:
    using Done = std::function<void(const contract::OperationResultEvent&)>;
    // Called on the game's strand once the game has ended and its history is written.
    using OnFinished = std::function<void(const contract::Guid& gameId)>;

    GameHost(GameStart start, HubContext& context, OnFinished onFinished);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    const contract::Guid& Id() const { return start_.GameId; }

    // Announces the game to its seats, then after the start delay joins them and starts it.
    void Start();
    // A player's operation, for the sender only: no player id of the record is used.
    void Submit(const contract::Guid& sender, session::GameOperation operation, contract::OperationType type,
                Done done);
    // "Game_Connect" of a seated player: its new connection gets the game replayed.
    void Reconnect(const contract::Guid& sender, const std::string& connectionId, Done done);
    // "Game_Leave": the seat is disabled for good. Leaving a seat already left, or a game already over, succeeds.
    void Leave(const contract::Guid& sender, Done done);
    // A dropped connection, or one back.
    void SetOnline(const contract::Guid& player, bool online);
    // Sent to the game's connections as the sender's; the text is checked by the caller.
    void Chat(const contract::Guid& sender, std::string text, Done done);
    // The accounts of the game's human seats, left ones included.
    std::vector<contract::Guid> Humans() const;

  private:
    class EngineServices;
    struct Seat
    {
        GameSeat Player;
        std::string ConnectionId;
        bool Left = false;
        bool Disabled = false; // by the engine, after a leave
    };

    template <class Work> void OnStrand(Work&& work);
    void Initialize();
    void JoinAndStart();
    Seat* FindSeat(const contract::Guid& player);
    // Runs an engine call; a failure is logged and reported, the game goes on with what was stored. The events of
    // the call are sent once it has returned.
    bool Call(const std::function<void()>& call, std::string_view what);
    void SendToRoom(const contract::BaseEvent& event, const std::vector<std::string>& excluded);
    void SendToConnection(const std::string& connectionId, const contract::BaseEvent& event);
    // Sends at once, or after the engine call under way (Call holds its events until it returns).
    void Deliver(const contract::BaseEvent& event, std::vector<std::string> connections);
    void Flush();
    void Schedule(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger,
                  std::chrono::milliseconds delay);
    void TurnStarted(const contract::Guid& player, bool playing);
    // The time of the player's turn, or of its set-up's road step, starts again; a computer player has no timer.
    void ArmTurnTimer(const contract::Guid& player, bool playing);
    // Once no human seat is left to play, the game ends after the abandoned-game time-out.
    void WatchAbandoned();
    void EndAbandoned(std::uint64_t serial);
    void Finished(const contract::GameCompleteStatsDto& stats);
    void WriteHistory(const contract::GameCompleteStatsDto& stats);
    void Log(const std::string& line) const;

    GameStart start_;
    HubContext& context_;
    OnFinished onFinished_;
    boost::asio::strand<boost::asio::io_context::executor_type> strand_;
    boost::asio::steady_timer turnTimer_;
    boost::asio::steady_timer abandonTimer_;
    std::uint64_t abandonSerial_ = 0;
    bool abandonArmed_ = false;
    std::vector<Seat> seats_;
    struct Outgoing
    {
        contract::BaseEvent Event;
        std::vector<std::string> To;
    };
    std::vector<Outgoing> outbox_;
    bool holding_ = false;
    std::unique_ptr<EngineServices> services_;
    std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> engine_;
    contract::Guid currentPlayer_;
    std::uint64_t turnSerial_ = 0;
    int turnsBegun_ = 0;
    int roundsBegun_ = 0; // turns of the rounds after the set-up
    bool finished_ = false;
};

} // namespace backend::hub
