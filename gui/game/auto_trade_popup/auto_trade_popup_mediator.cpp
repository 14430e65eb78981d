/*
 * Links the automatic-trade view to the game data and the game controller. Initialize turns the
 * configured resources and commodities into a picture table for the view, and Setup passes it the
 * offers and the local player's hand for one showing. A picked offer goes to the controller and
 * hides the popup, and the rows and cards go back to their pools once the hide has completed.
 */
#include "gui/game/auto_trade_popup/auto_trade_popup_mediator.hpp"

#include "app/commands/game_commands.hpp"
#include "gui/framework/widgets/ui_trading_resource_model.hpp"

namespace gui {

void UIAutoTradePopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    resourcesViewData_.clear();
    const auto& hud = meta_->UIGameHudConfig();
    for (const auto* ids : {&hud.Resources, &hud.Commodities}) {
        for (const auto& id : *ids) {
            AutoTradeResourceModel model{id};
            // An id without a config entry stays in the table with no pictures, so it still gets a
            // hand slot.
            if (const auto* config = meta_->GetResourceByGuid(id)) {
                model.Icon = PictureOf(pictures_, config->UIIconSprite);
                model.CardSprite = PictureOf(pictures_, config->UICardSprite);
                model.CoverSprite = PictureOf(pictures_, config->UICardCoverSprite);
            }
            resourcesViewData_.push_back(model);
        }
    }
    View()->Initialize(resourcesViewData_);
}

void UIAutoTradePopupMediator::Setup(const Payload& possibilities)
{
    // Kept because the trade request is put together later, when an offer is pressed.
    missingResources_ = possibilities.MissingResources;
    traded_ = false;
    // The hand is mine: the engine answers only the local player's request, whoever's round it is.
    const auto me = game_->MyPlayer();
    View()->SetupView(
        possibilities, [this](const ResourceList& give) { PickTradeOption(give); },
        me != nullptr ? me->Resources : ResourceList{});
}

void UIAutoTradePopupMediator::PickTradeOption(const ResourceList& give)
{
    if (traded_) {
        return;
    }
    // Set before the trade is sent, so a further press during the call or the hide is dropped.
    traded_ = true;
    controller_->ResourceMultiTrade(BrimholtGameplay::Models::ResourceMultiTradingModel{missingResources_, give});
    // Through the view manager, so the popup leaves the back stack with its view.
    Context().viewManager->HideView<IUIAutoTradePopupMediator>({}, false);
}

void UIAutoTradePopupMediator::Back()
{
    UIFullScreenPopupMediator::Back();
    Context().commands->PublishCommand(app::AutoTradeBackCmd{});
}

void UIAutoTradePopupMediator::OnDeactivationCompleted()
{
    // Released after the hide and not at its start, so the cards stay in place while the popup is
    // still visible.
    View()->ReleaseView();
    UIFullScreenPopupMediator::OnDeactivationCompleted();
}

} // namespace gui
