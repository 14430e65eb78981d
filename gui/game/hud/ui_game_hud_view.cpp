/*
 * Turns clicks on the HUD's buttons into per-button events, and turns the mediator's calls into
 * changes of the widgets found through Parts(). Press is the single way in for clicks: it drops
 * the gated ones while the view is blocked and adjusts the dice and end-turn button itself. Player
 * chips are pooled objects looked up by id, and a turn change moves the selection between them and
 * may shift the local player's chip. Log messages and achievements share one queue that shows a
 * message at a time. Both Initialize overloads come first, then SetPlayers, then the calls that
 * look up a chip.
 */
#include "gui/game/hud/ui_game_hud_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/localization/localization_provider.hpp"
#include "gui/board/dice/dice_roll_view.hpp"
#include "gui/board/dice/dice_view_template.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/game/hud/ui_dice_view.hpp"
#include "gui/game/hud/ui_dices_log_view.hpp"
#include "gui/game/hud/ui_game_hud_turn_button.hpp"
#include "gui/game/hud/ui_player_turn_popup.hpp"
#include "gui/game/hud/ui_resource_log_message.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui::hud {

namespace {

// Both texts begin by closing the colour tag that ShowAchievement opens before the player's name,
// so they make sense only as its last part.
constexpr const char* RoadAchievement = "</color> <color=#003479>now has \n Longest Route! +2VP!";
constexpr const char* PortAchievement = "</color> <color=#003479>now has \n Port Autority! +2VP!";

} // namespace

std::string UIGameHudView::EscapeMarkup(const std::string& text)
{
    // A zero-width space after each "<" keeps every tag from matching and shows nothing of its own.
    std::string result;
    // Only a lower bound: each "<" makes the result longer than the input. "<b>" becomes "<", the
    // invisible space, then "b>". Going byte by byte is fine for UTF-8, where the "<" byte never
    // occurs inside a longer character.
    result.reserve(text.size());
    for (char c : text) {
        result.push_back(c);
        if (c == '<') {
            result += "\u200B";
        }
    }
    return result;
}

std::string UIGameHudView::ColorToHex(platform::ui::Color color)
{
    // nearbyint follows the current rounding mode, by default half to even: 0.5 gives 127.5, which
    // becomes 128 or "80". So (1, 0.5, 0, 1) reads "#FF8000FF". Components are expected in 0 to 1;
    // a larger one would print more than two digits.
    const auto byte = [](float component) { return static_cast<unsigned>(std::nearbyint(component * 255.0f)); };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return buffer;
}

void UIGameHudView::Press(HudButton button)
{
    // Chat, settings, dice and round completion go through even while the view is blocked or
    // another player has the turn; other buttons are dropped without an event.
    const bool gated = button != HudButton::Chat && button != HudButton::Settings && button != HudButton::Dice &&
                       button != HudButton::RoundComplete;
    if (gated && IsBlocked()) {
        return;
    }
    const auto& parts = Parts();
    if (button == HudButton::Dice) {
        parts.Get<UIDicesLogView>(HudWidget::DicesLog).Hide();
        SetDiceShown(false);
        // The event goes out before the label and the button change, so "end_turn" and the enabled
        // state stand whatever a listener set meanwhile.
        pressed_[static_cast<int>(button)].Raise();
        SetTurnLabel("end_turn");
        SetTurnInteractable(true);
        return;
    }
    if (button == HudButton::RoundComplete) {
        parts.Get<UIDicesLogView>(HudWidget::DicesLog).Hide();
        if (diceRollView_ != nullptr) {
            diceRollView_->Hide();
        }
        // Here the order is the reverse of the dice branch: the HUD is already in its waiting
        // state when the event is raised below, so changes made by listeners are kept.
        SetDiceShown(false);
        SetTurnLabel("opponents_turn");
        SetTurnInteractable(false);
    }
    pressed_[static_cast<int>(button)].Raise();
}

bool UIGameHudView::IsBlocked() const
{
    // With no current player known the view counts as blocked, so gated buttons do nothing until a
    // round has been set up for a player with a chip.
    return isUIBlocked_ || currentPlayer_ == nullptr || currentPlayer_->PlayerId() != myPlayerId_;
}

