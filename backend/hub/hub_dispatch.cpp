// The dispatch of the hub's 34 methods: each argument is read as its operation record, then run by the lobbies or
// by the sender's game; the caller gets "OperationResult", then the completion.
#include <map>

#include "backend/hub/chat_text.hpp"
#include "backend/hub/hub_service.hpp"
#include "backend/hub/server_message.hpp"
#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"
#include "contract/hub/hub_contracts.hpp"

namespace backend::hub {

namespace C = contract;
using T = C::OperationType;
using E = C::OperationErrorType;

namespace {

// Where a decoded record goes; each answers through `answer` exactly once.
struct Route
{
    LobbyService& Lobbies;
    GameRegistry& Games;
    const HubCaller& Caller;
    // The player as stored now: the card read when the connection opened misses a name or avatar chosen since, and
    // the lobby, the game and its history show the player as stored when the player enters.
    const PlayerCard& Stored;
    GameHost::Done Answer;

    const PlayerCard& Entering() const { return Stored; }

    void operator()(const C::LobbyJoinOperation& op) const { Answer(Lobbies.Join(Entering(), op)); }
    void operator()(const C::LobbyCreateOperation& op) const { Answer(Lobbies.Create(Entering(), op)); }
    void operator()(const C::LobbyKickPlayerOperation& op) const { Answer(Lobbies.Kick(Caller.Player, op)); }
    void operator()(const C::LobbyUpdateOptionsOperation& op) const
    {
        Answer(Lobbies.UpdateOptions(Caller.Player, op));
    }
    void operator()(const C::LobbyLeaveOperation&) const { Answer(Lobbies.Leave(Caller.Player)); }
    void operator()(const C::LobbyUpdateReadyStateOperation& op) const
    {
        Answer(Lobbies.ChangeReadyState(Caller.Player, op));
    }
    void operator()(const C::LobbyAddBotOperation& op) const { Answer(Lobbies.AddBot(Caller.Player, op)); }
    void operator()(const C::LobbyStartGameOperation&) const { Answer(Lobbies.StartGame(Caller.Player)); }
    void operator()(const C::LobbyGetListOperation& op) const { Answer(Lobbies.GetList(Caller.Player, op)); }
    void operator()(const C::LobbySendChatMessageOperation& op) const { Answer(Lobbies.SendChat(Caller.Player, op)); }
    void operator()(const C::LobbyCancelStartGameOperation&) const { Answer(Lobbies.CancelStartGame(Caller.Player)); }

    void operator()(const C::GameConnectOperation& op) const
    {
        auto game = Games.GameOf(Caller.Player.GlobalId);
        if (!game || game->Id() != op.GameId) {
            Answer(Refused(T::ConnectToGame, E::GameNotFound, "The player has no seat in this game"));
            return;
        }
        game->Reconnect(Caller.Player.GlobalId, Caller.ConnectionId, Answer);
    }
    void operator()(const C::GameDisconnectOperation& op) const
    {
        auto game = Games.GameOf(Caller.Player.GlobalId);
        if (!game || game->Id() != op.GameId) {
            Answer(Refused(T::DisconnectGame, E::GameNotFound, "The player has no seat in this game"));
            return;
        }
        game->SetOnline(Caller.Player.GlobalId, false);
        Answer(Succeeded(T::DisconnectGame));
    }
    void operator()(const C::LeaveGameOperation&) const
    {
        auto game = Games.GameOf(Caller.Player.GlobalId);
        // No game left to leave (it has ended, or the player has left it already): the leave has nothing to do.
        if (!game) {
            Answer(Succeeded(T::LeaveGame));
            return;
        }
        Games.ForgetSeat(Caller.Player.GlobalId);
        game->Leave(Caller.Player.GlobalId, Answer);
    }
    void operator()(const C::SendGameChatMessageOperation& op) const
    {
        auto game = Games.GameOf(Caller.Player.GlobalId);
        if (!game) {
            Answer(Refused(T::SendGameChatMessage, E::GameNotFound, "The player has no seat in a live game"));
            return;
        }
        auto text = CheckedChatText(op.Text);
        if (!text) {
            Answer(Refused(T::SendGameChatMessage, E::OperationNotAllowed,
                           "A chat message holds 1 to 500 characters and no control characters"));
            return;
        }
        game->Chat(Caller.Player.GlobalId, std::move(*text), Answer);
    }
    template <session::GameOperationRecord Op> void operator()(const Op& op) const
    {
        constexpr auto type = C::HubOperationTraits<Op>::kType;
        auto game = Games.GameOf(Caller.Player.GlobalId);
        if (!game) {
            Answer(Refused(type, E::GameNotFound, "The player has no seat in a live game"));
            return;
        }
        game->Submit(Caller.Player.GlobalId, session::GameOperation{op}, type, Answer);
    }
};

// The reading error, or nullopt once the record has been routed.
using Decoder = std::optional<std::string> (*)(const nlohmann::json& argument, const Route& route);

template <class Record> std::optional<std::string> DecodeAndRoute(const nlohmann::json& argument, const Route& route)
{
    Record record;
    try {
        record = C::read_json_value<Record>(argument);
    } catch (const C::DecodeError& error) {
        return std::string(error.what());
    } catch (const nlohmann::json::exception& error) {
        return std::string(error.what());
    }
    route(record);
    return std::nullopt;
}

const std::map<std::string, Decoder, std::less<>>& Methods()
{
#define BH_METHOD(Method, Record, ...) {std::string(Method), &DecodeAndRoute<C::Record>},
    static const std::map<std::string, Decoder, std::less<>> methods = {BH_HUB_OPERATIONS(BH_METHOD)};
#undef BH_METHOD
    return methods;
}

} // namespace

void HubService::Invoke(const HubCaller& caller, std::string_view method, const nlohmann::json& arguments,
                        Complete complete)
{
    clients_.Touch(caller.ConnectionId);
    const auto found = Methods().find(method);
    if (found == Methods().end()) {
        complete("Unknown hub method '" + std::string(method) + "'");
        return;
    }
    if (!arguments.is_array() || arguments.size() != 1 || !arguments[0].is_object()) {
        complete("'" + std::string(method) + "' takes one object argument");
        return;
    }
    // A connection may outlive its account by the moment its close takes; nothing is done for an account that is
    // gone.
    auto stored = store_.LoadPlayer(caller.Player.AccountId);
    if (!stored) {
        complete("The account no longer exists");
        clients_.CloseConnection(caller.ConnectionId, "The account has been deleted");
        return;
    }
    stored->SessionId = caller.Player.SessionId;
    const auto connectionId = caller.ConnectionId;
    auto answer = [this, connectionId, complete](const C::OperationResultEvent& result) {
        clients_.SendToConnection(connectionId, OperationResultMessage(result));
        complete(std::nullopt);
    };
    std::optional<std::string> unreadable;
    try {
        unreadable = found->second(arguments[0], Route{lobbies_, games_, caller, *stored, answer});
    } catch (const std::exception&) {
        // The inner detail stays on this side.
        complete("The operation failed on the server");
        return;
    }
    if (unreadable) {
        complete("The argument of '" + std::string(method) + "' cannot be read: " + *unreadable);
    }
}

} // namespace backend::hub
