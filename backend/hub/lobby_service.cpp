/*
 * Keeps the open lobbies, seats players in them and turns a lobby into a game. Public operations
 * take mutex_ first and then work through helpers that expect it held, so a change and its events
 * form one step for other threads. lobbies_ owns each lobby, and memberOf_ maps a human player to
 * the one lobby it sits in; the two must change together. A lobby has a single timer, used for the
 * live wait or the ready countdown, and TimerSerial tells a current expiry from an outdated one.
 * Starting a game removes the lobby and hands its seats to the game registry.
 */
#include "backend/hub/lobby_service.hpp"

#include <algorithm>
#include <cctype>

#include "backend/auth/crypto.hpp"
#include "backend/hub/chat_text.hpp"
#include "backend/hub/server_message.hpp"
#include "backend/rest/service_state.hpp"
#include "contract/codec/enum_names.hpp"

namespace backend::hub {

namespace C = contract;
using T = C::OperationType;
using E = C::OperationErrorType;

namespace {

// 31 characters, without the easily misread I, L, O, 0 and 1. They are all upper case or digits,
// which is why Normalised must raise a typed code to upper case before it is compared.
constexpr std::string_view kInviteAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr std::size_t kInviteLength = 6;
constexpr std::int32_t kMaxListed = 50;
// A live lobby opens with these; one whose owner changed them is no longer matched.
constexpr auto kLiveVisibility = C::GameVisibility::Public;
constexpr auto kLiveTimePerTurn = C::TimePerTurn::OneMinute;

C::Guid NewGuid()
{
    return C::Guid::Parse(rest::NewGuidText());
}

// Drops white space anywhere in the code and raises letters, so " abc 2x9" becomes "ABC2X9". A
// code of blanks alone becomes empty, which Join treats as no code. The casts matter because
// isspace and toupper are undefined for negative char values.
std::string Normalised(std::string_view code)
{
    std::string out;
    for (const char c : code) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

std::int64_t NowMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Starts from the old options so that fields the update does not carry, such as Mode, survive.
// MapLongId is still the old map's here; CheckOptions sets it to match the new MapId.
C::GameOptionsDto OptionsOf(const C::LobbyUpdateOptionsOperation& update, const C::GameOptionsDto& old)
{
    auto options = old;
    options.MapId = update.MapId;
    options.MaximumPlayers = update.MaximumPlayers;
    options.Visibility = update.Visibility;
    options.TimePerTurn = update.TimePerTurn;
    options.VictoryPoints = update.VictoryPoints;
    options.EnableMapHints = update.EnableMapHints;
    options.EnableCharitySevenRolls = update.EnableCharitySevenRolls;
    options.EnableStartingResources = update.EnableStartingResources;
    options.EnableRaids = update.EnableRaids;
    options.EnableCulture = update.EnableCulture;
    options.EnableLuckySevenRaid = update.EnableLuckySevenRaid;
    options.Immunity = update.Immunity;
    options.BarbariansDelay = update.BarbariansDelay;
    return options;
}

// A custom lobby shows under the list its pace belongs to: minutes per turn with the live games, days with the daily.
bool ListedUnder(C::GameType listed, C::GameType type, C::TimePerTurn timePerTurn)
{
    if (type == listed) {
        return true;
    }
    if (type != C::GameType::My) {
        return false;
    }
    // Relies on the numeric order of TimePerTurn: values below OneDay count as minutes, OneDay and
    // above as days. A new enumerator must keep to that order.
    const bool minutes = static_cast<std::int32_t>(timePerTurn) < static_cast<std::int32_t>(C::TimePerTurn::OneDay);
    return listed == (minutes ? C::GameType::Live : C::GameType::Daily);
}

} // namespace

LobbyService::LobbyService(HubContext& context, GameRegistry& games) : context_(context), games_(games) {}

LobbyService::~LobbyService()
{
    // Destroying a lobby destroys its timer, which cancels a pending wait. The timers are bound to
    // the io_context, so they have to go before it does.
    std::lock_guard lock(mutex_);
    lobbies_.clear();
}

std::string LobbyService::NewInviteCode()
{
    // Rejection keeps every character equally likely: 248 is the largest multiple of 31 below 256.
    constexpr unsigned kLimit = 256 - 256 % kInviteAlphabet.size();
    std::string code;
    // Each round draws 12 bytes for 6 characters, so one round is nearly always enough in spite of
    // rejected bytes. Byte 40 gives index 40 % 31 = 9, the letter K; byte 250 is thrown away, as
    // 248 to 255 would favour the first eight letters.
    while (code.size() < kInviteLength) {
        for (const auto byte : crypto::RandomBytes(kInviteLength * 2)) {
            if (byte < kLimit && code.size() < kInviteLength) {
                code += kInviteAlphabet[byte % kInviteAlphabet.size()];
            }
        }
    }
    return code;
}

// Unique among the open lobbies only; a code may come back once its lobby is gone. It reads
// lobbies_, so the caller must hold mutex_.
std::string LobbyService::UniqueInviteCode() const
{
    for (;;) {
        auto code = NewInviteCode();
        if (std::none_of(lobbies_.begin(), lobbies_.end(),
                         [&](const auto& entry) { return entry.second.InviteCode == code; })) {
            return code;
        }
    }
}

std::size_t LobbyService::Count() const
{
    std::lock_guard lock(mutex_);
    return lobbies_.size();
}

// ---- views ----------------------------------------------------------------------------------------------------

C::LobbyPlayerInfoDto LobbyService::InfoOf(const Member& member)
{
    C::LobbyPlayerInfoDto info;
    info.Id = member.Card.GlobalId;
    info.Name = member.Card.Name;
    info.IsBot = member.IsBot;
    info.IsReady = member.IsReady;
    info.SlotIndex = member.Slot;
    info.AvatarConfigId = member.Card.AvatarId;
    info.AvatarFrameConfigId = member.Card.AvatarFrameId;
    return info;
}

std::vector<C::LobbyPlayerInfoDto> LobbyService::Players(const Lobby& lobby)
{
    // The order is that of Members, which is the order of joining and not of slots; a client
    // places players by SlotIndex.
    std::vector<C::LobbyPlayerInfoDto> players;
    for (const auto& member : lobby.Members) {
        players.push_back(InfoOf(member));
    }
    return players;
}

// Finds the lowest slot no member holds: with slots 0 and 2 taken it gives 1. Slots freed by
// leavers are reused, so slot order and joining order can differ.
std::int32_t LobbyService::FreeSlot(const Lobby& lobby)
{
    std::int32_t slot = 0;
    while (std::any_of(lobby.Members.begin(), lobby.Members.end(), [&](const Member& m) { return m.Slot == slot; })) {
        ++slot;
    }
    return slot;
}

// A computer player is ready from the start and has account id 0 and a fresh GUID, by which the
// owner can kick it. The slot is only computed here, not reserved: the caller must add the bot to
// Members before asking for another, or both get the same slot.
LobbyService::Member LobbyService::NewBot(const Lobby& lobby)
{
    return Member{PlayerCard{0, NewGuid(), "Computer " + std::to_string(++botsMade_), {}, {}}, true, true,
                  FreeSlot(lobby)};
}

C::LobbyStateDto LobbyService::State(const Lobby& lobby)
{
    C::LobbyStateDto state;
    state.Id = lobby.Id;
    state.OwnerId = lobby.Owner;
    state.Players = Players(lobby);
    state.Options = lobby.Options;
    state.InviteCode = lobby.InviteCode;
    return state;
}

// Builds the message once and sends it to the human members. Who receives it depends on Members at
// the moment of the call, so its place before or after a change to Members matters.
void LobbyService::Broadcast(const Lobby& lobby, const C::BaseEvent& event) const
{
    const auto message = EventMessage(event);
    for (const auto& member : lobby.Members) {
        if (!member.IsBot) {
            context_.Clients.SendToPlayer(member.Card.GlobalId, message);
        }
    }
}

void LobbyService::SendTo(const C::Guid& player, const C::BaseEvent& event) const
{
    context_.Clients.SendToPlayer(player, EventMessage(event));
}

// ---- checks ---------------------------------------------------------------------------------------------------

LobbyService::Lobby* LobbyService::LobbyOf(const C::Guid& player)
{
    // Computer players are not in memberOf_, so only humans are found. The pointer holds only
    // while mutex_ is held and the lobby stays in lobbies_.
    const auto membership = memberOf_.find(player);
    if (membership == memberOf_.end()) {
        return nullptr;
    }
    const auto lobby = lobbies_.find(membership->second);
    return lobby == lobbies_.end() ? nullptr : &lobby->second;
}

// Tells whether the player may enter a lobby at all; nullopt means yes. JoinLocked does not repeat
// these checks, so each path to it must have passed them first.
std::optional<LobbyService::Result> LobbyService::CheckFree(const PlayerCard& sender, C::OperationType type) const
{
    if (memberOf_.count(sender.GlobalId) != 0) {
        return Refused(type, E::PlayerActiveLobbyConflict, "The player is already in a lobby");
    }
    if (games_.LiveGameOf(sender.GlobalId)) {
        return Refused(type, E::OperationNotAllowedWhenActiveLiveGameExist, "The player has a seat in a live game");
    }
    // Games a player left play on with the computer players for a while; they count too.
    if (games_.GamesOf(sender.GlobalId) >= context_.Settings.MaxLiveGamesPerAccount) {
        return Refused(type, E::OperationNotAllowedWhenActiveLiveGameExist,
                       "The player's earlier games are still running; try again when they have ended");
    }
    return std::nullopt;
}

// Gives either the sender's lobby or the refusal to send back. Callers test for the Result first
// and only then take the pointer, which is never null in that case.
std::variant<LobbyService::Lobby*, LobbyService::Result> LobbyService::OwnedLobby(const PlayerCard& sender,
                                                                                  C::OperationType type)
{
    auto* lobby = LobbyOf(sender.GlobalId);
    if (lobby == nullptr) {
        return Refused(type, E::LobbyNotFound, "The player is in no lobby");
    }
    if (lobby->Owner != sender.GlobalId) {
        return Refused(type, E::LobbyOwnershipError, "Only the lobby's owner may do this");
    }
    return lobby;
}

std::optional<std::string> LobbyService::CheckOptions(C::GameOptionsDto& options, C::GameMapDetailsDto& map,
                                                      std::size_t seated) const
{
    // FindMap takes the database lock while the caller holds mutex_. The order is lobby lock, then
    // database lock; code that takes them the other way round can deadlock.
    const auto found = context_.Store.FindMap(options.MapId);
    if (!found) {
        return "The map does not exist";
    }
    map = *found;
    // At least two seats are allowed whatever the map says: a map with MaxPlayers 0 accepts only
    // 2, one with 6 accepts 2 to 6.
    const auto seats = static_cast<std::uint32_t>(std::max(2, map.MaxPlayers));
    if (options.MaximumPlayers < 2 || options.MaximumPlayers > seats) {
        return "MaximumPlayers must lie in 2.." + std::to_string(seats) + " on this map";
    }
    if (options.MaximumPlayers < seated) {
        return "MaximumPlayers is below the number of seated players";
    }
    if (options.VictoryPoints < 3 || options.VictoryPoints > 30) {
        return "VictoryPoints must lie in 3..30";
    }
    // An enumerator without a name is a number the contract does not know, which a cast from the
    // wire could produce.
    if (C::enum_name(options.Visibility).empty() || C::enum_name(options.TimePerTurn).empty() ||
        C::enum_name(options.Immunity).empty()) {
        return "An option holds an unknown value";
    }
    // Ranked is kept and anything else becomes Normal, so an unknown mode is corrected and not
    // refused.
    if (options.Mode != C::GameMode::Ranked) {
        options.Mode = C::GameMode::Normal;
    }
    // The numeric id comes from the stored map, so a client's own MapLongId cannot disagree with
    // MapId.
    options.MapLongId = map.MapId;
    return std::nullopt;
}

// ---- joining and leaving --------------------------------------------------------------------------------------

LobbyService::Result LobbyService::Create(const PlayerCard& sender, const C::LobbyCreateOperation& operation)
{
    std::lock_guard lock(mutex_);
    if (auto refusal = CheckFree(sender, T::LobbyCreate)) {
        return *refusal;
    }
    // Built as a local and stored only after the options pass, so a refusal leaves no trace in
    // lobbies_ or memberOf_.
    Lobby lobby;
    lobby.Options = operation.Options;
    if (auto problem = CheckOptions(lobby.Options, lobby.Map, 1)) {
        return Refused(T::LobbyCreate, E::InvalidLobbyGameOptions, *problem);
    }
    lobby.Id = NewGuid();
    lobby.Owner = sender.GlobalId;
    lobby.Type = C::GameType::My;
    lobby.InviteCode = UniqueInviteCode();
    lobby.Timestamp = NowMillis();
    // Created but not armed: a custom lobby has no waiting limit, and its timer first runs when
    // the owner starts the countdown.
    lobby.Timer = std::make_unique<boost::asio::steady_timer>(context_.Work);
    lobby.Members.push_back(Member{sender, false, false, 0});
    memberOf_[sender.GlobalId] = lobby.Id;
    // The id is read as the key before the move empties the local; from here on only `stored` may
    // be used.
    auto& stored = lobbies_[lobby.Id] = std::move(lobby);
    SendTo(sender.GlobalId, C::LobbyLoadedEvent{State(stored)});
    return Succeeded(T::LobbyCreate);
}

LobbyService::Result LobbyService::Join(const PlayerCard& sender, const C::LobbyJoinOperation& operation)
{
    std::lock_guard lock(mutex_);
    // An empty code is no code: some clients send "" where they mean none.
    const auto code = operation.InviteCode ? Normalised(*operation.InviteCode) : std::string();
    // Tested before CheckFree so that a repeated join of the same lobby, by id or by code, gets
    // PlayerAlreadyInTheLobby and not the general conflict.
    if (auto* current = LobbyOf(sender.GlobalId)) {
        const bool same =
            (operation.LobbyId && *operation.LobbyId == current->Id) || (!code.empty() && code == current->InviteCode);
        return same ? Refused(T::LobbyJoin, E::PlayerAlreadyInTheLobby, "The player is already in this lobby")
                    : Refused(T::LobbyJoin, E::PlayerActiveLobbyConflict, "The player is already in a lobby");
    }
    if (auto refusal = CheckFree(sender, T::LobbyJoin)) {
        return *refusal;
    }
    // A code takes precedence over a lobby id and the live type. One that matches nothing is
    // refused without trying the others.
    if (!code.empty()) {
        for (auto& [id, lobby] : lobbies_) {
            if (lobby.InviteCode == code) {
                return JoinLocked(sender, lobby, T::LobbyJoin);
            }
        }
        return Refused(T::LobbyJoin, E::LobbyNotFound, "No open lobby has this invite code");
    }
    if (operation.LobbyId) {
        const auto lobby = lobbies_.find(*operation.LobbyId);
        // A private lobby is found by its code only.
        if (lobby == lobbies_.end() || lobby->second.Options.Visibility != C::GameVisibility::Public) {
            return Refused(T::LobbyJoin, E::LobbyNotFound, "No such open lobby");
        }
        return JoinLocked(sender, lobby->second, T::LobbyJoin);
    }
    if (operation.GameType == C::GameType::Live) {
        return LiveJoinLocked(sender);
    }
    return Refused(T::LobbyJoin, E::InvalidLobbyJoinOptions, "A lobby id, an invite code or the live type is needed");
}

// Seats a player who has passed CheckFree. On return the lobby may already be gone, because
// filling a live lobby starts its game, so callers must not touch it afterwards.
LobbyService::Result LobbyService::JoinLocked(const PlayerCard& sender, Lobby& lobby, C::OperationType type)
{
    if (lobby.Members.size() >= lobby.Options.MaximumPlayers) {
        return Refused(type, E::LobbyIsFull, "The lobby is full");
    }
    const Member joined{sender, false, false, FreeSlot(lobby)};
    // Sent before the player is added, so that only those already seated hear of the newcomer. The
    // newcomer gets the whole lobby state instead, once its own seat is part of it.
    Broadcast(lobby, C::LobbyPlayerJoinedEvent{InfoOf(joined)});
    lobby.Members.push_back(joined);
    memberOf_[sender.GlobalId] = lobby.Id;
    SendTo(sender.GlobalId, C::LobbyLoadedEvent{State(lobby)});
    // Only a live lobby starts by being full; a custom one waits for its owner.
    if (lobby.Type == C::GameType::Live && lobby.Members.size() >= lobby.Options.MaximumPlayers) {
        StartGameLocked(lobby);
    }
    return Succeeded(type);
}

// Whether live matching may put this player here: the lobby must still have its opening visibility
// and pace, a free seat, and no record of having kicked the player.
bool LobbyService::Matchable(const Lobby& lobby, const C::Guid& player)
{
    return lobby.Type == C::GameType::Live && lobby.Options.Visibility == kLiveVisibility &&
           lobby.Options.TimePerTurn == kLiveTimePerTurn && lobby.Members.size() < lobby.Options.MaximumPlayers &&
           lobby.Kicked.count(player) == 0;
}

LobbyService::Result LobbyService::LiveJoinLocked(const PlayerCard& sender)
{
    for (auto& [id, lobby] : lobbies_) {
        if (Matchable(lobby, sender.GlobalId)) {
            return JoinLocked(sender, lobby, T::LobbyJoin);
        }
    }
    // None has a free seat: the player opens one and owns it.
    Lobby lobby;
    // DefaultMap throws when there is no preset map. Nothing has been stored by then, so the state
    // stays as it was.
    lobby.Map = context_.Store.DefaultMap();
    auto& options = lobby.Options;
    options.MapId = lobby.Map.MapGuidId;
    options.MapLongId = lobby.Map.MapId;
    // Held to 2 to 4 seats: a map for 6 opens with 4, one that gives 0 opens with 2.
    options.MaximumPlayers = static_cast<std::uint32_t>(std::clamp(lobby.Map.MaxPlayers, 2, 4));
    options.Visibility = kLiveVisibility;
    options.Mode = C::GameMode::Normal;
    options.TimePerTurn = kLiveTimePerTurn;
    // A map without its own victory points is played to 10.
    options.VictoryPoints = static_cast<std::uint32_t>(lobby.Map.VictoryPoints > 0 ? lobby.Map.VictoryPoints : 10);
    options.EnableRaids = true;
    options.EnableCulture = true;
    lobby.Id = NewGuid();
    lobby.Type = C::GameType::Live;
    lobby.Owner = sender.GlobalId;
    lobby.InviteCode = UniqueInviteCode();
    lobby.Timestamp = NowMillis();
    lobby.Timer = std::make_unique<boost::asio::steady_timer>(context_.Work);
    // The lobby is stored without members for a moment, which other threads cannot see under the
    // lock. The join below seats the opener; with at least 2 seats it neither finds the lobby full
    // nor starts the game at once.
    auto& stored = lobbies_[lobby.Id] = std::move(lobby);
    ArmTimer(stored, context_.Settings.LiveLobbyWait, false);
    return JoinLocked(sender, stored, T::LobbyJoin);
}

LobbyService::Result LobbyService::Leave(const PlayerCard& sender)
{
    std::lock_guard lock(mutex_);
    auto* lobby = LobbyOf(sender.GlobalId);
    if (lobby == nullptr) {
        return Refused(T::LobbyLeave, E::LobbyNotFound, "The player is in no lobby");
    }
    // No reason is passed, so the leaver gets no LobbyForceExitEvent, only the operation's result.
    RemoveMember(*lobby, sender.GlobalId, std::nullopt);
    return Succeeded(T::LobbyLeave);
}

void LobbyService::PlayerGone(const C::Guid& player)
{
    std::lock_guard lock(mutex_);
    if (auto* lobby = LobbyOf(player)) {
        RemoveMember(*lobby, player, std::nullopt);
    }
}

LobbyService::Result LobbyService::Kick(const PlayerCard& sender, const C::LobbyKickPlayerOperation& operation)
{
    std::lock_guard lock(mutex_);
    auto owned = OwnedLobby(sender, T::LobbyKickPlayer);
    if (auto* refusal = std::get_if<Result>(&owned)) {
        return *refusal;
    }
    auto& lobby = *std::get<Lobby*>(owned);
    if (operation.PlayerId == sender.GlobalId) {
        return Refused(T::LobbyKickPlayer, E::OperationNotAllowed, "The owner cannot kick itself");
    }
    // Checked before the kick is recorded, so Kicked holds only players who really sat in this
    // lobby.
    if (std::none_of(lobby.Members.begin(), lobby.Members.end(),
                     [&](const Member& m) { return m.Card.GlobalId == operation.PlayerId; })) {
        return Refused(T::LobbyKickPlayer, E::LobbyPlayerNotFound, "No such player in the lobby");
    }
    // Remembered so that Matchable passes over this lobby when the kicked player next asks for a
    // live game.
    lobby.Kicked.insert(operation.PlayerId);
    RemoveMember(lobby, operation.PlayerId, C::ForceExitReason::Kicked);
    return Succeeded(T::LobbyKickPlayer);
}

// Removes a human or a computer player and settles what follows: the countdown, the ownership and
// the end of an empty lobby. The lobby may be destroyed here, so callers must not use it
// afterwards.
void LobbyService::RemoveMember(Lobby& lobby, const C::Guid& player, std::optional<C::ForceExitReason> reason)
{
    // A countdown does not outlive a change of this kind. It ends before the member is erased, so
    // the aborted event still lists the leaver and still reaches it.
    if (lobby.Countdown) {
        AbortCountdown(lobby);
    }
    const auto member = std::find_if(lobby.Members.begin(), lobby.Members.end(),
                                     [&](const Member& m) { return m.Card.GlobalId == player; });
    if (member == lobby.Members.end()) {
        return;
    }
    const bool wasBot = member->IsBot;
    lobby.Members.erase(member);
    if (!wasBot) {
        memberOf_.erase(player);
    }
    if (reason) {
        // Sent directly, since the player is no longer in Members and Broadcast would miss it.
        SendTo(player, C::LobbyForceExitEvent{*reason});
    }
    const bool humansLeft =
        std::any_of(lobby.Members.begin(), lobby.Members.end(), [](const Member& m) { return !m.IsBot; });
    if (!humansLeft) {
        // Computer players alone do not keep a lobby open. The reference is dead after this, hence
        // the immediate return; the timer goes with the lobby and its pending wait ends with an
        // error, which the handler ignores.
        lobbies_.erase(lobby.Id);
        return;
    }
    Broadcast(lobby, C::LobbyPlayerLeftEvent{player});
    if (lobby.Owner == player) {
        // One is sure to exist, because a lobby without humans has returned above. Members keeps
        // joining order, so the human who has been there longest inherits.
        const auto heir =
            std::find_if(lobby.Members.begin(), lobby.Members.end(), [](const Member& m) { return !m.IsBot; });
        lobby.Owner = heir->Card.GlobalId;
        // The full state is sent again because it carries the new OwnerId.
        Broadcast(lobby, C::LobbyLoadedEvent{State(lobby)});
    }
}

// ---- the owner's operations -----------------------------------------------------------------------------------

LobbyService::Result LobbyService::UpdateOptions(const PlayerCard& sender,
                                                 const C::LobbyUpdateOptionsOperation& operation)
{
    std::lock_guard lock(mutex_);
    auto owned = OwnedLobby(sender, T::LobbyUpdateOptions);
    if (auto* refusal = std::get_if<Result>(&owned)) {
        return *refusal;
    }
    auto& lobby = *std::get<Lobby*>(owned);
    // Works on copies, so a refused update changes neither the options nor the map.
    auto options = OptionsOf(operation, lobby.Options);
    C::GameMapDetailsDto map;
    if (auto problem = CheckOptions(options, map, lobby.Members.size())) {
        return Refused(T::LobbyUpdateOptions, E::InvalidLobbyGameOptions, *problem);
    }
    // Only an accepted update ends the countdown; everyone must then agree again to the new
    // options.
    if (lobby.Countdown) {
        AbortCountdown(lobby);
    }
    lobby.Options = options;
    lobby.Map = std::move(map);
    Broadcast(lobby, C::LobbyOptionsUpdatedEvent{Players(lobby), lobby.Options});
    return Succeeded(T::LobbyUpdateOptions);
}

LobbyService::Result LobbyService::AddBot(const PlayerCard& sender, const C::LobbyAddBotOperation& operation)
{
    std::lock_guard lock(mutex_);
    auto owned = OwnedLobby(sender, T::LobbyAddBot);
    if (auto* refusal = std::get_if<Result>(&owned)) {
        return *refusal;
    }
    auto& lobby = *std::get<Lobby*>(owned);
    if (C::enum_name(operation.Difficulty).empty()) {
        return Refused(T::LobbyAddBot, E::OperationNotAllowed, "Unknown difficulty");
    }
    if (lobby.Members.size() >= lobby.Options.MaximumPlayers) {
        return Refused(T::LobbyAddBot, E::LobbyIsFull, "The lobby is full");
    }
    // The bot arrives ready, so adding one during a countdown does not hold up the start.
    const auto bot = NewBot(lobby);
    lobby.Members.push_back(bot);
    Broadcast(lobby, C::LobbyPlayerJoinedEvent{InfoOf(bot)});
    return Succeeded(T::LobbyAddBot);
}

LobbyService::Result LobbyService::StartGame(const PlayerCard& sender)
{
    std::lock_guard lock(mutex_);
    auto owned = OwnedLobby(sender, T::LobbyStartGame);
    if (auto* refusal = std::get_if<Result>(&owned)) {
        return *refusal;
    }
    auto& lobby = *std::get<Lobby*>(owned);
    if (lobby.Members.size() < 2) {
        return Refused(T::LobbyStartGame, E::AtLeast2PlayersRequiredForGame, "At least 2 players are needed");
    }
    if (lobby.Countdown) {
        return Refused(T::LobbyStartGame, E::OperationNotAllowed, "The countdown is already running");
    }
    lobby.Countdown = true;
    // Rounded up to whole seconds for the clients: a countdown of 2500 ms is announced as 3.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(context_.Settings.ReadyCountdown).count();
    Broadcast(lobby, C::LobbyAcceptReadyTimerStartedEvent{static_cast<std::int32_t>(seconds)});
    // Starting counts as the owner's own consent, so the owner need not report ready as well.
    for (auto& member : lobby.Members) {
        if (member.Card.GlobalId == sender.GlobalId) {
            member.IsReady = true;
        }
    }
    Broadcast(lobby, C::LobbyPlayerReadyStateUpdatedEvent{sender.GlobalId, true});
    // Replaces the live lobby's wait, if one was running, as both share the timer.
    ArmTimer(lobby, context_.Settings.ReadyCountdown, true);
    // With one human and otherwise computer players everyone is ready by now, and the game starts
    // without waiting. The lobby may be gone after this line.
    StartIfAllReady(lobby);
    return Succeeded(T::LobbyStartGame);
}

LobbyService::Result LobbyService::CancelStartGame(const PlayerCard& sender)
{
    std::lock_guard lock(mutex_);
    auto owned = OwnedLobby(sender, T::LobbyCancelStartGame);
    if (auto* refusal = std::get_if<Result>(&owned)) {
        return *refusal;
    }
    auto& lobby = *std::get<Lobby*>(owned);
    if (!lobby.Countdown) {
        return Refused(T::LobbyCancelStartGame, E::OperationNotAllowed, "No countdown is running");
    }
    AbortCountdown(lobby);
    return Succeeded(T::LobbyCancelStartGame);
}

// ---- readiness and the start ----------------------------------------------------------------------------------

LobbyService::Result LobbyService::ChangeReadyState(const PlayerCard& sender,
                                                    const C::LobbyUpdateReadyStateOperation& operation)
{
    std::lock_guard lock(mutex_);
    auto* lobby = LobbyOf(sender.GlobalId);
    if (lobby == nullptr) {
        return Refused(T::LobbyUpdatePlayerReadyState, E::LobbyNotFound, "The player is in no lobby");
    }
    // Accepted without a countdown too. The flag is then kept, so if all the guests are ready
    // beforehand, the owner's start begins the game at once.
    for (auto& member : lobby->Members) {
        if (member.Card.GlobalId == sender.GlobalId) {
            member.IsReady = operation.IsReady;
        }
    }
    Broadcast(*lobby, C::LobbyPlayerReadyStateUpdatedEvent{sender.GlobalId, operation.IsReady});
    StartIfAllReady(*lobby);
    return Succeeded(T::LobbyUpdatePlayerReadyState);
}

void LobbyService::StartIfAllReady(Lobby& lobby)
{
    if (lobby.Countdown &&
        std::all_of(lobby.Members.begin(), lobby.Members.end(), [](const Member& m) { return m.IsReady; })) {
        StartGameLocked(lobby);
    }
}

// Returns the lobby to its state before the start: no countdown, humans not ready, computer
// players ready.
void LobbyService::AbortCountdown(Lobby& lobby)
{
    lobby.Countdown = false;
    // Cancelling alone is not enough: a handler whose timer has already expired may be queued and
    // would still run without an error. The new serial makes OnTimer ignore it.
    ++lobby.TimerSerial;
    lobby.Timer->cancel();
    for (auto& member : lobby.Members) {
        member.IsReady = member.IsBot;
    }
    Broadcast(lobby, C::LobbyAcceptReadyTimerAbortedEvent{Players(lobby)});
    // The countdown took the live lobby's one timer: its wait for players begins again.
    if (lobby.Type == C::GameType::Live) {
        ArmTimer(lobby, context_.Settings.LiveLobbyWait, false);
    }
}

// Sets the lobby's one timer; expires_after cancels an earlier wait and the new serial outdates
// it. If the live wait had serial 3 and the countdown gets 4, a late handler with 3 finds 4 in the
// lobby and does nothing.
void LobbyService::ArmTimer(Lobby& lobby, std::chrono::milliseconds delay, bool countdown)
{
    const auto serial = ++lobby.TimerSerial;
    lobby.Timer->expires_after(delay);
    // The handler carries the id and not a reference, because the lobby may be destroyed before it
    // runs.
    lobby.Timer->async_wait([this, id = lobby.Id, serial, countdown](const boost::system::error_code& error) {
        if (!error) {
            OnTimer(id, serial, countdown);
        }
    });
}

void LobbyService::OnTimer(const C::Guid& lobbyId, std::uint64_t serial, bool countdown)
{
    std::lock_guard lock(mutex_);
    const auto found = lobbies_.find(lobbyId);
    if (found == lobbies_.end() || found->second.TimerSerial != serial) {
        return;
    }
    auto& lobby = found->second;
    if (countdown) {
        if (!lobby.Countdown) {
            return;
        }
        AbortCountdown(lobby);
        if (lobby.Owner) {
            // StartGame was already answered with success when the countdown began, so this second
            // result tells the owner that the start failed after all.
            context_.Clients.SendToPlayer(
                *lobby.Owner, OperationResultMessage(Refused(T::LobbyStartGame, E::NotAllPlayersReadyYet,
                                                             "Not all players got ready before the countdown ended")));
        }
        return;
    }
    // A live lobby's wait is over: computer players take the empty seats.
    while (lobby.Members.size() < lobby.Options.MaximumPlayers) {
        // Added one at a time, so each NewBot sees the slots taken by the one before.
        lobby.Members.push_back(NewBot(lobby));
    }
    StartGameLocked(lobby);
}

// Turns the lobby into a game and destroys it. Everything the game needs is copied out first, and
// the caller must not use `lobby` afterwards.
void LobbyService::StartGameLocked(Lobby& lobby)
{
    GameStart start;
    start.GameId = NewGuid();
    start.Map = lobby.Map;
    start.Options = lobby.Options;
    auto members = lobby.Members;
    // Seats follow the slots, not the joining order: members who joined with slots 0, 2 and 1 are
    // seated as 0, 1, 2.
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.Slot < b.Slot; });
    for (const auto& member : members) {
        start.Seats.push_back(GameSeat{member.Card, member.IsBot});
        if (!member.IsBot) {
            // Frees the player from the lobby; otherwise CheckFree would go on reporting a lobby
            // that no longer exists.
            memberOf_.erase(member.Card.GlobalId);
        }
    }
    // Must come before the erase, since Broadcast reads the lobby's members, and before Start, so
    // that clients learn the game's id first.
    Broadcast(lobby, C::LobbyGameInitializingEvent{start.GameId});
    lobbies_.erase(lobby.Id);
    // Called with mutex_ held, as CheckFree's questions to the registry are; the lobby lock
    // therefore comes before any lock taken in there.
    games_.Start(std::move(start));
}