UITopPanelPlayerView* UIGameHudView::Chip(const contract::Guid& playerId) const
{
    const auto it = players_.find(playerId);
    // Null for an id without a chip, as before SetPlayers or after a hide; callers test for it
    // instead of assuming the player is shown.
    return it != players_.end() ? it->second : nullptr;
}

IBarbarianAttackView& UIGameHudView::BarbarianAttackView()
{
    return Parts().Get<gui::BarbarianAttackView>(HudWidget::BarbarianTrack);
}

void UIGameHudView::Initialize()
{
    UIView::Initialize();
    const auto& parts = Parts();
    // Dropping the earlier subscriptions keeps a second call from raising Press twice for one
    // click.
    clicks_.Clear();
    for (int i = 0; i < HudButtonCount; ++i) {
        const auto button = static_cast<HudButton>(i);
        platform::ui::Node& node = parts.Node(WidgetOf(button));
        auto* target = node.GetComponent<platform::ui::Button>();
        // The dice widget may hold its button on another node, reached through UIDiceView; a
        // widget with neither is left without a subscription.
        if (target == nullptr) {
            if (auto* dice = node.GetComponent<UIDiceView>(); dice != nullptr && dice->button) {
                target = dice->button.Get()->GetComponent<platform::ui::Button>();
            }
        }
        if (target != nullptr) {
            clicks_.Add(target->OnClick().Subscribe([this, button] { Press(button); }));
        }
    }
}

void UIGameHudView::Initialize(const std::vector<UIGameHudResourceModel>& resources,
                               const std::vector<UIGameHudResourceModel>& commodities)
{
    const auto& parts = Parts();
    // The pool is made once and then reused. SetPlayers takes chips from it without a null check,
    // so this overload must have run by then. The callback given to the pool clears a chip's
    // selection, so a reused chip does not come back marked as the current player.
    if (playersPool_ == nullptr) {
        playersPool_ = std::make_unique<board::SceneObjectPool<UITopPanelPlayerView>>();
        playersPool_->Initialize(parts.Node(HudWidget::ChipTemplate), parts.Node(HudWidget::Parking),
                                 [](UITopPanelPlayerView& chip) { chip.Select(false); });
    }
    const platform::ui::Node& slotTemplate = parts.Node(HudWidget::SlotTemplate);
    // Resources and commodities go under different roots but into one map by id, which lets
    // UpdateResources treat both alike. Each slot is a clone of the template, switched on
    // explicitly so that it shows whatever the template's own active state is.
    const auto addSlots = [&](const std::vector<UIGameHudResourceModel>& models, HudWidget root) {
        for (const auto& model : models) {
            platform::ui::Node& node = parts.Node(root).AddChild(slotTemplate.Clone());
            node.SetActive(true);
            auto* slot = node.GetComponent<UIGameHudResourceView>();
            slot->Setup(model);
            resources_[model.Id] = slot;
        }
    };
    addSlots(resources, HudWidget::Resources);
    addSlots(commodities, HudWidget::Commodities);
    // Without a registry, or without the dice address in it, diceRollView_ stays null and each use
    // of it here is skipped. The last test keeps a repeated call from making a second dice view.
    if (templates_ != nullptr && templates_->Has(dice::DiceViewTemplate::Address) && diceRollView_ == nullptr) {
        platform::ui::Node& dice =
            templates_->Instantiate(dice::DiceViewTemplate::Address, parts.Node(HudWidget::DiceRollParent));
        diceRollView_ = dice.GetComponent<dice::DiceRollView>();
    }
    auto& log = parts.Get<UIResourceLogMessage>(HudWidget::LogMessage);
    // The log widget reports back through this callback when a message is done, and that is what
    // moves the queue on.
    log.Initialize([this] { CompleteShowQueuedResourceLog(); });
    log.SetupResources(resources);
    log.SetupCommodities(commodities);
    parts.Get<UIGameHudTurnButton>(HudWidget::EndTurn).StopTimer();
    parts.Get<UIDicesLogView>(HudWidget::DicesLog).Initialize();
    ClearShowing();
}

