/*
 * Runs one game's engine on an Asio strand, so that the engine, seats and timers are touched by
 * one handler at a time. Player requests are posted there, checked against the seat and passed to
 * the engine through Call; the engine answers through EngineServices, whose events wait in outbox_
 * until Flush sends them after the call. Turn starts reported by the engine arm the turn timer,
 * and once no human seat is active a second timer ends the game. The end, reported by the engine
 * or forced, releases the engine and tells the owner through onFinished_.
 */
#include "backend/hub/game_host.hpp"

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

#include <boost/asio/post.hpp>
#include <fmt/format.h>

#include "backend/hub/server_message.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/brimholt_logic_manager_interface.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/local/local_engine_factory.hpp"

namespace backend::hub {

namespace C = contract;
namespace asio = boost::asio;
using namespace BrimholtGameplay;

// The engine's way out: events, delayed steps, reports and its log, all on the game's strand inside an engine call.
class GameHost::EngineServices final : public Core::IEventBrimholtService,
                                       public Core::IInnerActionsLogic,
                                       public Core::IBrimholtLogger
{
  public:
    explicit EngineServices(GameHost& host) : host_(host) {}

    // From here until Refusal() is read, the first line of the engine's that turns a request down is kept.
    void WatchForRefusal()
    {
        watching_ = true;
        refusal_.reset();
    }
    // Reading ends the watch and empties the store, so a second read without a new WatchForRefusal
    // gives nullopt.
    std::optional<std::string> Refusal()
    {
        watching_ = false;
        return std::exchange(refusal_, std::nullopt);
    }

    // The room id is ignored, because one host serves exactly one game.
    void SendEventToRoomAsync(const C::Guid&, const C::BaseEvent& event, C::BrimholtRoomEventType,
                              const std::vector<std::string>& excludedConnectionIds) override
    {
        host_.SendToRoom(event, excludedConnectionIds);
    }
    void SendEventToUserAsync(const std::string& connectionId, const C::BaseEvent& event,
                              C::BrimholtRoomEventType) override
    {
        host_.SendToConnection(connectionId, event);
    }
    void InvokeScheduleCommand(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger> trigger,
                               std::chrono::milliseconds timeSpan) override
    {
        host_.Schedule(std::move(trigger), timeSpan);
    }
    void InvokeGameFinished(const C::GameCompleteStatsDto& model) override { host_.Finished(model); }
    // Only a PlayerRound state counts as a played round; any other state is handled as a set-up
    // turn.
    void InvokePlayerTurnStarted(const C::Guid& id, Models::BrimholtStateType stateType) override
    {
        host_.TurnStarted(id, stateType == Models::BrimholtStateType::PlayerRound);
    }
    void InvokePlayerVictoryPointsUpdated(const C::Guid&, std::int32_t) override {}
    void Initialize(Core::IBrimholtLogicProvider&) override {}

    void LogError(const std::exception& ex, std::string_view message, const Core::LogArgs&) override
    {
        host_.Log(fmt::format("engine: {}: {}", message, ex.what()));
    }
    void LogError(std::string_view message, const Core::LogArgs&) override
    {
        host_.Log(fmt::format("engine: {}", message));
    }
    void LogInfo(std::string_view, const Core::LogArgs&) override {}
    // Warnings and debug lines never reach the host's log; they are only searched for a refusal.
    void LogWarning(std::string_view message, const Core::LogArgs&) override { Watch(message); }
    void LogDebug(std::string_view message, const Core::LogArgs&) override { Watch(message); }

  private:
    void Watch(std::string_view message)
    {
        if (watching_ && !refusal_ && Core::IsRequestRefusal(message)) {
            refusal_ = std::string(message);
        }
    }

    GameHost& host_;
    bool watching_ = false;
    std::optional<std::string> refusal_;
};

// Both timers are built on the strand, so their handlers never run beside a posted request or an
// engine call.
GameHost::GameHost(GameStart start, HubContext& context, OnFinished onFinished)
    : start_(std::move(start)), context_(context), onFinished_(std::move(onFinished)),
      strand_(asio::make_strand(context.Work)), turnTimer_(strand_), abandonTimer_(strand_)
{
    for (const auto& player : start_.Seats) {
        seats_.push_back(Seat{player, {}, false});
    }
}

GameHost::~GameHost() = default;

// The captured shared pointer keeps the host alive until the work has run, which is why callers
// may capture a bare `this`. The host must therefore be owned by a shared_ptr before anything is
// posted, and nothing may be posted from the constructor.
template <class Work> void GameHost::OnStrand(Work&& work)
{
    asio::post(strand_, [self = shared_from_this(), work = std::forward<Work>(work)]() mutable { work(); });
}

void GameHost::Log(const std::string& line) const
{
    if (context_.Settings.Log) {
        context_.Settings.Log("game " + start_.GameId.ToString() + ": " + line);
    }
}

// Every entry into the engine goes through here. False means that there is no engine or that the
// call threw; the exception is logged and goes no further, so a timer handler or request survives
// it.
bool GameHost::Call(const std::function<void()>& call, std::string_view what)
{
    if (!engine_) {
        return false;
    }
    // Only the outermost call clears holding_ and flushes, so a nested call cannot send half of
    // the outer call's events. The flush also follows a failed call: events raised before the
    // exception still go out.
    const bool outermost = !holding_;
    holding_ = true;
    bool ran = true;
    try {
        call();
    } catch (const std::exception& error) {
        Log(fmt::format("{} failed: {}", what, error.what()));
        ran = false;
    }
    if (outermost) {
        holding_ = false;
        Flush();
    }
    return ran;
}

// Inside an engine call the event is copied into the outbox, since the engine's reference need not
// outlive the callback. Outside one, as for chat, it is encoded once and sent at once.
void GameHost::Deliver(const C::BaseEvent& event, std::vector<std::string> connections)
{
    if (connections.empty()) {
        return;
    }
    if (holding_) {
        outbox_.push_back(Outgoing{event, std::move(connections)});
        return;
    }
    const auto message = EventMessage(event);
    for (const auto& connection : connections) {
        context_.Clients.SendToConnection(connection, message);
    }
}

void GameHost::Flush()
{
    // An engine call's events go out together once it returns, each connection's in one frame where they fit (the
    // hub protocol carries several messages in a frame), stamped as they are sent: a burst of events costs a
    // connection one write and its client one wake-up, rather than one of each per event.
    constexpr std::size_t kFrameBytes = 256u * 1024u;
    std::vector<std::pair<std::string, std::string>> frames;
    const auto send = [&](std::pair<std::string, std::string>& frame) {
        context_.Clients.SendToConnection(
            frame.first, std::make_shared<const ServerMessage>(ServerMessage{std::move(frame.second)}));
        // A moved-from string has an unspecified value, so it is cleared before more messages are
        // appended to it.
        frame.second.clear();
    };
    for (const auto& outgoing : std::exchange(outbox_, {})) {
        // Each event is encoded once, however many connections receive it.
        const auto message = EventMessage(outgoing.Event);
        for (const auto& connection : outgoing.To) {
            auto frame =
                std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.first == connection; });
            // A frame is sent early when the next message would take it past the limit: with 200
            // KiB gathered and 100 KiB to come, the 200 go first and the 100 begin a new frame.
            // Messages are never split, so one above 256 KiB travels alone in a larger frame. The
            // order of events per connection is kept.
            if (frame == frames.end()) {
                frame = frames.insert(frames.end(), {connection, std::string()});
            } else if (frame->second.size() + message->Frame.size() > kFrameBytes) {
                send(*frame);
            }
            frame->second += message->Frame;
        }
    }
    for (auto& frame : frames) {
        if (!frame.second.empty()) {
            send(frame);
        }
    }
}

