#pragma once
// The bank trade, opened empty from the HUD or the culture popup during my move. It builds the card catalogue once,
// fills the hand from my player on every showing and after every resource update of mine, and sends a finished
// table as one ResourceTrade. The trade's sound and the success marker follow my own trade only: another
// player's trade is not an answer to this table.
#include <memory>

#include "gui/game/trading_popup/trading_popup_view.hpp"
#include "gui/game/ui_card_table_popup_mediator.hpp"
#include "gui/keys/trading_popup_key.hpp"

namespace gui {

class UITradingMediator final : public UICardTablePopupMediator<IUITradingView, IUITradingMediator>,
                                public UICommandReceiver<session::PlayerResourcesUpdateUICmd>,
                                public UICommandReceiver<session::PlayerTradeCmd>
{
  public:
    using UICardTablePopupMediator::UICardTablePopupMediator;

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

    platform::events::SubscriptionList handlers_;
};

} // namespace gui