// ---- lists and chat -------------------------------------------------------------------------------------------

LobbyService::Result LobbyService::GetList(const PlayerCard& sender, const C::LobbyGetListOperation& operation)
{
    std::lock_guard lock(mutex_);
    const auto type = operation.GameType.value_or(C::GameType::My);
    // A limit of 0 or less gives 1, and 200 gives 50.
    const auto limit = static_cast<std::size_t>(std::clamp(operation.Limit, 1, kMaxListed));
    std::vector<const Lobby*> found;
    for (const auto& [id, lobby] : lobbies_) {
        if (ListedUnder(type, lobby.Type, lobby.Options.TimePerTurn) &&
            lobby.Options.Visibility == C::GameVisibility::Public &&
            (!operation.LastTimestamp || lobby.Timestamp < *operation.LastTimestamp)) {
            found.push_back(&lobby);
        }
    }
    // Sorted before the cut, so the limit keeps the newest lobbies whatever the order of the map.
    // The pointers stay valid because the lock is held throughout.
    std::sort(found.begin(), found.end(), [](const Lobby* a, const Lobby* b) { return a->Timestamp > b->Timestamp; });
    C::LobbyListUpdatedEvent event;
    for (const auto* lobby : found) {
        if (event.Lobbies.size() == limit) {
            break;
        }
        event.Lobbies.push_back(
            C::LobbyDto{lobby->Id, lobby->Owner, lobby->Options, Players(*lobby), lobby->Timestamp});
    }
    // The list travels as an event to the asking player alone; the operation's result only
    // confirms it.
    SendTo(sender.GlobalId, event);
    return Succeeded(T::LobbyGetList);
}

LobbyService::Result LobbyService::SendChat(const PlayerCard& sender, const C::LobbySendChatMessageOperation& operation)
{
    std::lock_guard lock(mutex_);
    auto* lobby = LobbyOf(sender.GlobalId);
    if (lobby == nullptr) {
        return Refused(T::LobbySendChatMessage, E::LobbyNotFound, "The player is in no lobby");
    }
    auto text = CheckedChatText(operation.Text);
    if (!text) {
        return Refused(T::LobbySendChatMessage, E::OperationNotAllowed,
                       "A chat message holds 1 to 500 characters and no control characters");
    }
    C::ChatTextMessageDto message;
    // The time and the sender are set by the server, not taken from the client's message.
    message.Timestamp.ClockTime = C::DateTime::FromTimePoint(std::chrono::system_clock::now());
    message.SenderId = sender.GlobalId;
    message.Text = std::move(*text);
    C::LobbyChatEvent event;
    event.Message = message;
    // Goes to the sender as well, so its own message comes back with the server's time.
    Broadcast(*lobby, event);
    return Succeeded(T::LobbySendChatMessage);
}

} // namespace backend::hub