// Null for a computer player as well as for a stranger; ArmTurnTimer relies on that to give
// computer players no deadline.
GameHost::Seat* GameHost::FindSeat(const C::Guid& player)
{
    const auto seat = std::find_if(seats_.begin(), seats_.end(),
                                   [&](const Seat& s) { return !s.Player.IsBot && s.Player.Card.GlobalId == player; });
    return seat == seats_.end() ? nullptr : &*seat;
}

void GameHost::Start()
{
    OnStrand([this] { Initialize(); });
}

// Sets up engine, services and connections, then waits GameStartDelay before the joins. The
// services must be registered before InitializeGameAsync, which may already raise events or log
// lines.
void GameHost::Initialize()
{
    const std::uint32_t seed = std::random_device{}();
    engine_ = session::MakeLocalEngine({seed, true});
    services_ = std::make_unique<EngineServices>(*this);
    auto config = std::make_shared<session::BrimholtConfigService>();
    config->SetAll(context_.Store.RulesConfig());
    // The host owns the engine, so the engine holds the host's services without owning them.
    const std::shared_ptr<EngineServices> services(std::shared_ptr<void>(), services_.get());
    engine_->AddLogic<Core::IBrimholtConfigService>(config);
    engine_->AddLogic<Core::IInnerActionsLogic>(services);
    engine_->AddLogic<Core::IEventBrimholtService>(services);
    engine_->AddLogic<Core::IBrimholtLogger>(services);
    engine_->SetCheatsEnabled(context_.Settings.CheatsEnabled);
    // A player who is offline now gets an empty connection id; SendToRoom passes such a seat over
    // until Reconnect fills it in.
    for (auto& seat : seats_) {
        if (!seat.Player.IsBot) {
            seat.ConnectionId = context_.Clients.ConnectionOf(seat.Player.Card.GlobalId).value_or("");
        }
    }
    InitializedGame game;
    game.RoomId = start_.GameId;
    game.Map = start_.Map;
    game.GameOptions = start_.Options;
    // Without an engine, requests still on their way to this host are answered GameNotFound.
    if (!Call([&] { engine_->InitializeGameAsync(game); }, "InitializeGameAsync")) {
        engine_.reset();
        onFinished_(start_.GameId);
        return;
    }
    // The handler holds the timer itself as well as the host, because destroying the timer would
    // cancel the wait.
    auto delay = std::make_shared<asio::steady_timer>(strand_, context_.Settings.GameStartDelay);
    delay->async_wait([self = shared_from_this(), delay](const boost::system::error_code& error) {
        if (!error) {
            self->JoinAndStart();
        }
    });
}

