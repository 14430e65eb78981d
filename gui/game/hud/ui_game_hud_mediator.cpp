/*
 * Turns game commands, game events and button presses into calls on the HUD view, and presses into
 * controller requests or popups. Setup() fills the view from the running game;
 * OnActivationCompleted() then subscribes the handlers, and OnDeactivationStarted() drops them. A
 * throw runs from PrepareDiceThrowCmd, which makes a fresh roll token, through OnDicesThrown() to
 * ShowRoll(), which cancels that token when the animation ends. That cancel is a normal signal: it
 * lets AfterRoll() effects run and opens the gated buttons. Waiting work runs as scheduler
 * routines that use this object, so the destructor stops those still running.
 */
#include "gui/game/hud/ui_game_hud_mediator.hpp"

#include <cstdint>
#include <set>
#include <string>

#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/board/dice/dice_roll_view.hpp"
#include "gui/game/culture_popup/culture_popup_types.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_types.hpp"
#include "gui/keys/build_popup_key.hpp"
#include "gui/keys/burger_menu_popup_key.hpp"
#include "gui/keys/card_discard_popup_key.hpp"
#include "gui/keys/chat_popup_key.hpp"
#include "gui/keys/military_popup_key.hpp"
#include "gui/keys/trading_popup_key.hpp"

