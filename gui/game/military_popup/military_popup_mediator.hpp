#pragma once
// The military, opened empty from the HUD during my move: the barbarian forecast, my power, the upgrade (or the
// automatic trade for its cost, never while barracks are what is missing) and the raid. It refreshes on every
// showing, when it is on top again, on any player's military change, on my resource updates and on the barbarians.
#include <memory>

#include "engine/core/services/trading_logic_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/military_popup/military_popup_view.hpp"
#include "gui/keys/military_popup_key.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

class UIMilitaryPopupMediator final : public UIFullScreenPopupMediator<IUIMilitaryPopupView, IUIMilitaryPopupMediator>,
                                      public UICommandReceiver<app::PlayerMilitaryPowerChangedCmd>,
                                      public UICommandReceiver<session::PlayerResourcesUpdateUICmd>,
                                      public UICommandReceiver<app::BarbariansUpdateCmd>
{
  public:
    UIMilitaryPopupMediator(MediatorContext context, std::shared_ptr<const session::IClientGameService> game,
                            std::shared_ptr<const session::IGameMetaDataService> meta,
                            std::shared_ptr<session::IGameController> controller,
                            std::shared_ptr<BrimholtGameplay::ITradingLogic> trading)
        : UIFullScreenPopupMediator(std::move(context)), game_(std::move(game)), meta_(std::move(meta)),
          controller_(std::move(controller)), trading_(std::move(trading))
    {
    }

    void Focused() override;
    bool CanUpgrade() const { return canUpgrade_; }
    bool CanTrade() const { return canTrade_; }
    bool CanRaid() const { return canRaid_; }

    void OnCommandReceived(const app::PlayerMilitaryPowerChangedCmd& command) override;
    void OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command) override;
    void OnCommandReceived(const app::BarbariansUpdateCmd& command) override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    std::shared_ptr<UIGamePlayerAvatarModel> ChipOf(const session::PlayerPtr& player) const;
    void OnUpgradePressed();
    void OnRaidPressed();
    void OpenAutoTrade(const ResourceAmounts& requiredResources);

    std::shared_ptr<const session::IClientGameService> game_;
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    std::shared_ptr<session::IGameController> controller_;
    std::shared_ptr<BrimholtGameplay::ITradingLogic> trading_;
    bool canUpgrade_ = false, canTrade_ = false, canRaid_ = false;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