// Joins every seat, computer players included, before the game starts. Each join is a Call of its
// own: one that throws is logged, and the remaining joins and StartGame still follow.
void GameHost::JoinAndStart()
{
    for (const auto& seat : seats_) {
        C::GamePlayerJoinDto join;
        join.PlayerId = seat.Player.Card.GlobalId;
        join.PlayerLongId = seat.Player.Card.AccountId;
        join.IsBot = seat.Player.IsBot;
        join.ConnectionId = seat.ConnectionId;
        join.PlayerName = seat.Player.Card.Name;
        // Every screen of the game finds a player's avatar and frame among the player's game items.
        const std::pair<C::Guid, C::ItemType> chosen[] = {
            {seat.Player.Card.AvatarId, C::ItemType::PlayerAvatar},
            {seat.Player.Card.AvatarFrameId, C::ItemType::PlayerAvatarFrame}};
        for (const auto& [id, type] : chosen) {
            if (!id.IsEmpty()) {
                join.Items.push_back(C::PlayerGameItemDto{id, type});
            }
        }
        Call([&] { engine_->JoinPlayerAsync(join); }, "JoinPlayerAsync");
    }
    Call([&] { engine_->StartGame(); }, "StartGame");
}

// Runs one player operation and calls `done` once, on the strand. The checks go from cheap to
// costly: a live seat first, then the operation's scope, then the engine's own verdict.
void GameHost::Submit(const C::Guid& sender, session::GameOperation operation, C::OperationType type, Done done)
{
    OnStrand([this, sender, operation = std::move(operation), type, done = std::move(done)] {
        const auto* seat = FindSeat(sender);
        if (seat == nullptr || seat->Left || !engine_) {
            done(Refused(type, C::OperationErrorType::GameNotFound, "The player has no seat in a live game"));
            return;
        }
        std::optional<C::OperationResultEvent> refusal;
        std::visit(
            [&](const auto& record) {
                using Traits = session::GameOperationTraits<std::decay_t<decltype(record)>>;
                // The scope is known at compile time for each record type. Operations of the
                // current player are checked against currentPlayer_, tester ones against the cheat
                // setting; any other scope goes straight to the engine, which may still turn it
                // down.
                if constexpr (Traits::kScope == session::OperationScope::LocalPlayersRound) {
                    if (currentPlayer_ != sender) {
                        refusal = Refused(type, C::OperationErrorType::OperationNotAllowed, "It is not your turn");
                    }
                } else if constexpr (Traits::kScope == session::OperationScope::Tester) {
                    if (!context_.Settings.CheatsEnabled) {
                        refusal = Refused(type, C::OperationErrorType::OperationNotAllowed,
                                          "Cheats are off on this back end");
                    }
                }
                if (refusal) {
                    return;
                }
                // The trigger is made for the sender, whatever player the record names.
                const auto trigger = session::MakeTrigger(record, sender);
                // The watch spans just this one command. Opened earlier or closed later, it could
                // take a refusal logged by another engine call, such as a computer player's step,
                // for the answer to this sender.
                services_->WatchForRefusal();
                const bool ran = Call([&] { engine_->ProcessCommand(trigger); }, Traits::kName);
                // Read even when the call threw, so that the watch is closed; the exception then
                // takes precedence over any refusal text.
                const auto turnedDown = services_->Refusal();
                if (!ran) {
                    refusal = Refused(type, C::OperationErrorType::Failure, "The operation failed");
                } else if (turnedDown) {
                    // The engine changed nothing: the sender hears why, in the engine's words.
                    refusal = Refused(type, C::OperationErrorType::OperationNotAllowed, *turnedDown);
                }
            },
            operation);
        done(refusal.value_or(Succeeded(type)));
    });
}