namespace gui::hud {

using platform::async::CancellationToken;
using platform::async::OperationCanceledError;
using platform::async::Routine;

namespace {

// The string is built on the first call and kept for the life of the program, so the returned
// reference stays valid for every caller.
const std::string& LogGroup()
{
    static const std::string group = app::ToString(app::LogGroupType::Mediator);
    return group;
}

// The game table's text, as the HUD's time postfixes are named there.
std::string GameString(const char* key)
{
    return app::LocalizationProvider::GetGameString(key);
}

} // namespace

UIGameHudMediator::UIGameHudMediator(MediatorContext context, GameHudServices services)
    : UIMediator(std::move(context)), services_(std::move(services))
{
}

// Handlers go first so that no event can start another routine while the running ones are stopped.
// The routines call members of this object, so one left in the scheduler would resume into freed
// memory. The scheduler is a raw pointer that this class does not own; unless null, it must
// outlive the mediator.
UIGameHudMediator::~UIGameHudMediator()
{
    handlers_.Clear();
    if (services_.scheduler != nullptr) {
        for (const auto handle : routines_) {
            if (services_.scheduler->IsRunning(handle)) {
                services_.scheduler->Stop(handle);
            }
        }
    }
}

// Joins the game's state with the HUD's own: the game may already hold the rolled dice while the
// animation still plays, and then this stays false until the roll token is cancelled.
bool UIGameHudMediator::IsRoundDicesThrown() const
{
    return services_.game->IsPlayerMoveRound() && services_.game->IsDiceRolled() && IsDicesThrown();
}

// An empty address or an unset picture source gives NoSprite, so callers can pass configuration
// fields unchecked and test only the result.
platform::ui::SpriteId UIGameHudMediator::Picture(const std::string& address) const
{
    return services_.pictureOf && !address.empty() ? services_.pictureOf(address) : platform::ui::NoSprite;
}

void UIGameHudMediator::Initialize()
{
    UIMediator::Initialize();
    const auto& config = services_.metaData->UIGameHudConfig();
    // An id the metadata does not know still yields a model, with its Id alone, so the result
    // keeps the length and order of the configured list.
    const auto models = [this](const std::vector<contract::Guid>& ids) {
        std::vector<UIGameHudResourceModel> result;
        for (const auto& id : ids) {
            UIGameHudResourceModel model;
            model.Id = id;
            if (const auto* resource = services_.metaData->GetResourceByGuid(id)) {
                model.Sprite = Picture(resource->UIIconSprite);
                model.CardSprite = Picture(resource->UICardSprite);
                model.CardCover = Picture(resource->UICardCoverSprite);
            }
            result.push_back(model);
        }
        return result;
    };
    IUIGameHudView& view = *View();
    view.Initialize(models(config.Resources), models(config.Commodities));
    view.SetupTimeLocalization(GameString("day_postfix_short"), GameString("hour_postfix_short"),
                               GameString("minute_postrfix_short"), GameString("second_postfix_short"));
    // The view may have no dice view; then there is nothing to give the audio to.
    if (auto* dice = view.DiceRollView()) {
        dice->SetAudioController(Context().audio);
    }
}

// Runs before the handlers are subscribed and rebuilds what the view shows of the players from the
// game. The players go to the view ahead of the ids that refer to them, and the badges are derived
// afterwards.
void UIGameHudMediator::Setup(const Payload& /*payload*/)
{
    IUIGameHudView& view = *View();
    PlayerAvatars players;
    // A computer player without an avatar of its own shows the computer's picture where the configuration has one.
    const auto& computerAvatar = services_.metaData->ComputerAvatar();
    const platform::ui::SpriteId computer = Picture(computerAvatar);
    for (const auto& player : services_.game->Players()) {
        // Each missing link ends in the fallback: no item of the type, an item with an empty
        // configuration id, an id without an avatar configuration, or a configuration whose
        // picture does not resolve.
        const auto picture = [&](contract::ItemType type, platform::ui::SpriteId fallback) {
            const auto* item = player->GetItemByType(type);
            if (item == nullptr || item->ItemConfigId.IsEmpty()) {
                return fallback;
            }
            const auto* avatar = services_.metaData->GetAvatarConfigById(item->ItemConfigId);
            const platform::ui::SpriteId sprite = avatar != nullptr ? Picture(avatar->Image) : platform::ui::NoSprite;
            return sprite != platform::ui::NoSprite ? sprite : fallback;
        };
        auto model = std::make_shared<UIGamePlayerAvatarModel>(player);
        // The computer's picture is only the fallback here, so a bot that carries an avatar item
        // with a picture still shows that one.
        model->AvatarIcon =
            picture(contract::ItemType::PlayerAvatar,
                    player->IsBot && computer != platform::ui::NoSprite ? computer : view.DefaultAvatarIcon());
        model->AvatarFrame = picture(contract::ItemType::PlayerAvatarFrame, view.DefaultAvatarCover());
        // The colour lookup can throw. Catching it per player keeps the avatar in the list with
        // the model's initial colour instead of abandoning the whole setup.
        try {
            model->Color = services_.metaData->GetPlayerColorById(player->ColorId);
        } catch (const std::exception& error) {
            app::LogUtility::LogWarning(std::string("UIGameHudMediator, a player without a colour: ") + error.what(),
                                        LogGroup());
        }
        players.push_back(std::move(model));
    }
    Context().viewManager->SetPlayers(players);
    const contract::Guid me = services_.game->MyPlayerId();
    view.SetGameSettings(services_.lobby->GameOptions());
    view.SetPlayers(players);
    view.SetMyPlayerId(me);
    view.SetInitialCurrentPlayerId(me);
    SetupCultureUpgrade();
    SetupMilitaryUpgrade();
    SetupBuildBadge();
    // Making a token and cancelling it at once leaves the state of a finished roll: IsRollShown()
    // is false, and an AfterRoll() effect passes its loop without waiting. It also advances the
    // roll number, so a roll left from an earlier showing no longer counts as the current one.
    CreateDicesThrowToken();
    CancelDicesThrowToken();
    myThrowAwaited_ = false;
}

void UIGameHudMediator::OnActivationCompleted()
{
    UIMediator::OnActivationCompleted();
    // Each activation gets its own source, because OnDeactivationStarted() cancels and drops the
    // previous one and a cancelled source cannot serve new waits.
    showingSource_.emplace();
    // Clearing before adding keeps a repeated activation from subscribing twice, which would run
    // each press and each throw twice.
    handlers_.Clear();
    handlers_.Add(services_.game->AddDicesThrowStarted([this](const session::DicesThrownCmd& c) { OnDicesThrown(c); }));
    handlers_.Add(services_.game->AddDicesThrownReset([this](const contract::Guid& id) { OnDiceThrownReset(id); }));
    IUIGameHudView& view = *View();
    // Walks the enum by number, so the HudButton values must run without gaps from 0 to
    // HudButtonCount - 1. The button is captured by value since the loop variable is gone when a
    // press arrives.
    for (int i = 0; i < HudButtonCount; ++i) {
        const auto button = static_cast<HudButton>(i);
        handlers_.Add(view.Pressed(button).Subscribe([this, button] { OnPressed(button); }));
    }
    IBarbarianAttackView& track = view.BarbarianAttackView();
    track.SetRealmStrength(0);
    track.SetBarbariansStep(0);
    track.SetBarbariansStrength(0);
}

void UIGameHudMediator::OnDeactivationStarted()
{
    // Subscriptions end before the cancel, so a game event cannot start a new routine while the
    // pending ones are being ended.
    handlers_.Clear();
    // Whatever still waits belongs to the match that is ending.
    if (showingSource_) {
        showingSource_->Cancel();
        showingSource_.reset();
    }
    UIMediator::OnDeactivationStarted();
}

// Without an isRegistered callback the check is skipped and the popup is requested directly. When
// the check refuses the popup, onComplete is dropped without being called.
template <class Key> void UIGameHudMediator::Open(typename Key::PayloadType payload, ViewCallback onComplete)
{
    if (services_.isRegistered && !services_.isRegistered(typeid(Key))) {
        Log(std::string("The popup is not available yet: ") + typeid(Key).name());
        return;
    }
    Context().viewManager->template ShowView<Key>(std::move(onComplete), std::move(payload));
}

// A press outside a player's move round, before the dice are rolled or while they still animate is
// ignored without a message.
template <class Key> void UIGameHudMediator::OpenGated(typename Key::PayloadType payload)
{
    if (IsRoundDicesThrown()) {
        Open<Key>(std::move(payload));
    }
}

// Build, Trade, Culture and Military go through the dice gate. Cards, Chat and Settings open at
// any time, and the remaining buttons talk to the controller without opening a popup here.
void UIGameHudMediator::OnPressed(HudButton button)
{
    switch (button) {
    case HudButton::Build:
        OpenGated<IUIBuildPopupMediator>(std::nullopt);
        break;
    case HudButton::Trade:
        OpenGated<IUITradingMediator>();
        break;
    case HudButton::Culture:
        OpenGated<IUICulturePopupMediator>();
        break;
    case HudButton::Military:
        OpenGated<IUIMilitaryPopupMediator>();
        break;
    case HudButton::Cards:
        Open<IUIDevCardsPopupMediator>({});
        break;
    case HudButton::Dice:
        // Set before the request, because PrepareDiceThrowCmd clears it. Set afterwards, it would
        // stay true if that command arrived within the call, and ShowRoll() would then withhold
        // the result of my own roll.
        myThrowAwaited_ = true;
        services_.controller->ThrowDice();
        break;
    case HudButton::RoundComplete:
        OnRoundComplete();
        break;
    case HudButton::MyScores:
        services_.controller->GetInGameStats();
        break;
    case HudButton::Unraid:
        services_.controller->GetPlayerRaidedPlaces();
        break;
    case HudButton::Chat:
        Open<IUIChatPopupMediator>(UIChatPopupPayload{false});
        break;
    case HudButton::Settings:
        OnSettingsPressed();
        break;
    }
}

void UIGameHudMediator::OnSettingsPressed()
{
    PLayToggleSound();
    Open<IUIBurgerMenuPopupMediator>({});
}

void UIGameHudMediator::OnRoundComplete()
{
    // Ending the turn also ends a roll still on screen, so effects queued with AfterRoll() are
    // released rather than held back by an animation of a finished turn.
    CancelDicesThrowToken();
    Context().audio->PlaySound("sfx_end_turn");
    services_.controller->PlayerRoundComplete();
}

// For example, while roll 4 is shown the number becomes 5 before the cancel; ShowRoll() for 4 then
// sees 4 != 5 and neither cancels the new token nor shows its dice. The old source must be
// cancelled before it is replaced, or RollEndThen() routines holding its token would keep polling
// until the HUD hides.
void UIGameHudMediator::CreateDicesThrowToken()
{
    // The roll cut short resumes within the cancel; counted past already, it no longer takes itself for the current
    // throw and logs nothing over the new one.
    ++rollNumber_;
    CancelDicesThrowToken();
    rollSource_.emplace();
    rollToken_ = rollSource_->Token();
}

// Can be called repeatedly or before any roll. The cancelled source is kept, not reset, and
// rollToken_ goes on reporting the roll as ended.
void UIGameHudMediator::CancelDicesThrowToken()
{
    if (rollSource_ && !rollSource_->IsCancellationRequested()) {
        rollSource_->Cancel();
    }
}

// Without a scheduler the routine is dropped and its effect never runs. Finished handles are
// pruned at each start, which keeps routines_ from growing through a long match.
void UIGameHudMediator::Start(Routine routine)
{
    if (services_.scheduler == nullptr) {
        return;
    }
    std::erase_if(routines_, [this](auto handle) { return !services_.scheduler->IsRunning(handle); });
    const auto handle = services_.scheduler->Start(std::move(routine));
    // A routine may already have finished when Start() returns, for instance if it had nothing to
    // wait for; then there is no handle worth keeping.
    if (services_.scheduler->IsRunning(handle)) {
        routines_.push_back(handle);
    }
}

void UIGameHudMediator::Run(const char* what, const Effect& effect) const
{
    // A failure ends this step alone; the HUD and its other steps go on.
    try {
        effect();
    } catch (const std::exception& error) {
        app::LogUtility::LogError(std::string("UIGameHudMediator, ") + what + " failed: " + error.what(), LogGroup());
    }
}

// The effect is bound to the showing that is current at the call, so a later showing does not
// inherit it.
void UIGameHudMediator::AfterPause(Effect effect)
{
    Start(PauseThen(std::move(effect), showingSource_ ? showingSource_->Token() : CancellationToken{}));
}

// Takes the token as it is now. If another throw begins, that token is cancelled and the effect
// runs then, instead of waiting for the newer roll as well.
void UIGameHudMediator::AfterRoll(Effect effect)
{
    Start(RollEndThen(std::move(effect), rollToken_, showingSource_ ? showingSource_->Token() : CancellationToken{}));
}

// The effect and token are taken by value because the coroutine outlives its caller; a reference
// parameter could dangle after the first suspension. The same holds for RollEndThen() and
// ShowRoll().
Routine UIGameHudMediator::PauseThen(Effect effect, CancellationToken showing)
{
    // Dividing by a float keeps the fraction: 1500 milliseconds become 1.5 seconds, not 1.
    co_await services_.scheduler->Delay(session::IGameMetaDataService::UIActionAfterDicesInMilliseconds / 1000.0f,
                                        platform::async::TimeKind::Scaled, showing);
    Run("a step after the dice", effect);
}

// Polls once per frame until the roll token is cancelled. If it is cancelled already, the effect
// runs without waiting for a frame. The showing token goes to NextFrame(), so hiding the HUD ends
// the wait itself.
Routine UIGameHudMediator::RollEndThen(Effect effect, CancellationToken roll, CancellationToken showing)
{
    while (!roll.IsCancellationRequested()) {
        co_await services_.scheduler->NextFrame(showing);
    }
    Run("a step after the roll", effect);
}

// Uses the token and number made by the latest PrepareDiceThrowCmd, so that command has to come
// before the throw. Otherwise the simulation starts with a token that is already cancelled.
void UIGameHudMediator::OnDicesThrown(const session::DicesThrownCmd& command)
{
    Start(ShowRoll(command, rollToken_, rollNumber_, showingSource_ ? showingSource_->Token() : CancellationToken{}));
}

// Any outcome of the animation, be it the end, a cancel or an error, reaches the same token
// cleanup. The error is held until that is done, since a token left open would keep the gated
// buttons shut and the AfterRoll() effects waiting.
Routine UIGameHudMediator::ShowRoll(session::DicesThrownCmd command, CancellationToken roll, std::uint64_t rollNumber,
                                    CancellationToken showing)
{
    std::exception_ptr failure;
    try {
        // Cancellation is an expected way for the animation to end, so it is swallowed and the
        // result can still be shown below; any other exception is kept as a failure.
        co_await View()->SimulateDiceRoll(command, services_.game.get(), roll);
    } catch (const OperationCanceledError&) {
    } catch (...) {
        failure = std::current_exception();
    }
    // A roll cut short by the next throw leaves that throw's roll running.
    if (rollNumber == rollNumber_) {
        // The animation is over, so this releases the AfterRoll() effects and lets IsDicesThrown()
        // answer true.
        CancelDicesThrowToken();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            app::LogUtility::LogError(std::string("UIGameHudMediator, the dice roll failed: ") + error.what(),
                                      LogGroup());
        }
        co_return;
    }
    // A roll cut short by the next throw logs nothing over that throw's roll.
    if (!showing.IsCancellationRequested() && rollNumber == rollNumber_ && !myThrowAwaited_) {
        // Also reached when the animation was cut short without a new throw, as by
        // OnRoundComplete(): the dice result is shown even though the roll did not play to its
        // end.
        View()->SetDicesThrown(command.DiceThrowModel);
    }
}