void UIGameHudView::SetGameSettings(const contract::GameOptionsDto& gameOptions)
{
    gameOptions_ = gameOptions;
    // Matches the "0/" written below, so a first score of 0 does not shake the points while any
    // other one does.
    myVictoryPoints_ = 0;
    Parts()
        .Get<platform::ui::Text>(HudWidget::MyVictoryPointsText)
        .SetText("0/" + std::to_string(gameOptions.VictoryPoints));
}

void UIGameHudView::SetPlayers(const PlayerAvatars& players)
{
    const auto& parts = Parts();
    platform::ui::Node& root = parts.Node(HudWidget::PlayersRoot);
    // The row is made anew: my chip is moved into view once my id and the current player are known.
    myChipMovedFrom_ = -1;
    for (const auto& model : players) {
        // A chip may come back from the pool parked under another node, so it is moved into the
        // row only when it is not there yet.
        UITopPanelPlayerView& chip = playersPool_->Get();
        if (chip.Owner().Parent() != &root) {
            chip.Owner().SetParent(root, false);
        }
        chip.SetupPlayer(model);
        players_[model->PlayerId()] = &chip;
    }
    const int count = static_cast<int>(players.size());
    platform::ui::Node& others = parts.Node(HudWidget::OtherPlayers);
    // With 6 players and 4 places the counter reads "+2". With 4 or fewer the row fits, so the
    // scroll goes back to its horizontal start and the counter is hidden.
    if (count > VisiblePlayersCount) {
        others.SetActive(true);
        // Appended: g++ 12 at -O3 reports "+" + std::string&& as an overlapping copy, a false alarm.
        parts.Get<platform::ui::Text>(HudWidget::OtherPlayersText)
            .SetText(std::string("+").append(std::to_string(count - VisiblePlayersCount)));
    } else {
        if (auto* scroll = parts.Node(HudWidget::PlayersScroll).GetComponent<platform::ui::ScrollRect>()) {
            scroll->SetNormalizedPosition({0, scroll->NormalizedPosition().y});
        }
        others.SetActive(false);
    }
    FitPlayersBar(count);
}

void UIGameHudView::FitPlayersBar(int count)
{
    // As wide as the chips shown, and the count of the others inside its right end: a bar wider than its chips
    // hides the board for nothing.
    const auto& parts = Parts();
    platform::ui::Node& bar = parts.Node(HudWidget::PlayersBar);
    platform::ui::Node& scroll = parts.Node(HudWidget::PlayersScroll);
    const float chip = parts.Node(HudWidget::ChipTemplate).Transform().sizeDelta.x;
    const auto* row = parts.Node(HudWidget::PlayersRoot).GetComponent<platform::ui::HorizontalLayoutGroup>();
    const float spacing = row != nullptr ? row->spacing : 0;
    // At least one chip is counted, so an empty row does not give a bar narrower than its own
    // margins.
    const int shown = std::clamp(count, 1, VisiblePlayersCount);
    // The scroll area's position less half its width is the margin before it: 208 and a width of
    // 400 give 8. The same margin is then used at the other end of the bar.
    const float inset = scroll.Transform().anchoredPosition.x - scroll.Transform().sizeDelta.x * 0.5f;
    const float others =
        count > VisiblePlayersCount ? spacing + parts.Node(HudWidget::OtherPlayers).Transform().sizeDelta.x : 0;
    // The row has one gap fewer than chips, hence the single spacing taken off. With 6 players,
    // chips of 100, spacing 10, inset 8 and a counter 40 wide: 4 * 110 - 10 + 16 + 50 = 496. With
    // 3 players: 3 * 110 - 10 + 16 = 336, as no counter is added.
    bar.SetSize(
        {static_cast<float>(shown) * (chip + spacing) - spacing + 2 * inset + others, bar.Transform().sizeDelta.y});
    scroll.Stretch(inset, inset, inset + others, inset);
}