void GameHost::Reconnect(const C::Guid& sender, const std::string& connectionId, Done done)
{
    OnStrand([this, sender, connectionId, done = std::move(done)] {
        auto* seat = FindSeat(sender);
        if (seat == nullptr || seat->Left || !engine_) {
            done(Refused(C::OperationType::ConnectToGame, C::OperationErrorType::GameNotFound,
                         "The player has no seat in this game"));
            return;
        }
        // Stored before the engine is called, so that room events raised by the reconnect already
        // go to the new connection.
        seat->ConnectionId = connectionId;
        Call([&] { engine_->ReconnectPlayer(sender, connectionId); }, "ReconnectPlayer");
        Call([&] { engine_->SetPlayerOnline(sender, true); }, "SetPlayerOnline");
        done(Succeeded(C::OperationType::ConnectToGame));
    });
}

void GameHost::Leave(const C::Guid& sender, Done done)
{
    OnStrand([this, sender, done = std::move(done)] {
        auto* seat = FindSeat(sender);
        // A seat already left, or a game already over, leaves nothing to leave: that is the player's aim.
        if (seat == nullptr || seat->Left || seat->Disabled || !engine_ || finished_) {
            if (seat != nullptr) {
                // A disabled seat, or one in a finished game, is still marked as left, so later
                // requests from this player are refused.
                seat->Left = true;
            }
            done(Succeeded(C::OperationType::LeaveGame));
            return;
        }
        // Marked before the engine call: if disabling the player starts a turn, ArmTurnTimer must
        // already see the seat as empty.
        seat->Left = true;
        Call([&] { engine_->DisablePlayer(sender); }, "DisablePlayer");
        done(Succeeded(C::OperationType::LeaveGame));
        WatchAbandoned();
    });
}

void GameHost::SetOnline(const C::Guid& player, bool online)
{
    OnStrand([this, player, online] {
        const auto* seat = FindSeat(player);
        if (seat != nullptr && !seat->Left) {
            // No engine check is needed here, since Call does nothing once the engine is gone.
            Call([&] { engine_->SetPlayerOnline(player, online); }, "SetPlayerOnline");
        }
    });
}

void GameHost::Chat(const C::Guid& sender, std::string text, Done done)
{
    OnStrand([this, sender, text = std::move(text), done = std::move(done)] {
        const auto* seat = FindSeat(sender);
        if (seat == nullptr || seat->Left || !engine_) {
            done(Refused(C::OperationType::SendGameChatMessage, C::OperationErrorType::GameNotFound,
                         "The player has no seat in a live game"));
            return;
        }
        C::ChatTextMessageDto message;
        message.Timestamp.ClockTime = C::DateTime::FromTimePoint(std::chrono::system_clock::now());
        message.SenderId = sender;
        message.Text = text;
        C::GameChatEvent event;
        event.Message = message;
        // Nobody is excluded, so the sender receives the message too. No engine call is open here,
        // so it leaves before `done` reports success.
        SendToRoom(event, {});
        done(Succeeded(C::OperationType::SendGameChatMessage));
    });
}

