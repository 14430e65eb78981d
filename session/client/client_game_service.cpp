/*
 * Keeps the client's picture of a running game and changes it in answer to commands from the bus.
 * A GameInitializeCmd clears the state, joins fill the player list, and later commands look up
 * their player by id, store the values they carry and often publish a UI or follow-up command.
 * Some published commands come back to this service's own handlers, which then do the storing.
 * Questions such as CanBuild read the same state without changing it. The player list holds no
 * null entries, and a command's part for an unknown player is logged and skipped.
 */
#include "session/client/client_game_service.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "engine/rules/players/player_queries.hpp"
#include "engine/rules/support/player_rules.hpp"

namespace session {

namespace {

namespace M = BrimholtGameplay::Models;
using contract::Guid;

void Warn(const std::string& text)
{
    app::LogUtility::LogWarning("ClientGameService, " + text, app::ToString(app::LogGroupType::Logic));
}

// Military power taken by one; a corrupt value at the bottom of the range stays there instead of wrapping.
std::int32_t OneLess(std::int32_t value)
{
    // Nothing stops at zero: 3 becomes 2 and 0 becomes -1.
    return value == std::numeric_limits<std::int32_t>::min() ? value : value - 1;
}

// count must be at least 1, because count - 1 would wrap to the largest value for 0; the caller
// checks for an empty palette first. The generator is seeded once, on the first call.
std::size_t SeededRandomIndex(std::size_t count)
{
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

// The callback is taken by value so that it lives in the coroutine while the delay runs; a
// reference could be dead by the time it is called. The scheduler is held by reference and must
// outlive the wait.
platform::async::Routine WaitThen(platform::async::Scheduler& scheduler, float seconds, std::function<void()> then)
{
    co_await scheduler.Delay(seconds, platform::async::TimeKind::Scaled);
    then();
}

std::vector<M::ResourceWithAmountModel> AsModels(const std::vector<app::config::ResourceConfigWithAmount>& list)
{
    std::vector<M::ResourceWithAmountModel> models;
    for (const auto& entry : list) {
        models.push_back(M::ResourceWithAmountModel{entry.ResourceId, entry.Amount});
    }
    return models;
}

std::vector<contract::ResourceWithAmountConfigDto>
AsRecords(const std::vector<app::config::ResourceConfigWithAmount>& list)
{
    std::vector<contract::ResourceWithAmountConfigDto> records;
    for (const auto& entry : list) {
        records.push_back(contract::ResourceWithAmountConfigDto{entry.ResourceId, entry.Amount});
    }
    return records;
}

} // namespace

ClientGameService::ClientGameService(ClientGameServiceDependencies dependencies)
    : commands_(std::move(dependencies.Commands)), metaData_(std::move(dependencies.MetaData)),
      user_(std::move(dependencies.User)), trading_(std::move(dependencies.Trading)),
      scheduler_(dependencies.Scheduler), loop_(dependencies.Loop), randomIndex_(std::move(dependencies.RandomIndex))
{
    // Tests the members, since the dependencies have been moved from by now. The loop may be null,
    // in which case Initialize skips the quit step, and a missing index picker is replaced below.
    if (!commands_ || !metaData_ || !user_ || !trading_ || scheduler_ == nullptr) {
        throw std::invalid_argument("ClientGameService needs the bus, the game meta data, the user, the trading "
                                    "rules and the scheduler");
    }
    if (!randomIndex_) {
        randomIndex_ = SeededRandomIndex;
    }
}

// The waits call back into this object, so none may run on after it.
ClientGameService::~ClientGameService()
{
    StopDiceWaits();
}

void ClientGameService::StopDiceWaits()
{
    for (const auto& wait : diceWaits_) {
        if (scheduler_->IsRunning(wait)) {
            scheduler_->Stop(wait);
        }
    }
    diceWaits_.clear();
}

// Each registration is made only when it is not active, so a repeated call neither receives
// commands twice nor adds a second quit handler.
void ClientGameService::Initialize()
{
    if (!receiving_.Active()) {
        receiving_ = commands_->AddReceiver(*this);
    }
    if (loop_ != nullptr && !quitRequest_.Active()) {
        // The first request is held back; the quit step withdraws from the requests and asks again at once, and
        // that request goes through. The game is neither left nor saved on the way.
        quitRequest_ = loop_->AddQuitRequestHandler([this](bool& allowed) {
            allowed = false;
            quitRequest_ = {};
            loop_->Quit();
        });
    }
}

// ---- events ---------------------------------------------------------------------------------------------------------

platform::events::Subscription ClientGameService::AddDicesThrowStarted(DicesThrowStartedCallback callback)
{
    return dicesThrowStarted_.Subscribe(std::move(callback));
}
platform::events::Subscription ClientGameService::AddDicesThrowComplete(DicesThrowCompleteCallback callback)
{
    return dicesThrowComplete_.Subscribe(std::move(callback));
}
platform::events::Subscription ClientGameService::AddDicesThrownReset(DicesThrownResetCallback callback)
{
    return dicesThrownReset_.Subscribe(std::move(callback));
}

// ---- reading --------------------------------------------------------------------------------------------------------

Guid ClientGameService::MyPlayerId() const
{
    const auto user = user_->GetUser();
    // An empty id stands for no user or a user without a global id, so callers have to tell it
    // from a real player.
    return user && user->GlobalUserId ? *user->GlobalUserId : Guid{};
}

bool ClientGameService::IsMyPlayerRound() const
{
    const Guid me = MyPlayerId();
    return currentPlayer_ && !me.IsEmpty() && currentPlayer_->PlayerId == me;
}

// Outside a Move round no roll is needed; within one, placing waits for the dice. CanDoMoveAction
// is stricter and is false outside Move rounds.
bool ClientGameService::CanPlaceBuilding() const
{
    return IsMyPlayerRound() && (!isPlayerMoveRound_ || isDiceRolled_);
}

bool ClientGameService::CanDoMoveAction() const
{
    return IsMyPlayerRound() && isPlayerMoveRound_ && isDiceRolled_;
}

// Gives null for an unknown id without logging; FindPlayer adds the warning for command handlers.
PlayerPtr ClientGameService::GetPlayerById(const Guid& playerId) const
{
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [&](const PlayerPtr& player) { return player->PlayerId == playerId; });
    return it == players_.end() ? nullptr : *it;
}

// The list holds one entry per track, kept so by the MetropolisAddedCmd handler, so the first
// match is the only one. The caller gets a copy.
std::optional<M::MetropolisModel>
ClientGameService::GetMetropolisByCultureType(contract::BrimholtCultureType type) const
{
    for (const auto& [track, metropolis] : metropolises_) {
        if (track == type) {
            return metropolis;
        }
    }
    return std::nullopt;
}

std::optional<M::MetropolisModel> ClientGameService::GetMetropolisByBuildingId(const Guid& buildingId) const
{
    for (const auto& entry : metropolises_) {
        if (entry.second.BuildingId == buildingId) {
            return entry.second;
        }
    }
    return std::nullopt;
}

PlayerPtr ClientGameService::FindPlayer(const Guid& playerId, const char* command) const
{
    auto player = GetPlayerById(playerId);
    if (!player) {
        Warn(std::string(command) + " ignored: unknown player " + playerId.ToString());
    }
    return player;
}

// ---- questions ------------------------------------------------------------------------------------------------------

bool ClientGameService::HasBuildingOfType(contract::BuildingType buildingType) const
{
    const auto me = MyPlayer();
    return me && BrimholtGameplay::PlayerQueries::HasBuildingOfType(*me, buildingType);
}

bool ClientGameService::HasCity() const
{
    return HasBuildingOfType(contract::BuildingType::City);
}

bool ClientGameService::HasMetropolis() const
{
    return HasBuildingOfType(contract::BuildingType::Metropolis);
}

bool ClientGameService::CanUpgradeCulture(contract::BrimholtCultureType type, std::int32_t upgradeCostAdditional) const
{
    const auto me = MyPlayer();
    if (!me) {
        return false;
    }
    Guid resource;
    try {
        // A track without a configured resource throws out_of_range, which counts as not
        // upgradable rather than as an error.
        resource = metaData_->CultureConfig().GetUpgradeResource(type);
    } catch (const std::out_of_range&) {
        return false;
    }
    const auto metropolis = GetMetropolisByCultureType(type);
    // The metropolis pointer refers to the local copy above and the lookup returns bare pointers,
    // so both are meant only for the length of this call.
    return BrimholtGameplay::PlayerQueries::CanUpgradeCulture(
        *me, type, BrimholtGameplay::RuleSupport::Held(*me, resource), upgradeCostAdditional,
        metropolis ? &*metropolis : nullptr, [this](const Guid& playerId) { return GetPlayerById(playerId).get(); });
}

// True when the player holds the whole cost or trading can fill the gap. For a cost of 2 and 1
// against holdings of 2 and 0, missing is 1 and the answer rests on IsAutoTradePossible.
bool ClientGameService::CanBuild(app::config::BuildingType type) const
{
    const auto me = MyPlayer();
    if (!me) {
        return false;
    }
    const auto needed = AsModels(metaData_->GetBuildingByType(type).Resources);
    std::int64_t missing = 0;
    for (const auto& entry : BrimholtGameplay::PlayerQueries::MissingResources(me->Resources, needed)) {
        missing += entry.Amount;
    }
    const bool tradeCovers = trading_->IsAutoTradePossible(*me, needed);
    return missing == 0 || tradeCovers;
}

bool ClientGameService::HasBarracksPrediction() const
{
    const auto me = MyPlayer();
    return me && BrimholtGameplay::PlayerQueries::MilitaryNeedsBarracks(*me);
}

// Unlike CanBuild, this does not consider trading: the resources must be in hand, and a needed
// barracks rules the upgrade out.
bool ClientGameService::CanUpgradeMilitary() const
{
    const auto me = MyPlayer();
    return me && !HasBarracksPrediction() &&
           BrimholtGameplay::PlayerQueries::HoldsAll(*me, AsRecords(metaData_->MilitaryUpgradeResources()));
}

// ---- game and players -----------------------------------------------------------------------------------------------

void ClientGameService::OnCommandReceived(const app::GameInitializeCmd&)
{
    // The list and currentPlayer_ each hold the player on their own, so both are cleared.
    players_.clear();
    metropolises_.clear();
    // A new game starts without the last game's round and track.
    currentPlayer_.reset();
    barbarianStep_ = 0;
    barbarianStrength_ = 0;
    realmStrength_ = 0;
    isPlayerMoveRound_ = false;
    isDiceRolled_ = false;
    // A throw of the last game does not complete in this one.
    StopDiceWaits();

    const auto user = user_->GetUser();
    // The colour is fixed before the players join, because AssignColor reads it for the others
    // too, to skip it.
    myUserColorId_ = user ? user->ColorId : Guid{};
    if (myUserColorId_.IsEmpty()) {
        const auto& colors = metaData_->PlayerColors();
        if (!colors.empty()) {
            // The remainder keeps any picker in range: with 5 colours, an answer of 7 takes the
            // colour at index 2.
            myUserColorId_ = colors[randomIndex_(colors.size()) % colors.size()].Id;
        } else {
            Warn("no player colours configured");
        }
    }
}

// The state stays readable after the game's end; the next GameInitializeCmd clears it.
void ClientGameService::OnCommandReceived(const app::GameCompleteCmd&) {}

void ClientGameService::OnCommandReceived(const PlayerJoinGameCmd& command)
{
    if (!command.Player) {
        Warn("PlayerJoinGameCmd ignored: no player");
        return;
    }
    // A repeated join adds no second entry and keeps the player's place in the join order. The
    // entry must be in the list before AssignColor walks it.
    if (!GetPlayerById(command.Player->PlayerId)) {
        players_.push_back(command.Player);
    }
    AssignColor(*command.Player);
}

// Example with palette A, B, C, D and local colour B, joining in the order P1, local, P2. When P2
// joins, P1 stands at A and moves position to 1; at the local player, position 1 is B and is
// skipped to 2, where it stays; P2 then takes C.
void ClientGameService::AssignColor(M::GamePlayerModel& joining)
{
    const auto user = user_->GetUser();
    const std::optional<Guid> me = user ? user->GlobalUserId : std::nullopt;
    if (me && joining.PlayerId == *me) {
        joining.ColorId = myUserColorId_;
        return;
    }
    const auto& palette = metaData_->PlayerColors();
    if (palette.empty()) {
        Warn("no player colours configured");
        return;
    }
    // The others take the palette in join order, skipping the local player's colour; he uses up no slot.
    std::size_t position = 0;
    for (const auto& player : players_) {
        if (palette[position].Id == myUserColorId_) {
            position = (position + 1) % palette.size();
        }
        if (player->PlayerId == joining.PlayerId) {
            joining.ColorId = palette[position].Id;
            return;
        }
        if (!(me && player->PlayerId == *me)) {
            // Wrapping around the end lets more players join than there are colours; later ones
            // then share a colour.
            position = (position + 1) % palette.size();
        }
    }
}

void ClientGameService::OnCommandReceived(const app::PlayerLeaveGameCmd& command)
{
    const auto before = players_.size();
    std::erase_if(players_, [&](const PlayerPtr& player) { return player->PlayerId == command.Player.PlayerId; });
    if (players_.size() == before) {
        Warn("PlayerLeaveGameCmd ignored: unknown player " + command.Player.PlayerId.ToString());
    }
}

void ClientGameService::OnCommandReceived(const PlayerRoundCmd& command)
{
    if (!command.Player) {
        Warn("PlayerRoundCmd ignored: no player");
        return;
    }
    const auto next = FindPlayer(command.Player->PlayerId, "PlayerRoundCmd");
    if (!next) {
        return;
    }
    // The local player's card effects last until his round passes to another player.
    if (IsMyPlayerRound() && next->PlayerId != currentPlayer_->PlayerId) {
        // IsMyPlayerRound has made sure that currentPlayer_ is set. A further round of the same
        // local player keeps the modifiers.
        currentPlayer_->DevCardModifiers.clear();
        Publish(app::MyPlayerRoundCompleteUICmd{});
    }
    // Replaced only after the check above, which needs the previous player.
    currentPlayer_ = next;
    // Every round starts unrolled, also when the same player goes on.
    isDiceRolled_ = false;
    isPlayerMoveRound_ = command.Type == contract::RoundType::Move;
    next->HasTurnRaid = false;
    Publish(app::PlayerRoundUICmd(command.Type, next->PlayerId, command.EndTurnTimeUtc));
}

// ---- dice -----------------------------------------------------------------------------------------------------------

void ClientGameService::OnCommandReceived(const DicesThrownCmd& command)
{
    // Set before the event, so listeners that ask CanDoMoveAction already see the roll.
    isDiceRolled_ = true;
    dicesThrowStarted_.Raise(command);
    const auto& dice = command.DiceThrowModel;
    // Added in 64 bits, so extreme dice values cannot overflow the sum. The raids are gone before
    // the reset event is raised.
    if (static_cast<std::int64_t>(dice.Value1) + dice.Value2 == ResetDicesValue) {
        for (const auto& player : players_) {
            player->Raid.reset();
        }
        dicesThrownReset_.Raise(dice.PlayerId);
    }
    StartDiceWait();
}

// Finished waits are dropped first, so the list does not grow with each throw. The callback
// captures this, which is why the destructor stops the waits.
void ClientGameService::StartDiceWait()
{
    std::erase_if(diceWaits_, [this](const auto& wait) { return !scheduler_->IsRunning(wait); });
    // Each throw has its own wait; waits of quick throws run side by side.
    diceWaits_.push_back(scheduler_->Start(
        WaitThen(*scheduler_, DicesRollTimeInMilliseconds / 1000.0f, [this] { dicesThrowComplete_.Raise(); })));
}

// ---- resources and military -----------------------------------------------------------------------------------------

void ClientGameService::UpdateResources(const Guid& playerId, const std::vector<M::ResourceWithAmountModel>& resources,
                                        const char* command)
{
    const auto player = FindPlayer(playerId, command);
    if (!player) {
        return;
    }
    // Must be worked out before SetupResources overwrites the holdings. Holding 2 with 5 in the
    // command gives a gain of 3; holding 4 with 1 gives no entry, because losses are not listed.
    std::vector<M::ResourceWithAmountModel> gains;
    for (const auto& entry : resources) {
        const std::int64_t held = BrimholtGameplay::RuleSupport::Held(*player, entry.ResourceId);
        if (entry.Amount > held) {
            gains.push_back(M::ResourceWithAmountModel{
                entry.ResourceId, static_cast<std::int32_t>(static_cast<std::int64_t>(entry.Amount) - held)});
        }
    }
    player->SetupResources(resources);
    Publish(PlayerResourcesUpdateUICmd(playerId, std::move(gains)));
}

void ClientGameService::OnCommandReceived(const PlayerResourcesUpdateCmd& command)
{
    UpdateResources(command.PlayerId, command.Resources, "PlayerResourcesUpdateCmd");
}

// A trade carries new holdings, not the difference, so it takes the same path as a plain update.
void ClientGameService::OnCommandReceived(const PlayerTradeCmd& command)
{
    UpdateResources(command.PlayerId, command.Resources, "PlayerTradeCmd");
}

void ClientGameService::OnCommandReceived(const app::PlayerUpgradeMilitaryCmd& command)
{
    if (const auto player = FindPlayer(command.PlayerId, "PlayerUpgradeMilitaryCmd")) {
        player->MilitaryPower = command.MilitaryPower;
        Publish(app::PlayerMilitaryPowerChangedCmd(player->PlayerId, player->MilitaryPower));
    }
}

void ClientGameService::UpdateMilitaries(const std::vector<contract::PlayerMilitaryDto>& militaries,
                                         const char* command)
{
    for (const auto& entry : militaries) {
        if (const auto player = FindPlayer(entry.PlayerId, command)) {
            player->MilitaryPower = entry.MilitaryPower;
            Publish(app::PlayerMilitaryPowerChangedCmd(player->PlayerId, player->MilitaryPower));
        }
    }
}

// ---- raids ----------------------------------------------------------------------------------------------------------

void ClientGameService::OnCommandReceived(const RaidPlacedCmd& command)
{
    const auto& raid = command.Raid;
    const auto sender = FindPlayer(raid.SenderId, "RaidPlacedCmd");
    if (!sender) {
        return;
    }
    // The old raid is announced as removed before it is overwritten below.
    if (sender->Raid) {
        Publish(PlayerRemoveRaidCmd(*sender->Raid));
    }
    sender->HasTurnRaid = true;
    sender->MilitaryPower = OneLess(sender->MilitaryPower);
    sender->Raid = raid;
    // Only tells the UI: a gain of 1 for the sender, no gains for the receiver. The holdings
    // change in the handler of PlayerPlaceRaidCmd, which is published last.
    if (!raid.ReceiveResourceId.IsEmpty()) {
        Publish(PlayerResourcesUpdateUICmd(sender->PlayerId, {M::ResourceWithAmountModel{raid.ReceiveResourceId, 1}}));
        Publish(PlayerResourcesUpdateUICmd(raid.ReceiverId, {}));
    }
    Publish(app::PlayerMilitaryPowerChangedCmd(sender->PlayerId, sender->MilitaryPower));
    Publish(PlayerPlaceRaidCmd(raid));
}

void ClientGameService::OnCommandReceived(const PlayerPlaceRaidCmd& command)
{
    const auto& raid = command.Raid;
    // Without a stolen resource there is nothing to move; the raid itself is stored by the handler
    // of RaidPlacedCmd.
    if (raid.ReceiveResourceId.IsEmpty()) {
        return;
    }
    // Each end is looked up on its own, so one unknown player does not stop the other's change.
    // The gain lists are empty because the handler of RaidPlacedCmd announces the gain.
    if (const auto sender = FindPlayer(raid.SenderId, "PlayerPlaceRaidCmd")) {
        sender->AddResource(raid.ReceiveResourceId, 1);
        Publish(PlayerResourcesUpdateUICmd(sender->PlayerId, {}));
    }
    if (const auto receiver = FindPlayer(raid.ReceiverId, "PlayerPlaceRaidCmd")) {
        receiver->RemoveResource(raid.ReceiveResourceId, 1);
        Publish(PlayerResourcesUpdateUICmd(receiver->PlayerId, {}));
    }
}

void ClientGameService::OnCommandReceived(const app::PlayerRemoveRaidManuallyCmd& command)
{
    // Both lookups run before the test, so each unknown player gets a warning, and nothing changes
    // unless both are known.
    const auto remover = FindPlayer(command.PlayerUnraidId, "PlayerRemoveRaidManuallyCmd");
    const auto raider = FindPlayer(command.PlayerRaidId, "PlayerRemoveRaidManuallyCmd");
    if (!remover || !raider) {
        return;
    }
    remover->MilitaryPower = OneLess(remover->MilitaryPower);
    raider->Raid.reset();
    Publish(app::PlayerMilitaryPowerChangedCmd(remover->PlayerId, remover->MilitaryPower));
    // Built from the command's hex, as the raider's own raid is already cleared. The empty last id
    // means that no resource moves.
    Publish(PlayerRemoveRaidCmd(M::RaidModel{command.HexId, raider->PlayerId, remover->PlayerId, Guid{}}));
}

// ---- barbarians and victory points ----------------------------------------------------------------------------------

void ClientGameService::OnCommandReceived(const app::BarbariansUpdateCmd& command)
{
    barbarianStep_ = command.BarbariansStep;
    barbarianStrength_ = command.BarbariansStrength;
    realmStrength_ = command.RealmStrength;
}

void ClientGameService::OnCommandReceived(const app::BarbariansLoseCmd& command)
{
    const auto& data = command.Data;
    // The attack is over, so the track goes back to 0 while both strengths take the values sent
    // with the result.
    barbarianStep_ = 0;
    barbarianStrength_ = data.BarbariansStrength;
    realmStrength_ = data.RealmStrength;
    UpdateMilitaries(data.PlayerMilitaries, "BarbariansLoseCmd");
    if (data.Winner) {
        if (const auto winner = FindPlayer(data.Winner->PlayerId, "BarbariansLoseCmd")) {
            winner->VictoryPoints = data.Winner->VictoryPoints;
            Publish(app::PlayerVictoryPointsChangedCmd(winner->PlayerId, winner->VictoryPoints));
        }
    }
}

void ClientGameService::OnCommandReceived(const app::BarbariansWinCmd& command)
{
    const auto& data = command.Data;
    barbarianStep_ = 0;
    barbarianStrength_ = data.BarbariansStrengthAfter;
    realmStrength_ = data.RealmStrengthAfter;
    UpdateMilitaries(data.PlayerMilitaries, "BarbariansWinCmd");
    // An unknown owner skips the city; an unknown city still lets the owner's points through, as
    // they are published before the building is looked up.
    for (const auto& razed : data.RazedCities) {
        const auto owner = FindPlayer(razed.PlayerId, "BarbariansWinCmd");
        if (!owner) {
            continue;
        }
        // Stored by this service's own handler of the command.
        Publish(app::PlayerVictoryPointsChangedCmd(owner->PlayerId, razed.PlayerVictoryPoints));
        const auto building = owner->GetBuildingById(razed.RazedCityId);
        if (!building) {
            continue;
        }
        // Changes the player's building in place, before RazeCityCmd passes it on as a village.
        building->BuildingType = contract::BuildingType::Village;
        // Without a village in the meta data, the building keeps its old ConfigId but is a village
        // all the same, and the raze command still goes out.
        try {
            building->ConfigId = metaData_->GetBuildingByType(contract::BuildingType::Village).Id;
        } catch (const std::exception& error) {
            Warn(std::string("BarbariansWinCmd: ") + error.what());
        }
        Publish(RazeCityCmd(building, owner));
    }
}

// Also receives the commands that this service publishes, so it stores the value and must not
// publish it again, or it would keep sending itself the same command.
void ClientGameService::OnCommandReceived(const app::PlayerVictoryPointsChangedCmd& command)
{
    if (const auto player = FindPlayer(command.PlayerId, "PlayerVictoryPointsChangedCmd")) {
        player->VictoryPoints = command.VictoryPoints;
    }
}

void ClientGameService::OnCommandReceived(const app::PortAuthorityChangedCmd& command)
{
    if (const auto holder = FindPlayer(command.PlayerId, "PortAuthorityChangedCmd")) {
        holder->VictoryPoints = command.VictoryPoints;
        Publish(app::PlayerVictoryPointsChangedCmd(holder->PlayerId, holder->VictoryPoints));
    }
    // Empty means that nobody held it before, so only the new holder's points change.
    if (command.PreviousPlayerId.IsEmpty()) {
        return;
    }
    if (const auto previous = FindPlayer(command.PreviousPlayerId, "PortAuthorityChangedCmd")) {
        previous->VictoryPoints = command.PreviousVictoryPoints;
        Publish(app::PlayerVictoryPointsChangedCmd(previous->PlayerId, previous->VictoryPoints));
    }
}

// ---- culture, cards and ports ---------------------------------------------------------------------------------------

void ClientGameService::OnCommandReceived(const PlayerCultureUpdatedCmd& command)
{
    // The cheaper culture price lasts until the local player's level next changes.
    if (command.PlayerId == MyPlayerId()) {
        if (const auto me = MyPlayer()) {
            auto& modifiers = me->DevCardModifiers;
            const auto crane = std::find_if(modifiers.begin(), modifiers.end(), [](const auto& modifier) {
                return std::dynamic_pointer_cast<M::DevCardModifierCrane>(modifier) != nullptr;
            });
            // One modifier goes per level change; a second crane stays for the next.
            if (crane != modifiers.end()) {
                modifiers.erase(crane);
            }
        }
    }
    const auto player = FindPlayer(command.PlayerId, "PlayerCultureUpdatedCmd");
    if (!player) {
        return;
    }
    player->SetupResource(command.Resource);
    Publish(PlayerResourcesUpdateUICmd(player->PlayerId, {}));
    // Each known track returns from its case, so the warning is reached only by a number outside
    // the three. The resource has been updated by then.
    switch (command.CultureType) {
    case contract::BrimholtCultureType::Science:
        player->CultureScience = command.CultureLevel;
        return;
    case contract::BrimholtCultureType::Commerce:
        player->CultureCommerce = command.CultureLevel;
        return;
    case contract::BrimholtCultureType::Politics:
        player->CulturePolitics = command.CultureLevel;
        return;
    }
    Warn("PlayerCultureUpdatedCmd: level of unknown culture track " +
         std::to_string(static_cast<std::int32_t>(command.CultureType)) + " ignored");
}

void ClientGameService::OnCommandReceived(const PlayerDevCardAddedCmd& command)
{
    if (const auto player = FindPlayer(command.PlayerId, "PlayerDevCardAddedCmd")) {
        player->DevCards.push_back(command.DevCard);
        // The card is stored for any known player, but only the local hand needs the UI command.
        if (player->PlayerId == MyPlayerId()) {
            Publish(app::MyDevCardsUpdatedUICmd{});
        }
    }
}

void ClientGameService::OnCommandReceived(const app::PlayerDevCardRemovedCmd& command)
{
    if (const auto player = FindPlayer(command.PlayerId, "PlayerDevCardRemovedCmd")) {
        player->RemoveDevCard(command.DevCardId);
        if (player->PlayerId == MyPlayerId()) {
            Publish(app::MyDevCardsUpdatedUICmd{});
        }
    }
}

void ClientGameService::OnCommandReceived(const PlayerPortAddedCmd& command)
{
    // Copied because the command is const and the configured resource replaces the sent one.
    auto port = command.Port;
    if (const auto* config = metaData_->GetPortById(port.ConfigId)) {
        port.ResourceId = config->ResourceId;
    } else {
        Warn("PlayerPortAddedCmd: Port config not found with id: " + port.ConfigId.ToString() +
             "; the port keeps its own resource");
    }
    if (const auto owner = FindPlayer(port.OwnerId, "PlayerPortAddedCmd")) {
        owner->Ports.push_back(port);
    }
}

void ClientGameService::OnCommandReceived(const MetropolisAddedCmd& command)
{
    const auto& metropolis = command.Metropolis;
    for (auto& entry : metropolises_) {
        if (entry.first == metropolis.CultureType) {
            // A metropolis that passes to another building replaces the track's entry, so the
            // former building is no longer found by GetMetropolisByBuildingId.
            entry.second = metropolis;
            return;
        }
    }
    metropolises_.emplace_back(metropolis.CultureType, metropolis);
}

void ClientGameService::OnCommandReceived(const app::PlayerSafeHandUpdatedCmd& command)
{
    if (command.PlayerId != MyPlayerId()) {
        return;
    }
    if (const auto player = FindPlayer(command.PlayerId, "PlayerSafeHandUpdatedCmd")) {
        player->SafeHand = command.Count;
        Publish(app::PlayerSafeHandUpdateUICmd(player->PlayerId));
    }
}

// ---- pieces ---------------------------------------------------------------------------------------------------------

void ClientGameService::OnCommandReceived(const BuildingPlacedCmd& command)
{
    if (!command.BuildingModel) {
        Warn("BuildingPlacedCmd ignored: no building");
        return;
    }
    if (const auto owner = FindPlayer(command.BuildingModel->OwnerId, "BuildingPlacedCmd")) {
        owner->AddBuilding(command.BuildingModel);
    }
}

void ClientGameService::OnCommandReceived(const RoadPlacedCmd& command)
{
    if (!command.Road) {
        Warn("RoadPlacedCmd ignored: no road");
        return;
    }
    if (const auto owner = FindPlayer(command.Road->OwnerId, "RoadPlacedCmd")) {
        owner->AddRoad(command.Road);
    }
}

void ClientGameService::OnCommandReceived(const BridgePlacedCmd& command)
{
    if (!command.Road) {
        Warn("BridgePlacedCmd ignored: no bridge");
        return;
    }
    if (const auto owner = FindPlayer(command.Road->OwnerId, "BridgePlacedCmd")) {
        // The bridge comes in the field named Road but goes to the owner's separate bridges.
        owner->AddBridge(command.Road);
    }
}

void ClientGameService::OnCommandReceived(const RoadRemovedCmd& command)
{
    if (!command.Road) {
        Warn("RoadRemovedCmd ignored: no road");
        return;
    }
    const auto owner = FindPlayer(command.Road->OwnerId, "RoadRemovedCmd");
    if (!owner) {
        return;
    }
    // The command does not say which kind it removes, so the type comes from the piece's config.
    // When the config is unknown, the catch returns and nothing is removed, since the right list
    // cannot be told.
    auto type = contract::BuildingType::Road;
    try {
        type = metaData_->GetBuildingById(command.Road->ConfigId).BuildingType;
    } catch (const std::exception& error) {
        Warn(std::string("RoadRemovedCmd ignored: ") + error.what());
        return;
    }
    // Any configured type other than Road is removed as a bridge.
    if (type == contract::BuildingType::Road) {
        owner->RemoveRoadById(command.Road->Id);
    } else {
        owner->RemoveBridgeById(command.Road->Id);
    }
}

} // namespace session
