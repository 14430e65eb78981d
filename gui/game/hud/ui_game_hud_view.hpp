/*
 * Declares the view and the state it keeps between the mediator's calls. Widgets are looked up
 * afresh through Parts(), whereas chips, resource slots and the dice roll view are held as plain
 * pointers to components on nodes in the scene. The fields fall into three groups: who plays and
 * whose turn it is, the local player's last shown numbers, and the log queue with its busy flag.
 * Chips last for one showing and go back to their pool on hide, while slots and the dice view are
 * kept for the next one.
 */
#pragma once
// The HUD's view: the chip row with the current player in front, the resource bar with the hand against the safe
// hand, the local player's points, the barbarian track, the popup buttons with their badges, the dice and end-turn
// buttons with the countdown, the dice log, the log queue and the turn banner. It holds no rules: the mediator
// tells it what to show.
#include <deque>
#include <map>
#include <memory>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_game_hud_resource_view.hpp"
#include "gui/game/hud/resource_log_message_model.hpp"
#include "gui/game/hud/ui_game_hud_view_interface.hpp"
#include "gui/game/hud/ui_top_panel_player_view.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/template_registry.hpp"

namespace gui::hud {

// Code outside drives the view through IUIGameHudView and hears about clicks through Pressed; the
// other public members expose lookups, text helpers and state for reading.
class UIGameHudView final : public UIView, public virtual IUIGameHudView
{
  public:
    // Used for the bar's width, for the "+N" counter and for keeping the local chip in view, so
    // these three agree when it changes.
    static constexpr int VisiblePlayersCount = 4;

    // The dice roll view is made from the templates' dice address when they have it.
    UIGameHudView(UIAnimationProvider& animations, platform::ui::TemplateRegistry* templates)
        : UIView(animations), templates_(templates)
    {
    }
    // Copies the base and the registry pointer but none of the running state: the chip, slot and
    // dice pointers lead into the source's own tree, and a copy needs its own Initialize calls to
    // fill them.
    UIGameHudView(const UIGameHudView& other) : UIView(other), templates_(other.templates_) {}