// Reads start_, which is not changed after construction, rather than the strand's seats_. Players
// who have left are still listed.
std::vector<C::Guid> GameHost::Humans() const
{
    std::vector<C::Guid> humans;
    for (const auto& seat : start_.Seats) {
        if (!seat.IsBot) {
            humans.push_back(seat.Card.GlobalId);
        }
    }
    return humans;
}

// Besides forwarding events, the host learns from them whose turn it is and which seats the engine
// has disabled. Both are noted before the recipients are gathered.
void GameHost::SendToRoom(const C::BaseEvent& event, const std::vector<std::string>& excluded)
{
    if (const auto* round = event.get_if<C::PlayerRoundEvent>()) {
        currentPlayer_ = round->Player.PlayerId;
        // The set-up's road step comes with a deadline of its own.
        if (round->RoundType == C::RoundType::RoadPlacing) {
            ArmTurnTimer(currentPlayer_, false);
        }
    }
    if (const auto* disabled = event.get_if<C::PlayerDisabledEvent>()) {
        if (auto* seat = FindSeat(disabled->PlayerId)) {
            seat->Disabled = true;
            // Posted: the engine call that disabled the seat is still running.
            OnStrand([this] { WatchAbandoned(); });
        }
    }
    std::vector<std::string> connections;
    for (const auto& seat : seats_) {
        if (seat.Player.IsBot || seat.ConnectionId.empty() ||
            std::find(excluded.begin(), excluded.end(), seat.ConnectionId) != excluded.end()) {
            continue;
        }
        connections.push_back(seat.ConnectionId);
    }
    Deliver(event, std::move(connections));
}

void GameHost::SendToConnection(const std::string& connectionId, const C::BaseEvent& event)
{
    if (!connectionId.empty()) {
        Deliver(event, {connectionId});
    }
}

void GameHost::Schedule(std::shared_ptr<const Triggers::BaseTrigger> trigger, std::chrono::milliseconds delay)
{
    // The scale applies to the whole delay and fractions of a millisecond are cut off: 1500 ms at
    // 0.5 becomes 750 ms.
    const auto scaled = std::chrono::milliseconds(
        static_cast<std::int64_t>(static_cast<double>(delay.count()) * context_.Settings.BotStepScale));
    auto timer = std::make_shared<asio::steady_timer>(strand_, scaled);
    timer->async_wait([self = shared_from_this(), timer, trigger](const boost::system::error_code& error) {
        // The step may come due after the game has ended. If the engine is already released, Call
        // returns before the lambda touches it.
        if (error || self->finished_) {
            return;
        }
        self->Call([&] { self->engine_->ProcessCommand(trigger); }, "a computer player's step");
    });
}

void GameHost::TurnStarted(const C::Guid& player, bool playing)
{
    // Set-up turns count here but not in roundsBegun_, which decides whether the game leaves a
    // history.
    ++turnsBegun_;
    roundsBegun_ += playing ? 1 : 0;
    currentPlayer_ = player;
    ArmTurnTimer(player, playing);
}

void GameHost::ArmTurnTimer(const C::Guid& player, bool playing)
{
    // Cancelling cannot recall a handler that is already queued, so each arming takes a new
    // number. If turn 7 expires just as turn 8 begins, the handler carrying 7 finds 8 and does
    // nothing. The cancel comes before the seat check, so a computer player's turn also ends the
    // previous player's deadline.
    const auto serial = ++turnSerial_;
    turnTimer_.cancel();
    const auto* seat = FindSeat(player);
    // A computer player never runs out of time.
    if (seat == nullptr || seat->Left || seat->Disabled) {
        return;
    }
    // TimePerTurn is in seconds: 60 with a scale of 0.5 gives 30 s, set as 30000 ms.
    const auto perTurn = std::chrono::duration<double>(static_cast<double>(start_.Options.TimePerTurn) *
                                                       context_.Settings.TurnTimeScale);
    turnTimer_.expires_after(std::chrono::duration_cast<std::chrono::milliseconds>(perTurn));
    turnTimer_.async_wait([self = shared_from_this(), player, serial, playing](const boost::system::error_code& error) {
        if (error || self->finished_ || self->turnSerial_ != serial) {
            return;
        }
        // A turn that runs out is played for the seat, set-up or round alike, and the player is marked away; the
        // player, back at the table, plays the next turn.
        self->Log((playing ? "turn of " : "set-up turn of ") + player.ToString() + " timed out");
        self->Call([&] { self->engine_->ForceMovePlayer(player, true); }, "ForceMovePlayer");
    });
}