void UIGameHudMediator::OnDiceThrownReset(const contract::Guid& /*throwerId*/)
{
    UpdateUnraidButton(services_.game->MyPlayer());
}

// One affordable type is enough to light the badge, so the search stops at the first hit.
void UIGameHudMediator::SetupBuildBadge()
{
    for (auto type : {contract::BuildingType::Village, contract::BuildingType::City, contract::BuildingType::CityWall,
                      contract::BuildingType::Road, contract::BuildingType::Bridge}) {
        if (services_.game->CanBuild(type)) {
            View()->SetupCanBuild(true);
            return;
        }
    }
    View()->SetupCanBuild(false);
}

// The badge lights when at least one of the three cultures can be upgraded; it does not tell
// which.
void UIGameHudMediator::SetupCultureUpgrade()
{
    using contract::BrimholtCultureType;
    const auto& game = *services_.game;
    View()->SetupCanUpgradeCulture(game.CanUpgradeCulture(BrimholtCultureType::Science, 1) ||
                                   game.CanUpgradeCulture(BrimholtCultureType::Commerce, 1) ||
                                   game.CanUpgradeCulture(BrimholtCultureType::Politics, 1));
}

void UIGameHudMediator::SetupMilitaryUpgrade()
{
    View()->SetupCanUpgradeMilitary(services_.game->CanUpgradeMilitary());
}

