#pragma once
// What the HUD's mediator asks of its view: the bar, the chips, the round set-ups, the counters and badges, the log
// and the dice. The gated buttons' events are raised only while the view is not blocked and the local player's
// chip is the current one; chat, settings, dice and end turn always raise theirs.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contract/game/player_records.hpp"
#include "engine/core/models/models.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/widgets/barbarian_attack_view.hpp"
#include "gui/framework/widgets/ui_game_hud_resource_model.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "gui/game/hud/hud_types.hpp"
#include "platform/async/routine.hpp"
#include "session/client/client_game_service.hpp"

namespace gui::dice {
class DiceRollView;
}

namespace gui::hud {

using Resources = std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>;
using PlayerAvatars = std::vector<std::shared_ptr<UIGamePlayerAvatarModel>>;

class IUIGameHudView : public virtual IUIView
{
  public:
    virtual platform::events::Event<>& Pressed(HudButton button) = 0;

    virtual IBarbarianAttackView& BarbarianAttackView() = 0;
    // None when the view was made without the dice template.
    virtual dice::DiceRollView* DiceRollView() = 0;
    virtual platform::ui::SpriteId DefaultAvatarIcon() const = 0;
    virtual platform::ui::SpriteId DefaultAvatarCover() const = 0;

    virtual void Initialize(const std::vector<UIGameHudResourceModel>& resources,
                            const std::vector<UIGameHudResourceModel>& commodities) = 0;
    using IUIView::Initialize;
    virtual void SetGameSettings(const contract::GameOptionsDto& gameOptions) = 0;
    virtual void SetPlayers(const PlayerAvatars& players) = 0;
    virtual void UpdateResources(const contract::Guid& playerId, const Resources& addedResources,
                                 const Resources& playerResources) = 0;
    virtual void SetDevCardsCount(std::int32_t count) = 0;
    virtual void SetInitialCurrentPlayerId(const contract::Guid& playerId) = 0;
    virtual void SetMyPlayerId(const contract::Guid& myPlayerId) = 0;
    virtual void SetDicesThrown(const BrimholtGameplay::Models::DiceThrowModel& diceThrow) = 0;
    virtual void SetupPlayerRound(const contract::Guid& playerId) = 0;
    virtual void SetupVillagePlacing(const contract::Guid& playerId) = 0;
    virtual void SetupCityPlacing(const contract::Guid& playerId) = 0;
    virtual void SetupRoadPlacing(const contract::Guid& playerId) = 0;
    virtual void SetMilitaryPower(const contract::Guid& playerId, std::int32_t militaryPower) = 0;
    virtual void SetMilitaryTrouble(bool hasTrouble) = 0;
    virtual void SetVictoryPoints(const contract::Guid& playerId, std::int32_t victoryPoints) = 0;
    // Ends when the roll has run to its end; cancelled or failed as the dice roll view's.
    virtual platform::async::Routine SimulateDiceRoll(session::DicesThrownCmd command,
                                                      const session::IClientGameService* data,
                                                      platform::async::CancellationToken token) = 0;
    virtual void BlockUI() = 0;
    virtual void UnblockUI() = 0;
    virtual void SetupEnemyRound(const contract::Guid& playerId, bool isRound) = 0;
    virtual void SetupCanUpgradeCulture(bool canUpgrade) = 0;
    virtual void SetupCanUpgradeMilitary(bool canUpgrade) = 0;
    virtual void SetupCanBuild(bool canBuild) = 0;
    virtual void UpdateUnraidButton(bool isUnraidPossible) = 0;
    virtual void SetupTimeLocalization(const std::string& day, const std::string& hour, const std::string& minute,
                                       const std::string& second) = 0;
    virtual void ShowResourceLog(const contract::Guid& playerId, const Resources& addedResources) = 0;
    virtual void SetSafeHand(std::int32_t safeHand) = 0;
    virtual void UpdateChatCounter(std::int32_t count) = 0;
    virtual void SetTimer(std::chrono::duration<double> timeSpan) = 0;
    virtual void SetDiceViewActive(bool isActive) = 0;
    virtual void ShowRoadAchivementMessage(const contract::Guid& playerId, platform::ui::SpriteId icon) = 0;
    virtual void SetPlayerAfk(const contract::Guid& playerId, bool isAfk) = 0;
    virtual void ShowPortAchivementMessage(const contract::Guid& playerId, platform::ui::SpriteId icon) = 0;
};

} // namespace gui::hud