    // The layout; with a picture source the buttons show their glyphs.
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::ui::TemplateRegistry* templates,
                                                             const PictureSource& pictureOf = {});
    // The owner node must carry the WidgetIds component; the pointer is followed without a check.
    const WidgetIds<HudWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<HudWidget>>(); }
    static HudWidget WidgetOf(HudButton button);
    // A name or other outside text, shown as written: a "<" never opens a tag.
    static std::string EscapeMarkup(const std::string& text);
    // "#RRGGBBAA", each component rounded half to even.
    static std::string ColorToHex(platform::ui::Color color);

    // The enum value is the index, so HudButton values must run from 0 to HudButtonCount - 1. The
    // event is returned by reference, and subscribing does not depend on Initialize.
    platform::events::Event<>& Pressed(HudButton button) override { return pressed_[static_cast<int>(button)]; }
    void Press(HudButton button);

    IBarbarianAttackView& BarbarianAttackView() override;
    // Null until the resource Initialize has made the dice, for good when the templates lack them,
    // and again after OnDestroy.
    dice::DiceRollView* DiceRollView() override { return diceRollView_; }
    platform::ui::SpriteId DefaultAvatarIcon() const override { return defaultAvatarIcon; }
    platform::ui::SpriteId DefaultAvatarCover() const override { return defaultAvatarCover; }

    // Connects the clicks only; the overload below makes the slots, the chip pool and the dice
    // view.
    void Initialize() override;
    void Initialize(const std::vector<UIGameHudResourceModel>& resources,
                    const std::vector<UIGameHudResourceModel>& commodities) override;
    void SetGameSettings(const contract::GameOptionsDto& gameOptions) override;
    void SetPlayers(const PlayerAvatars& players) override;
    void UpdateResources(const contract::Guid& playerId, const Resources& addedResources,
                         const Resources& playerResources) override;
    void SetDevCardsCount(std::int32_t count) override;
    void SetInitialCurrentPlayerId(const contract::Guid& playerId) override;
    void SetMyPlayerId(const contract::Guid& myPlayerId) override;
    void SetDicesThrown(const BrimholtGameplay::Models::DiceThrowModel& diceThrow) override;
    void SetupPlayerRound(const contract::Guid& playerId) override;
    // The three placing phases look the same on the HUD, so they share one method.
    void SetupVillagePlacing(const contract::Guid& playerId) override { SetupPlacing(playerId); }
    void SetupCityPlacing(const contract::Guid& playerId) override { SetupPlacing(playerId); }
    void SetupRoadPlacing(const contract::Guid& playerId) override { SetupPlacing(playerId); }
    void SetMilitaryPower(const contract::Guid& playerId, std::int32_t militaryPower) override;
    void SetMilitaryTrouble(bool hasTrouble) override;
    void SetVictoryPoints(const contract::Guid& playerId, std::int32_t victoryPoints) override;
    platform::async::Routine SimulateDiceRoll(session::DicesThrownCmd command, const session::IClientGameService* data,
                                              platform::async::CancellationToken token) override;
    void BlockUI() override;
    void UnblockUI() override;
    void SetupEnemyRound(const contract::Guid& playerId, bool isRound) override;
    // These flags only switch a warning badge and its animation; they do not enable or block the
    // button it belongs to.
    void SetupCanUpgradeCulture(bool canUpgrade) override { Warning(HudWidget::CultureWarning, canUpgrade); }
    void SetupCanUpgradeMilitary(bool canUpgrade) override { Warning(HudWidget::MilitaryWarning, canUpgrade); }
    void SetupCanBuild(bool canBuild) override { Warning(HudWidget::BuildWarning, canBuild); }
    void UpdateUnraidButton(bool isUnraidPossible) override;
    void SetupTimeLocalization(const std::string& day, const std::string& hour, const std::string& minute,
                               const std::string& second) override;
    void ShowResourceLog(const contract::Guid& playerId, const Resources& addedResources) override;
    void SetSafeHand(std::int32_t safeHand) override;
    void UpdateChatCounter(std::int32_t count) override;
    void SetTimer(std::chrono::duration<double> timeSpan) override;
    void SetDiceViewActive(bool isActive) override;
    void ShowRoadAchivementMessage(const contract::Guid& playerId, platform::ui::SpriteId icon) override;
    void SetPlayerAfk(const contract::Guid& playerId, bool isAfk) override;
    void ShowPortAchivementMessage(const contract::Guid& playerId, platform::ui::SpriteId icon) override;

    // True when the UI is blocked explicitly, when no current player is known, or when that player
    // is not the local one.
    bool IsBlocked() const;
    UITopPanelPlayerView* Chip(const contract::Guid& playerId) const;
    // The total shown in the hand text, counting only resources that have a slot.
    std::int32_t ResourcesCount() const { return resourcesCount_; }
    // Messages still waiting; the one on display has already left the queue. After three quick
    // messages to an idle log this is 2, as long as the first is still showing.
    std::size_t QueuedMessages() const { return resourceLogMessages_.size(); }
    bool IsLogBusy() const { return isLogBusy_; }

    platform::ui::SpriteId defaultAvatarIcon = platform::ui::NoSprite;
    platform::ui::SpriteId defaultAvatarCover = platform::ui::NoSprite;

    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIGameHudView>(*this); }

  protected:
    void OnShowStarted() override;
    void OnHideStarted() override;
    void OnDestroy() override;

  private:
    void ClearShowing();
    void SetupPlacing(const contract::Guid& playerId);
    void SetupRound(const contract::Guid& playerId);
    void SetupRoundForce(const contract::Guid& playerId);
    void FitPlayersBar(int count);
    void KeepMyChipInView();
    void PutMyChipBack();
    void SetTurnLabel(const char* key);
    void SetTurnInteractable(bool interactable);
    void SetDiceShown(bool shown);
    void Warning(HudWidget warning, bool shown);
    void RefreshHandText();
    void Enqueue(ResourceLogMessageModel message);
    void ShowQueuedResourceLog();
    void CompleteShowQueuedResourceLog();
    void ShowAchievement(const contract::Guid& playerId, platform::ui::SpriteId icon, const char* text);

    // Not owned and may be null, in which case no dice view is made; otherwise it must still exist
    // when the resource Initialize runs.
    platform::ui::TemplateRegistry* templates_;
    platform::events::Event<> pressed_[HudButtonCount];
    // Subscriptions to the buttons' own clicks, renewed by each call of Initialize(). They feed
    // Press, which raises the events in pressed_.
    platform::events::SubscriptionList clicks_;
    // Slots by resource or commodity id. The nodes under the two roots own them, and they stay
    // through a hide.
    std::map<contract::Guid, UIGameHudResourceView*> resources_;
    std::deque<ResourceLogMessageModel> resourceLogMessages_;
    // Chips of the current showing by player id, borrowed from playersPool_; emptied when the view
    // hides.
    std::map<contract::Guid, UITopPanelPlayerView*> players_;
    std::unique_ptr<board::SceneObjectPool<UITopPanelPlayerView>> playersPool_;
    // One of the chips in players_ or null, so it must be cleared whenever that map is.
    UITopPanelPlayerView* currentPlayer_ = nullptr;
    dice::DiceRollView* diceRollView_ = nullptr;
    // Set and cleared only by BlockUI and UnblockUI; whose turn it is gets checked separately in
    // IsBlocked.
    bool isUIBlocked_ = false;
    contract::Guid myPlayerId_;
    // True from handing a message to the log widget until its completion callback; meanwhile new
    // messages only join the queue.
    bool isLogBusy_ = false;
    std::int32_t resourcesCount_ = 0;
    // The limit in the hand text, first read from the local chip and later replaced by
    // SetSafeHand.
    std::int32_t myPlayerSafeHand_ = 0;
    // Kept for its VictoryPoints, the target after the slash in the score, so SetGameSettings
    // comes before the first score.
    contract::GameOptionsDto gameOptions_;
    // The last score shown for the local player, compared with the next one to decide whether to
    // shake.
    std::int32_t myVictoryPoints_ = 0;
    // Where my chip stood in the row's order before it was moved into view; -1 while it stands in its place.
    int myChipMovedFrom_ = -1;
};

} // namespace gui::hud