void UIGameHudMediator::SetupMilitaryTrouble()
{
    const auto& game = *services_.game;
    const session::PlayerPtr me = game.MyPlayer();
    bool trouble = false;
    if (me != nullptr && game.RealmStrength() < game.BarbarianStrength()) {
        trouble = true;
        for (const auto& other : game.Players()) {
            if (other->PlayerId != me->PlayerId && other->MilitaryPower < me->MilitaryPower) {
                trouble = false;
                break;
            }
        }
    }
    View()->SetMilitaryTrouble(trouble);
}

// Returns a number, not a yes or no: how many other players hold a raid against this player on a
// hex next to one of the player's buildings. Neighbouring buildings share hexes, hence the set:
// {A, B, C} and {C, D, E} give five hexes, and a raider on C counts once. Two raiders on C count
// as 2.
std::int32_t UIGameHudMediator::HasPlayerRaidedPlaces(const BrimholtGameplay::Models::GamePlayerModel& player) const
{
    std::set<contract::Guid> tiles;
    for (const auto& building : player.Buildings) {
        if (building == nullptr || building->NodeCoordinate == nullptr) {
            continue;
        }
        for (const auto& [direction, hexId] : building->NodeCoordinate->AttachedHexes) {
            tiles.insert(hexId);
        }
    }
    std::int32_t count = 0;
    for (const auto& other : services_.game->Players()) {
        // The player's own entry is recognised by object address, and Raid is tested before its
        // fields are read because a player may have none.
        if (other.get() != &player && other->Raid && other->Raid->ReceiverId == player.PlayerId &&
            tiles.count(other->Raid->HexId) != 0) {
            ++count;
        }
    }
    return count;
}