void UIGameHudView::KeepMyChipInView()
{
    // The row keeps the turn's order from the player whose turn it is; with more players than it shows, my own chip
    // takes the last place shown rather than go out of view, and goes back to its place in the order before the row
    // changes again.
    UITopPanelPlayerView* mine = Chip(myPlayerId_);
    if (mine == nullptr) {
        myChipMovedFrom_ = -1;
        return;
    }
    const int at = mine->Owner().SiblingIndex();
    // Indices count from 0, so 4 is the first place out of view. A chip at 5 moves to 3, the chips
    // at 3 and 4 slide to 4 and 5, and 5 is remembered. A chip already in view leaves the
    // remembered place alone, which is why PutMyChipBack runs before this in a turn change.
    if (at >= VisiblePlayersCount) {
        myChipMovedFrom_ = at;
        mine->Owner().SetSiblingIndex(VisiblePlayersCount - 1);
    }
}

void UIGameHudView::PutMyChipBack()
{
    if (UITopPanelPlayerView* mine = Chip(myPlayerId_); mine != nullptr && myChipMovedFrom_ >= 0) {
        // Moving from 3 back to 5 slides the two displaced chips to their old places, which
        // restores the order exactly as long as nothing else moved in between.
        mine->Owner().SetSiblingIndex(myChipMovedFrom_);
    }
    myChipMovedFrom_ = -1;
}

void UIGameHudView::UpdateResources(const contract::Guid& playerId, const Resources& addedResources,
                                    const Resources& playerResources)
{
    // playerId serves only to choose whose avatar the log message carries; the counts below come
    // from playerResources whoever the player is.
    if (!addedResources.empty()) {
        ShowResourceLog(playerId, addedResources);
    }
    // Slots are reset first because a resource missing from playerResources gets no update below
    // and would keep its old amount.
    for (auto& [id, slot] : resources_) {
        slot->ResetAmount();
    }
    std::int32_t sum = 0;
    for (const auto& entry : playerResources) {
        const auto it = resources_.find(entry.ResourceId);
        // Ids without a slot are skipped and left out of the sum, so the hand total equals what
        // the slots show: 3 and 2 in known slots plus 4 of an unknown id give 5.
        if (it != resources_.end()) {
            it->second->UpdateAmount(entry.Amount);
            sum += entry.Amount;
        }
    }
    for (const auto& entry : addedResources) {
        const auto it = resources_.find(entry.ResourceId);
        if (it != resources_.end()) {
            it->second->Shake();
        }
    }
    resourcesCount_ = sum;
    RefreshHandText();
}

void UIGameHudView::RefreshHandText()
{
    // Red only above the safe hand: 7/7 stays white, 8/7 turns red.
    const char* colour = resourcesCount_ > myPlayerSafeHand_ ? "FF0000" : "FFFFFF";
    Parts()
        .Get<platform::ui::Text>(HudWidget::HandText)
        .SetText(std::string("<color=#") + colour + ">" + std::to_string(resourcesCount_) + "/" +
                 std::to_string(myPlayerSafeHand_) + "</color>");
}

void UIGameHudView::SetDevCardsCount(std::int32_t count)
{
    Parts().Get<InfoCounterView>(HudWidget::CardsCounter).SetCounter(count);
}

void UIGameHudView::SetInitialCurrentPlayerId(const contract::Guid& playerId)
{
    currentPlayer_ = Chip(playerId);
    // The forced form is needed: currentPlayer_ already is this player's chip, so SetupRound would
    // see no change and skip the selection and the banner.
    SetupRoundForce(playerId);
}

void UIGameHudView::SetMyPlayerId(const contract::Guid& myPlayerId)
{
    myPlayerId_ = myPlayerId;
    resourcesCount_ = 0;
    for (auto& [id, slot] : resources_) {
        slot->ResetAmount();
    }
    const UITopPanelPlayerView* chip = Chip(myPlayerId);
    // The safe hand is read from the chip, so SetPlayers has to come first; without a chip the
    // limit is 0 until SetSafeHand gives another.
    myPlayerSafeHand_ = chip != nullptr ? chip->SafeHand() : 0;
    RefreshHandText();
}

void UIGameHudView::SetDicesThrown(const BrimholtGameplay::Models::DiceThrowModel& diceThrow)
{
    Parts().Get<UIDicesLogView>(HudWidget::DicesLog).Show(diceThrow);
}