// Starts the countdown to the end once every human seat is left or disabled. Neither mark is ever
// cleared here, so the countdown needs no way back; abandonArmed_ keeps a second departure notice
// from restarting it.
void GameHost::WatchAbandoned()
{
    if (finished_ || !engine_ || abandonArmed_) {
        return;
    }
    const bool anyoneLeft = std::any_of(seats_.begin(), seats_.end(), [](const Seat& seat) {
        return !seat.Player.IsBot && !seat.Left && !seat.Disabled;
    });
    if (anyoneLeft) {
        return;
    }
    abandonArmed_ = true;
    const auto serial = ++abandonSerial_;
    abandonTimer_.expires_after(context_.Settings.AbandonedGameTimeout);
    abandonTimer_.async_wait([self = shared_from_this(), serial](const boost::system::error_code& error) {
        if (!error) {
            self->EndAbandoned(serial);
        }
    });
}

void GameHost::EndAbandoned(std::uint64_t serial)
{
    // The game may have finished while the handler was queued, so the state is checked again.
    if (finished_ || !engine_ || serial != abandonSerial_) {
        return;
    }
    Log("no human player is left; the game ends");
    // A successful ForceFinish reports back through Finished during the call, which sets finished_
    // and posts the release. If finished_ is still false afterwards, no report came and the host
    // must release the game itself.
    if (!Call([&] { engine_->ForceFinish(); }, "ForceFinish") || !finished_) {
        // The engine could not end it: the game is released without its history.
        finished_ = true;
        turnTimer_.cancel();
        engine_.reset();
        onFinished_(start_.GameId);
    }
}

// Called by the engine from within a Call. The first report wins; finished_ also stops pending
// computer steps and timeouts from acting.
void GameHost::Finished(const C::GameCompleteStatsDto& stats)
{
    if (finished_) {
        return;
    }
    finished_ = true;
    turnTimer_.cancel();
    abandonTimer_.cancel();
    // A game over before its first round was never played: it leaves no history.
    if (roundsBegun_ > 0) {
        WriteHistory(stats);
    }
    // Released once the engine call that ended the game has returned.
    OnStrand([this] {
        // Resetting inside the engine's own callback would destroy the object whose method is
        // still running. By the time this posted work runs, Flush has also sent the final events.
        engine_.reset();
        onFinished_(start_.GameId);
    });
}

void GameHost::WriteHistory(const C::GameCompleteStatsDto& stats)
{
    C::PlayerGameHistoryDto history;
    history.GameId = start_.GameId;
    history.GameName = start_.Map.Name;
    // Whole turns around the table, set-up included: 14 turns begun with 4 seats give 3. The empty
    // check avoids a division by zero.
    history.Turns = seats_.empty() ? 0 : turnsBegun_ / static_cast<int>(seats_.size());
    history.FinishedAt = C::DateTime::FromTimePoint(std::chrono::system_clock::now());
    std::vector<std::int64_t> accounts;
    for (const auto& seat : seats_) {
        C::PlayerGameHistoryProfileDto profile;
        profile.PlayerId = seat.Player.Card.AccountId;
        profile.PlayerAvatarConfigId = seat.Player.Card.AvatarId;
        profile.PlayerAvatarFrameConfigId = seat.Player.Card.AvatarFrameId;
        profile.IsOnline = !seat.Player.IsBot && context_.Clients.IsOnline(seat.Player.Card.GlobalId);
        // A seat without a line in the statistics keeps the default placement.
        for (const auto& line : stats.Stats) {
            if (line.PlayerId == seat.Player.Card.GlobalId) {
                profile.PlayerPlacement = line.Placement;
            }
        }
        history.Players.push_back(profile);
        // Computer players appear in the history's player list, but it is written only to the
        // accounts of humans.
        if (!seat.Player.IsBot) {
            accounts.push_back(seat.Player.Card.AccountId);
        }
    }
    // A storage error must not escape: it would pass into the engine's call and skip the release
    // that Finished posts next.
    try {
        context_.Store.WriteHistory(history, accounts);
    } catch (const std::exception& error) {
        Log(std::string("the history could not be written: ") + error.what());
    }
}

} // namespace backend::hub