// The null test comes first as the later terms dereference the player. The button needs my own
// player, some military power and at least one raid to lift.
void UIGameHudMediator::UpdateUnraidButton(const session::PlayerPtr& player)
{
    const bool enabled = player != nullptr && player->PlayerId == services_.game->MyPlayerId() &&
                         player->MilitaryPower > 0 && HasPlayerRaidedPlaces(*player) > 0;
    View()->UpdateUnraidButton(enabled);
}

// An empty result means the id is unknown, and callers then show no message. A known achievement
// without a picture returns NoSprite, which is still a value, so its message does appear.
std::optional<platform::ui::SpriteId> UIGameHudMediator::AchievementIcon(const char* id) const
{
    const auto* achievement = services_.metaData->GetAchievementConfigById(id);
    if (achievement == nullptr) {
        app::LogUtility::LogWarning(std::string("UIGameHudMediator, no achievement with id: ") + id, LogGroup());
        return std::nullopt;
    }
    return Picture(achievement->Icon);
}

// The track is updated even if the popup cannot be opened; the shake is tied to the popup's
// completion callback and is lost with it.
void UIGameHudMediator::ShowBarbarianResult(std::int32_t realmStrength, std::int32_t barbariansStrength,
                                            BarbariansRaidResult result)
{
    IBarbarianAttackView& track = View()->BarbarianAttackView();
    track.SetRealmStrength(realmStrength);
    track.SetBarbariansStep(0);
    track.SetBarbariansStrength(barbariansStrength);
    // The callback holds its own shared pointer and not this mediator, so it stays valid even if
    // the HUD is gone when it runs.
    auto focus = services_.focus;
    Open<IUIBarbariansRaidPopupMediator>(std::move(result), [focus] {
        if (focus != nullptr) {
            focus->Shake(camera::GameShakeType::BarbariansAttak);
        }
    });
}

