#pragma once
// The culture tracks, opened empty from the HUD (and after the Crane card). It asks the client game cache whether
// each track can be upgraded, offers the automatic trade where the bank could bring the missing commodity, and
// refreshes on my resource and culture updates and on a new metropolis while it shows. It never closes itself.
#include <memory>

#include "engine/core/services/trading_logic_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/culture_popup/culture_popup_types.hpp"
#include "gui/game/culture_popup/culture_popup_view.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

class UICulturePopupMediator final : public UIFullScreenPopupMediator<IUICulturePopupView, IUICulturePopupMediator>,
                                     public UICommandReceiver<session::PlayerResourcesUpdateUICmd>,
                                     public UICommandReceiver<session::PlayerCultureUpdatedCmd>,
                                     public UICommandReceiver<session::MetropolisAddedCmd>
{
  public:
    struct Services
    {
        std::shared_ptr<const session::IClientGameService> game;
        std::shared_ptr<const session::IGameMetaDataService> meta;
        std::shared_ptr<session::IGameController> controller;
        std::shared_ptr<BrimholtGameplay::ITradingLogic> trading;
        std::shared_ptr<platform::async::Scheduler> scheduler;
        PictureSource pictures;
    };
    UICulturePopupMediator(MediatorContext context, Services services);

    void Focused() override;
    const UICultureUpgradePredictionModel& Prediction(contract::BrimholtCultureType type) const
    {
        return upgradeModels_[TrackIndex(type)];
    }

    void OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command) override;
    void OnCommandReceived(const session::PlayerCultureUpdatedCmd& command) override;
    void OnCommandReceived(const session::MetropolisAddedCmd& command) override;

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;
    void OnDeactivationCompleted() override;

  private:
    void SetupPlayerLevels();
    void SetupCulture(contract::BrimholtCultureType type, const contract::Guid& upgradeResource);
    platform::ui::SpriteId MetropolisPicture(const contract::Guid& colorId) const;
    std::shared_ptr<UIGamePlayerAvatarModel> ChipOf(const session::PlayerPtr& player) const;
    void OpenAutoTrade(const ResourceAmounts& requiredResources);
    void OnUpgrade(contract::BrimholtCultureType type);
    void OnTrade(contract::BrimholtCultureType type);
    platform::async::Routine NextFrame(bool playerLevels);

    Services services_;
    std::array<UICultureUpgradePredictionModel, 3> upgradeModels_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
