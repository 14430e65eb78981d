#pragma once
// The bank trade, opened empty from the HUD or the culture popup during my move. It builds the card catalogue once,
// fills the hand from my player on every showing and after every resource update of mine, and sends a finished
// table as one ResourceTrade. The trade's sound and the success marker follow my own trade only: another
// player's trade is not an answer to this table.
#include <memory>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/trading_popup/trading_popup_view.hpp"
#include "gui/keys/trading_popup_key.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

class UITradingMediator final : public UIFullScreenPopupMediator<IUITradingView, IUITradingMediator>,
                                public UICommandReceiver<session::PlayerResourcesUpdateUICmd>,
                                public UICommandReceiver<session::PlayerTradeCmd>
{
  public:
    UITradingMediator(MediatorContext context, std::shared_ptr<session::IGameController> controller,
                      std::shared_ptr<const session::IGameMetaDataService> meta,
                      std::shared_ptr<const session::IClientGameService> game,
                      std::shared_ptr<platform::async::Scheduler> scheduler, PictureSource pictures)
        : UIFullScreenPopupMediator(std::move(context)), controller_(std::move(controller)), meta_(std::move(meta)),
          game_(std::move(game)), scheduler_(std::move(scheduler)), pictures_(std::move(pictures))
    {
    }

    void OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command) override;
    void OnCommandReceived(const session::PlayerTradeCmd& command) override;

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    UITradingModel BuildCatalogue() const;
    std::vector<UITradingResourceModel> DevCardsOf(const BrimholtGameplay::Models::GamePlayerModel& player) const;
    void OnTrade(const UITradeModel& trade);

    std::shared_ptr<session::IGameController> controller_;
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    std::shared_ptr<const session::IClientGameService> game_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    PictureSource pictures_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