void UIGameHudMediator::OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command)
{
    // For other players only gains are shown, as a log entry; an empty list shows nothing. Their
    // resources do not affect my badges.
    if (command.PlayerId != services_.game->MyPlayerId()) {
        if (!command.AddedResources.empty()) {
            View()->ShowResourceLog(command.PlayerId, command.AddedResources);
        }
        return;
    }
    const session::PlayerPtr player = services_.game->GetPlayerById(command.PlayerId);
    if (player == nullptr) {
        return;
    }
    View()->UpdateResources(player->PlayerId, command.AddedResources, player->Resources);
    SetupBuildBadge();
    SetupCultureUpgrade();
    SetupMilitaryUpgrade();
}

void UIGameHudMediator::OnCommandReceived(const app::PlayerRoundUICmd& command)
{
    IUIGameHudView& view = *View();
    // The deadline is absolute, so the time left is taken against this device's clock: an end at
    // 12:01:30 seen at 12:00:45 gives 45 seconds, and a deadline already past gives a negative
    // duration. It is set before the player checks, so the timer runs even without a current
    // player.
    view.SetTimer(command.EndTurnTimeUtc.ToTimePoint() - std::chrono::system_clock::now());
    const session::PlayerPtr current = services_.game->CurrentPlayer();
    const session::PlayerPtr me = services_.game->MyPlayer();
    if (current == nullptr) {
        return;
    }
    // With no player of my own, every round is treated as someone else's.
    if (me == nullptr || current->PlayerId != me->PlayerId) {
        view.UpdateUnraidButton(false);
        view.SetupEnemyRound(current->PlayerId, command.Type == contract::RoundType::Move);
        return;
    }
    switch (command.Type) {
    case contract::RoundType::VillagePlacing:
        view.SetupVillagePlacing(current->PlayerId);
        break;
    case contract::RoundType::CityPlacing:
        view.SetupCityPlacing(current->PlayerId);
        break;
    case contract::RoundType::RoadPlacing:
        view.SetupRoadPlacing(current->PlayerId);
        break;
    case contract::RoundType::Move:
        Context().audio->PlaySound("sfx_start_turn");
        view.SetupPlayerRound(current->PlayerId);
        view.SetDevCardsCount(static_cast<std::int32_t>(me->DevCards.size()));
        break;
    }
    // Reached only in my own round, where current is my player; it restores the button that an
    // enemy round switched off.
    UpdateUnraidButton(current);
}

// The command is copied into the effect because the reference does not last through the pause. The
// player is looked up only afterwards, so the button follows the game's state at that moment.
void UIGameHudMediator::OnCommandReceived(const app::PlayerMilitaryPowerChangedCmd& command)
{
    AfterPause([this, command] {
        const session::PlayerPtr player = services_.game->GetPlayerById(command.PlayerId);
        if (player == nullptr) {
            app::LogUtility::LogWarning("UIGameHudMediator, military power of an unknown player ignored: " +
                                            command.PlayerId.ToString(),
                                        LogGroup());
            return;
        }
        View()->SetMilitaryPower(command.PlayerId, command.MilitaryPower);
        SetupMilitaryTrouble();
        UpdateUnraidButton(player);
    });
}

void UIGameHudMediator::OnCommandReceived(const app::BarbariansUpdateCmd& command)
{
    AfterPause([this, command] {
        IBarbarianAttackView& track = View()->BarbarianAttackView();
        track.SetRealmStrength(command.RealmStrength);
        track.SetBarbariansStep(command.BarbariansStep);
        track.SetBarbariansStrength(command.BarbariansStrength);
        // The warning is derived from the game's own strengths, not from the values in this
        // command.
        SetupMilitaryTrouble();
    });
}