void UIGameHudView::SetTurnLabel(const char* key)
{
    Parts().Get<UIGameHudTurnButton>(HudWidget::EndTurn).SetLabel(app::LocalizationProvider::GetGameString(key));
}

void UIGameHudView::SetTurnInteractable(bool interactable)
{
    Parts().Get<UIGameHudTurnButton>(HudWidget::EndTurn).SetInteractable(interactable);
}

void UIGameHudView::SetDiceShown(bool shown)
{
    const auto& parts = Parts();
    parts.Get<UIDiceView>(HudWidget::Dice).SetActive(shown);
    platform::ui::Node& pulse = parts.Node(HudWidget::DicesPulse);
    pulse.SetActive(shown);
    if (shown) {
        // The pulse node is switched on before its animation starts, and the animation is also
        // stopped on hiding so that it does not run on for a hidden node.
        Animations().PlayPulse(pulse);
    } else {
        Animations().StopPulse(pulse);
    }
}

void UIGameHudView::SetupPlayerRound(const contract::Guid& playerId)
{
    Parts().Node(HudWidget::BarbarianTrack).SetActive(true);
    SetTurnLabel("your_turn");
    // The turn cannot be ended before the dice are dealt with: Press enables this button when the
    // dice button is pressed.
    SetTurnInteractable(false);
    SetDiceShown(true);
    SetupRound(playerId);
}

void UIGameHudView::SetupEnemyRound(const contract::Guid& playerId, bool isRound)
{
    // isRound decides only whether the barbarian track is visible; the label, button and dice are
    // set the same way for either value.
    Parts().Node(HudWidget::BarbarianTrack).SetActive(isRound);
    SetTurnLabel("opponents_turn");
    SetTurnInteractable(false);
    SetDiceShown(false);
    SetupRound(playerId);
}

void UIGameHudView::SetupPlacing(const contract::Guid& playerId)
{
    Parts().Node(HudWidget::BarbarianTrack).SetActive(false);
    // Placing is the same for villages, cities and roads: no track and no dice, and an end-turn
    // button that only tells whose turn it is.
    SetTurnLabel(playerId == myPlayerId_ ? "your_turn" : "opponents_turn");
    SetTurnInteractable(false);
    SetDiceShown(false);
    SetupRound(playerId);
}

void UIGameHudView::SetupRound(const contract::Guid& playerId)
{
    // A repeated call for the same player changes nothing, so one who places a village and then a
    // road gets the turn banner once.
    if (currentPlayer_ == nullptr || currentPlayer_->PlayerId() != playerId) {
        SetupRoundForce(playerId);
    }
}

void UIGameHudView::SetupRoundForce(const contract::Guid& playerId)
{
    // The row must be back in its true order before the selection changes, since KeepMyChipInView
    // records a new place afterwards and would otherwise take the shifted one for the real one.
    PutMyChipBack();
    if (currentPlayer_ != nullptr) {
        currentPlayer_->Select(false);
    }
    currentPlayer_ = Chip(playerId);
    // An unknown id leaves nobody selected and shows no banner, and IsBlocked then holds until a
    // known player gets the turn.
    if (currentPlayer_ == nullptr) {
        KeepMyChipInView();
        return;
    }
    currentPlayer_->Select(true);
    KeepMyChipInView();
    Parts().Get<UIPlayerTurnPopup>(HudWidget::TurnBanner).Show(currentPlayer_->AvatarModel());
}

void UIGameHudView::SetMilitaryPower(const contract::Guid& playerId, std::int32_t militaryPower)
{
    // The separate counter belongs to the local player, while the chip is updated for whoever has
    // one.
    if (playerId == myPlayerId_) {
        Parts().Get<InfoCounterView>(HudWidget::MilitaryCounter).SetCounter(militaryPower);
    }
    if (auto* chip = Chip(playerId)) {
        chip->SetMilitaryPower(militaryPower);
    }
}

void UIGameHudView::SetMilitaryTrouble(bool hasTrouble)
{
    // The toggle is on when there is no trouble, hence the negation.
    Parts().Get<platform::ui::Toggle>(HudWidget::MilitaryToggle).SetIsOn(!hasTrouble, false);
}

