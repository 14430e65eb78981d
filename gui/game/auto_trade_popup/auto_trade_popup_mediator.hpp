#pragma once
// The automatic-trade popup: opened with what is missing and up to three bank trades that cover it, it shows my
// hand, the missing cards and the offers; a press on an offer sends it as one multi-trade and closes the popup
// through the view manager, the back button leaves without trading and tells the board (AutoTradeBackCmd).
#include <memory>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/auto_trade_popup/auto_trade_popup_view.hpp"
#include "gui/keys/auto_trade_popup_key.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

class UIAutoTradePopupMediator final
    : public UIFullScreenPopupMediator<IUIAutoTradePopupView, IUIAutoTradePopupMediator>
{
  public:
    UIAutoTradePopupMediator(MediatorContext context, std::shared_ptr<const session::IGameMetaDataService> meta,
                             std::shared_ptr<const session::IClientGameService> game,
                             std::shared_ptr<session::IGameController> controller, PictureSource pictures)
        : UIFullScreenPopupMediator(std::move(context)), meta_(std::move(meta)), game_(std::move(game)),
          controller_(std::move(controller)), pictures_(std::move(pictures))
    {
    }

    void Back() override;

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnDeactivationCompleted() override;

  private:
    void PickTradeOption(const ResourceList& give);

    std::shared_ptr<const session::IGameMetaDataService> meta_;
    std::shared_ptr<const session::IClientGameService> game_;
    std::shared_ptr<session::IGameController> controller_;
    PictureSource pictures_;
    AutoTradeResourceTable resourcesViewData_;
    ResourceList missingResources_;
    // One trade a showing: the popup takes taps until its hide animation ends.
    bool traded_ = false;
};

} // namespace gui