void UIGameHudMediator::OnCommandReceived(const app::PlayerVictoryPointsChangedCmd& command)
{
    AfterPause([this, command] { View()->SetVictoryPoints(command.PlayerId, command.VictoryPoints); });
}

// Waits for the roll to end so that the result does not appear over moving dice. The data is
// captured by value to last through that wait.
void UIGameHudMediator::OnCommandReceived(const app::BarbariansLoseCmd& command)
{
    AfterRoll(
        [this, data = command.Data] { ShowBarbarianResult(data.RealmStrengthAfter, data.BarbariansStrength, data); });
}

void UIGameHudMediator::OnCommandReceived(const app::BarbariansWinCmd& command)
{
    AfterRoll([this, data = command.Data] {
        // Unlike the lost raid, this one shows the barbarians' strength after the fight.
        ShowBarbarianResult(data.RealmStrengthAfter, data.BarbariansStrengthAfter, data);
    });
}

void UIGameHudMediator::OnCommandReceived(const app::MyDevCardsUpdatedUICmd& /*command*/)
{
    AfterPause([this] {
        // Read after the pause, so several updates in a row all end on the count the game holds by
        // then.
        const session::PlayerPtr me = services_.game->MyPlayer();
        View()->SetDevCardsCount(me != nullptr ? static_cast<std::int32_t>(me->DevCards.size()) : 0);
    });
}

void UIGameHudMediator::OnCommandReceived(const app::GameHudBlockedUICmd& /*command*/)
{
    View()->BlockUI();
}

void UIGameHudMediator::OnCommandReceived(const app::GameHudUnblockedUICmd& /*command*/)
{
    View()->UnblockUI();
}

void UIGameHudMediator::OnCommandReceived(const app::NotEnoughResourcesToBuildCmd& /*command*/) {}

// Only the signed-in user is asked to discard, and a user without a global id is passed over. The
// button is refreshed at once, while the discard popup waits until the dice have come to rest.
void UIGameHudMediator::OnCommandReceived(const app::PlayerDiceSevenRollCmd& command)
{
    const auto user = services_.users->GetUser();
    if (user == nullptr || !user->GlobalUserId || *user->GlobalUserId != command.PlayerId) {
        return;
    }
    UpdateUnraidButton(services_.game->GetPlayerById(command.PlayerId));
    AfterRoll([this] { Open<IUICardDiscardsPopupMediator>({}); });
}

// Opens a new throw: from here IsRollShown() is true and the gated buttons stay shut until the
// token is cancelled. My awaited throw, if there was one, has now come, so its result may be shown
// again.
void UIGameHudMediator::OnCommandReceived(const app::PrepareDiceThrowCmd& /*command*/)
{
    myThrowAwaited_ = false;
    CreateDicesThrowToken();
}

void UIGameHudMediator::OnCommandReceived(const app::PlayerSafeHandUpdatedCmd& command)
{
    // Another player's limit is not mine to show.
    if (command.PlayerId == services_.game->MyPlayerId()) {
        View()->SetSafeHand(command.Count);
    }
}

void UIGameHudMediator::OnCommandReceived(const app::UnreadCountChangedCmd& /*command*/)
{
    // The command serves only as a signal; the number is asked from the service, and without one
    // the counter shows 0.
    View()->UpdateChatCounter(services_.unreadCount ? services_.unreadCount() : 0);
}

void UIGameHudMediator::OnCommandReceived(const app::DisplayDicesCmd& command)
{
    View()->SetDiceViewActive(command.Display);
}

void UIGameHudMediator::OnCommandReceived(const app::GameLongestRouteChangedCmd& command)
{
    // Without a new holder there is nobody to announce, so no message appears.
    if (!command.NewLongestRoutePlayerId) {
        return;
    }
    if (const auto icon = AchievementIcon("PlayerLongestRouteChangedEvent")) {
        View()->ShowRoadAchivementMessage(*command.NewLongestRoutePlayerId, *icon);
    }
}

void UIGameHudMediator::OnCommandReceived(const app::PlayerStateAfkCmd& command)
{
    View()->SetPlayerAfk(command.PlayerId, command.IsAfk);
}

void UIGameHudMediator::OnCommandReceived(const app::PortAuthorityChangedCmd& command)
{
    if (const auto icon = AchievementIcon("PortAuthorityChangedEvent")) {
        View()->ShowPortAchivementMessage(command.PlayerId, *icon);
    }
}

} // namespace gui::hud