void UIGameHudView::SetVictoryPoints(const contract::Guid& playerId, std::int32_t victoryPoints)
{
    if (auto* chip = Chip(playerId)) {
        chip->SetVictoryPoints(victoryPoints);
    }
    if (playerId != myPlayerId_) {
        return;
    }
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(HudWidget::MyVictoryPointsText)
        .SetText(std::to_string(victoryPoints) + "/" + std::to_string(gameOptions_.VictoryPoints));
    // The text is rewritten each time, but the shake marks a real change: going from 3 to 4
    // shakes, a repeated 4 does not.
    if (victoryPoints != myVictoryPoints_) {
        myVictoryPoints_ = victoryPoints;
        Animations().Shake(&parts.Node(HudWidget::MyVictoryPoints));
    }
}

platform::async::Routine UIGameHudView::SimulateDiceRoll(session::DicesThrownCmd command,
                                                         const session::IClientGameService* data,
                                                         platform::async::CancellationToken token)
{
    // Without a dice view the routine ends at once and the caller goes on without a roll. The
    // command and the token are taken by value and so live in the coroutine, but data is a plain
    // pointer that must stay valid until the roll is over.
    if (diceRollView_ != nullptr) {
        co_await diceRollView_->RollDice(std::move(command), data, token);
    }
}

void UIGameHudView::BlockUI()
{
    // The flag makes Press drop the gated buttons; the end-turn button is also disabled so that
    // the player can see it.
    isUIBlocked_ = true;
    SetTurnInteractable(false);
}

void UIGameHudView::UnblockUI()
{
    isUIBlocked_ = false;
    SetTurnInteractable(true);
}

void UIGameHudView::Warning(HudWidget warning, bool shown)
{
    platform::ui::Node& node = Parts().Node(warning);
    node.SetActive(shown);
    if (shown) {
        Animations().PlayWarning(node);
    } else {
        Animations().StopPlayWarning(node);
    }
}

void UIGameHudView::UpdateUnraidButton(bool isUnraidPossible)
{
    Parts().Node(HudWidget::Unraid).SetActive(isUnraidPossible);
}

void UIGameHudView::SetupTimeLocalization(const std::string& day, const std::string& hour, const std::string& minute,
                                          const std::string& second)
{
    Parts().Get<UIGameHudTurnButton>(HudWidget::EndTurn).SetupTimeLocalization(day, hour, minute, second);
}

void UIGameHudView::ShowResourceLog(const contract::Guid& playerId, const Resources& addedResources)
{
    // A player without a chip has no avatar to show, so the message is dropped rather than queued.
    if (const auto* chip = Chip(playerId)) {
        Enqueue(ResourceLogMessageModel(chip->AvatarModel(), addedResources));
    }
}

void UIGameHudView::ShowAchievement(const contract::Guid& playerId, platform::ui::SpriteId icon, const char* text)
{
    const auto* chip = Chip(playerId);
    if (chip == nullptr || chip->AvatarModel() == nullptr) {
        return;
    }
    const auto& avatar = *chip->AvatarModel();
    // The name is outside text and is escaped so that a "<" in it cannot open a tag. The colour
    // tag opened here is closed by the start of the text passed in.
    Enqueue(ResourceLogMessageModel(chip->AvatarModel(), icon,
                                    "<color=" + ColorToHex(avatar.Color) + ">" + EscapeMarkup(avatar.GetPlayerName()) +
                                        text));
}

void UIGameHudView::ShowRoadAchivementMessage(const contract::Guid& playerId, platform::ui::SpriteId icon)
{
    ShowAchievement(playerId, icon, RoadAchievement);
}

void UIGameHudView::ShowPortAchivementMessage(const contract::Guid& playerId, platform::ui::SpriteId icon)
{
    ShowAchievement(playerId, icon, PortAchievement);
}

void UIGameHudView::Enqueue(ResourceLogMessageModel message)
{
    resourceLogMessages_.push_back(std::move(message));
    ShowQueuedResourceLog();
}

void UIGameHudView::ShowQueuedResourceLog()
{
    if (isLogBusy_ || resourceLogMessages_.empty()) {
        return;
    }
    // The flag is set and the message taken off the queue before Show. If Show finished at once
    // and called back, the next message would already be at the front and the flag would not be
    // set again after being cleared.
    isLogBusy_ = true;
    ResourceLogMessageModel message = std::move(resourceLogMessages_.front());
    resourceLogMessages_.pop_front();
    Parts().Get<UIResourceLogMessage>(HudWidget::LogMessage).Show(message);
}

void UIGameHudView::CompleteShowQueuedResourceLog()
{
    // Clearing the flag comes first, as ShowQueuedResourceLog returns at once while it is set.
    // With an empty queue the log just stays idle until the next Enqueue.
    isLogBusy_ = false;
    ShowQueuedResourceLog();
}

void UIGameHudView::SetSafeHand(std::int32_t safeHand)
{
    myPlayerSafeHand_ = safeHand;
    RefreshHandText();
}

void UIGameHudView::UpdateChatCounter(std::int32_t count)
{
    Parts().Get<InfoCounterView>(HudWidget::ChatCounter).SetCounter(count);
}

void UIGameHudView::SetTimer(std::chrono::duration<double> timeSpan)
{
    // The duration is in seconds and keeps its fraction: a minute and a half arrives as 90.0.
    Parts().Get<UIGameHudTurnButton>(HudWidget::EndTurn).SetTimer(timeSpan.count());
}

void UIGameHudView::SetDiceViewActive(bool isActive)
{
    if (diceRollView_ != nullptr) {
        diceRollView_->SetDiceActiveExternal(isActive);
    }
}

void UIGameHudView::SetPlayerAfk(const contract::Guid& playerId, bool isAfk)
{
    if (auto* chip = Chip(playerId)) {
        chip->SetAfk(isAfk);
    }
}

void UIGameHudView::OnShowStarted()
{
    // What a showing clears is cleared when the last one ends (and once at the start): the mediator fills the view
    // before its show begins.
    UIView::OnShowStarted();
}

void UIGameHudView::ClearShowing()
{
    // Runs at the end of the resource Initialize and on each hide. It resets what the widgets show
    // but leaves the chips, the resource slots and the message queue as they are.
    const auto& parts = Parts();
    IBarbarianAttackView& track = BarbarianAttackView();
    track.SetBarbariansStep(0);
    track.SetRealmStrength(0);
    track.SetBarbariansStrength(0);
    for (HudWidget warning :
         {HudWidget::CultureWarning, HudWidget::MilitaryWarning, HudWidget::TradeWarning, HudWidget::BuildWarning}) {
        Warning(warning, false);
    }
    parts.Get<InfoCounterView>(HudWidget::MilitaryCounter).SetCounter(0);
    parts.Node(HudWidget::CardsCounter).SetActive(false);
    parts.Node(HudWidget::ChatCounter).SetActive(false);
    parts.Node(HudWidget::OtherPlayers).SetActive(false);
    parts.Get<platform::ui::Text>(HudWidget::OtherPlayersText).SetText("");
    parts.Get<platform::ui::Text>(HudWidget::MyVictoryPointsText).SetText("");
    parts.Get<UIDicesLogView>(HudWidget::DicesLog).Hide();
    parts.Get<UIPlayerTurnPopup>(HudWidget::TurnBanner).Hide({}, true);
    parts.Get<UIResourceLogMessage>(HudWidget::LogMessage).Hide({}, true);
}

void UIGameHudView::OnHideStarted()
{
    // Chips go back to the pool while the map still holds them, as it is the list used to find
    // them. currentPlayer_ points at one of these chips, so it is dropped too and cannot select a
    // chip later given to another player.
    for (auto& [id, chip] : players_) {
        playersPool_->Release(*chip);
    }
    players_.clear();
    currentPlayer_ = nullptr;
    if (diceRollView_ != nullptr) {
        diceRollView_->Hide();
    }
    ClearShowing();
    UIView::OnHideStarted();
}

void UIGameHudView::OnDestroy()
{
    // The dice roll view lives under the HUD's own object and goes with it.
    diceRollView_ = nullptr;
    UIView::OnDestroy();
}

} // namespace gui::hud
